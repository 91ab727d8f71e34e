#pragma once
// Enter acting as Tab on a form's data fields: Enter on one of them moves the focus on as Tab
// would, while on a button it keeps its own meaning. The alias can be lifted for a while
// (Lifted) and is set again afterwards.

#include "runtime/ui/Event.h"
#include "runtime/ui/Window.h"

namespace checks {

class EnterAsTab {
public:
    // Every data control numbered below firstButton takes part.
    EnterAsTab(rt::Window& window, int firstButton);

    void set();
    void lift();
    // True when the event was Enter on a data field and the focus has moved on.
    bool handle(const rt::Event& event);

    // Lifts the alias for its lifetime.
    class Lifted {
    public:
        explicit Lifted(EnterAsTab& alias)
            : alias_(alias)
        {
            alias_.lift();
        }
        ~Lifted() { alias_.set(); }
        Lifted(const Lifted&) = delete;
        Lifted& operator=(const Lifted&) = delete;

    private:
        EnterAsTab& alias_;
    };

private:
    bool takesPart(int control) const;
    bool canTakeFocus(int control) const;
    void moveOn(int from);

    rt::Window& window_;
    int firstButton_;
    bool set_ = false;
};

} // namespace checks
