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

// "Post Checks To Print": the checks not printed yet, with their total; called from the main
// menu and the contact list without a request. Its tags (table 25) are cleared at every
// opening; it answers 2.
void POSTCHECKS();

// "Enter Check Information": the check form over CHECKS (UPDATECHECKS), over the blank check
// stock BLANK (UPDATECHECKS1) and over a monthly draft (UPDATECHECKS2). SharedRequest 1 adds a
// check numbered one past the highest, 2 changes and 3 deletes the check in the buffer; the
// answer is 1 once saved or deleted, else 2.
void UPDATECHECKS();
void UPDATECHECKS1();
void UPDATECHECKS2();

// "Monthly Draft Information": the contacts with a draft day. With SharedRequest 4 "&Select"
// answers 1; "Close" answers 2; either way the highlighted contact is left whole in the MAIL
// buffer (blank when none is listed).
void POSTMONTHLYDRAFTS();

// The blank check stock's numbers. STARTINGCHECKNUMBER asks for the last number used
// (LastCheckNumber) and runs PROCESSCHECKNUMBERS, which numbers every numbered stock record on
// from it; ZERO sets every numbered stock record's number to '0'. The processes answer 1 when
// they ran to the end, 2 when cancelled or when no record was met.
void STARTINGCHECKNUMBER();
void PROCESSCHECKNUMBERS();
void ZERO();

// Asks for the check number the monthly drafts print from (LastCheckNumber); "Continue"
// closes the window and prints the tagged drafts with PRINTDRAFTCHECKS, once the number is a
// whole number above 0. Always answers 2.
void ENTERCHECKNUMBER();

// "Select Check Style And Print Check": each style closes the window and prints. CHECKSTYLE
// (from the posting list) prints the tagged unprinted checks of the account holder of the
// check in the CHECKS buffer, CHECKSTYLE1 (from the register) reprints the register's tagged
// checks, PRINTCHECKSALLSFORM every unprinted check. The styles of CHECKSTYLE and CHECKSTYLE1
// print on the stock of a label definition and are disabled while none can be chosen. Each
// answers 2.
void CHECKSTYLE();
void CHECKSTYLE1();
void PRINTCHECKSALLSFORM();

// The check reports. A check prints with its client and payee copies and the disclaimer
// (style 1) or a signature line (style 2); three to a page; or, from the BLANK file, as blank
// stock three or one to a page. Whatever a report changes in the checks it prints (the printed
// mark "Y", one draft fewer left, a draft's new number and date) is written once the pages
// have been printed; nothing is written for a preview closed, a cancelled run or a failed
// print. A check whose MICR line holds a character a bank's reader cannot read stops the run
// before anything is printed.
void PRINTSINGLRCHECK(); // the tags of POSTCHECKS, of the account holder in the CHECKS buffer
void PRINTSINGLECHECKSIGN();
void REPRINTPRINTSINGLRCHECK(); // the register's tags, printed or not
void REPRINTPRINTSINGLECHECKSIGN();
void PRINTCHECKSALLSTUBS(); // every unprinted check
void PRINTCHECKTHREEUP();
void PRINTDRAFTCHECKS(); // the tagged drafts, numbered on from LastCheckNumber
void PRINTBLANKCHECKS(); // on the stock of a label definition
void PRINTBLANKCHECKS1UP();

// "Check Register - Printed Checks": the printed checks, tagged in table 2 (cleared at every
// opening) to be reprinted in CHECKSTYLE1 or listed in PRINTTAGGED2REPORT. "Print Monthly
// Drafts": the drafts, tagged in table 8 (cleared likewise) to be numbered and printed through
// ENTERCHECKNUMBER or listed in PRINTTAGGED2REPORT1, with the total of the tagged drafts left to
// print. Both are called without a request and answer 2.
void PRINTEDCHECKS();
void MONTHLYDRAFTS();

// "Check Register": the list of the tagged printed checks (table 2), and of the tagged drafts
// with drafts left (table 8), in check-date order. They change no record.
void PRINTTAGGED2REPORT();
void PRINTTAGGED2REPORT1();

// "Print Blank Checks ": the blank check stock, added, changed and deleted through
// UPDATECHECKS1, numbered through STARTINGCHECKNUMBER and printed three or one to a page.
// Called without a request; answers 2.
void PRINTBLANKCKECKBROWSE();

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
