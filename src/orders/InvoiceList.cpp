// INVOICEBROWSE: "Browse Invoice Records", every order by name, company or date, the unprinted
// ones and those with a balance; tagging for the invoices, the report and the shipping labels,
// and the doors to the order form, the companies and the inventory.
#include "orders/Orders.h"

#include "orders/InvoiceList.h"

#include "data/Catalogue.h"
#include "data/Globals.h"
#include "labels/Labels.h"
#include "shared/lists/ListFormat.h"
#include "shared/lists/ListProcedure.h"
#include "shared/procedure/FieldBinding.h"
#include "shared/procedure/RequestCodes.h"
#include "shared/tags/Tagging.h"

namespace orders {

namespace {

// Each number is the place of the control's add call in invoiceListWindow, counted from 1, with
// tabs, panels and boxes counted too. The sheet is 1, its panel 2, the first locator entry 3 and
// its prompt 4, so the Last Name tab is 5. Adding, dropping or moving one control shifts the
// numbers after it, and this list must change in step.
enum InvoiceListControl : int {
    OrderSheet = 1,
    FirstNamePanel,
    FirstNameLocator,
    FirstNamePrompt,
    LastNameTab,
    LastNamePanel,
    LastNameLocator,
    LastNamePrompt,
    CompanyTab, // the tab's own page stands for its panel
    CompanyLocator,
    CompanyPrompt,
    OrderDateTab,
    OrderDateLocator,
    OrderDatePrompt,
    UnprintedTab,
    UnprintedPanel,
    BalanceTab,
    PrintButtonsBox,
    CompaniesButton,
    InventoryButton,
    PrintInvoicesButton,
    OrderRows,
    PrintReportButton,
    PrintLabelsButton,
    PrintUnprintedButton,
    RecordButtonsPanel,
    AddButton,
    OpenButton,
    TagAllButton,
    UntagAllButton,
    NextTagButton,
    DeleteButton,
    CloseButton,
    ShowTaggedButton,
    TagButton,
    UntagButton,
    PrevTagButton,
};

// The invoice and report procedures name the same table number, 10, and that is how the orders
// tagged here reach them. The numbers must stay equal on both sides.
constexpr shared::TagTableNumber kInvoiceTags = 10;

// Six columns, though the definition names five fields: the first, ten units wide and without a
// heading, is for the tag mark that showsTagMarks turns on. The other five follow def.columns in
// order, from first name to balance.
const QString kFormat
    = QStringLiteral("10L|M@s10@60L|M~FirstName~@s15@60L|M~LastName~@s15@74L|M~Company~@s30@"
                     "37R|M~OrderDate~@D1@80R|M~Balance~@n-10.2@");

// The locator of a tab: the entry over its key's field, with the entry's prompt.
struct Locator {
    // The tab's place on the sheet, counted from 1. Tab 1 is built in a different way from the
    // others, and addLocator goes by this number to tell them apart.
    int tab;
    int entry;
    int prompt;
    rt::FieldRef field;
    QString picture;
    QString text;
    int width;
};

// The window takes these by position, 0 to 3, so their order must stay that of the tabs; an entry
// put in between would land its successors on the wrong tab.
std::vector<Locator> locators()
{
    using namespace data;
    return {
        { 1, FirstNameLocator, FirstNamePrompt, ORD_FIRSTNAME, QStringLiteral("@s15"),
            QStringLiteral("First Name:"), 64 },
        { 2, LastNameLocator, LastNamePrompt, ORD_LASTNAME, QStringLiteral("@s15"),
            QStringLiteral("Last Name:"), 64 },
        { 3, CompanyLocator, CompanyPrompt, ORD_COMPANY, QStringLiteral("@s30"), QStringLiteral("Company:"),
            124 },
        // The day number itself: the entry shows and takes a plain number.
        { 4, OrderDateLocator, OrderDatePrompt, ORD_ORDERDATE, QStringLiteral("@n-13"),
            QStringLiteral("Order Date:"), 56 },
    };
}

// The six orders: the two filters are tabs of their own, each in first-name order, never
// combined.
std::vector<shared::ListOrderDef> invoiceOrders()
{
    using namespace data;
    using shared::StopKind;
    // The last two orders have 0 for their locator, as their tabs carry no entry, and a filter
    // over the same key as the first tab. For example, an order marked printed with a balance of
    // 25.00 is absent from tab 5 but listed on tab 6. A filter names its field by label in text,
    // so a renamed field has to be changed here by hand.
    return {
        { 1, 1, ORD_KEYFIRSTNAME, ORD_FIRSTNAME, FirstNameLocator, {}, StopKind::None },
        { 2, 2, ORD_KEYLASTNAME, ORD_LASTNAME, LastNameLocator, {}, StopKind::None },
        { 3, 3, ORD_KEYCOMPANY, ORD_COMPANY, CompanyLocator, {}, StopKind::None },
        { 4, 4, ORD_KEYORDERDATE, ORD_ORDERDATE, OrderDateLocator, {}, StopKind::None },
        { 5, 5, ORD_KEYFIRSTNAME, ORD_FIRSTNAME, 0, QStringLiteral("(Ord:Printed = ' ')"), StopKind::None },
        { 6, 6, ORD_KEYFIRSTNAME, ORD_FIRSTNAME, 0, QStringLiteral("(Ord:Balance > 0)"), StopKind::None },
    };
}

rt::WindowDef invoiceListWindow()
{
    using rt::ControlDef;
    rt::WindowDef w;
    w.name = QStringLiteral("INVOICEBROWSE$BROWSEWINDOW");
    w.title = QStringLiteral("Browse Invoice Records");
    w.icon = QStringLiteral("PAGE.ICO");
    w.font = rt::FontDef { QStringLiteral("Arial"), 8 };
    w.size = rt::DluSize { 397, 196 };

    // The first tab is the sheet's own; the tabs after it are controls of their own.
    const std::vector<Locator> tabLocators = locators();
    w.add(ControlDef::sheet({ QStringLiteral("First Name") }).at(4, 4, 284, 150));
    // Adds the entry before its prompt, as the control numbers expect, though the prompt stands to
    // the left on screen. The prompt is tied to the entry by number. For tab 1 the parent is not
    // used, which is why the first call passes 0.
    auto addLocator = [&](const Locator& l, int parent) {
        ControlDef entry = ControlDef::entry(shared::bindField(l.field, l.picture));
        ControlDef prompt = ControlDef::prompt(l.text).labelFor(l.entry);
        if (l.tab == 1) {
            entry.onTab(OrderSheet, 1);
            prompt.onTab(OrderSheet, 1);
        } else {
            entry.in(parent);
            prompt.in(parent);
        }
        // Positions are the same on each tab, since one tab shows at a time; just the entry's
        // width changes with the field.
        w.add(std::move(entry.at(58, 21, l.width, 12)));
        w.add(std::move(prompt.at(10, 22, 46, 10)));
    };
    // The panel goes in ahead of the locator because FirstNamePanel is numbered before
    // FirstNameLocator.
    w.add(ControlDef::panel().onTab(OrderSheet, 1).at(8, 19, 276, 16));
    addLocator(tabLocators[0], 0);
    w.add(ControlDef::tab(QStringLiteral("Last Name")).in(OrderSheet));
    w.add(ControlDef::panel().in(LastNameTab).at(8, 19, 276, 16));
    addLocator(tabLocators[1], LastNameTab);
    w.add(ControlDef::tab(QStringLiteral("Company")).in(OrderSheet));
    addLocator(tabLocators[2], CompanyTab);
    w.add(ControlDef::tab(QStringLiteral("Order Date")).in(OrderSheet));
    addLocator(tabLocators[3], OrderDateTab);
    w.add(ControlDef::tab(QStringLiteral("Unprinted Invoices Only")).in(OrderSheet));
    w.add(ControlDef::panel().in(UnprintedTab).at(8, 19, 276, 16));
    w.add(ControlDef::tab(QStringLiteral("With Balance")).in(OrderSheet));

    w.add(ControlDef::box().at(292, 4, 101, 150));
    w.add(ControlDef::button(QStringLiteral("Company Names")).at(296, 10, 93, 18));
    w.add(ControlDef::button(QStringLiteral("Inventory File")).at(296, 32, 93, 18));
    w.add(ControlDef::button(QStringLiteral("Print Tagged Invoice")).at(296, 62, 93, 18));
    // The list is added between two print buttons because OrderRows is numbered between them; its
    // place on screen comes from its coordinates alone.
    w.add(shared::listControlFor(kFormat).at(8, 38, 276, 112));
    w.add(ControlDef::button(QStringLiteral("Print Tagged Rpt.")).at(296, 84, 93, 18));
    w.add(ControlDef::button(QStringLiteral("Print Taged Shipping Label")).at(296, 106, 93, 18));
    w.add(ControlDef::button(QStringLiteral("Print Unprinted Invoices")).at(296, 128, 93, 18));

    w.add(ControlDef::panel().at(4, 157, 389, 36));
    w.add(ControlDef::button(QStringLiteral("Add")).at(8, 160, 51, 14));
    w.add(ControlDef::button(QStringLiteral("&Open")).at(62, 160, 51, 14).isDefault());
    w.add(ControlDef::button(QStringLiteral("Tag &All"))
              .tip(QStringLiteral("Tag all items"))
              .icon(QStringLiteral("CLIP07.ICO"))
              .at(116, 176, 51, 14));
    w.add(ControlDef::button(QStringLiteral("Unta&g All"))
              .tip(QStringLiteral("Untag all items"))
              .icon(QStringLiteral("CLIP08.ICO"))
              .at(170, 176, 51, 14));
    w.add(ControlDef::button(QStringLiteral("&Next Tag"))
              .tip(QStringLiteral("Go to next tagged item"))
              .icon(QStringLiteral("ARW01DN.ICO"))
              .at(224, 176, 51, 14));
    // Delete sits in the upper row beside Open, yet it is added after Next Tag to keep its number.
    w.add(ControlDef::button(QStringLiteral("&Delete"))
              .icon(QStringLiteral("NOTE15.ICO"))
              .at(116, 160, 51, 14));
    w.add(ControlDef::button(QStringLiteral("Close")).at(332, 160, 57, 14));
    w.add(ControlDef::button(QStringLiteral("Sho&w Tagged"))
              .tip(QStringLiteral("Show \"All\" or \"Only Tagged\" items?"))
              .icon(QStringLiteral("FILES09.ICO"))
              .at(332, 176, 57, 14));
    w.add(ControlDef::button(QStringLiteral("&Tag")).tip(QStringLiteral("Tag this item")).at(8, 176, 51, 14));
    w.add(ControlDef::button(QStringLiteral("&Untag"))
              .tip(QStringLiteral("Untag this item"))
              .at(62, 176, 51, 14));
    w.add(ControlDef::button(QStringLiteral("&Prev Tag"))
              .tip(QStringLiteral("Go to previous tagged item"))
              .icon(QStringLiteral("ARW01UP.ICO"))
              .at(278, 176, 51, 14));
    return w;
}

// The procedures the list starts from its buttons, with the highlighted order in the buffer.
struct Door {
    int button;
    void (*procedure)();
    // A door that names no request of its own starts its procedure with NoRequest.
    std::int32_t request = shared::NoRequest;
};

// Ties buttons to procedures, one row each. Printing tagged invoices is the one door that passes
// SelectRecord; a new button needs a row here as well as its control.
const Door kDoors[] = {
    { CompaniesButton, COMPANYNAME },
    { InventoryButton, INVENTORYFILEBROWSE },
    { PrintInvoicesButton, PRINTINVOICE, shared::SelectRecord },
    { PrintReportButton, PRINTTAGGEDRPTINV },
    { PrintLabelsButton, labels::PRINTSHIPPINGLABELS },
    { PrintUnprintedButton, PRINTUNPRINTEDINVOICES },
};

// Looks the button up in kDoors, runs its procedure and then brings the list up to date. A button
// without a row falls through the loop and nothing happens, so the call is harmless for the
// buttons named in def.buttons.
void onButton(shared::ListProcedure& list, int button)
{
    for (const Door& d : kDoors) {
        if (d.button != button)
            continue;
        // The request travels through a shared global, so it is written right before the call.
        // Each door writes it, NoRequest included; otherwise a SelectRecord left from an earlier
        // call could reach a procedure that was not meant to get it.
        data::globals().SharedRequest = d.request;
        d.procedure();
        // Gives the frame back the request the list kept, now that another procedure has used the
        // shared one.
        list.frame().EntryRequest = list.KeptRequest;
        // What the call printed or changed shows at once: a printed invoice leaves the
        // unprinted tab.
        list.forceRefresh();
        list.RefreshList();
        return;
    }
}

} // namespace

// Builds a complete definition on each call and shares no state between results, so a caller may
// move or change what it gets.
shared::ListDef invoiceListDefinition()
{
    shared::ListDef def;
    def.procedure = QStringLiteral("INVOICEBROWSE");
    def.window = invoiceListWindow();
    def.format = kFormat;
    def.file = &data::ORDERS;
    def.fileLabel = data::ORDERS.label();
    def.list = OrderRows;
    def.sheet = OrderSheet;
    // The fields behind the format's columns, in the same order but without the tag mark's column.
    def.columns = { data::ORD_FIRSTNAME, data::ORD_LASTNAME, data::ORD_COMPANY, data::ORD_ORDERDATE,
        data::ORD_BALANCE };
    def.tagTable = kInvoiceTags;
    def.showsTagMarks = true;
    def.orders = invoiceOrders();
    shared::ListButtons& b = def.buttons;
    b.insert = AddButton;
    b.change = OpenButton;
    b.remove = DeleteButton;
    b.close = CloseButton;
    b.tag = TagButton;
    b.untag = UntagButton;
    b.tagAll = TagAllButton;
    b.untagAll = UntagAllButton;
    b.nextTag = NextTagButton;
    b.prevTag = PrevTagButton;
    b.showTagged = ShowTaggedButton;
    def.connectsToolbar = false;
    def.recordForm = UPDATEORDERS;
    // Gets the buttons that are not among def.buttons, such as the printing ones; their numbers
    // are looked up in kDoors.
    def.onButton = onButton;
    def.beforeEvent = [](shared::ListProcedure&, const rt::Event& e) {
        // The tags live while one invoice list is open: each opening starts with none.
        if (e.kind == rt::EventKind::OpenWindow)
            shared::NEWTAG_(kInvoiceTags);
        return false;
    };
    return def;
}

void INVOICEBROWSE()
{
    // The window, orders and hooks come ready from the definition, so a change to the list belongs
    // there and not here.
    shared::ListProcedure list(invoiceListDefinition());
    list.run();
}

} // namespace orders
