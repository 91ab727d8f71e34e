#include "runtime/ui/ListControl.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QWheelEvent>
#include <algorithm>
#include <utility>

namespace rt {

namespace {
Qt::Alignment toQt(Align a)
{
    switch (a) {
    case Align::Centre:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case Align::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

// Indents, dividing lines and underlining of the columns. The style draws the cell's ground,
// highlight and focus; the text is drawn here, a pixel and the column's indent in from its
// edge, and cut with "…" only when it does not fit.
class ColumnDelegate : public QStyledItemDelegate {
public:
    ColumnDelegate(const std::vector<ListColumn>& columns, const DialogUnitScale& scale, QObject* parent)
        : QStyledItemDelegate(parent)
        , columns_(columns)
        , scale_(scale)
    {
    }
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const ListColumn& c = columns_.at(static_cast<std::size_t>(index.column()));
        QStyleOptionViewItem o = option;
        initStyleOption(&o, index);
        const QString text = o.text;
        o.text.clear();
        const QWidget* view = option.widget;
        QStyle* style = view ? view->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &o, p, view);

        const int indent = scale_.xToPixels(c.indent);
        QRect room = option.rect.adjusted(kTextMargin, 0, -kTextMargin, 0);
        if (c.align == Align::Right)
            room.adjust(0, 0, -indent, 0);
        else if (c.align == Align::Left || c.align == Align::Default)
            room.adjust(indent, 0, 0, 0);
        QFont font = o.font;
        if (c.underline)
            font.setUnderline(true);
        p->save();
        p->setFont(font);
        const QPalette::ColorGroup group = !(o.state & QStyle::State_Enabled) ? QPalette::Disabled
            : (o.state & QStyle::State_Active)                                ? QPalette::Active
                                                                              : QPalette::Inactive;
        p->setPen(o.palette.color(
            group, (o.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text));
        const QString shown = QFontMetrics(font).elidedText(text, Qt::ElideRight, room.width());
        p->drawText(room, int(toQt(c.align)) | Qt::TextSingleLine, shown);
        p->restore();

        if (c.rightBorder) {
            p->save();
            p->setPen(option.palette.color(QPalette::Mid));
            p->drawLine(option.rect.topRight(), option.rect.bottomRight());
            p->restore();
        }
    }

private:
    static constexpr int kTextMargin = 1;
    std::vector<ListColumn> columns_;
    DialogUnitScale scale_;
};

int keyOf(const QKeyEvent* e)
{
    int key = e->key() == Qt::Key_Enter ? Qt::Key_Return : e->key();
    Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    return key | static_cast<int>(mods.toInt());
}
} // namespace

// A table view that does not pick a row by itself when it gains the focus: which row is
// current is the procedure's business.
class ListPageView : public QTableView {
public:
    explicit ListPageView(bool& updating, QWidget* parent)
        : QTableView(parent)
        , updating_(updating)
    {
    }

protected:
    void focusInEvent(QFocusEvent* e) override
    {
        bool was = std::exchange(updating_, true);
        QTableView::focusInEvent(e);
        updating_ = was;
    }

private:
    bool& updating_;
};

// The rows of the page on show; nothing else of the file is held.
class PageModel : public QAbstractTableModel {
public:
    explicit PageModel(const std::vector<ListColumn>& columns, QObject* parent)
        : QAbstractTableModel(parent)
        , columns_(columns)
    {
    }
    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(rows_.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(columns_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid())
            return {};
        const ListColumn& c = columns_.at(static_cast<std::size_t>(index.column()));
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) {
            const QStringList& r = rows_.at(static_cast<std::size_t>(index.row()));
            return index.column() < r.size() ? r.at(index.column()) : QString();
        }
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(toQt(c.align));
        return {};
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
            return {};
        const ListColumn& c = columns_.at(static_cast<std::size_t>(section));
        if (role == Qt::DisplayRole)
            return c.header;
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(toQt(c.headerAlign == Align::Default ? c.align : c.headerAlign));
        return {};
    }
    void setRows(std::vector<QStringList> rows)
    {
        // A page of as many rows as the one it follows changes cells only: a reset would have
        // the view drop its selection and lay itself out again for every page moved.
        if (!rows_.empty() && rows.size() == rows_.size()) {
            rows_ = std::move(rows);
            for (QStringList& r : rows_)
                unpad(r);
            emit dataChanged(index(0, 0), index(rowCount() - 1, std::max(columnCount() - 1, 0)));
            return;
        }
        beginResetModel();
        rows_ = std::move(rows);
        for (QStringList& r : rows_)
            unpad(r);
        endResetModel();
    }
    void setRow(int row, const QStringList& cells)
    {
        QStringList& r = rows_.at(static_cast<std::size_t>(row));
        r = cells;
        unpad(r);
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    }
    const QStringList& row(int row) const { return rows_.at(static_cast<std::size_t>(row)); }

private:
    // A cell shows its text without the blanks that pad it to its picture's width: they would
    // make a text that fits look cut ("Washington …") and be read aloud. A column aligned right
    // or centred drops its leading blanks too, which only push a number into place.
    void unpad(QStringList& cells) const
    {
        for (qsizetype i = 0; i < cells.size(); ++i) {
            QString& t = cells[i];
            qsizetype end = t.size();
            while (end > 0 && t.at(end - 1) == u' ')
                --end;
            qsizetype begin = 0;
            const Align a = i < qsizetype(columns_.size()) ? columns_[std::size_t(i)].align : Align::Left;
            if (a == Align::Right || a == Align::Centre)
                while (begin < end && t.at(begin) == u' ')
                    ++begin;
            if (begin > 0 || end < t.size())
                t = t.mid(begin, end - begin);
        }
    }

    std::vector<ListColumn> columns_;
    std::vector<QStringList> rows_;
};

ListControl::ListControl(
    const std::vector<ListColumn>& columns, const DialogUnitScale& scale, bool pageAtATime, QWidget* parent)
    : QWidget(parent)
    , view_(new ListPageView(updating_, this))
    , thumb_(new QScrollBar(Qt::Vertical, this))
    , model_(new PageModel(columns, this))
    , pageAtATime_(pageAtATime)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(view_);
    layout->addWidget(thumb_);

    view_->setModel(model_);
    view_->setItemDelegate(new ColumnDelegate(columns, scale, view_));
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the list for the next control, as everywhere else, instead of walking its cells.
    view_->setTabKeyNavigation(false);
    view_->setShowGrid(false);
    view_->setWordWrap(false);
    view_->verticalHeader()->hide();
    view_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view_->verticalHeader()->setDefaultSectionSize(view_->fontMetrics().height() + 2);
    view_->horizontalHeader()->setHighlightSections(false);
    view_->horizontalHeader()->setStretchLastSection(false);
    bool anyHeader = false;
    // Edges are converted, not widths, so that the columns add up to the format's whole width.
    int edge = 0;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        int c = static_cast<int>(i);
        const int left = scale.xToPixels(edge);
        edge += columns[i].width;
        columnWidths_.push_back(scale.xToPixels(edge) - left);
        view_->horizontalHeader()->resizeSection(c, columnWidths_.back());
        view_->horizontalHeader()->setSectionResizeMode(
            c, columns[i].resizable ? QHeaderView::Interactive : QHeaderView::Fixed);
        anyHeader = anyHeader || !columns[i].header.isEmpty();
    }
    slack_ = scale.xToPixels(4);
    if (!anyHeader)
        view_->horizontalHeader()->hide();
    view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Once the user has sized a column by hand, the columns are the user's.
    connect(view_->horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
        if (!fitting_)
            userSized_ = true;
        fitColumns();
    });
    setFocusProxy(view_);

    if (pageAtATime_) {
        view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        thumb_->setRange(0, 100);
        thumb_->setPageStep(10);
        connect(thumb_, &QScrollBar::actionTriggered, this, [this](int action) {
            switch (action) {
            case QAbstractSlider::SliderSingleStepAdd:
                post(EventKind::ScrollDown);
                break;
            case QAbstractSlider::SliderSingleStepSub:
                post(EventKind::ScrollUp);
                break;
            case QAbstractSlider::SliderPageStepAdd:
                post(EventKind::PageDown);
                break;
            case QAbstractSlider::SliderPageStepSub:
                post(EventKind::PageUp);
                break;
            case QAbstractSlider::SliderToMinimum:
                post(EventKind::ScrollTop);
                break;
            case QAbstractSlider::SliderToMaximum:
                post(EventKind::ScrollBottom);
                break;
            default:
                break;
            }
        });
        connect(thumb_, &QScrollBar::sliderReleased, this, [this] { post(EventKind::ThumbReleased); });
    } else {
        thumb_->hide();
    }
    connect(view_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (!updating_)
            post(EventKind::NewSelection);
    });
    view_->installEventFilter(this);
    view_->viewport()->installEventFilter(this);
}

void ListControl::post(EventKind kind, int key, const QString& text)
{
    if (sink_)
        sink_(Event { kind, 0, key, text, {} });
}

bool ListControl::alerted(int key) const
{
    return std::find(alertKeys_.begin(), alertKeys_.end(), key) != alertKeys_.end();
}

void ListControl::setRows(std::vector<QStringList> rows)
{
    updating_ = true;
    int current = currentRow();
    model_->setRows(std::move(rows));
    if (current > 0 && rowCount() > 0)
        setCurrentRow(std::min(current, rowCount()));
    updating_ = false;
}

void ListControl::setRow(int row, const QStringList& cells)
{
    if (row >= 1 && row <= rowCount())
        model_->setRow(row - 1, cells);
}

int ListControl::rowCount() const
{
    return model_->rowCount();
}

QStringList ListControl::row(int row) const
{
    return row >= 1 && row <= rowCount() ? model_->row(row - 1) : QStringList();
}

// The room for rows is worked out from the control's own size, which a move sets at once,
// not from the view's viewport, which follows only when the layout has run: so the count is the
// same however soon after a resize it is asked for.
int ListControl::rowsThatFit() const
{
    const int rowHeight = view_->verticalHeader()->defaultSectionSize();
    if (rowHeight <= 0)
        return 1;
    int room = height() - 2 * view_->frameWidth();
    QHeaderView* header = view_->horizontalHeader();
    if (!header->isHidden())
        room -= headerHeight();
    if (needsHorizontalBar())
        room -= bars().horizontalHeight;
    return std::max(1, room / rowHeight);
}

int ListControl::headerHeight() const
{
    QHeaderView* header = view_->horizontalHeader();
    if (header_.height < 0 || header_.style != header->style() || header_.font != header->font()) {
        header_.height = header->sizeHint().height();
        header_.font = header->font();
        header_.style = header->style();
    }
    return std::max(header->minimumHeight(), header_.height);
}

// The width the columns have: the control's, less the view's frame and the room of the
// vertical bar, counted whether or not the bar shows so that the columns never jump.
int ListControl::columnRoom() const
{
    int room = width() - 2 * view_->frameWidth();
    room -= pageAtATime_ ? bars().thumbWidth : bars().verticalWidth;
    return room;
}

const decltype(ListControl::bars_)& ListControl::bars() const
{
    if (bars_.style != view_->style() || bars_.thumbStyle != thumb_->style() || bars_.dpi != view_->logicalDpiY()) {
        bars_.style = view_->style();
        bars_.thumbStyle = thumb_->style();
        bars_.dpi = view_->logicalDpiY();
        bars_.horizontalHeight = view_->horizontalScrollBar()->sizeHint().height();
        bars_.verticalWidth = view_->verticalScrollBar()->sizeHint().width();
        bars_.thumbWidth = thumb_->sizeHint().width();
    }
    return bars_;
}

int ListControl::columnsWidth() const
{
    int total = 0;
    for (int c = 0; c < view_->horizontalHeader()->count(); ++c)
        if (!view_->horizontalHeader()->isSectionHidden(c))
            total += view_->horizontalHeader()->sectionSize(c);
    return total;
}

bool ListControl::needsHorizontalBar() const
{
    return columnsWidth() > columnRoom();
}

// Columns that overrun the room by no more than rounding (a few pixels) are made to fit by
// narrowing the last one, so that a list whose columns fit shows no horizontal bar.
void ListControl::fitColumns()
{
    if (fitting_ || columnWidths_.empty())
        return;
    fitting_ = true;
    QHeaderView* header = view_->horizontalHeader();
    if (!userSized_) {
        int total = 0;
        for (int w : columnWidths_)
            total += w;
        const int over = total - columnRoom();
        const int last = int(columnWidths_.size()) - 1;
        for (int c = 0; c <= last; ++c) {
            int w = columnWidths_[std::size_t(c)];
            if (c == last && over > 0 && over <= slack_)
                w = std::max(1, w - over);
            if (header->sectionSize(c) != w)
                header->resizeSection(c, w);
        }
    }
    view_->setHorizontalScrollBarPolicy(
        needsHorizontalBar() ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    fitting_ = false;
}

void ListControl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitColumns();
}

int ListControl::currentRow() const
{
    QModelIndex i = view_->currentIndex();
    return i.isValid() ? i.row() + 1 : 0;
}

void ListControl::setCurrentRow(int row)
{
    bool was = updating_;
    updating_ = true;
    if (row >= 1 && row <= rowCount()) {
        QModelIndex i = model_->index(row - 1, 0);
        view_->selectionModel()->setCurrentIndex(
            i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        view_->scrollTo(i);
    } else {
        view_->selectionModel()->clear();
    }
    updating_ = was;
}

void ListControl::setThumb(int position)
{
    QSignalBlocker block(thumb_);
    thumb_->setValue(std::clamp(position, 0, 100));
}

int ListControl::thumb() const
{
    return thumb_->value();
}

void ListControl::setScrollBarShown(bool shown)
{
    if (pageAtATime_)
        thumb_->setVisible(shown);
    else
        view_->setVerticalScrollBarPolicy(shown ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

bool ListControl::isScrollBarShown() const
{
    return pageAtATime_ ? !thumb_->isHidden() : view_->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
}

void ListControl::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Rows are one line of the list's font high.
    if (event->type() == QEvent::FontChange)
        view_->verticalHeader()->setDefaultSectionSize(QFontMetrics(font()).height() + 2);
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange)
        fitColumns();
}

bool ListControl::handleKey(QKeyEvent* e)
{
    int key = keyOf(e);
    if (alerted(key)) {
        post(EventKind::AlertKey, key, e->text());
        return true;
    }
    bool plain = !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (alertPrintable_ && plain && e->text().size() == 1 && e->text()[0].isPrint() && e->text()[0] != ' ') {
        post(EventKind::AlertKey, key, e->text());
        return true;
    }
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        post(EventKind::Accepted);
        return true;
    }
    if (!pageAtATime_)
        return false;
    switch (e->key()) {
    case Qt::Key_Up:
        post(EventKind::ScrollUp);
        return true;
    case Qt::Key_Down:
        post(EventKind::ScrollDown);
        return true;
    case Qt::Key_PageUp:
        post(EventKind::PageUp);
        return true;
    case Qt::Key_PageDown:
        post(EventKind::PageDown);
        return true;
    case Qt::Key_Home:
        post(EventKind::ScrollTop);
        return true;
    case Qt::Key_End:
        post(EventKind::ScrollBottom);
        return true;
    default:
        return false;
    }
}

bool ListControl::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == view_ && event->type() == QEvent::KeyPress)
        return handleKey(static_cast<QKeyEvent*>(event));
    if (watched != view_->viewport())
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* m = static_cast<QMouseEvent*>(event);
        view_->setFocus(Qt::MouseFocusReason);
        QModelIndex i = view_->indexAt(m->position().toPoint());
        if (i.isValid())
            setCurrentRow(i.row() + 1);
        post(EventKind::NewSelection, m->button() == Qt::RightButton ? KeyMouseRight : KeyMouseLeft);
        return true;
    }
    case QEvent::MouseButtonDblClick: {
        if (alerted(KeyDoubleClick))
            post(EventKind::AlertKey, KeyDoubleClick);
        else
            post(EventKind::Accepted, KeyDoubleClick);
        return true;
    }
    case QEvent::Wheel: {
        if (!pageAtATime_)
            return false;
        auto* w = static_cast<QWheelEvent*>(event);
        if (w->angleDelta().y() != 0)
            post(w->angleDelta().y() > 0 ? EventKind::ScrollUp : EventKind::ScrollDown);
        return true;
    }
    case QEvent::MouseButtonRelease:
        return true;
    default:
        return false;
    }
}

} // namespace rt
