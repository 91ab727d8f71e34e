#pragma once
// The letters subsystem's entry procedures: the letter editor and folder creation, the help
// pages as every Help button, the F1 key and the main menu reach them, and the information
// pages.

namespace letters {

// "Word Processing": a letter written, formatted, printed and saved to disk. Called without
// a request, it keeps nothing: Exit saves the letter through the save dialog, and an edited
// letter is never dropped without asking. Requests 1 to 3 add, change or delete the letter
// in the WORD buffer.
void WORD();

// "Create A New Folder Or Directory": makes a path of folders inside the data folder, the
// drive typed before it ("C:") standing for the data folder. Answers 2.
void CREATEFOLDER();

// "Help": the list of help topics over HELP, from which pages are read, added, changed and
// deleted, and "  Print The Manual" runs Write on the manual. Called without a request;
// answers 2. The pages the program comes with are put into an empty HELP file first.
void HELPBROWSE();
// HELPBROWSE on a runtime thread of its own: the caller goes on at once.
void startHELPBROWSE();

// One help page in the HELP buffer: adds (1), changes (2) or deletes (3) it; answers 1 when
// it saved or deleted.
void UPDATEHELP();

// "Browse the Information File": the user's information pages over INFORMATION, as the help
// list, without a locator. Called without a request. The program's own pages are put into
// an empty INFORMATION file first.
void INFORMATION();
// One information page in the INFORMATION buffer, as UPDATEHELP.
void UPDATEINFORMATION();

// Makes F1 open the help list in every window that takes it, as its Help button would.
void installHelpKey();

} // namespace letters
