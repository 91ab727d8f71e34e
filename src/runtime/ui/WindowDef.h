#pragma once
// A window definition: its name (the Qt object name of the window), title, font, size
// and place in dialog units, options, and the ordered list of its controls.

#include "runtime/ui/ControlDef.h"

#include <QString>
#include <optional>
#include <vector>

namespace rt {

struct WindowDef {
    QString name; // e.g. "STARTINGCHECKNUMBER$WINDOW"
    QString title;
    FontDef font; // default: the desktop sans font, 8 points
    std::optional<DluSize> size; // client area; default: what the controls need
    std::optional<DluPoint> position; // on the screen; default: centred over its owner
    bool centred = false;
    bool resizable = false;
    int timer = 0; // hundredths of a second between Timer events; 0: none
    QString icon;
    int statusFields = 0; // texts of the status bar; 0: no status bar
    std::vector<ControlDef> controls;

    // Appends a control and returns its number.
    int add(ControlDef control)
    {
        controls.push_back(std::move(control));
        return static_cast<int>(controls.size());
    }
    int count() const { return static_cast<int>(controls.size()); }
    const ControlDef& control(int number) const { return controls.at(static_cast<std::size_t>(number - 1)); }

    // The data control a prompt labels (its explicit buddy, else the data control after
    // it, else the one before it); 0 when none.
    int buddyOf(int prompt) const;
    // The prompt that labels a control; 0 when none.
    int promptOf(int control) const;
};

// Kinds that hold a value the user edits or chooses, and that a prompt can label.
bool isDataKind(ControlKind kind);

} // namespace rt
