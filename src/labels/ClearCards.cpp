// CLEARCARDS: empties the card file for the next job, card by card in business-name order.
// Cancelled part-way, the cards deleted stay deleted and the rest stay in the file.
#include "labels/BusinessCards.h"

#include "data/Catalogue.h"
#include "shared/procedure/BatchProcess.h"

namespace labels {

void CLEARCARDS()
{
    shared::BatchProcessDef def;
    def.procedure = QStringLiteral("CLEARCARDS");
    def.file = &data::CARDS;
    def.order = data::CAR_KEYBUSINESSNAME;
    def.fileText = QStringLiteral("Cards");
    def.userText = QStringLiteral("Clearing All Cards");
    def.write = shared::BatchWrite::Delete;
    // The view's current card.
    shared::BatchProcess process(std::move(def), [] { return data::CARDS.deleteRecord(); });
    process.run();
}

} // namespace labels
