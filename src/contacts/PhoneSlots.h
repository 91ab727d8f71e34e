#pragma once
// A contact's five telephone slots, as the contact windows show them: each a kind, a number
// and an extension, and the kinds a slot offers.

#include "runtime/storage/FieldRef.h"

#include <QStringList>

#include <array>
#include <cstddef>

namespace contacts {

struct PhoneSlot {
    rt::FieldRef kind; // MAI:PHONEn
    rt::FieldRef number; // whatever the kind says, under the field names of the slot order
    rt::FieldRef extension; // MAI:EXTn
};

// Slots 1 to 5: home, work, fax, cell and beeper numbers by field name.
const std::array<PhoneSlot, 5>& phoneSlots();

// "Home Phone" to "Voice Mail", beginning with the kind of slot `first` (from 0) and going
// round in that order.
QStringList phoneKindsFrom(std::size_t first);

} // namespace contacts
