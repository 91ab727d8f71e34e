#include "runtime/ui/testing/WindowDriver.h"

#include "runtime/ui/ListControl.h"
#include "runtime/ui/MessageWindow.h"
#include "runtime/ui/OpenWindows.h"
#include "runtime/ui/SaveFileDialog.h"
#include "runtime/ui/Window.h"
#include "runtime/ui/WindowImpl.h"
#include "runtime/ui/testing/ScriptedUser.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <algorithm>

namespace rt::testing {

namespace {
QString plain(const QString& text)
{
    QString t = withoutMnemonic(text).trimmed();
    if (t.endsWith(':'))
        t.chop(1);
    return t.trimmed();
}
} // namespace

WindowDriver::WindowDriver(ScriptedUser& user, Window& window)
    : user_(&user)
    , window_(&window)
    , serial_(window.serial())
    , name_(window.name())
{
}

Window& WindowDriver::window() const
{
    std::vector<Window*> open = openWindows();
    // A closed window may be gone, and another may live at its address: check both.
    if (std::find(open.begin(), open.end(), window_) == open.end() || window_->serial() != serial_)
        user_->fail(QStringLiteral("window %1 is no longer open").arg(name_));
    return *window_;
}

Window& WindowDriver::usable() const
{
    Window& w = window();
    Window* top = topWindowOf(w.fiber());
    if (top != &w)
        user_->fail(QStringLiteral("window %1 waits behind %2").arg(name_, top ? top->name() : QString()));
    return w;
}

int WindowDriver::controlByPrompt(const QString& prompt) const
{
    Window& w = window();
    const WindowDef& def = w.impl().def;
    for (int n = 1; n <= def.count(); ++n)
        if (def.control(n).kind() == ControlKind::Prompt && plain(w.text(n)) == plain(prompt))
            if (int buddy = def.buddyOf(n))
                return buddy;
    user_->fail(QStringLiteral("window %1 has no prompt \"%2\" for a control").arg(name_, prompt));
}

int WindowDriver::control(const QString& text) const
{
    Window& w = window();
    for (auto& [n, c] : w.impl().controls) {
        ControlKind k = c.def.kind();
        if ((k == ControlKind::Button || k == ControlKind::MenuItem || k == ControlKind::Check)
            && plain(c.text) == plain(text))
            return n;
    }
    for (auto& [n, c] : w.impl().controls)
        if (c.def.kind() == ControlKind::Button && c.text.isEmpty() && c.def.tipText() == text)
            return n;
    return controlByPrompt(text);
}

void WindowDriver::postSelectedIfFocusMissed(int control, QWidget* target) const
{
    // Without an active window the focus change cannot happen; the user's Tab would have
    // selected the control all the same.
    if (QApplication::focusWidget() != target)
        window().impl().post(Event { EventKind::Selected, control });
}

WindowDriver& WindowDriver::type(int control, const QString& text)
{
    Window& w = usable();
    ControlState& c = w.impl().at(control);
    if (!w.isShown(control) || !c.widget || !c.widget->isEnabled())
        user_->fail(QStringLiteral("control %1 of %2 cannot be typed into").arg(control).arg(name_));
    w.select(control);
    switch (c.def.kind()) {
    case ControlKind::Entry: {
        auto* e = static_cast<QLineEdit*>(c.widget);
        postSelectedIfFocusMissed(control, e);
        if (e->isReadOnly())
            user_->fail(QStringLiteral("entry %1 of %2 is read-only").arg(control).arg(name_));
        e->selectAll();
        e->insert(text);
        break;
    }
    case ControlKind::Combo: {
        auto* box = static_cast<QComboBox*>(c.widget);
        postSelectedIfFocusMissed(control, box->lineEdit());
        box->lineEdit()->selectAll();
        box->lineEdit()->insert(text);
        break;
    }
    case ControlKind::Spin: {
        postSelectedIfFocusMissed(control, c.widget);
        if (auto* d = qobject_cast<QDoubleSpinBox*>(c.widget))
            d->setValue(text.trimmed().toDouble());
        else
            static_cast<QSpinBox*>(c.widget)->setValue(text.trimmed().toInt());
        break;
    }
    case ControlKind::Text: {
        auto* t = static_cast<QPlainTextEdit*>(c.widget);
        postSelectedIfFocusMissed(control, t);
        t->selectAll();
        t->insertPlainText(text);
        break;
    }
    default:
        user_->fail(QStringLiteral("control %1 of %2 is a %3, not typed into")
                        .arg(control)
                        .arg(name_)
                        .arg(kindName(c.def.kind())));
    }
    w.impl().commit(c, false);
    user_->settle();
    return *this;
}

WindowDriver& WindowDriver::type(const QString& prompt, const QString& text)
{
    return type(controlByPrompt(prompt), text);
}

WindowDriver& WindowDriver::press(int control)
{
    Window& w = usable();
    ControlState& c = w.impl().at(control);
    if (c.def.kind() == ControlKind::MenuItem) {
        if (!c.action || !c.action->isEnabled() || !c.action->isVisible())
            user_->fail(QStringLiteral("menu item %1 of %2 cannot be chosen").arg(control).arg(name_));
        c.action->trigger();
    } else {
        auto* b = qobject_cast<QAbstractButton*>(c.widget);
        if (!b)
            user_->fail(QStringLiteral("control %1 of %2 is not a button").arg(control).arg(name_));
        if (!w.isShown(control) || !b->isEnabled())
            user_->fail(QStringLiteral("button %1 (\"%2\") of %3 is hidden or disabled")
                            .arg(control)
                            .arg(c.text, name_));
        b->click();
    }
    user_->settle();
    return *this;
}

WindowDriver& WindowDriver::press(const QString& text)
{
    return press(control(text));
}

WindowDriver& WindowDriver::tick(int control, bool ticked)
{
    Window& w = usable();
    auto* b = qobject_cast<QCheckBox*>(w.widget(control));
    if (!b || !w.isShown(control) || !b->isEnabled())
        user_->fail(QStringLiteral("control %1 of %2 is not a check box to tick").arg(control).arg(name_));
    if (b->isChecked() != ticked)
        b->click();
    user_->settle();
    return *this;
}

WindowDriver& WindowDriver::choose(int control, const QString& item)
{
    Window& w = usable();
    ControlState& c = w.impl().at(control);
    switch (c.def.kind()) {
    case ControlKind::DropList:
    case ControlKind::Combo: {
        auto* box = static_cast<QComboBox*>(c.widget);
        int i = box->findText(item);
        if (i < 0 || !box->isEnabled())
            user_->fail(QStringLiteral("drop list %1 of %2 offers no \"%3\"").arg(control).arg(name_, item));
        box->setCurrentIndex(i);
        emit box->activated(i);
        break;
    }
    case ControlKind::Option: {
        QAbstractButton* found = nullptr;
        for (QAbstractButton* r : c.radios->buttons())
            if (plain(r->text()) == plain(item))
                found = r;
        if (!found || !found->isEnabled() || !w.isShown(c.radios->id(found)))
            user_->fail(
                QStringLiteral("option group %1 of %2 offers no \"%3\"").arg(control).arg(name_, item));
        found->click();
        break;
    }
    case ControlKind::Sheet: {
        auto* t = static_cast<QTabWidget*>(c.widget);
        int index = -1;
        for (int i = 0; i < t->count(); ++i)
            if (t->isTabVisible(i) && plain(t->tabText(i)) == plain(item))
                index = i;
        if (index < 0 || !t->isTabEnabled(index))
            user_->fail(QStringLiteral("sheet %1 of %2 has no tab \"%3\"").arg(control).arg(name_, item));
        t->setCurrentIndex(index);
        break;
    }
    default:
        user_->fail(QStringLiteral("control %1 of %2 offers no choices").arg(control).arg(name_));
    }
    user_->settle();
    return *this;
}

void WindowDriver::clickRow(int list, int row, bool right, bool twice)
{
    Window& w = usable();
    ControlState& c = w.impl().at(list);
    if (!c.list || !w.isShown(list) || !c.list->isEnabled())
        user_->fail(QStringLiteral("control %1 of %2 is not a list to click").arg(list).arg(name_));
    if (row < 1 || row > c.list->rowCount())
        user_->fail(QStringLiteral("list %1 of %2 has no row %3").arg(list).arg(name_).arg(row));
    QTableView* view = c.list->view();
    QPointF at = view->visualRect(view->model()->index(row - 1, 0)).center();
    Qt::MouseButton button = right ? Qt::RightButton : Qt::LeftButton;
    QMouseEvent press(QEvent::MouseButtonPress, at, view->viewport()->mapToGlobal(at), button, button, {});
    QApplication::sendEvent(view->viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, view->viewport()->mapToGlobal(at), button, {}, {});
    QApplication::sendEvent(view->viewport(), &release);
    if (twice) {
        QMouseEvent dbl(
            QEvent::MouseButtonDblClick, at, view->viewport()->mapToGlobal(at), button, button, {});
        QApplication::sendEvent(view->viewport(), &dbl);
    }
    user_->settle();
}

WindowDriver& WindowDriver::pickRow(int list, int row)
{
    clickRow(list, row, false, false);
    return *this;
}

WindowDriver& WindowDriver::openRow(int list, int row)
{
    clickRow(list, row, false, true);
    return *this;
}

WindowDriver& WindowDriver::rightClickRow(int list, int row)
{
    clickRow(list, row, true, false);
    return *this;
}

WindowDriver& WindowDriver::key(int control, int key, const QString& text)
{
    Window& w = usable();
    ControlState& c = w.impl().at(control);
    QWidget* target = c.list ? static_cast<QWidget*>(c.list->view()) : c.widget;
    if (!target || !w.isShown(control))
        user_->fail(QStringLiteral("control %1 of %2 cannot take a key").arg(control).arg(name_));
    auto mods = Qt::KeyboardModifiers::fromInt(key & static_cast<int>(Qt::KeyboardModifierMask));
    QKeyEvent press(QEvent::KeyPress, key & ~static_cast<int>(Qt::KeyboardModifierMask), mods, text);
    QApplication::sendEvent(target, &press);
    user_->settle();
    return *this;
}

WindowDriver& WindowDriver::choosePopupItem(const QString& item)
{
    Window& w = usable();
    QMenu* m = w.impl().popupMenu;
    if (!m || !w.impl().popupOpen)
        user_->fail(QStringLiteral("window %1 shows no popup menu").arg(name_));
    for (QAction* a : m->actions()) {
        if (!a->isSeparator() && plain(a->text()) == plain(item)) {
            if (!a->isEnabled())
                user_->fail(QStringLiteral("popup item \"%1\" of %2 is greyed").arg(item, name_));
            a->trigger();
            m->hide();
            user_->settle();
            return *this;
        }
    }
    user_->fail(QStringLiteral("the popup menu of %1 has no item \"%2\"").arg(name_, item));
}

WindowDriver& WindowDriver::close()
{
    usable().widget()->close();
    user_->settle();
    return *this;
}

WindowDriver& WindowDriver::escape()
{
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(usable().widget(), &esc);
    user_->settle();
    return *this;
}

WindowDriver& WindowDriver::activate()
{
    QWidget* frame = window().widget();
    frame->activateWindow();
    QApplication::setActiveWindow(frame);
    user_->settle();
    return *this;
}

QWidget* WindowDriver::focusWidget() const
{
    QWidget* frame = window().widget();
    return frame ? frame->focusWidget() : nullptr;
}

WindowDriver& WindowDriver::clickOn(int control, QPoint at)
{
    Window& w = window();
    ControlState& c = w.impl().at(control);
    QWidget* target = c.list ? c.list->view()->viewport() : c.widget;
    if (!target || !w.isShown(control))
        user_->fail(QStringLiteral("control %1 of %2 cannot be clicked").arg(control).arg(name_));
    if (at.isNull()) {
        at = target->rect().center();
        if (auto* e = qobject_cast<QLineEdit*>(target)) {
            const int end = QFontMetrics(e->font()).horizontalAdvance(e->displayText());
            at.setX(std::min(e->width() - 3, e->contentsRect().left() + 6 + end));
        }
    }
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, at);
    user_->settle();
    return *this;
}

WindowDriver& WindowDriver::typeKeys(const QString& text)
{
    // One key event per character, a character outside the basic plane in one event.
    const QList<uint> characters = text.toUcs4();
    for (uint ch : characters) {
        QWidget* target = focusWidget();
        if (!target)
            user_->fail(QStringLiteral("nothing in %1 has the focus to type into").arg(name_));
        const QString one = QString::fromUcs4(reinterpret_cast<const char32_t*>(&ch), 1);
        int key = Qt::Key_unknown;
        if (ch == ' ')
            key = Qt::Key_Space;
        else if (ch < 0x80 && QChar(ch).isLetterOrNumber())
            key = QChar(ch).toUpper().unicode();
        QTest::sendKeyEvent(QTest::Press, target, Qt::Key(key), one, Qt::NoModifier);
        if (QWidget* still = focusWidget())
            QTest::sendKeyEvent(QTest::Release, still, Qt::Key(key), one, Qt::NoModifier);
    }
    user_->settle();
    return *this;
}

WindowDriver& WindowDriver::pressKey(int key)
{
    QWidget* target = focusWidget();
    if (!target)
        target = window().widget();
    const auto mods = Qt::KeyboardModifiers::fromInt(key & static_cast<int>(Qt::KeyboardModifierMask));
    QTest::keyClick(target, Qt::Key(key & ~static_cast<int>(Qt::KeyboardModifierMask)), mods);
    user_->settle();
    return *this;
}

QString WindowDriver::title() const
{
    return window().title();
}

QString WindowDriver::contents(int control) const
{
    return window().contents(control);
}

QString WindowDriver::contents(const QString& prompt) const
{
    return contents(controlByPrompt(prompt));
}

bool WindowDriver::isEnabled(int control) const
{
    QWidget* w = window().widget(control);
    return w ? w->isEnabled() : window().isEnabled(control);
}

bool WindowDriver::isShown(int control) const
{
    return window().isShown(control);
}

MessageDriver::MessageDriver(ScriptedUser& user, Window& window)
    : driver_(user, window)
{
}

const MessageRequest& MessageDriver::request() const
{
    return *messageShownBy(driver_.window());
}

QString MessageDriver::caption() const
{
    return request().caption;
}

QString MessageDriver::text() const
{
    return request().text;
}

MessageIcon MessageDriver::icon() const
{
    return request().icon;
}

int MessageDriver::buttons() const
{
    return request().buttons;
}

int MessageDriver::defaultButton() const
{
    return request().defaultButton;
}

void MessageDriver::answer(int button)
{
    int control = messageButtonControl(driver_.window(), button);
    if (!control)
        throw ScriptFailure(
            QStringLiteral("the message \"%1\" has no button %2").arg(text()).arg(button).toStdString());
    driver_.press(control);
}

SaveDialogDriver::SaveDialogDriver(ScriptedUser& user, QFileDialog& dialog)
    : user_(&user)
    , dialog_(&dialog)
{
}

QFileDialog& SaveDialogDriver::dialog() const
{
    std::vector<QFileDialog*> open = openSaveDialogs();
    if (std::find(open.begin(), open.end(), dialog_) == open.end())
        user_->fail(QStringLiteral("the save dialog is no longer open"));
    return *dialog_;
}

QString SaveDialogDriver::caption() const
{
    return dialog().windowTitle();
}

QString SaveDialogDriver::offered() const
{
    QFileDialog& d = dialog();
    auto* name = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    return d.directory().filePath(name ? name->text() : QString());
}

void SaveDialogDriver::save(const QString& path)
{
    auto* name = dialog().findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!name)
        user_->fail(QStringLiteral("the save dialog has no name entry"));
    name->setFocus();
    name->selectAll();
    name->insert(path);
    press(QDialogButtonBox::AcceptRole);
}

void SaveDialogDriver::cancel()
{
    press(QDialogButtonBox::RejectRole);
}

void SaveDialogDriver::press(int role)
{
    auto* buttons = dialog().findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    for (QAbstractButton* b : buttons ? buttons->buttons() : QList<QAbstractButton*> {})
        if (buttons->buttonRole(b) == role && b->isEnabled()) {
            b->click();
            user_->settle();
            return;
        }
    user_->fail(QStringLiteral("the save dialog has no button to press for that"));
}

} // namespace rt::testing
