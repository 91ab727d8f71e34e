#pragma once
// The credit-card number check of the contact form: the Luhn check digit test of
// ISO/IEC 7812 over the digits of the card field, whatever stands between them.

#include <QStringView>

namespace contacts {

// True when the digits pass the test. A field without any digit is no card number and fails.
bool cardNumberIsValid(QStringView cardField);

} // namespace contacts
