#pragma once
// The business cards: the card file's form, clearing it, and its seven print styles; the card
// list, their entry, is in Labels.h.

#include "labels/Labels.h"

namespace labels {

// The card form: adds (1), changes (2) or deletes (3) the card in the CARDS buffer; answers 1
// when it saved or deleted.
void UPDATEPRINTCARDS();

// Deletes every card, in business-name order, behind a progress window; answers 1 when every
// card was deleted, 2 when it was cancelled, failed or found none.
void CLEARCARDS();

// Every card of the file on the chosen label stock, in business-name order, one style each.
void PRINTCARDSSTYLE1();
void PRINTCARDSSTYLE2();
void PRINTCARDSSTYLE3();
void PRINTCARDSSTYLE4();
void PRINTCARDSSTYLE5();
void PRINTCARDSSTYLE6();
void PRINTCARDSSTYLE7();

} // namespace labels
