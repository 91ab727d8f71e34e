#pragma once
// Why an entry refused what was typed, told to the user once the window's thread runs
// again: an entry takes its text inside the window system's callback, where no message box
// can open, and the window then reports the refusal as a Rejected event.

#include "runtime/ui/Event.h"

#include <QString>
#include <memory>

namespace orders {

class EntryRefusals {
public:
    void note(const QString& caption, const QString& text)
    {
        caption_ = caption;
        text_ = text;
    }
    // On the window's Rejected event: shows the reason noted, if any, once.
    void tell(const rt::Event& e);

private:
    QString caption_;
    QString text_;
};

using EntryRefusalsPtr = std::shared_ptr<EntryRefusals>;

} // namespace orders
