// PRINTBLANKCKECKBROWSE: "Print Blank Checks ", the blank check stock of BLANK, kept through
// the blank-check form, numbered from a last number used and printed three or one to a page.
// A plain list: no tags, search, total or thumb stops; the stored order has no locator.
#include "checks/Checks.h"

#include "data/Catalogue.h"
#include "letters/Letters.h"
#include "shared/lists/ListFormat.h"
#include "shared/lists/ListProcedure.h"
#include "shared/reports/LabelDefinitionChooser.h"

namespace checks {

namespace {

enum BlankStockControl : int {
    StockRows = 1,
    OrderSheet,
    SelectionHint,
    FirstNamePrompt,
    LastNamePrompt,
    CompanyNamePrompt,
    PrintGroup,
    SetNumbersButton,
    ThreeUpButton,
    OneUpButton,
    HelpButton,
    CloseButton,
    CaptionGroup,
    Caption,
    Heading,
    AddButton,
    OpenButton,
    DeleteButton,
};

const QString kFormat = QStringLiteral(
    "60L|~First Name~@S15@60L|~Last Name~@S15@115L|~Company Name~@S30@40R|~Check Number~L@S10@");

rt::WindowDef blankStockWindow()
{
    using rt::ControlDef;
    const rt::FontDef arial { QStringLiteral("Arial"), 8 };
    rt::WindowDef w;
    w.name = QStringLiteral("PRINTBLANKCKECKBROWSE$QUICKWINDOW");
    w.title = QStringLiteral("Print Blank Checks ");
    w.icon = QStringLiteral("CHECK.ICO");
    w.font = rt::FontDef { QStringLiteral("MS Sans Serif"), 8 };
    w.size = rt::DluSize { 360, 268 };
    w.resizable = true;
    w.add(shared::listControlFor(kFormat).at(7, 7, 346, 140));
    w.add(ControlDef::sheet(
        { QStringLiteral("First Name"), QStringLiteral("Last Name"), QStringLiteral("Company Name") })
              .at(7, 152, 200, 48));
    w.add(ControlDef::string(QStringLiteral("Enter Selection And Press Tab"))
              .font(arial)
              .onTab(OrderSheet, 1)
              .at(14, 184, 150, 10));
    w.add(ControlDef::prompt(QStringLiteral("&Enter First Name:")).onTab(OrderSheet, 1).at(14, 170, 100, 10));
    w.add(ControlDef::prompt(QStringLiteral("Enter Last Name:")).onTab(OrderSheet, 2).at(14, 170, 100, 10));
    w.add(
        ControlDef::prompt(QStringLiteral("&Enter Company Name:")).onTab(OrderSheet, 3).at(14, 170, 100, 10));
    w.add(ControlDef::group(QString()).at(212, 150, 141, 50));
    // The stock printed three up lies on a label definition's stock, chosen in a list that
    // comes with the labels.
    const bool onStock = shared::hasLabelDefinitionChooser();
    w.add(ControlDef::button(QStringLiteral("Set Check Numbers"))
              .font(arial)
              .in(PrintGroup)
              .at(218, 158, 64, 14));
    w.add(ControlDef::button(QStringLiteral("Print Checks 3 Up"))
              .in(PrintGroup)
              .disabled(!onStock)
              .at(286, 158, 62, 14));
    w.add(ControlDef::button(QStringLiteral("Print Checks 1 Up"))
              .font(arial)
              .in(PrintGroup)
              .at(218, 178, 64, 14));
    w.add(ControlDef::button(QStringLiteral("Help")).in(PrintGroup).at(286, 178, 62, 14));
    w.add(ControlDef::button(QStringLiteral("Close")).at(297, 228, 56, 14));
    w.add(ControlDef::group(QString()).at(7, 202, 130, 22));
    w.add(ControlDef::string(QStringLiteral("Rovuza Va Vez"))
              .font(rt::FontDef { QStringLiteral("Americana XBdCn BT"), 12 })
              .in(CaptionGroup)
              .at(12, 207, 120, 14));
    w.add(ControlDef::string(QStringLiteral("Print Blank Checks")).font(arial).at(145, 210, 80, 10));
    w.add(ControlDef::button(QStringLiteral("&Add")).at(7, 228, 46, 14));
    w.add(ControlDef::button(QStringLiteral("&Open")).at(57, 228, 46, 14).isDefault());
    w.add(ControlDef::button(QStringLiteral("&Delete"))
              .icon(QStringLiteral("NOTE15.ICO"))
              .at(107, 228, 46, 14));
    return w;
}

shared::ListDef blankStockDefinition()
{
    using namespace data;
    using shared::StopKind;
    shared::ListDef def;
    def.procedure = QStringLiteral("PRINTBLANKCKECKBROWSE");
    def.window = blankStockWindow();
    def.format = kFormat;
    def.file = &BLANK;
    def.fileLabel = QStringLiteral("Blank");
    def.list = StockRows;
    def.sheet = OrderSheet;
    def.columns = { CHE1_FIRSTNAME, CHE1_LASTNAME, CHE1_COMPANYNAME, CHE1_CHECKNUMBER };
    // The first tab shows the stock as stored, with no key to type on; the orders by a key
    // are 1 and 2.
    def.orders = {
        { 3, 1, shared::recordOrder(BLANK), {}, 0, {}, StopKind::None },
        { 1, 2, CHE1_KEYLASTNAME, CHE1_LASTNAME, 0, {}, StopKind::None },
        { 2, 3, CHE1_KEYCOMPANYNAME, CHE1_COMPANYNAME, 0, {}, StopKind::None },
    };
    shared::ListButtons& b = def.buttons;
    b.insert = AddButton;
    b.change = OpenButton;
    b.remove = DeleteButton;
    b.close = CloseButton;
    def.recordForm = UPDATECHECKS1;
    // The list has read the highlighted stock record into the buffer.
    def.onButton = [](shared::ListProcedure& list, int button) {
        if (button == SetNumbersButton)
            STARTINGCHECKNUMBER();
        else if (button == ThreeUpButton)
            PRINTBLANKCHECKS();
        else if (button == OneUpButton)
            PRINTBLANKCHECKS1UP();
        else if (button == HelpButton)
            letters::HELPBROWSE();
        else
            return;
        list.frame().EntryRequest = list.KeptRequest;
        // The page is read again: the new numbers show.
        list.forceRefresh();
        list.RefreshList();
        if (button == ThreeUpButton)
            list.window().post(rt::EventKind::CloseWindow);
    };
    return def;
}

} // namespace

void PRINTBLANKCKECKBROWSE()
{
    shared::ListProcedure list(blankStockDefinition());
    list.run();
}

} // namespace checks
