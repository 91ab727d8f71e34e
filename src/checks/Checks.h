#pragma once
// The checks subsystem's entry procedures, as the other subsystems call them (with
// SharedRequest set as each says).

namespace checks {

// "Select The Pay To": the payees checks are made payable to. SharedRequest 4 opens it to
// select: "&Select" (or a double click) leaves the chosen payee in the PAYEE buffer and
// answers 1; "Close" answers 2. Adds, changes and deletes payees through UPDATEPAYEE.
void PAYEE();

// "Enter The Pay To Name For Check": adds (1), changes (2) or deletes (3) the payee in the
// PAYEE buffer.
void UPDATEPAYEE();

// A contact's check and bank data, edited in the MAIL buffer: it writes nothing itself, the
// caller saves or drops the edits with the contact. Always answers 2.
void BANKINFORMATION();

} // namespace checks
