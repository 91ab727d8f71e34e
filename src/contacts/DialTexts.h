#pragma once
// What the dialler is given for a contact: the numbers of telephone slots 1, 2 and 4 as they
// are to be dialled, with their kinds as labels, and the long-distance prefix.

#include <QString>

#include <cstdint>

namespace contacts {

// One number as it is dialled. Without the area-code mark a ten-digit number loses its area
// code; then the number is laid out by its size ("555-1234", "(212) 555-1234"), a number
// of more than ten digits as its plain digits, and 0 as a blank text (no number).
QString dialText(std::int64_t number, bool dialAreaCode);

struct DialTexts {
    QString number1, number2, number3;
    QString label1, label2, label3;
    QString prefix; // "1-" for a long-distance contact
};

// Of the contact in this thread's MAIL buffer.
DialTexts dialTextsOfContact();

// Rings the contact in this thread's MAIL buffer through the dialler; its answer is of no use
// to the phone window or the contact list.
void dialContact();

} // namespace contacts
