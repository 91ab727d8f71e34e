#pragma once
// What the contact form and the follow-up and appointment forms share: the follow-up fields
// ("Contact Information") and the appointment fields ("Appointments"), the way a tab takes its
// controls, a new contact's defaults and the "More Notes" mark.

#include "runtime/storage/FieldRef.h"
#include "runtime/ui/WindowDef.h"

namespace contacts {

// One prompt and its entry.
struct LabelledEntry {
    const char* prompt; // "" for an entry without one
    rt::FieldRef field;
    const char* picture;
    int x, y, promptWidth, width;
    const char* tip;
};

// Adds controls onto one tab of a window's sheet.
class TabBuilder {
public:
    TabBuilder(rt::WindowDef& window, int sheet, int tab)
        : w_(window)
        , sheet_(sheet)
        , tab_(tab)
    {
    }

    int add(rt::ControlDef d);
    int entry(const LabelledEntry& e);
    rt::WindowDef& window() { return w_; }

private:
    rt::WindowDef& w_;
    int sheet_;
    int tab_;
};

// The follow-up action, next contact date, e-mail addresses and the two contact memos.
void addContactInformation(TabBuilder& tab);
// The appointment's type, date, time, AM/PM, subject and notes, the notes as wide as `width`.
void addAppointment(TabBuilder& tab, int width);

// A new contact: no letter, and the five telephone kinds in their usual order.
void primeNewContact();
// "More Notes" only ever says whether further notes exist: "X", or blank.
void keepMoreNotesInStep();

} // namespace contacts
