#pragma once
// The checks subsystem's entry procedures, as the other subsystems call them (with
// SharedRequest set as each says).

#include <functional>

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

// "SearchChecks": the check register's search form over CHECKS, tagging in table 2.
// SharedRequest 8 opens the search window: a search that tags or untags answers minus the
// number of matches, any other end answers 2. Every other request goes to the record form
// UPDATECHECKS unchanged, whose answer is the answer; "&Edit This" opens that form on the
// found check with request 2.
void SEARCHCHECKS();

// The record form SEARCHCHECKS hands over to; UPDATECHECKS installs itself here. Until it
// is installed, a request other than 8 answers "cancelled" and "&Edit This" does nothing.
void setChecksRecordForm(std::function<void()> form);

// "Enter Draft Day or Range": the monthly drafts' search form over CHECKS, tagging in table 8
// by draft day (CHE:X1). SharedRequest 8 searches as SEARCHCHECKS does, except that
// "&Edit This" ends the search with the answer 11 and leaves the found draft in the CHECKS
// buffer. Requests 1, 2 and 3 make it the drafts' record form: the same window edits the
// draft day of the draft in the buffer and answers 1 once it is saved, else 2; there the
// toolbar's insert and move buttons save as "OK" does and leave their number in
// NavigationRequest for the list.
void SEARCHCHECKS1();

} // namespace checks
