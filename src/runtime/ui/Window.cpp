#include "runtime/ui/Window.h"

#include "runtime/ui/HelpKey.h"
#include "runtime/ui/ListControl.h"
#include "runtime/ui/Pictures.h"
#include "runtime/ui/Scheduler.h"
#include "runtime/ui/WindowFrame.h"
#include "runtime/ui/WindowImpl.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QCursor>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <stdexcept>

namespace rt {

Window::Window(const WindowDef& def)
    : d_(std::make_unique<WindowImpl>(*this, def))
{
}

Window::~Window() = default;

void Window::open()
{
    d_->open();
}

Event Window::nextEvent()
{
    WindowImpl& d = *d_;
    if (d.state == WindowImpl::State::Built)
        throw std::logic_error("nextEvent() on a window that was never opened: " + d.def.name.toStdString());
    if (d.state != WindowImpl::State::Open)
        return {};
    Scheduler& s = Scheduler::instance();
    if (s.currentFiber() != d.fiber)
        throw std::logic_error(
            "a window's events are taken on its own runtime thread: " + d.def.name.toStdString());
    if (d.closeRequested) {
        d.close();
        return {};
    }
    Event e;
    for (;;) {
        while (d.queue.empty()) {
            if (!s.suspend()) {
                d.close();
                return {};
            }
            if (d.state != WindowImpl::State::Open)
                return {};
        }
        e = d.take();
        if (e.kind != EventKind::HelpKey)
            break;
        // Help runs on this window's thread, as the window's Help button would run it.
        if (HelpKeyHandler& help = helpKeyHandler()) {
            help(*this);
            if (d.state != WindowImpl::State::Open)
                return {};
            display();
        }
    }
    if (e.kind == EventKind::CloseWindow || e.kind == EventKind::CloseDown)
        d.closeRequested = true;
    if (e.key)
        setLastKeyCode(e.key);
    return e;
}

void Window::stayOpen()
{
    d_->closeRequested = false;
}

void Window::close()
{
    d_->close();
}

bool Window::isOpen() const
{
    return d_->state == WindowImpl::State::Open;
}

void Window::post(EventKind kind, int control)
{
    d_->post(Event { kind, control });
}

void Window::pressKey(int key)
{
    QWidget* target = focus() ? widget(focus()) : nullptr;
    if (!target)
        target = widget();
    if (!target)
        return;
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier));
}

const QString& Window::name() const
{
    return d_->def.name;
}

int Window::controlCount() const
{
    return d_->def.count();
}

bool Window::exists(int control) const
{
    return d_->find(control) != nullptr;
}

ControlKind Window::kind(int control) const
{
    return d_->at(control).def.kind();
}

void Window::setTitle(const QString& title)
{
    if (d_->frame)
        d_->frame->setWindowTitle(title);
}

QString Window::title() const
{
    return d_->frame ? d_->frame->windowTitle() : QString();
}

void Window::setStatusText(const QString& text, int field)
{
    if (field >= 0 && field < static_cast<int>(d_->statusFields.size()))
        d_->statusFields[static_cast<std::size_t>(field)]->setText(text);
}

QString Window::statusText(int field) const
{
    if (field >= 0 && field < static_cast<int>(d_->statusFields.size()))
        return d_->statusFields[static_cast<std::size_t>(field)]->text();
    return {};
}

void Window::setTimer(int hundredths)
{
    d_->timerHundredths = std::max(0, hundredths);
    d_->startTimer();
}

int Window::timer() const
{
    return d_->timerHundredths;
}

void Window::setIcon(const QString& picture)
{
    if (d_->frame)
        d_->frame->setWindowIcon(QIcon(loadPicture(picture)));
}

DluRect Window::geometry() const
{
    if (!d_->frame)
        return {};
    DluPoint p = d_->scale.fromPixels(d_->frame->pos());
    DluSize s = d_->scale.fromPixels(d_->client->size());
    return { p.x, p.y, s.width, s.height };
}

void Window::setGeometry(const DluRect& r)
{
    WindowFrame* f = d_->frame;
    if (!f)
        return;
    f->move(d_->scale.toPixels(r.topLeft()));
    QSize want = d_->scale.toPixels(r.size());
    QSize delta = want - d_->client->size();
    if (f->minimumSize() == f->maximumSize())
        f->setFixedSize(f->size() + delta);
    else
        f->resize(f->size() + delta);
}

void Window::setMinimumSize(DluSize size)
{
    d_->client->setMinimumSize(d_->scale.toPixels(size));
}

const DialogUnitScale& Window::scale() const
{
    return d_->scale;
}

void Window::display()
{
    for (auto& [n, c] : d_->controls)
        d_->refresh(c);
}

void Window::display(int control)
{
    d_->refresh(d_->at(control));
}

void Window::acceptAll()
{
    for (auto& [n, c] : d_->controls) {
        ControlKind k = c.def.kind();
        bool edits = k == ControlKind::Entry || k == ControlKind::Combo || k == ControlKind::Spin
            || k == ControlKind::Text;
        if (!edits || !c.def.binding() || c.def.isReadOnly() || !d_->shown(n) || !d_->enabledEffective(n))
            continue;
        if (!d_->store(c, d_->current(c))) {
            d_->post(Event { EventKind::Rejected, n });
            select(n);
            return;
        }
        d_->refresh(c);
    }
    d_->post(Event { EventKind::Completed });
}

void Window::select(int control)
{
    ControlState& c = d_->at(control);
    // A control on another tab brings its tab forward.
    for (const ControlState* p = d_->find(c.def.parent()); p; p = d_->find(p->def.parent())) {
        const ControlState* sheet = nullptr;
        int index = -1;
        if (p->def.kind() == ControlKind::Tab) {
            sheet = d_->find(p->def.parent());
            index = p->tabIndex;
        } else if (p->def.kind() == ControlKind::Sheet && c.def.inlineTab() > 0
            && p->number == c.def.parent()) {
            sheet = p;
            index = c.def.inlineTab() - 1;
        }
        if (auto* t = sheet ? qobject_cast<QTabWidget*>(sheet->widget) : nullptr;
            t && t->currentIndex() != index) {
            t->setCurrentIndex(index);
        }
    }
    QWidget* w = c.list ? static_cast<QWidget*>(c.list->view()) : c.widget;
    if (w)
        w->setFocus(Qt::OtherFocusReason);
}

int Window::focus() const
{
    return d_->frame ? d_->controlOf(d_->frame->focusWidget()) : 0;
}

QString Window::text(int control) const
{
    return d_->at(control).text;
}

void Window::setText(int control, const QString& text)
{
    ControlState& c = d_->at(control);
    c.text = text;
    QWidget* w = c.widget;
    switch (c.def.kind()) {
    case ControlKind::Menu:
    case ControlKind::MenuItem:
        if (c.action)
            c.action->setText(text);
        break;
    case ControlKind::Prompt: {
        auto* l = static_cast<QLabel*>(w);
        l->setText(l->buddy() ? text : withoutMnemonic(text));
        break;
    }
    case ControlKind::String:
        static_cast<QLabel*>(w)->setText(isSymbolFont(c.def.fontDef().family) ? symbolText(text) : text);
        break;
    case ControlKind::Button:
    case ControlKind::Check:
    case ControlKind::Radio:
        static_cast<QAbstractButton*>(w)->setText(text);
        break;
    case ControlKind::Group:
    case ControlKind::Option:
        static_cast<QGroupBox*>(w)->setTitle(text);
        break;
    case ControlKind::Tab:
        if (const ControlState* s = d_->find(c.def.parent()))
            if (auto* t = qobject_cast<QTabWidget*>(s->widget))
                t->setTabText(c.tabIndex, text);
        break;
    default:
        break;
    }
    d_->setAccessibleName(c);
    if (int buddy = d_->def.buddyOf(control); buddy && d_->find(buddy))
        d_->setAccessibleName(d_->at(buddy));
}

QString Window::contents(int control) const
{
    return d_->current(d_->at(control));
}

bool Window::isEnabled(int control) const
{
    return d_->at(control).enabled;
}

void Window::setEnabled(int control, bool enabled)
{
    // Every change of a control's state applies the whole window's at once, so an unchanged
    // state has nothing to apply (the frames set their buttons' state on every move).
    ControlState& c = d_->at(control);
    if (c.enabled == enabled)
        return;
    c.enabled = enabled;
    d_->applyEnabled();
}

bool Window::isReadOnly(int control) const
{
    return d_->at(control).def.isReadOnly();
}

void Window::setReadOnly(int control, bool readOnly)
{
    ControlState& c = d_->at(control);
    c.def.readOnly(readOnly);
    d_->applyReadOnly(c);
}

bool Window::isHidden(int control) const
{
    return d_->at(control).hidden;
}

void Window::setHidden(int control, bool hidden)
{
    d_->at(control).hidden = hidden;
    d_->applyVisibility();
}

bool Window::isShown(int control) const
{
    return d_->shown(control);
}

DluRect Window::position(int control) const
{
    return d_->at(control).rect;
}

void Window::setPosition(int control, const DluRect& r)
{
    ControlState& c = d_->at(control);
    c.rect = r;
    d_->applyGeometry(c);
    if (c.def.kind() == ControlKind::Sheet)
        for (auto& [n, t] : d_->controls)
            if (t.def.kind() == ControlKind::Tab && t.def.parent() == control)
                t.rect = r;
}

void Window::setFont(int control, const FontDef& font)
{
    ControlState& c = d_->at(control);
    c.def.font(font);
    if (c.widget)
        c.widget->setFont(d_->fontFor(c.def));
    d_->applyColors(c);
    if (c.def.kind() == ControlKind::String) {
        if (c.def.binding())
            d_->refresh(c);
        else
            setText(control, c.text);
    }
}

void Window::setColor(int control, QColor text, QColor background)
{
    ControlState& c = d_->at(control);
    c.def.color(text, background);
    d_->applyColors(c);
}

QString Window::tip(int control) const
{
    return d_->at(control).def.tipText();
}

void Window::setTip(int control, const QString& tip)
{
    ControlState& c = d_->at(control);
    if (c.def.tipText() == tip)
        return; // the widget has it already
    c.def.tip(tip);
    if (c.widget)
        c.widget->setToolTip(tip);
    if (c.action)
        c.action->setToolTip(tip);
    d_->setAccessibleName(c);
}

void Window::setIcon(int control, const QString& picture)
{
    d_->setPicture(d_->at(control), picture);
}

void Window::setBevel(int control, Bevel bevel)
{
    d_->setBevel(d_->at(control), bevel);
}

int Window::choice(int control) const
{
    const ControlState& c = d_->at(control);
    switch (c.def.kind()) {
    case ControlKind::Sheet:
        return static_cast<QTabWidget*>(c.widget)->currentIndex() + 1;
    case ControlKind::DropList:
    case ControlKind::Combo:
        return static_cast<QComboBox*>(c.widget)->currentIndex() + 1;
    case ControlKind::List:
        return c.list->currentRow();
    case ControlKind::Option: {
        QAbstractButton* checked = c.radios->checkedButton();
        QList<QAbstractButton*> radios = c.radios->buttons();
        return checked ? static_cast<int>(radios.indexOf(checked)) + 1 : 0;
    }
    default:
        return 0;
    }
}

void Window::setChoice(int control, int choice)
{
    ControlState& c = d_->at(control);
    switch (c.def.kind()) {
    case ControlKind::Sheet: {
        auto* t = static_cast<QTabWidget*>(c.widget);
        QSignalBlocker block(t);
        t->setCurrentIndex(choice - 1);
        d_->applyVisibility();
        d_->applyEnabled();
        break;
    }
    case ControlKind::DropList:
    case ControlKind::Combo: {
        QSignalBlocker block(c.widget);
        static_cast<QComboBox*>(c.widget)->setCurrentIndex(choice - 1);
        break;
    }
    case ControlKind::List:
        c.list->setCurrentRow(choice);
        break;
    case ControlKind::Option: {
        QList<QAbstractButton*> radios = c.radios->buttons();
        if (choice >= 1 && choice <= radios.size()) {
            QSignalBlocker block(radios[choice - 1]);
            radios[choice - 1]->setChecked(true);
        }
        break;
    }
    default:
        break;
    }
}

bool Window::isChecked(int control) const
{
    const ControlState& c = d_->at(control);
    auto* b = qobject_cast<QAbstractButton*>(c.widget);
    return b && b->isChecked();
}

namespace {
ListControl& listOf(WindowImpl& d, int control)
{
    ControlState& c = d.at(control);
    if (!c.list)
        throw std::logic_error(
            QStringLiteral("control %1 of %2 is not a list").arg(control).arg(d.def.name).toStdString());
    return *c.list;
}
} // namespace

void Window::setRows(int list, std::vector<QStringList> rows)
{
    listOf(*d_, list).setRows(std::move(rows));
}

void Window::setRow(int list, int row, const QStringList& cells)
{
    listOf(*d_, list).setRow(row, cells);
}

int Window::rowCount(int list) const
{
    return listOf(*d_, list).rowCount();
}

QStringList Window::row(int list, int row) const
{
    return listOf(*d_, list).row(row);
}

int Window::rowsThatFit(int list) const
{
    return listOf(*d_, list).rowsThatFit();
}

void Window::setThumb(int list, int position)
{
    listOf(*d_, list).setThumb(position);
}

int Window::thumb(int list) const
{
    return listOf(*d_, list).thumb();
}

void Window::setScrollBarShown(int list, bool shown)
{
    listOf(*d_, list).setScrollBarShown(shown);
}

void Window::setAlertKeys(int control, std::vector<int> keys)
{
    ControlState& c = d_->at(control);
    if (c.list)
        c.list->setAlertKeys(keys);
    c.alertKeys = std::move(keys);
}

void Window::setAlertPrintable(int list, bool on)
{
    listOf(*d_, list).setAlertPrintable(on);
}

int Window::popup(const QString& items)
{
    return d_->popup(items);
}

void Window::create(int number, const ControlDef& def)
{
    if (d_->find(number))
        throw std::logic_error(
            QStringLiteral("control %1 of %2 exists already").arg(number).arg(d_->def.name).toStdString());
    auto [it, inserted] = d_->controls.emplace(number, ControlState(number, def));
    ControlState& c = it->second;
    DluSize size = def.size() ? *def.size() : d_->naturalSize(def);
    DluPoint at = def.position() ? *def.position() : DluPoint {};
    c.rect = { at.x, at.y, size.width, size.height };
    d_->build(c);
    d_->applyGeometry(c);
    d_->setAccessibleName(c);
    d_->refresh(c);
    if (c.widget)
        c.widget->raise();
    d_->applyVisibility();
    d_->applyEnabled();
    if (def.isOnToolbar())
        d_->fitToolBar();
}

DluPoint Window::mousePosition() const
{
    return d_->scale.fromPixels(d_->client->mapFromGlobal(QCursor::pos()));
}

QWidget* Window::widget() const
{
    return d_->frame;
}

QWidget* Window::widget(int control) const
{
    const ControlState* c = d_->find(control);
    return c ? c->widget : nullptr;
}

int Window::fiber() const
{
    return d_->fiber;
}

unsigned long Window::serial() const
{
    return d_->serial;
}

} // namespace rt
