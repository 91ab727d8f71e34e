#pragma once
// The sponsor genealogy's entry procedures. Nothing here follows a sponsor to another contact:
// the genealogy is the contact file shown in name, sponsor and level orders.

namespace genealogy {

// "Browse the Genealogy File": the contacts in six orders, edited in UPDATEGENEALOGY, searched
// and tagged (table 4) by SEARCHGENEALOGY; it starts the sponsor and level lists, the report
// and the help pages on threads of their own. Called without a request; answers 2.
void GENEALOGY();

// "Update Genealogy": adds (1), changes (2) or deletes (3) the contact in the MAIL buffer,
// showing its name, sponsor and level; a delete removes the whole contact. Answers 1 once
// saved or deleted (or OK on an unchanged record), else 2.
void UPDATEGENEALOGY();

// "UpLine Records": every contact by last name with its level, to look up while the form is
// open. SharedRequest 4 lets "&Select" answer 1 with the contact in the buffer; else 2.
void BROWSEUPLINE();

// "Browse the Sponsors File" and "Browse the Levels File": the contacts with a sponsor in
// sponsor order, and those with a level in level, sponsor and entry-date order. Look-only;
// they answer 2.
void BROWSESPONSOR();
void BROWSELEVELS();

// The genealogy list's search form "Enter Search Criteria". SharedRequest 8 searches: a search
// that tags or untags in table 4 answers minus the number of matches, any other end 2. Every
// other request goes on to UPDATEGENEALOGY unchanged.
void SEARCHGENEALOGY();

// "Verduxima Genealogy": the contacts tagged in table 4 by level, sponsor and entry date,
// previewed or printed.
void PRINTGENEALOGY();

} // namespace genealogy
