#pragma once
// Inside a Window: its Qt widgets, the state of each control and the queue of events.
// Qt callbacks only append to the queue and schedule the owning runtime thread.

#include "runtime/ui/DialogUnits.h"
#include "runtime/ui/Event.h"
#include "runtime/ui/WindowDef.h"

#include <QObject>
#include <QPointer>
#include <deque>
#include <map>
#include <utility>

class QAction;
class QButtonGroup;
class QLabel;
class QMenu;
class QMenuBar;
class QStatusBar;
class QTimer;
class QToolBar;
class QWidget;

namespace rt {

class ListControl;
class WindowFrame;
class Window;

struct ControlState {
    ControlState(int n, ControlDef d)
        : number(n)
        , def(std::move(d))
    {
    }

    int number = 0;
    ControlDef def;
    QWidget* widget = nullptr; // nullptr for menus and menu items
    QAction* action = nullptr; // menu items; the menu's own action for menus
    QMenu* menu = nullptr;
    QButtonGroup* radios = nullptr; // option groups
    ListControl* list = nullptr;
    DluRect rect;
    int designHeight = 0; // the height it was built with, in dialog units
    bool hidden = false;
    bool enabled = true;
    int tabIndex = -1; // tabs: the page's index in the sheet
    QString text;
    QString picture; // images and icons
    QString lastCommitted; // spin boxes and combos: text at the last Accepted
    std::vector<int> alertKeys;
};

class WindowImpl : public QObject {
public:
    enum class State { Built, Open, Closed };

    WindowImpl(Window& owner, const WindowDef& def);
    ~WindowImpl() override;

    // event queue
    void post(Event e);
    Event take();

    // controls
    ControlState* find(int n);
    const ControlState* find(int n) const;
    ControlState& at(int n);
    const ControlState& at(int n) const;
    void build(ControlState& c);
    void setBevel(ControlState& c, Bevel b);
    void setPicture(ControlState& c, const QString& name);
    void setAccessibleName(ControlState& c);
    void applyColors(ControlState& c);
    void placeOnScreen(Window* below);
    void applyGeometry(ControlState& c);
    void keepTextWhereDesigned(ControlState& c);
    void applyVisibility();
    void applyEnabled();
    void applyReadOnly(ControlState& c);
    // Whether the control (or the group its radio is in) turns away the user's input.
    bool readOnlyEffective(const ControlState& c) const;
    bool shown(int n) const;
    bool enabledEffective(int n) const;
    void refresh(ControlState& c); // redisplay from the variable
    QString current(const ControlState& c) const; // what it shows now
    void commit(ControlState& c, bool pressDefault); // an entry's text to its variable
    // A value the user chose into the control's variable, written as the window's own runtime
    // thread; false when the variable refuses it.
    bool store(ControlState& c, const QString& value);
    void pressDefaultButton();
    int controlOf(const QWidget* w) const;
    QFont fontFor(const ControlDef& def) const;
    DluSize naturalSize(const ControlDef& def) const;

    void open();
    void close();
    void handOverOwnedWindows();
    // Makes the window at least as wide as its toolbar, which then never folds its buttons
    // into an overflow menu over the window's controls.
    void fitToolBar();
    void ownBy(QWidget* ownerFrame); // nullptr: a window of its own
    int popup(const QString& items);
    void startTimer();

    bool eventFilter(QObject* watched, QEvent* event) override;
    bool refusesInput(const ControlState& c) const;

    Window& owner;
    WindowDef def;
    State state = State::Built;
    int lastFocused = 0; // the control that last had the focus inside this window
    int fiber = 0;
    bool closeRequested = false;
    DialogUnitScale scale;
    QFont windowFont;
    QPointer<WindowFrame> frame;
    QWidget* client = nullptr;
    QMenuBar* menuBar = nullptr;
    QToolBar* toolBar = nullptr;
    QStatusBar* statusBar = nullptr;
    std::vector<QLabel*> statusFields;
    QTimer* timer = nullptr;
    int timerHundredths = 0;
    std::map<int, ControlState> controls;
    std::deque<Event> queue;
    int popupChoice = 0;
    bool popupOpen = false;
    QPointer<QMenu> popupMenu;
    bool building = true;
    QSize lastClientSize;
    unsigned long serial = 0; // tells apart windows that live at the same address in turn
};

} // namespace rt
