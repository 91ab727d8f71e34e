// PRINTCARDSSTYLE1 to PRINTCARDSSTYLE7: one report design on the report frame, a card per
// record of CARDS in business-name order on the label stock the user chooses, every record
// printed and none changed. The styles differ only in their layout (CardLayouts.cpp).
#include "labels/BusinessCards.h"

#include "data/Catalogue.h"
#include "labels/CardLayouts.h"
#include "shared/reports/ReportProcedure.h"

namespace labels {

namespace {

void printCards(int style)
{
    shared::ReportProcedureDef def;
    def.procedure = QStringLiteral("PRINTCARDSSTYLE%1").arg(style);
    def.report = [style] { return cardLayout(style); };
    def.file = &data::CARDS;
    def.order = data::CAR_KEYBUSINESSNAME;
    def.fileText = QStringLiteral("Cards");
    // A card never prints lower than designed, whatever the label's height.
    def.stock = shared::ReportStock::Labels;
    shared::ReportProcedure report(std::move(def));
    report.run();
}

} // namespace

void PRINTCARDSSTYLE1()
{
    printCards(1);
}

void PRINTCARDSSTYLE2()
{
    printCards(2);
}

void PRINTCARDSSTYLE3()
{
    printCards(3);
}

void PRINTCARDSSTYLE4()
{
    printCards(4);
}

void PRINTCARDSSTYLE5()
{
    printCards(5);
}

void PRINTCARDSSTYLE6()
{
    printCards(6);
}

void PRINTCARDSSTYLE7()
{
    printCards(7);
}

} // namespace labels
