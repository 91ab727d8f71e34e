#pragma once
// Import and export: contacts and checks to and from delimited text files, field by field
// with pictures, the menu that reaches them and the help text that explains them. Every
// procedure is called without a request.

namespace transfer {

// The import and export menu of the main menu's "Import & Export Files".
void IMPORTWINDOW();
// Contacts into MAIL, checks into CHECKS; SharedResponse 1 when records were added and kept.
void IMPORT();
void IMPORTCHECK();
// Contacts of MAIL, checks of CHECKS (only the tagged ones when any are tagged); 1 when the
// file was written.
void EXPORT();
void EXPORTCHECK();
// The viewer of the help text "import.txt".
void IMPORTHELP();

} // namespace transfer
