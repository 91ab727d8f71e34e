// Builds the Qt widget of each kind of control and turns its signals into events.

#include "runtime/ui/DecimalSpinBox.h"
#include "runtime/ui/EntryEditing.h"
#include "runtime/ui/ListControl.h"
#include "runtime/ui/Pictures.h"
#include "runtime/ui/WindowFrame.h"
#include "runtime/ui/WindowImpl.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

namespace rt {

namespace {
Qt::Alignment alignmentOf(Align a, Qt::Alignment otherwise, Qt::Alignment vertical = Qt::AlignVCenter)
{
    switch (a) {
    case Align::Left:
        return Qt::AlignLeft | vertical;
    case Align::Centre:
        return Qt::AlignHCenter | vertical;
    case Align::Right:
        return Qt::AlignRight | vertical;
    default:
        return otherwise | vertical;
    }
}

// Static text is set from the top of its box, at the inset it had in the box it was designed in
// (WindowImpl::keepTextWhereDesigned), not centred in whatever height the box grows to.
constexpr Qt::Alignment kStaticTextVertical = Qt::AlignTop;

int ceilDiv(int a, int b)
{
    return (a + b - 1) / b;
}
} // namespace

QFont WindowImpl::fontFor(const ControlDef& d) const
{
    return toQFont(d.fontDef(), windowFont);
}

DluSize WindowImpl::naturalSize(const ControlDef& d) const
{
    QFontMetrics m(fontFor(d));
    auto textWidth = [&](const QString& t) {
        int widest = 0;
        for (const QString& line : withoutMnemonic(t).split('\n'))
            widest = std::max(widest, m.horizontalAdvance(line));
        return ceilDiv(widest * 4, scale.averageCharWidth());
    };
    int lineHeight = std::max(8, ceilDiv(m.height() * 8, scale.charHeight()));
    int lines = static_cast<int>(d.text().count('\n')) + 1;
    int chars = d.binding() && d.binding()->width() > 0 ? std::min(d.binding()->width(), 60) : 20;
    switch (d.kind()) {
    case ControlKind::Prompt:
    case ControlKind::String:
        if (d.binding() && d.text().isEmpty())
            return { chars * 4 + 2, lineHeight };
        return { textWidth(d.text()) + 2, lineHeight * lines };
    case ControlKind::Entry:
        return { chars * 4 + 8, std::max(12, lineHeight + 4) };
    case ControlKind::Button: {
        if (d.text().isEmpty() && !d.iconName().isEmpty())
            return { 20, 18 };
        return { std::max(50, textWidth(d.text()) + 12), std::max(14, lineHeight + 6) };
    }
    case ControlKind::Check:
    case ControlKind::Radio:
        return { textWidth(d.text()) + 14, std::max(10, lineHeight + 2) };
    case ControlKind::DropList:
    case ControlKind::Combo: {
        int widest = 0;
        for (const QString& c : d.choices())
            widest = std::max(widest, textWidth(c));
        return { std::max(widest, 24) + 16, std::max(12, lineHeight + 4) };
    }
    case ControlKind::Spin:
        return { std::max(chars, 4) * 4 + 16, std::max(12, lineHeight + 4) };
    case ControlKind::Progress:
        return { 100, 10 };
    case ControlKind::List: {
        int w = 0;
        for (const ListColumn& c : d.columns())
            w += c.width;
        return { std::max(w, 60) + 10, 100 };
    }
    case ControlKind::Text:
        return { 150, 60 };
    case ControlKind::Image: {
        QPixmap p = loadPicture(d.iconName());
        if (p.isNull())
            return { 20, 20 };
        return scale.fromPixels(p.size());
    }
    case ControlKind::Region:
        return { 20, 20 };
    case ControlKind::Group:
    case ControlKind::Option:
        return { std::max(40, textWidth(d.text()) + 12), 20 };
    case ControlKind::Panel:
    case ControlKind::Box:
    case ControlKind::Sheet:
    case ControlKind::Tab:
        return { 40, 20 };
    case ControlKind::Menu:
    case ControlKind::MenuItem:
        return {};
    }
    return {};
}

void WindowImpl::build(ControlState& c)
{
    const ControlDef& d = c.def;
    const int n = c.number;
    c.hidden = d.isHidden();
    c.enabled = !d.isDisabled();
    c.text = d.text();
    c.picture = d.iconName();
    QWidget* w = nullptr;
    auto onAccepted = [this, n] { post(Event { EventKind::Accepted, n }); };

    switch (d.kind()) {
    case ControlKind::Menu:
    case ControlKind::MenuItem: {
        QMenu* parentMenu = nullptr;
        if (const ControlState* p = find(d.parent()); p && p->menu)
            parentMenu = p->menu;
        if (!parentMenu && !menuBar) {
            menuBar = new QMenuBar(frame);
            frame->setMenuBar(menuBar);
        }
        if (d.kind() == ControlKind::Menu) {
            c.menu = parentMenu ? parentMenu->addMenu(d.text()) : menuBar->addMenu(d.text());
            c.action = c.menu->menuAction();
        } else if (d.isSeparator()) {
            c.action = parentMenu ? parentMenu->addSeparator() : menuBar->addSeparator();
        } else {
            c.action = parentMenu ? parentMenu->addAction(d.text()) : menuBar->addAction(d.text());
            QObject::connect(c.action, &QAction::triggered, this, onAccepted);
        }
        if (!d.tipText().isEmpty())
            c.action->setToolTip(d.tipText());
        return;
    }
    case ControlKind::Prompt: {
        auto* l = new QLabel(d.text(), client);
        l->setAlignment(alignmentOf(d.alignment(), Qt::AlignLeft, kStaticTextVertical));
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        w = l;
        break;
    }
    case ControlKind::String: {
        auto* l = new QLabel(client);
        l->setTextFormat(Qt::PlainText);
        l->setAlignment(alignmentOf(d.alignment(), Qt::AlignLeft, kStaticTextVertical));
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        if (!d.binding())
            l->setText(isSymbolFont(d.fontDef().family) ? symbolText(d.text()) : d.text());
        w = l;
        break;
    }
    case ControlKind::Entry: {
        auto* e = new QLineEdit(client);
        if (d.binding())
            setUpEntry(*e, d.binding()->entryRules());
        e->setAlignment(alignmentOf(d.alignment(), Qt::AlignLeft));
        e->setReadOnly(d.isReadOnly());
        // Enter always accepts; leaving the entry accepts only what was typed.
        QObject::connect(e, &QLineEdit::returnPressed, this, [this, n] { commit(at(n), false); });
        QObject::connect(e, &QLineEdit::editingFinished, this, [this, n, e] {
            if (e->isModified())
                commit(at(n), false);
        });
        w = e;
        break;
    }
    case ControlKind::Button: {
        QAbstractButton* b;
        if (d.isOnToolbar()) {
            auto* tb = new QToolButton(frame);
            tb->setAutoRaise(true);
            tb->setText(d.text());
            tb->setToolButtonStyle(
                d.text().isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
            b = tb;
        } else {
            auto* pb = new QPushButton(d.text(), client);
            pb->setDefault(d.isDefaultButton());
            pb->setAutoDefault(false);
            b = pb;
        }
        QPixmap icon = loadPicture(d.iconName());
        if (!icon.isNull())
            b->setIcon(QIcon(icon));
        QObject::connect(b, &QAbstractButton::clicked, this, onAccepted);
        w = b;
        break;
    }
    case ControlKind::Check: {
        auto* b = new QCheckBox(d.text(), client);
        QObject::connect(b, &QCheckBox::clicked, this, [this, n](bool ticked) {
            ControlState& s = at(n);
            store(s, ticked ? s.def.tickedValue() : s.def.clearedValue());
            post(Event { EventKind::Accepted, n });
        });
        w = b;
        break;
    }
    case ControlKind::Option: {
        auto* g = new QGroupBox(d.text(), client);
        g->setAttribute(Qt::WA_TransparentForMouseEvents);
        c.radios = new QButtonGroup(g);
        c.radios->setExclusive(true);
        QObject::connect(c.radios, &QButtonGroup::idClicked, this, [this, n](int radio) {
            store(at(n), at(radio).def.radioValue());
            post(Event { EventKind::Accepted, n });
        });
        w = g;
        break;
    }
    case ControlKind::Radio: {
        auto* r = new QRadioButton(d.text(), client);
        if (ControlState* p = find(d.parent()); p && p->radios)
            p->radios->addButton(r, n);
        w = r;
        break;
    }
    case ControlKind::List: {
        auto* l = new ListControl(d.columns(), scale, d.isPageAtATime(), client);
        l->setEventSink([this, n](Event e) {
            e.control = n;
            post(e);
        });
        c.list = l;
        w = l;
        break;
    }
    case ControlKind::Sheet: {
        auto* t = new QTabWidget(client);
        for (const QString& text : d.inlineTabs())
            t->addTab(new QWidget, text);
        QObject::connect(t, &QTabWidget::currentChanged, this, [this, n] {
            if (building)
                return;
            applyVisibility();
            applyEnabled();
            post(Event { EventKind::NewSelection, n });
        });
        w = t;
        break;
    }
    case ControlKind::Tab: {
        ControlState* sheet = find(d.parent());
        auto* t = sheet ? qobject_cast<QTabWidget*>(sheet->widget) : nullptr;
        if (t) {
            QSignalBlocker block(t);
            auto* page = new QWidget;
            c.tabIndex = t->addTab(page, d.text());
            if (!d.tipText().isEmpty())
                t->setTabToolTip(c.tabIndex, d.tipText());
            c.widget = page;
            page->setProperty("rtControl", n);
        }
        return;
    }
    case ControlKind::Panel:
    case ControlKind::Box: {
        auto* f = new QFrame(client);
        f->setAttribute(Qt::WA_TransparentForMouseEvents);
        w = f;
        break;
    }
    case ControlKind::Group: {
        auto* g = new QGroupBox(d.text(), client);
        g->setAttribute(Qt::WA_TransparentForMouseEvents);
        w = g;
        break;
    }
    case ControlKind::Image: {
        auto* l = new QLabel(client);
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        l->setAlignment(Qt::AlignCenter);
        w = l;
        break;
    }
    case ControlKind::Progress: {
        auto* p = new QProgressBar(client);
        p->setRange(d.low(), d.high());
        p->setTextVisible(false);
        w = p;
        break;
    }
    case ControlKind::Spin: {
        if (d.places() > 0) {
            auto* s = new DecimalSpinBox(d.places(), d.low(), d.high(), d.step(), client);
            QObject::connect(s, &QDoubleSpinBox::valueChanged, this, [this, n] {
                if (building)
                    return;
                ControlState& st = at(n);
                if (store(st, current(st)))
                    post(Event { EventKind::NewSelection, n });
            });
            QObject::connect(s, &QDoubleSpinBox::editingFinished, this, [this, n] {
                ControlState& st = at(n);
                if (current(st) != st.lastCommitted)
                    commit(st, false);
            });
            w = s;
            break;
        }
        auto* s = new QSpinBox(client);
        s->setRange(d.low(), d.high());
        s->setSingleStep(d.step());
        QObject::connect(s, &QSpinBox::valueChanged, this, [this, n] {
            if (building)
                return;
            ControlState& st = at(n);
            store(st, current(st));
            post(Event { EventKind::NewSelection, n });
        });
        QObject::connect(s, &QSpinBox::editingFinished, this, [this, n] {
            ControlState& st = at(n);
            if (current(st) != st.lastCommitted)
                commit(st, false);
        });
        w = s;
        break;
    }
    case ControlKind::DropList:
    case ControlKind::Combo: {
        auto* cb = new QComboBox(client);
        cb->setEditable(d.kind() == ControlKind::Combo);
        cb->addItems(d.choices());
        QObject::connect(cb, &QComboBox::activated, this, [this, n](int index) {
            ControlState& st = at(n);
            auto* box = static_cast<QComboBox*>(st.widget);
            store(st, box->itemText(index));
            st.lastCommitted = box->itemText(index);
            post(Event { EventKind::NewSelection, n });
            post(Event { EventKind::Accepted, n });
        });
        if (cb->lineEdit())
            QObject::connect(cb->lineEdit(), &QLineEdit::editingFinished, this, [this, n] {
                ControlState& st = at(n);
                if (current(st) != st.lastCommitted)
                    commit(st, false);
            });
        w = cb;
        break;
    }
    case ControlKind::Text: {
        auto* t = new QPlainTextEdit(client);
        t->setReadOnly(d.isReadOnly());
        t->setTabChangesFocus(true);
        w = t;
        break;
    }
    case ControlKind::Region: {
        w = new QWidget(client);
        w->setMouseTracking(true);
        w->setAttribute(Qt::WA_NoSystemBackground);
        break;
    }
    }

    c.widget = w;
    w->setProperty("rtControl", n);
    w->setObjectName(QStringLiteral("control%1").arg(n));
    if (d.fontDef().isSet())
        w->setFont(fontFor(d));
    if (!d.tipText().isEmpty())
        w->setToolTip(d.tipText());
    applyColors(c);
    if (d.kind() == ControlKind::Panel || d.kind() == ControlKind::Box)
        setBevel(c, d.bevelStyle());
    if (d.kind() == ControlKind::Image)
        setPicture(c, c.picture);
    if (d.isOnToolbar()) {
        if (!toolBar) {
            toolBar = new QToolBar(frame);
            toolBar->setMovable(false);
            toolBar->setFloatable(false);
            toolBar->setIconSize(QSize(16, 16));
            frame->addToolBar(toolBar);
        }
        if (d.size()) {
            QSize px = scale.toPixels(*d.size());
            w->setFixedSize(px);
            if (auto* tb = qobject_cast<QToolButton*>(w)) {
                int side = std::max(8, std::min(px.width(), px.height()) - 6);
                tb->setIconSize(QSize(side, side));
            }
        }
        c.action = toolBar->addWidget(w);
    }
    if (c.list)
        c.list->view()->installEventFilter(this);
    w->installEventFilter(this);
}

void WindowImpl::applyColors(ControlState& c)
{
    QWidget* w = c.widget;
    const ControlDef& d = c.def;
    if (!w || (!d.textColor().isValid() && !d.background().isValid()))
        return;
    QPalette p = w->palette();
    // Not in the disabled group: a control that cannot be used is greyed, whatever its colour.
    if (d.textColor().isValid())
        for (auto group : { QPalette::Active, QPalette::Inactive })
            for (auto role : { QPalette::WindowText, QPalette::ButtonText, QPalette::Text })
                p.setColor(group, role, d.textColor());
    if (d.background().isValid()) {
        for (auto role : { QPalette::Window, QPalette::Button, QPalette::Base })
            p.setColor(role, d.background());
        w->setAutoFillBackground(true);
    }
    w->setPalette(p);
}

void WindowImpl::setBevel(ControlState& c, Bevel b)
{
    auto* f = qobject_cast<QFrame*>(c.widget);
    if (!f)
        return;
    if (c.def.kind() == ControlKind::Box) {
        f->setFrameStyle(QFrame::Box | QFrame::Plain);
        return;
    }
    switch (b) {
    case Bevel::None:
        f->setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
        break;
    case Bevel::Raised:
        f->setFrameStyle(QFrame::Panel | QFrame::Raised);
        break;
    case Bevel::Lowered:
        f->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        break;
    }
}

void WindowImpl::setPicture(ControlState& c, const QString& name)
{
    c.picture = name;
    QPixmap p = loadPicture(name);
    if (auto* l = qobject_cast<QLabel*>(c.widget)) {
        l->setPixmap(p);
        l->setScaledContents(c.def.size().has_value() && !p.isNull());
    } else if (auto* b = qobject_cast<QAbstractButton*>(c.widget)) {
        b->setIcon(p.isNull() ? QIcon() : QIcon(p));
    }
}

void WindowImpl::setAccessibleName(ControlState& c)
{
    QWidget* w = c.widget;
    if (!w)
        return;
    QString name;
    switch (c.def.kind()) {
    case ControlKind::Entry:
    case ControlKind::Spin:
    case ControlKind::DropList:
    case ControlKind::Combo:
    case ControlKind::Text:
    case ControlKind::List: {
        // By the prompt that labels it, else by the variable it edits.
        int p = def.promptOf(c.number);
        if (p && find(p))
            name = withoutMnemonic(at(p).text).trimmed();
        if (name.endsWith(':'))
            name.chop(1);
        if (name.isEmpty() && c.def.binding())
            name = c.def.binding()->name();
        if (auto* l = p ? qobject_cast<QLabel*>(at(p).widget) : nullptr)
            l->setBuddy(c.list ? static_cast<QWidget*>(c.list->view()) : w);
        break;
    }
    case ControlKind::Button:
        name = withoutMnemonic(c.text);
        if (name.isEmpty())
            name = c.def.tipText();
        if (name.isEmpty())
            name = c.def.accessibleNameText();
        if (name.isEmpty() && !c.picture.isEmpty())
            name = c.picture.section('/', -1).section('.', 0, 0);
        break;
    case ControlKind::Region:
        name = c.def.tipText();
        break;
    case ControlKind::String:
    case ControlKind::Progress:
        if (c.def.binding())
            name = c.def.binding()->name();
        break;
    default:
        name = withoutMnemonic(c.text);
        break;
    }
    if (c.list)
        c.list->view()->setAccessibleName(name);
    w->setAccessibleName(name);
    if (!c.def.tipText().isEmpty())
        w->setAccessibleDescription(c.def.tipText());
}

} // namespace rt
