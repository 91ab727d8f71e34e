#pragma once
// The modem dialler inside the contacts subsystem: DIAL_ (Contacts.h) chooses the number,
// DIAL__ rings it.

#include <QString>
#include <cstdint>

namespace contacts {

// "Dialing Phone...": sends the modem on the configured port the dial command for the
// number, counts the ring time down and hangs up. Answers 1 when the ring time ran out, 0
// when the user cancelled or the port could not be used.
std::uint8_t DIAL__(
    const QString& number, const QString& label, const QString& prefix, const QString& suffix);

// The dialling window's timer, in hundredths of a second (10). Tests set 0 and post the
// timer events themselves, one step each.
void setDialTimerForTesting(int hundredths);

} // namespace contacts
