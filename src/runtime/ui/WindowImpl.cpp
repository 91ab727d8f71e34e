#include "runtime/ui/WindowImpl.h"

#include "runtime/ui/AutoLayout.h"
#include "runtime/ui/EntryEditing.h"
#include "runtime/ui/InputGate.h"
#include "runtime/ui/ListControl.h"
#include "runtime/ui/OpenWindows.h"
#include "runtime/ui/Pictures.h"
#include "runtime/ui/Scheduler.h"
#include "runtime/ui/Window.h"
#include "runtime/ui/WindowFrame.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <algorithm>
#include <stdexcept>

namespace rt {

namespace {
FontDef windowFontDef(FontDef f)
{
    if (f.family.isEmpty())
        f.family = QStringLiteral("MS Sans Serif");
    if (f.pointSize <= 0)
        f.pointSize = 8;
    return f;
}

// Values compare as fixed-width texts do: trailing blanks do not count.
bool sameValue(const QString& a, const QString& b)
{
    auto trimmedEnd = [](const QString& s) {
        qsizetype n = s.size();
        while (n > 0 && s[n - 1] == ' ')
            --n;
        return QStringView(s).left(n);
    };
    return trimmedEnd(a) == trimmedEnd(b);
}

// Keys that leave a read-only control or reach the window, rather than change the control.
bool movesOn(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_F1:
        return true;
    default:
        return false;
    }
}

int keyOf(const QKeyEvent* e)
{
    int key = e->key() == Qt::Key_Enter ? Qt::Key_Return : e->key();
    return key | static_cast<int>((e->modifiers() & ~Qt::KeypadModifier).toInt());
}
} // namespace

WindowImpl::WindowImpl(Window& o, const WindowDef& d)
    : owner(o)
    , def(d)
    , scale(1, 1)
{
    static unsigned long serials = 0;
    serial = ++serials;
    windowFont = toQFont(windowFontDef(def.font), QApplication::font());
    scale = DialogUnitScale::forFont(windowFont);

    WindowFrame::Hooks hooks;
    hooks.closeRequested = [this](int key) {
        // The close box of a window that waits behind a newer one of its thread is the newer
        // one's business first.
        if (Window* front = windowInFrontOf(owner)) {
            bringForward(*front);
            return;
        }
        post(Event { EventKind::CloseWindow, 0, key });
    };
    hooks.enterPressed = [this] {
        QWidget* f = frame ? frame->focusWidget() : nullptr;
        int n = controlOf(f);
        if (auto* b = qobject_cast<QAbstractButton*>(f); b && n && b->isEnabled())
            b->click();
        else
            pressDefaultButton();
    };
    hooks.activated = [this] {
        // A window that waits behind a newer one of its thread hands the activation on.
        if (Window* front = windowInFrontOf(owner)) {
            QPointer<WindowFrame> to = static_cast<WindowFrame*>(front->widget());
            QMetaObject::invokeMethod(
                this,
                [to] {
                    if (to && to->owner())
                        bringForward(*to->owner());
                },
                Qt::QueuedConnection);
            return;
        }
        post(Event { EventKind::GainFocus });
    };
    frame = new WindowFrame(std::move(hooks));
    frame->setOwner(&owner);
    frame->setObjectName(def.name);
    // Whichever control has the focus, even one the definition does not know.
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), frame);
    QObject::connect(help, &QShortcut::activated, this, [this] {
        post(Event { EventKind::HelpKey, 0, Qt::Key_F1 });
    });
    frame->setWindowTitle(def.title);
    frame->setFont(windowFont);
    frame->setWindowFlag(Qt::WindowMaximizeButtonHint, def.resizable);
    if (!def.icon.isEmpty())
        frame->setWindowIcon(QIcon(loadPicture(def.icon)));
    client = new QWidget(frame);
    client->setObjectName(QStringLiteral("client"));
    frame->setCentralWidget(client);
    client->installEventFilter(this);
    if (def.statusFields > 0) {
        statusBar = new QStatusBar(frame);
        statusBar->setSizeGripEnabled(def.resizable);
        for (int i = 0; i < def.statusFields; ++i) {
            auto* l = new QLabel(statusBar);
            statusFields.push_back(l);
            statusBar->addWidget(l, i == 0 ? 1 : 0);
        }
        frame->setStatusBar(statusBar);
    }

    for (int n = 1; n <= def.count(); ++n)
        controls.emplace(n, ControlState(n, def.control(n)));
    Placement p = placeControls(def, [this](int n) { return naturalSize(def.control(n)); });
    for (auto& [n, c] : controls) {
        c.rect = p.rects[static_cast<std::size_t>(n - 1)];
        build(c);
    }
    for (auto& [n, c] : controls) {
        if (c.def.kind() == ControlKind::Tab)
            if (const ControlState* s = find(c.def.parent()))
                c.rect = s->rect;
        applyGeometry(c);
        setAccessibleName(c);
    }
    // A prompt that labels nothing has no mnemonic to offer: show its text without marks.
    for (auto& [n, c] : controls)
        if (auto* l = c.def.kind() == ControlKind::Prompt ? static_cast<QLabel*>(c.widget) : nullptr;
            l && !l->buddy())
            l->setText(withoutMnemonic(c.text));
    // Frames go beneath everything, so that a box drawn after its contents hides nothing.
    for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
        ControlKind k = it->second.def.kind();
        if (it->second.widget && !it->second.def.isOnToolbar()
            && (k == ControlKind::Panel || k == ControlKind::Box || k == ControlKind::Group
                || k == ControlKind::Option || k == ControlKind::Sheet))
            it->second.widget->lower();
    }
    applyVisibility();
    applyEnabled();
    for (auto& [n, c] : controls)
        refresh(c);

    QSize clientPx = scale.toPixels(p.client);
    client->setMinimumSize(clientPx);
    client->resize(clientPx);
    frame->adjustSize();
    if (!def.resizable)
        frame->setFixedSize(frame->size());
    else
        client->setMinimumSize(0, 0);
    lastClientSize = client->size();
    timer = new QTimer(this);
    QObject::connect(timer, &QTimer::timeout, this, [this] { post(Event { EventKind::Timer }); });
    timerHundredths = def.timer;
    building = false;
}

WindowImpl::~WindowImpl()
{
    close();
    delete frame.data();
}

ControlState* WindowImpl::find(int n)
{
    auto it = controls.find(n);
    return it == controls.end() ? nullptr : &it->second;
}

const ControlState* WindowImpl::find(int n) const
{
    auto it = controls.find(n);
    return it == controls.end() ? nullptr : &it->second;
}

ControlState& WindowImpl::at(int n)
{
    if (ControlState* c = find(n))
        return *c;
    throw std::out_of_range(QStringLiteral("window %1 has no control %2").arg(def.name).arg(n).toStdString());
}

const ControlState& WindowImpl::at(int n) const
{
    return const_cast<WindowImpl*>(this)->at(n);
}

void WindowImpl::post(Event e)
{
    if (state == State::Closed)
        return;
    switch (e.kind) {
    case EventKind::Timer:
    case EventKind::Sized:
    case EventKind::GainFocus:
        // Like the window system's own, these do not pile up while the procedure is busy.
        for (const Event& q : queue)
            if (q.kind == e.kind && q.control == e.control)
                return;
        break;
    case EventKind::MouseMove:
        for (Event& q : queue)
            if (q.kind == e.kind && q.control == e.control) {
                q = e;
                return;
            }
        break;
    default:
        break;
    }
    queue.push_back(e);
    if (state == State::Open)
        Scheduler::instance().wake(fiber);
}

Event WindowImpl::take()
{
    Event e = queue.front();
    queue.pop_front();
    return e;
}

void WindowImpl::applyGeometry(ControlState& c)
{
    if (!c.widget || c.def.isOnToolbar() || c.def.kind() == ControlKind::Tab)
        return;
    // Edges are converted so that neighbours meet, except for the sizes a resize keeps: a
    // button (or a box's height) converted from its edges would gain or lose a pixel by
    // where it stands.
    QRect r = scale.toPixels(c.rect);
    switch (c.def.kind()) {
    case ControlKind::Button:
    case ControlKind::Check:
    case ControlKind::Radio:
        r.setSize(scale.toPixels(c.rect.size()));
        break;
    case ControlKind::Entry:
    case ControlKind::Combo:
    case ControlKind::DropList:
    case ControlKind::Spin:
        r.setHeight(scale.yToPixels(c.rect.height));
        break;
    case ControlKind::Prompt:
    case ControlKind::String:
        keepTextWhereDesigned(c);
        break;
    default:
        break;
    }
    c.widget->setGeometry(r);
}

// Static text stands where it stood in the box it was designed in, centred in that height: a
// box that grows with the window then moves its text down only as far as the box moves, level
// with the entry beside it, whose height stays.
void WindowImpl::keepTextWhereDesigned(ControlState& c)
{
    auto* l = qobject_cast<QLabel*>(c.widget);
    if (!l)
        return;
    if (c.designHeight == 0)
        c.designHeight = c.rect.height;
    const QFontMetrics fm(l->font());
    const int lines = int(l->text().count(u'\n')) + 1;
    const int text = fm.height() + (lines - 1) * fm.lineSpacing();
    const int inset = std::max(0, (scale.yToPixels(c.designHeight) - text) / 2);
    if (l->contentsMargins().top() != inset)
        l->setContentsMargins(0, inset, 0, 0);
}

bool WindowImpl::shown(int n) const
{
    const ControlState* c = find(n);
    if (!c || c->hidden)
        return false;
    const ControlState* p = find(c->def.parent());
    if (!p)
        return true;
    if (p->def.kind() == ControlKind::Sheet && c->def.inlineTab() > 0) {
        auto* t = qobject_cast<QTabWidget*>(p->widget);
        return t && t->currentIndex() == c->def.inlineTab() - 1 && shown(p->number);
    }
    if (p->def.kind() == ControlKind::Tab) {
        const ControlState* s = find(p->def.parent());
        auto* t = s ? qobject_cast<QTabWidget*>(s->widget) : nullptr;
        return t && t->currentIndex() == p->tabIndex && shown(p->number);
    }
    return shown(p->number);
}

bool WindowImpl::enabledEffective(int n) const
{
    const ControlState* c = find(n);
    if (!c || !c->enabled)
        return false;
    return c->def.parent() == 0 || !find(c->def.parent()) || enabledEffective(c->def.parent());
}

void WindowImpl::applyVisibility()
{
    for (auto& [n, c] : controls) {
        if (c.def.kind() == ControlKind::Tab) {
            if (const ControlState* s = find(c.def.parent()))
                if (auto* t = qobject_cast<QTabWidget*>(s->widget))
                    t->setTabVisible(c.tabIndex, !c.hidden);
            continue;
        }
        bool visible = shown(n);
        if (c.action)
            c.action->setVisible(visible);
        else if (c.widget)
            c.widget->setVisible(visible);
    }
}

void WindowImpl::applyEnabled()
{
    for (auto& [n, c] : controls) {
        bool enabled = enabledEffective(n);
        if (c.def.kind() == ControlKind::Tab) {
            if (const ControlState* s = find(c.def.parent()))
                if (auto* t = qobject_cast<QTabWidget*>(s->widget))
                    t->setTabEnabled(c.tabIndex, enabled);
            continue;
        }
        if (c.action && !c.widget)
            c.action->setEnabled(enabled);
        if (c.widget)
            c.widget->setEnabled(enabled);
    }
}

// Widgets with a read-only mode of their own use it; the event filter turns the input of the
// others (drop lists, check boxes, radios) away.
void WindowImpl::applyReadOnly(ControlState& c)
{
    const bool r = c.def.isReadOnly();
    if (auto* e = qobject_cast<QLineEdit*>(c.widget))
        e->setReadOnly(r);
    else if (auto* t = qobject_cast<QPlainTextEdit*>(c.widget))
        t->setReadOnly(r);
    else if (auto* s = qobject_cast<QAbstractSpinBox*>(c.widget))
        s->setReadOnly(r);
    else if (auto* cb = qobject_cast<QComboBox*>(c.widget); cb && cb->lineEdit())
        cb->lineEdit()->setReadOnly(r);
}

bool WindowImpl::readOnlyEffective(const ControlState& c) const
{
    if (c.def.isReadOnly())
        return true;
    const ControlState* group = c.def.kind() == ControlKind::Radio ? find(c.def.parent()) : nullptr;
    return group && group->def.isReadOnly();
}

void WindowImpl::refresh(ControlState& c)
{
    const BindingPtr& b = c.def.binding();
    if (!b || !c.widget)
        return;
    QSignalBlocker block(c.widget);
    QString v = b->display();
    switch (c.def.kind()) {
    case ControlKind::Entry:
        showInEntry(*static_cast<QLineEdit*>(c.widget), b->entryRules(), v);
        break;
    case ControlKind::String:
        static_cast<QLabel*>(c.widget)->setText(isSymbolFont(c.def.fontDef().family) ? symbolText(v) : v);
        break;
    case ControlKind::Check:
        // A box with values of its own shows ticked at its ticked value; a plain one
        // whenever its variable is neither blank nor zero.
        static_cast<QCheckBox*>(c.widget)->setChecked(
            c.def.hasOwnValues() ? sameValue(v, c.def.tickedValue()) : !isBlankOrZero(v));
        break;
    case ControlKind::Option: {
        QButtonGroup* g = c.radios;
        QAbstractButton* match = nullptr;
        for (QAbstractButton* r : g->buttons())
            if (sameValue(at(g->id(r)).def.radioValue(), v))
                match = r;
        g->setExclusive(false);
        for (QAbstractButton* r : g->buttons()) {
            QSignalBlocker rb(r);
            r->setChecked(r == match);
        }
        g->setExclusive(true);
        break;
    }
    case ControlKind::DropList:
    case ControlKind::Combo: {
        auto* box = static_cast<QComboBox*>(c.widget);
        int index = -1;
        for (int i = 0; i < box->count(); ++i)
            if (sameValue(box->itemText(i), v))
                index = i;
        box->setCurrentIndex(index);
        if (box->isEditable())
            box->setEditText(v);
        c.lastCommitted = current(c);
        break;
    }
    case ControlKind::Spin:
        if (auto* d = qobject_cast<QDoubleSpinBox*>(c.widget))
            d->setValue(v.trimmed().toDouble());
        else
            static_cast<QSpinBox*>(c.widget)->setValue(v.trimmed().toInt());
        c.lastCommitted = current(c);
        break;
    case ControlKind::Progress:
        static_cast<QProgressBar*>(c.widget)->setValue(v.trimmed().toInt());
        break;
    case ControlKind::Text: {
        auto* t = static_cast<QPlainTextEdit*>(c.widget);
        if (t->toPlainText() != v)
            t->setPlainText(v);
        t->document()->setModified(false);
        break;
    }
    default:
        break;
    }
}

QString WindowImpl::current(const ControlState& c) const
{
    QWidget* w = c.widget;
    if (!w)
        return c.action ? withoutMnemonic(c.action->text()) : QString();
    switch (c.def.kind()) {
    case ControlKind::Entry:
        return entryContents(*static_cast<QLineEdit*>(w));
    case ControlKind::Prompt:
    case ControlKind::String:
    case ControlKind::Image:
        return static_cast<QLabel*>(w)->text();
    case ControlKind::Button:
        return static_cast<QAbstractButton*>(w)->text();
    case ControlKind::Check:
        return static_cast<QCheckBox*>(w)->isChecked() ? c.def.tickedValue() : c.def.clearedValue();
    case ControlKind::Radio:
        return static_cast<QRadioButton*>(w)->text();
    case ControlKind::Option: {
        QAbstractButton* r = c.radios->checkedButton();
        return r ? at(c.radios->id(r)).def.radioValue() : QString();
    }
    case ControlKind::DropList:
    case ControlKind::Combo:
        return static_cast<QComboBox*>(w)->currentText();
    case ControlKind::Spin:
        if (auto* d = qobject_cast<QDoubleSpinBox*>(w))
            return QString::number(d->value(), 'f', d->decimals());
        return QString::number(static_cast<QSpinBox*>(w)->value());
    case ControlKind::Progress:
        return QString::number(static_cast<QProgressBar*>(w)->value());
    case ControlKind::Text:
        return static_cast<QPlainTextEdit*>(w)->toPlainText();
    case ControlKind::Sheet: {
        auto* t = static_cast<QTabWidget*>(w);
        return t->currentIndex() >= 0 ? t->tabText(t->currentIndex()) : QString();
    }
    case ControlKind::List:
        return c.list->row(c.list->currentRow()).join('\t');
    case ControlKind::Group:
        return static_cast<QGroupBox*>(w)->title();
    default:
        return c.text;
    }
}

void WindowImpl::commit(ControlState& c, bool pressDefault)
{
    if (state != State::Open)
        return;
    QString typed = current(c);
    c.lastCommitted = typed;
    // Handed to the program: from now on a redisplay shows what the program makes of it.
    if (auto* e = c.def.kind() == ControlKind::Entry ? static_cast<QLineEdit*>(c.widget) : nullptr)
        e->setModified(false);
    OwnThreadScope own(fiber);
    if (!c.def.isReadOnly() && !store(c, typed)) {
        post(Event { EventKind::Rejected, c.number });
        return;
    }
    refresh(c);
    post(Event { EventKind::Accepted, c.number });
    if (pressDefault)
        pressDefaultButton();
}

bool WindowImpl::store(ControlState& c, const QString& value)
{
    if (!c.def.binding())
        return true;
    if (c.def.kind() == ControlKind::Spin && !c.def.inRange(value))
        return false;
    OwnThreadScope own(fiber);
    return c.def.binding()->accept(value);
}

void WindowImpl::pressDefaultButton()
{
    for (auto& [n, c] : controls)
        if (c.def.isDefaultButton() && shown(n) && enabledEffective(n))
            if (auto* b = qobject_cast<QAbstractButton*>(c.widget)) {
                b->click();
                return;
            }
}

int WindowImpl::controlOf(const QWidget* w) const
{
    const QObject* top = frame.data();
    for (; w && w != client && w != top; w = w->parentWidget()) {
        QVariant v = w->property("rtControl");
        if (v.isValid())
            return v.toInt();
    }
    return 0;
}

void WindowImpl::placeOnScreen(Window* below)
{
    QRect area = below && below->widget() ? below->widget()->frameGeometry()
                                          : QGuiApplication::primaryScreen()->availableGeometry();
    if (def.position) {
        frame->move(scale.toPixels(*def.position));
        return;
    }
    if (!below || def.centred)
        area = QGuiApplication::primaryScreen()->availableGeometry();
    QRect r = frame->frameGeometry();
    r.moveCenter(area.center());
    frame->move(r.topLeft());
}

void WindowImpl::open()
{
    if (state != State::Built)
        return;
    Scheduler& s = Scheduler::instance();
    if (!s.inFiber())
        throw std::logic_error("windows open on runtime threads: " + def.name.toStdString());
    fiber = s.currentFiber();
    installInputGate();
    Window* below = topWindowOf(fiber);
    // Transient for its caller's window, else for the program's first window (the main menu),
    // so that the window manager keeps it above; only its own thread's windows wait behind it.
    Window* caller = below;
    if (!caller) {
        const std::vector<Window*> open = openWindows();
        caller = open.empty() ? nullptr : open.front();
    }
    ownBy(caller ? caller->widget() : nullptr);
    placeOnScreen(below);
    queue.push_front(Event { EventKind::OpenWindow });
    registerOpenWindow(&owner);
    frame->show();
    // Showing settles the layout; only later size changes are the user's.
    lastClientSize = client->size();
    state = State::Open;
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        frame->raise();
    frame->activateWindow();
    startTimer();
}

void WindowImpl::startTimer()
{
    if (state == State::Open && timerHundredths > 0)
        timer->start(timerHundredths * 10);
    else
        timer->stop();
}

void WindowImpl::close()
{
    if (state == State::Closed)
        return;
    bool wasOpen = state == State::Open;
    state = State::Closed;
    timer->stop();
    if (popupMenu)
        popupMenu->close();
    popupOpen = false;
    queue.clear();
    if (!wasOpen)
        return;
    unregisterOpenWindow(&owner);
    handOverOwnedWindows();
    if (frame) {
        frame->allowClose();
        frame->hide();
    }
    if (Window* t = topWindowOf(fiber); t && t->widget())
        t->widget()->activateWindow();
}

void WindowImpl::fitToolBar()
{
    if (!toolBar || !frame)
        return;
    const int need = toolBar->sizeHint().width();
    if (frame->minimumWidth() == frame->maximumWidth()) {
        if (frame->width() < need)
            frame->setFixedWidth(need);
        return;
    }
    if (frame->minimumWidth() < need)
        frame->setMinimumWidth(need);
    if (frame->width() < need)
        frame->resize(need, frame->height());
}

// An owned window is a dialog of its owner's, which the window system keeps above the owner
// (on X11 only a dialog carries WM_TRANSIENT_FOR); a window without one is a plain window.
void WindowImpl::ownBy(QWidget* ownerFrame)
{
    Qt::WindowFlags flags = Qt::Window;
    if (ownerFrame) {
        flags = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
            | Qt::WindowMinimizeButtonHint;
        if (def.resizable)
            flags |= Qt::WindowMaximizeButtonHint;
    } else if (def.resizable) {
        flags |= Qt::WindowMaximizeButtonHint;
    }
    frame->setParent(ownerFrame, flags);
}

// A newer window of the thread may still be open when this one goes: it must neither be
// hidden with this frame nor deleted with it, so it passes to the window below this one.
void WindowImpl::handOverOwnedWindows()
{
    if (!frame)
        return;
    QWidget* below = frame->parentWidget();
    // Closed ones too: a procedure may still read a closed window of its own.
    for (WindowFrame* owned : frame->findChildren<WindowFrame*>(Qt::FindDirectChildrenOnly)) {
        const QPoint at = owned->pos();
        const bool visible = owned->isVisible();
        if (Window* w = owned->owner())
            w->impl().ownBy(below);
        else
            owned->setParent(below, owned->windowFlags());
        owned->move(at);
        if (visible)
            owned->show();
    }
}

int WindowImpl::popup(const QString& items)
{
    if (state != State::Open || Scheduler::instance().currentFiber() != fiber)
        return 0;
    auto* m = new QMenu(frame);
    popupMenu = m;
    popupChoice = 0;
    int number = 0;
    for (const QString& item : items.split('|')) {
        if (item.trimmed() == QLatin1String("-")) {
            m->addSeparator();
            continue;
        }
        int choice = ++number;
        bool disabled = item.startsWith('~');
        QAction* a = m->addAction(disabled ? item.mid(1) : item);
        a->setEnabled(!disabled);
        QObject::connect(a, &QAction::triggered, this, [this, choice] { popupChoice = choice; });
    }
    QObject::connect(m, &QMenu::aboutToHide, this, [this] {
        // The chosen action fires after the menu hides: look at the choice afterwards.
        QMetaObject::invokeMethod(
            this,
            [this] {
                popupOpen = false;
                Scheduler::instance().wake(fiber);
            },
            Qt::QueuedConnection);
    });
    popupOpen = true;
    m->popup(QCursor::pos());
    while (popupOpen && state == State::Open)
        if (!Scheduler::instance().suspend())
            break;
    m->deleteLater();
    return popupChoice;
}

// A read-only control whose widget has no read-only mode of its own.
bool WindowImpl::refusesInput(const ControlState& c) const
{
    switch (c.def.kind()) {
    case ControlKind::DropList:
    case ControlKind::Combo:
    case ControlKind::Check:
    case ControlKind::Radio:
        return readOnlyEffective(c);
    default:
        return false;
    }
}

bool WindowImpl::eventFilter(QObject* watched, QEvent* event)
{
    if (state == State::Closed)
        return false; // also while the widgets are being destroyed
    if (watched == client) {
        if (event->type() == QEvent::Resize && client->size() != lastClientSize) {
            lastClientSize = client->size();
            if (state == State::Open)
                post(Event { EventKind::Sized });
        }
        return false;
    }
    auto* w = qobject_cast<QWidget*>(watched);
    int n = controlOf(w);
    ControlState* c = find(n);
    if (!c || state != State::Open)
        return false;
    auto mouseAt = [&](QEvent* e) {
        QPoint p = static_cast<QMouseEvent*>(e)->position().toPoint();
        return scale.fromPixels(w->mapTo(client, p));
    };
    switch (event->type()) {
    case QEvent::FocusIn: {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (auto* e = c->def.kind() == ControlKind::Entry ? qobject_cast<QLineEdit*>(w) : nullptr) {
            // Tab selects an entry's text; a pattern entry would put the caret on its first blank.
            if (!e->inputMask().isEmpty()
                && (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason))
                QMetaObject::invokeMethod(e, &QLineEdit::selectAll, Qt::QueuedConnection);
        }
        // Focus coming back with the window (another window closed, a menu went away) is
        // no new selection: a form that looks a field up on entering it would otherwise
        // call its list again and again.
        const bool returning = reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
        if (!(returning && n == lastFocused))
            post(Event { EventKind::Selected, n });
        lastFocused = n;
        if (!statusFields.empty() && !c->def.messageText().isEmpty())
            statusFields[0]->setText(c->def.messageText());
        return false;
    }
    case QEvent::FocusOut:
        if (c->def.kind() == ControlKind::Text
            && static_cast<QPlainTextEdit*>(c->widget)->document()->isModified())
            commit(*c, false);
        return false;
    case QEvent::ShortcutOverride:
        // A key the procedure asked to hear on the control (F1 among them) is not the window's.
        if (!c->list
            && std::find(c->alertKeys.begin(), c->alertKeys.end(), keyOf(static_cast<QKeyEvent*>(event)))
                != c->alertKeys.end()) {
            event->accept();
            return true;
        }
        return false;
    case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(event);
        int key = keyOf(k);
        if (!c->list && std::find(c->alertKeys.begin(), c->alertKeys.end(), key) != c->alertKeys.end()) {
            post(Event { EventKind::AlertKey, n, key, k->text() });
            return true;
        }
        if (c->def.kind() == ControlKind::Entry && c->def.binding() && w == c->widget)
            beforeEntryKey(*static_cast<QLineEdit*>(w), c->def.binding()->entryRules(), *k);
        return refusesInput(*c) && !movesOn(k->key());
    }
    case QEvent::MouseButtonPress:
        // A right button the procedure asked to hear on a control is its alert key.
        if (!c->list && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton
            && std::find(c->alertKeys.begin(), c->alertKeys.end(), int(KeyMouseRight))
                != c->alertKeys.end()) {
            post(Event { EventKind::AlertKey, n, KeyMouseRight, {}, mouseAt(event) });
            return true;
        }
        if (refusesInput(*c))
            return true;
        break;
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        if (refusesInput(*c))
            return true;
        break;
    case QEvent::ContextMenu:
        // ... and stands in for the control's own context menu.
        if (!c->list
            && std::find(c->alertKeys.begin(), c->alertKeys.end(), int(KeyMouseRight)) != c->alertKeys.end())
            return true;
        break;
    default:
        break;
    }
    if (c->def.kind() != ControlKind::Region)
        return false;
    switch (event->type()) {
    case QEvent::Enter:
        post(Event { EventKind::MouseIn, n });
        return false;
    case QEvent::Leave:
        post(Event { EventKind::MouseOut, n });
        return false;
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            post(Event { EventKind::Accepted, n, KeyMouseLeft, {}, mouseAt(event) });
        return true;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            post(Event { EventKind::MouseUp, n, KeyMouseLeft, {}, mouseAt(event) });
        return true;
    case QEvent::MouseMove:
        post(Event { EventKind::MouseMove, n, 0, {}, mouseAt(event) });
        return true;
    default:
        return false;
    }
}

} // namespace rt
