#pragma once
// The scripted user's hands on one open window: each step acts through the window's Qt
// widgets, as mouse and keyboard would, and then waits until the program has reacted.
// Controls are found by number, or by the text a user reads (prompts, buttons).

#include "runtime/ui/MessageBox.h"

#include <QPoint>
#include <QString>
#include <QStringList>

class QFileDialog;
class QWidget;

namespace rt {
class Window;
}

namespace rt::testing {

class ScriptedUser;

class WindowDriver {
public:
    WindowDriver(ScriptedUser& user, Window& window);

    QString name() const { return name_; }
    Window& window() const; // fails when it has closed meanwhile

    // Types over the control's text and leaves it (Tab), as a user does.
    WindowDriver& type(int control, const QString& text);
    WindowDriver& type(const QString& prompt, const QString& text);
    // Clicks a button, toolbar button or menu item.
    WindowDriver& press(int control);
    WindowDriver& press(const QString& text);
    // Clicks a check box so that it shows ticked (or cleared).
    WindowDriver& tick(int control, bool ticked = true);
    // Picks a drop-list item, a radio of an option group or a tab of a sheet by its text.
    WindowDriver& choose(int control, const QString& item);
    // Clicks a list row (from 1); openRow double-clicks it.
    WindowDriver& pickRow(int list, int row);
    WindowDriver& openRow(int list, int row);
    WindowDriver& rightClickRow(int list, int row);
    // Presses a key (a Qt key, with modifiers) on a control.
    WindowDriver& key(int control, int key, const QString& text = {});
    // Picks an item of the popup menu that is up.
    WindowDriver& choosePopupItem(const QString& item);
    // The window's close box, and Esc.
    WindowDriver& close();
    WindowDriver& escape();

    // Real input, as the window system delivers it: a mouse click on a control (at `at`, in
    // the control's pixels; by default an entry is clicked just after its text, anything else
    // at its centre), and keys typed to whatever has the keyboard focus.
    WindowDriver& clickOn(int control, QPoint at = {});
    WindowDriver& typeKeys(const QString& text);
    WindowDriver& pressKey(int key); // a Qt key with its modifiers
    // The window becomes the active one, as when the user clicks its title (a window that
    // waits behind another of its thread hands the activation on to that one).
    WindowDriver& activate();
    QWidget* focusWidget() const;

    // What the user sees
    QString title() const;
    QString contents(int control) const;
    QString contents(const QString& prompt) const;
    bool isEnabled(int control) const;
    bool isShown(int control) const;
    int control(const QString& promptOrButtonText) const; // its number; fails when none

private:
    Window& usable() const; // open, and not behind another window of its thread
    int controlByPrompt(const QString& prompt) const;
    void postSelectedIfFocusMissed(int control, QWidget* target) const;
    void clickRow(int list, int row, bool right, bool twice);

    ScriptedUser* user_;
    Window* window_;
    unsigned long serial_;
    QString name_;
};

class MessageDriver {
public:
    MessageDriver(ScriptedUser& user, Window& window);

    QString caption() const;
    QString text() const;
    MessageIcon icon() const;
    int buttons() const;
    int defaultButton() const;
    // Presses the button of that value (ButtonYes, ...).
    void answer(int button);

private:
    const MessageRequest& request() const;
    WindowDriver driver_;
};

// The scripted user's hands on the save dialog that is up.
class SaveDialogDriver {
public:
    SaveDialogDriver(ScriptedUser& user, QFileDialog& dialog);

    QString caption() const;
    // The file the dialog offers: its folder with the name in its name entry.
    QString offered() const;
    // Types the path over the name entry and clicks the dialog's save button.
    void save(const QString& path);
    void cancel();

private:
    QFileDialog& dialog() const; // fails when it has closed meanwhile
    void press(int role); // the enabled button of that QDialogButtonBox role

    ScriptedUser* user_;
    QFileDialog* dialog_;
};

} // namespace rt::testing
