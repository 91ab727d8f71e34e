#pragma once
// A window of a procedure, built from its definition and driven by control number:
//
//     Window w(def);
//     w.open();
//     while (Event ev = w.nextEvent()) {
//         if (ev.is(EventKind::Accepted, okButton)) ...
//     }
//     w.close();
//
// nextEvent() makes the runtime thread wait until an event for the window arrives, so
// other runtime threads and their windows go on meanwhile. The windows of one runtime
// thread are modal to that thread only: the newest one is usable, those behind it wait.

#include "runtime/ui/ControlDef.h"
#include "runtime/ui/DialogUnits.h"
#include "runtime/ui/Event.h"
#include "runtime/ui/WindowDef.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class QWidget;

namespace rt {

class WindowImpl;

class Window {
public:
    // Builds the window and its controls, not yet shown.
    explicit Window(const WindowDef& def);
    ~Window(); // closes the window if it is still open
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Shows the window; OpenWindow is its first event. Only on a runtime thread.
    void open();
    // The next event; an empty event once the window has closed. A CloseWindow or
    // CloseDown event ends the loop after it unless the procedure calls stayOpen().
    Event nextEvent();
    void stayOpen();
    void close();
    bool isOpen() const;
    // Queues an event for this window, as if the user had caused it.
    void post(EventKind kind, int control = 0);
    // Sends a key (a Qt key code) to the control with the focus, or to the window when none
    // has it, as if the user had pressed and released it.
    void pressKey(int key);

    const QString& name() const;
    int controlCount() const; // controls of the definition; run-time ones come on top
    bool exists(int control) const;
    ControlKind kind(int control) const;

    // The window itself
    void setTitle(const QString& title);
    QString title() const;
    void setStatusText(const QString& text, int field = 0);
    QString statusText(int field = 0) const;
    void setTimer(int hundredths);
    int timer() const;
    void setIcon(const QString& picture);
    DluRect geometry() const; // position on the screen, size of the client area
    void setGeometry(const DluRect& r);
    void setMinimumSize(DluSize size);
    const DialogUnitScale& scale() const;

    // Redisplays every control (or one) from its variable.
    void display();
    void display(int control);
    // Checks every entry against its picture, in order: posts Rejected for the first one
    // refused (and puts the focus on it), else Completed.
    void acceptAll();
    void select(int control); // moves the focus to the control
    int focus() const; // the control with the focus; 0 when none

    // Controls
    QString text(int control) const; // a prompt's, button's, group's or tab's own text
    void setText(int control, const QString& text);
    QString contents(int control) const; // what the control shows now
    bool isEnabled(int control) const;
    void setEnabled(int control, bool enabled);
    bool isHidden(int control) const;
    void setHidden(int control, bool hidden);
    // Shows the value as it is but takes no change from the user; unlike a disabled control it
    // keeps its normal colours and its focus. A group's radios follow the group.
    bool isReadOnly(int control) const;
    void setReadOnly(int control, bool readOnly);
    bool isShown(int control) const; // not hidden itself, nor by its tab or container
    DluRect position(int control) const;
    void setPosition(int control, const DluRect& r);
    void setFont(int control, const FontDef& font);
    void setColor(int control, QColor text, QColor background = {});
    QString tip(int control) const;
    void setTip(int control, const QString& tip);
    void setIcon(int control, const QString& picture);
    void setBevel(int control, Bevel bevel);
    // The current tab, drop-list item, radio or list row, from 1; 0 when none.
    int choice(int control) const;
    void setChoice(int control, int choice);
    bool isChecked(int control) const;

    // Lists
    void setRows(int list, std::vector<QStringList> rows);
    void setRow(int list, int row, const QStringList& cells);
    int rowCount(int list) const;
    QStringList row(int list, int row) const;
    int rowsThatFit(int list) const;
    void setThumb(int list, int position);
    int thumb(int list) const;
    void setScrollBarShown(int list, bool shown);
    void setAlertKeys(int control, std::vector<int> keys);
    void setAlertPrintable(int list, bool on);

    // Shows a popup menu at the mouse from a text of items ("&Add|~&Open|-|&Delete": "~"
    // greys an item, "-" draws a line) and waits for the choice: the item's number
    // counting only items, from 1; 0 when the menu was dismissed.
    int popup(const QString& items);

    // Adds a control at run time under the given number (above the definition's).
    void create(int number, const ControlDef& def);
    // The mouse position in the window's dialog units.
    DluPoint mousePosition() const;

    // For the scripted user and tests.
    QWidget* widget() const;
    QWidget* widget(int control) const;
    int fiber() const;
    unsigned long serial() const;
    WindowImpl& impl() const { return *d_; }

private:
    std::unique_ptr<WindowImpl> d_;
};

} // namespace rt
