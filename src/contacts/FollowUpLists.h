#pragma once
// The follow-up and appointment lists' definitions for the list frame, as CHECKCONTACTS and
// CHECKAPPOINTMENTS run them; the benchmarks build the same lists from them.

#include "shared/lists/ListDef.h"

namespace contacts {

shared::ListDef followUpListDefinition();
shared::ListDef appointmentListDefinition();

} // namespace contacts
