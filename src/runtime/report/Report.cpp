#include "runtime/report/Report.h"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {

Mils ceilMils(double thousandths)
{
    return Mils(std::int32_t(std::ceil(thousandths - 1e-6)));
}

QString textOf(const Value& v)
{
    return std::holds_alternative<QString>(v) ? std::get<QString>(v) : std::get<Decimal>(v).toText();
}

// A line of text cut to the characters that fit across `room`, as a control of that width
// shows it: a rule of underscores ends where its control ends instead of running over what
// stands beside it. A character stays while its middle is inside, so a text that its
// control holds but for a sliver of its last letter is not cut.
template <typename Advance> void cutToWidth(QString& text, const Advance& advance, double room)
{
    if (advance(text) <= room)
        return;
    auto fits = [&](qsizetype n) {
        const QString head = text.left(n);
        return advance(head) - advance(QString(head.back())) / 2 <= room;
    };
    qsizetype kept = 0, over = text.size();
    while (over - kept > 1) {
        const qsizetype mid = (kept + over) / 2;
        (fits(mid) ? kept : over) = mid;
    }
    if (!fits(over))
        text.truncate(kept);
}

} // namespace

Report::Report(ReportDef def)
    : def_(std::move(def))
{
    // "PRINTSINGLRCHECK$REPORT" is the report of PRINTSINGLRCHECK.
    queue_.setName(def_.jobName.isEmpty() ? def_.name.section(QLatin1Char('$'), 0, 0) : def_.jobName);
}

Report::PreparedBand Report::prepare(const ReportBand& band)
{
    PreparedBand p;
    p.band = &band;
    p.controls.reserve(band.controls.size());
    for (const ReportControl& c : band.controls) {
        const FontDef font = mergedFont(def_.font, c.fontDef());
        p.controls.push_back({ &c, queue_.fontIndex(font), isSymbolFont(font.family) });
    }
    return p;
}

void Report::open(MilsSize printerPaper)
{
    queue_.clear();
    if (std::optional<QPageSize> size = pageSizeOf(def_.paper)) {
        paperSize_ = milsSizeOf(*size);
        queue_.setPaper(def_.paper);
    } else {
        paperSize_ = printerPaper;
    }
    queue_.setCopies(copies_);
    queue_.setPrivate(def_.privateOutput);
    header_ = prepare(def_.pageHeader);
    footer_ = prepare(def_.pageFooter);
    form_ = prepare(def_.form);
    detail_ = prepare(def_.detail);
    groupHeaders_.clear();
    groupFooters_.clear();
    for (const BreakGroup& g : def_.breaks) {
        groupHeaders_.push_back(prepare(g.header));
        groupFooters_.push_back(prepare(g.footer));
    }
    groupKeys_.assign(def_.breaks.size(), std::nullopt);
    groupsOpen_ = false;
    page_.reset();
    open_ = true;
}

int Report::printDetail()
{
    if (!def_.breaks.empty()) {
        // The outermost group whose key changed closes, with every group inside it.
        std::size_t changed = def_.breaks.size();
        std::vector<Value> keys;
        keys.reserve(def_.breaks.size());
        for (std::size_t i = 0; i < def_.breaks.size(); ++i) {
            keys.push_back(def_.breaks[i].key ? def_.breaks[i].key() : Value {});
            if (changed == def_.breaks.size() && (!groupKeys_[i] || !(*groupKeys_[i] == keys[i])))
                changed = i;
        }
        if (groupsOpen_)
            for (std::size_t i = def_.breaks.size(); i-- > changed;)
                printFlowing(groupFooters_[i]);
        for (std::size_t i = changed; i < def_.breaks.size(); ++i) {
            printFlowing(groupHeaders_[i]);
            groupKeys_[i] = keys[i];
        }
        groupsOpen_ = true;
    }
    printFlowing(detail_);
    return queue_.size();
}

void Report::finish()
{
    if (!open_)
        return;
    if (groupsOpen_) {
        for (std::size_t i = def_.breaks.size(); i-- > 0;)
            printFlowing(groupFooters_[i]);
        groupsOpen_ = false;
    }
    if (page_)
        completePage();
}

void Report::printFlowing(const PreparedBand& prepared)
{
    const ReportBand& band = *prepared.band;
    const Mils height = band.printedHeight();
    if (height <= Mils() && band.controls.empty())
        return;
    const Mils width = band.rect.width > Mils() ? band.rect.width : def_.area.width;
    if (!page_)
        startPage();
    if (cursorX_ > Mils() && cursorX_ + width > def_.area.width)
        nextRow();
    // A band taller than the whole area still prints, alone on its page.
    if (cursorX_ == Mils() && cursorY_ > Mils() && cursorY_ + height > def_.area.height) {
        completePage();
        startPage();
    }
    const MilsPoint origin { def_.area.x + cursorX_, def_.area.y + cursorY_ };
    printAt(prepared, origin, band.clipsAtRightEdge ? std::optional<Mils>(origin.x + width) : std::nullopt);
    cursorX_ += width;
    if (rowHeight_ < height)
        rowHeight_ = height;
}

void Report::nextRow()
{
    cursorY_ += rowHeight_;
    cursorX_ = Mils();
    rowHeight_ = Mils();
}

void Report::startPage()
{
    page_.emplace();
    page_->paper = paperSize_;
    cursorX_ = cursorY_ = rowHeight_ = Mils();
    // The form lies beneath everything else on the page.
    printAt(form_, form_.band->rect.topLeft());
    printAt(header_, header_.band->rect.topLeft());
}

void Report::completePage()
{
    printAt(footer_, footer_.band->rect.topLeft());
    queue_.push(std::move(*page_));
    page_.reset();
}

void Report::printAt(const PreparedBand& band, MilsPoint origin, std::optional<Mils> rightEdge)
{
    const MilsPoint at = origin + offset_;
    if (rightEdge)
        *rightEdge += offset_.x;
    for (const Prepared& c : band.controls)
        placeControl(c, at, rightEdge);
}

void Report::placeControl(const Prepared& p, MilsPoint origin, std::optional<Mils> rightEdge)
{
    const ReportControl& c = *p.control;
    PageItem item;
    item.rect.x = origin.x + c.position().x;
    item.rect.y = origin.y + c.position().y;
    switch (c.kind()) {
    case ReportControlKind::String:
    case ReportControlKind::TextBox: {
        item.kind = PageItemKind::Text;
        item.font = p.font;
        item.align = c.alignment();
        item.indent = c.indent();
        item.wrap = c.kind() == ReportControlKind::TextBox;
        QString shown = item.wrap ? (c.value() ? textOf(c.value()()) : c.text()) : c.shownText(pageNumber());
        item.text = p.symbol ? symbolText(shown) : std::move(shown);
        const FontDef& font = queue_.font(p.font);
        if (!c.width() || !c.height()) {
            const QFontMetricsF& m = metrics_.metrics(p.font, font);
            item.rect.width
                = c.width() ? *c.width() : ceilMils(metrics_.advance(p.font, font, item.text)) + c.indent();
            item.rect.height = c.height() ? *c.height() : ceilMils(m.height());
        } else {
            item.rect.width = *c.width();
            item.rect.height = *c.height();
        }
        if (rightEdge && item.rect.right() > *rightEdge)
            item.rect.width = std::max(Mils(), *rightEdge - item.rect.x);
        if ((c.width() || rightEdge) && !item.wrap)
            cutToWidth(
                item.text, [&](const QString& t) { return metrics_.advance(p.font, font, t); },
                (item.rect.width - item.indent).value());
        break;
    }
    case ReportControlKind::Line:
    case ReportControlKind::Box:
    case ReportControlKind::Image:
        item.kind = c.kind() == ReportControlKind::Line ? PageItemKind::Line
            : c.kind() == ReportControlKind::Box        ? PageItemKind::Box
                                                        : PageItemKind::Image;
        item.rect.width = c.width().value_or(Mils());
        item.rect.height = c.height().value_or(Mils());
        if (rightEdge && item.rect.right() > *rightEdge)
            item.rect.width = std::max(Mils(), *rightEdge - item.rect.x);
        item.pen = c.pen();
        item.fill = c.fillColour();
        item.border = c.borderColour();
        item.text = c.text();
        break;
    }
    page_->items.push_back(std::move(item));
}

} // namespace rt
