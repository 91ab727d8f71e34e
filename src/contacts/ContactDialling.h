#pragma once
// Ringing the contact in the MAIL buffer: its home, work and cell numbers made into the texts
// the dialler takes, shared by the contact list's "&Dial Phone" and the phone-number window.

#include "runtime/values/Decimal.h"

#include <QString>
#include <array>

namespace contacts {

// One telephone number as it is dialled: the area code kept only when `withAreaCode`, then
// laid out by its size; a zero number is a blank text, which the dialler takes as none.
QString dialText(const rt::Decimal& number, bool withAreaCode);

struct DialRequest {
    std::array<QString, 3> numbers; // home, work, cell
    std::array<QString, 3> labels; // their kinds
    QString prefix; // "1-" for a long-distance contact
};

// What the MAIL buffer's contact asks of the dialler.
DialRequest dialRequestForContact();

// Dials the MAIL buffer's contact; the dialler's answer is of no use to the callers.
void dialContact();

} // namespace contacts
