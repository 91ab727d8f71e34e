#pragma once
// The letters subsystem's entry procedures: the help pages, as every Help button, the F1 key
// and the main menu reach them.

namespace letters {

// "Help": the list of help topics over HELP, from which pages are read, added, changed and
// deleted, and "  Print The Manual" runs Write on the manual. Called without a request;
// answers 2. The pages the program comes with are put into an empty HELP file first.
void HELPBROWSE();
// HELPBROWSE on a runtime thread of its own: the caller goes on at once.
void startHELPBROWSE();

// One help page in the HELP buffer: adds (1), changes (2) or deletes (3) it; answers 1 when
// it saved or deleted.
void UPDATEHELP();

// Makes F1 open the help list in every window that takes it, as its Help button would.
void installHelpKey();

} // namespace letters
