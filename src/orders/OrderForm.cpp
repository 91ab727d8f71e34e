// UPDATEORDERS: the order form, one order that is also the invoice printed from it: the
// customer from the client list, eight item lines from the item pickers, the figures and
// the memo. A new order is numbered at once, one past the highest invoice number.
#include "orders/Orders.h"

#include "contacts/Contacts.h"
#include "data/Catalogue.h"
#include "data/Globals.h"
#include "orders/AmountEntry.h"
#include "orders/OrderFigures.h"
#include "runtime/values/Dates.h"
#include "shared/company/ChosenCompany.h"
#include "shared/procedure/FieldBinding.h"
#include "shared/procedure/RequestCodes.h"
#include "shared/records/RecordForm.h"

#include <array>
#include <functional>

namespace orders {

namespace {

// Control numbers follow the order in which orderWindow adds the controls, counting from 1. Only
// those the code refers to are named, and the gaps stand for the rest: 36 to 83 are the item grid,
// eight lines of six. A control added or moved in the window shifts every number after it, so both
// places must change together.
enum OrderFormControl : int {
    FormBox = 1,
    SelectClientButton,
    CustomerGroup,
    CustomerPanel,
    CompanyPrompt,
    CompanyEntry,
    FirstItemButton = 36, // then six controls per line: button, item, description, quantity, price, total
    TotalsGroup = 84,
    ShippingEntry = 90,
    TotalEntry = 92,
    PaidEntry = 94,
    CancelButton = 97,
    ButtonBox,
    OkButton,
    MemoButton,
};

// The event handler divides by this number to find the line and the column, so it must equal the
// count of controls the grid loop adds for each line.
constexpr int kLineControls = 6;
constexpr int kLineSpacing = 11;

// Indexed by line minus one, so the order here decides which list each pick button opens.
const std::array<void (*)(), kPricedLines> kPickers { LOOKUP1, LOOKUP2, LOOKUP3, LOOKUP4, LOOKUP5, LOOKUP6,
    LOOKUP7, LOOKUP8 };

struct LineFields {
    rt::FieldRef item, description;
};

LineFields lineFields(int line)
{
    using namespace data;
    static const std::array<LineFields, kPricedLines> fields { {
        { ORD_ITEMNO1, ORD_DISC1 },
        { ORD_ITEMNO2, ORD_DISC2 },
        { ORD_ITEMNO3, ORD_DISC3 },
        { ORD_ITEMNO4, ORD_DISC4 },
        { ORD_ITEMNO5, ORD_DISC5 },
        { ORD_ITEMNO6, ORD_DISC6 },
        { ORD_ITEMNO7, ORD_DISC7 },
        { ORD_ITEMNO8, ORD_DISC8 },
    } };
    return fields.at(std::size_t(line - 1));
}

constexpr rt::DluRect at(int x, int y, int width, int height = 10)
{
    return { x, y, width, height };
}

// Collects the controls of the window under construction. Each method adds to w at once, so the
// order of calls fixes the control numbers, and the methods that answer an int pass on the number
// add gave. The refusals must be set before the first amount call, which hands them to the entry's
// binding.
class OrderWindowBuilder {
public:
    rt::WindowDef w;
    EntryRefusalsPtr refusals;

    int prompt(const char* text, rt::DluRect r, int labels = 0)
    {
        // Zero can mean "labels nothing" because control numbers start at 1.
        rt::ControlDef c = rt::ControlDef::prompt(QString::fromLatin1(text)).at(r.x, r.y, r.width, r.height);
        if (labels)
            c.labelFor(labels);
        return w.add(std::move(c));
    }
    int text(rt::FieldRef f, const char* picture, rt::DluRect r)
    {
        return w.add(rt::ControlDef::entry(shared::bindField(f, QString::fromLatin1(picture)))
                         .at(r.x, r.y, r.width, r.height));
    }
    int amount(rt::FieldRef f, const char* picture, rt::DluRect r)
    {
        return w.add(rt::ControlDef::entry(bindAmount(f, QString::fromLatin1(picture), refusals))
                         .at(r.x, r.y, r.width, r.height));
    }
    int amountText(rt::FieldRef f, rt::DluRect r)
    {
        return w.add(rt::ControlDef::entry(bindAmountText(f, QStringLiteral("@n-10.2")))
                         .at(r.x, r.y, r.width, r.height));
    }
    // Adds two controls, the caption and then the list, so it takes up two control numbers. The
    // caption sits one unit lower than the list to line up with its text.
    void choice(const char* caption, rt::FieldRef f, const char* choices, int y)
    {
        w.add(rt::ControlDef::string(QString::fromLatin1(caption)).at(230, y + 1, 56, 10));
        // The picture takes its length from the field's declaration, and the choices are cut at
        // each bar: "N|Y" gives a list of two.
        w.add(rt::ControlDef::dropList(shared::bindField(f, QStringLiteral("@s%1").arg(f.decl().size)),
            QString::fromLatin1(choices).split(u'|'))
                  .at(288, y, 70, 12));
    }
};

rt::WindowDef orderWindow(const EntryRefusalsPtr& refusals)
{
    using namespace data;
    using rt::ControlDef;
    OrderWindowBuilder b;
    b.refusals = refusals;
    rt::WindowDef& w = b.w;
    w.name = QStringLiteral("UPDATEORDERS$FORMWINDOW");
    w.font = rt::FontDef { QStringLiteral("Arial"), 8 };
    w.size = rt::DluSize { 429, 232 };
    w.add(ControlDef::box().at(2, 2, 425, 228));
    w.add(ControlDef::button(QStringLiteral("Select Client For Invoice")).at(8, 6, 110, 14));
    w.add(ControlDef::group(QString()).at(6, 22, 218, 74));
    w.add(ControlDef::panel().at(8, 28, 214, 66));
    b.prompt("Company:", at(12, 32, 60));
    b.text(ORD_COMPANY, "@s30", at(74, 31, 144, 12));
    b.prompt("First, Last Name:", at(12, 47, 60));
    b.text(ORD_FIRSTNAME, "@s15", at(74, 46, 70, 12));
    b.text(ORD_LASTNAME, "@s15", at(148, 46, 70, 12));
    b.prompt("Address:", at(12, 62, 60));
    b.text(ORD_ADDRESS, "@s30", at(74, 61, 144, 12));
    b.prompt("City, State, Zip:", at(12, 77, 60));
    b.text(ORD_CITY, "@s15", at(74, 76, 70, 12));
    b.text(ORD_STATE, "@s2", at(148, 76, 18, 12));
    b.text(ORD_ZIP, "@s5", at(170, 76, 30, 12));
    // The entry is added before its prompt here, the reverse of the others, because the prompt
    // needs the entry's number to label it.
    const int invoiceNumber = b.text(ORD_INVOICENUMBER, "@n-13", at(300, 8, 56, 12));
    b.prompt("InvoiceNumber:", at(240, 9, 58), invoiceNumber);
    b.text(ORD_ORDERDATE, "@D1", at(362, 8, 58, 12));
    b.choice("Taxable:", ORD_TAXABLE, "N|Y", 24);
    b.choice(
        "Shipping Type:", ORD_SHIPPINGTYPE, "Mail|UPS|FedEx|RPS|Emory|AirBorne|E-Mail|Internet|Other", 38);
    b.choice("Shipping Speed:", ORD_SPEED,
        "Ground|Next Day|Second Day|Priority|Third Day|Same Day|First Class|Company|Other", 52);
    b.choice("Payment Type:", ORD_PAYMENTTYPE,
        "Check|Check By Fax|Cash|Money Order|Cashier's|Visa|Master|AMX|Discover|Diners|Other", 66);
    b.prompt("CardNumber:", at(230, 81, 56));
    b.text(ORD_CARDNUMBER, "@s30", at(288, 80, 132, 12));

    // The item grid: pick button, item number, description, quantity, price, line total.
    w.add(ControlDef::panel().at(6, 98, 300, 112));
    w.add(ControlDef::group(QString()).at(6, 98, 300, 112));
    const int gridTop = 116;
    w.add(ControlDef::string(QStringLiteral("Item No.")).at(22, 104, 40, 10));
    w.add(ControlDef::string(QStringLiteral("Total")).at(250, 104, 50, 10));
    w.add(ControlDef::string(QStringLiteral("Item Price")).at(196, 104, 50, 10));
    w.add(ControlDef::string(QStringLiteral("Quantity")).at(164, 104, 30, 10));
    w.add(ControlDef::string(QStringLiteral("Description")).at(64, 104, 96, 10));
    for (int line = 1; line <= kPricedLines; ++line) {
        const int y = gridTop + kLineSpacing * (line - 1);
        // The six controls of a line must stay in this order. The handler knows them by their
        // offset from the button: 0 is the button itself and 4 the price.
        w.add(ControlDef::button(QString()).at(10, y, 10, 10));
        b.text(lineFields(line).item, "@s8", at(22, y, 40, 10));
        b.text(lineFields(line).description, "@s20", at(64, y, 96, 10));
        b.amount(quantityField(line), "@n3", at(164, y, 28, 10));
        b.amount(priceField(line), "@n-10.2", at(196, y, 50, 10));
        b.amount(lineTotalField(line), "@n-10.2", at(250, y, 52, 10));
    }

    w.add(ControlDef::group(QStringLiteral("Totals")).at(312, 98, 110, 96));
    b.prompt("SubTotal:", at(318, 111, 40));
    b.amount(ORD_SUBTOTAL, "@n-10.2", at(360, 110, 56, 12));
    b.prompt("Tax:", at(318, 125, 40));
    b.amount(ORD_TAX, "@n-7.2", at(360, 124, 56, 12));
    b.prompt("Shipping:", at(318, 139, 40));
    b.amount(ORD_SHIPPING, "@n-7.2", at(360, 138, 56, 12));
    b.prompt("Total:", at(318, 153, 40));
    b.amount(ORD_TOTAL, "@n-10.2", at(360, 152, 56, 12));
    b.prompt("Paid:", at(318, 167, 40));
    b.amountText(ORD_PAID, at(360, 166, 56, 12));
    b.prompt("Balance:", at(318, 181, 40));
    b.amountText(ORD_BALANCE, at(360, 180, 56, 12));
    w.add(ControlDef::button(QStringLiteral("Cancel")).at(372, 208, 48, 16));
    w.add(ControlDef::box().at(312, 204, 110, 24));
    w.add(ControlDef::button(QStringLiteral("OK")).at(318, 208, 48, 16).isDefault());
    w.add(ControlDef::button(QStringLiteral("MEMO")).icon(QStringLiteral("NOTE13.ICO")).at(6, 212, 60, 16));
    return w;
}

// Runs the steps in order until one cannot store its amount, which the user is told.
bool runSteps(std::initializer_list<std::function<Overflow()>> steps)
{
    // Steps after a failed one do not run, since they would add up from an amount that was not
    // stored. What earlier steps stored stays.
    for (const auto& step : steps)
        if (Overflow o = step()) {
            showOverflow(*o);
            return false;
        }
    return true;
}

// Recomputes the visited line and then everything that depends on it up to the total. The rate is
// read afresh on each visit, and the other lines keep the totals they have.
void priceVisited(int line)
{
    const rt::Decimal rate = shared::chosenCompany().salesTax;
    runSteps({ [line] { return computeLineTotal(line); }, computeSubtotal,
        [rate] { return computeTax(rate); }, computeTotal });
}

// The chosen item goes into its line; the quantity stays as it is.
void copyItem(int line)
{
    // Reads the INVENTOR buffer, where the pick list has left the chosen item, so it must run
    // before anything else moves that buffer. The line total is not recomputed here; that waits
    // for a visit to the price or for the save.
    lineFields(line).item.set(data::INV_ITEM.text());
    lineFields(line).description.set(data::INV_DISC.text());
    priceField(line).set(data::INV_PRICE.decimal());
}

// Copies the client from the MAIL buffer into the order, so the order keeps its own copy of name
// and address.
void copyClient()
{
    using namespace data;
    ORD_FIRSTNAME.set(MAI_FIRSTNAME.text());
    ORD_LASTNAME.set(MAI_LASTNAME.text());
    ORD_COMPANY.set(MAI_COMPANYNAME.text());
    ORD_ADDRESS.set(MAI_ADDRESS.text());
    ORD_CITY.set(MAI_CITY.text());
    ORD_STATE.set(MAI_STATE.text());
    // Cut to the length the order's field declares; a longer code keeps its leading characters.
    ORD_ZIP.set(MAI_ZIP.text().left(ORD_ZIP.decl().size));
    ORD_CARDNUMBER.set(MAI_X10.text());
}

// Calls a pick list to select, and copies from its buffer only when something was chosen.
void pick(shared::RecordForm& form, void (*list)(), void (*copy)(int), int line)
{
    // The request is set immediately before the call because it is a shared global that the list
    // reads to learn how it was opened. The response is read straight after for the same reason,
    // before another procedure can replace it.
    data::globals().SharedRequest = shared::SelectRecord;
    form.call(list);
    if (data::globals().SharedResponse == shared::Completed)
        copy(line);
    // Redraws after a cancelled choice as well, when only the copying is skipped.
    form.refresh();
}

void onOrderEvent(shared::RecordForm& f, const rt::Event& e)
{
    // Both arriving at a field and accepting it count as a visit, so figures are renewed even when
    // the user merely passes through.
    const bool visited = e.kind == rt::EventKind::Selected || e.kind == rt::EventKind::Accepted;
    if (e.is(rt::EventKind::Accepted, SelectClientButton)) {
        // The client is not tied to an item line, so the line number is 0 and the small function
        // ignores it.
        pick(
            f, contacts::SELECTCLIENT, [](int) { copyClient(); }, 0);
    } else if (e.is(rt::EventKind::Accepted, MemoButton)) {
        f.call(MEMOWINDOW);
    } else if (e.kind == rt::EventKind::Accepted && e.control >= FirstItemButton && e.control < TotalsGroup
        && (e.control - FirstItemButton) % kLineControls == 0) {
        const int line = (e.control - FirstItemButton) / kLineControls + 1;
        pick(f, kPickers.at(std::size_t(line - 1)), copyItem, line);
    } else if (visited && e.control >= FirstItemButton && e.control < TotalsGroup
        && (e.control - FirstItemButton) % kLineControls == 4) {
        priceVisited((e.control - FirstItemButton) / kLineControls + 1);
        f.refresh();
    } else if (visited && (e.control == ShippingEntry || e.control == TotalEntry)) {
        // Visiting the total puts the sum of subtotal, tax and shipping back into it, so a figure
        // typed there does not last.
        runSteps({ computeTotal });
        f.refresh();
    } else if (visited && e.control == PaidEntry) {
        computeBalance();
        f.refresh();
    }
}

} // namespace

// Describes the form to the shared record form, which runs the window and calls back for defaults,
// for the check before a save and for each event. The item and client files are listed beside
// ORDERS because the pick lists hand over their choices through those buffers.
void UPDATEORDERS()
{
    using namespace data;
    shared::RecordFormDef def;
    def.file = &ORDERS;
    def.otherFiles = { &INVENTOR, &MAIL };
    def.okButton = OkButton;
    def.cancelButton = CancelButton;
    def.firstField = SelectClientButton;
    def.numbering = shared::NumberedKey { ORD_KEYINVOICENUMBER, ORD_INVOICENUMBER,
        QStringLiteral("ORD:KeyInvoiceNumber"), QStringLiteral("ORDERS") };
    // A new order starts as not taxable, so computeTax leaves its tax alone until the user picks
    // Y.
    def.setDefaults = [] {
        ORD_TAXABLE.set(u"N");
        ORD_ORDERDATE.set(std::int64_t(rt::today()));
    };
    // The figures on the form may be older than the last typing: they are made right first.
    def.checkBeforeSave = [] {
        // Answering false refuses the save, after the user has been told which amount is too
        // large. Figures computed before that one are already in the buffer.
        if (Overflow o = computeEverything(shared::chosenCompany().salesTax)) {
            showOverflow(*o);
            return false;
        }
        return true;
    };
    // One object is shared by the amount entries, which receive it through the window, and by the
    // event handler. The handler captures the pointer by value, so the object lives as long as the
    // handler does.
    auto refusals = std::make_shared<EntryRefusals>();
    shared::RecordForm form(def);
    form.run(orderWindow(refusals), [refusals](shared::RecordForm& f, const rt::Event& e) {
        // Comes before the order's own handling, which may open another window or recompute and
        // redraw the amounts.
        refusals->tell(e);
        onOrderEvent(f, e);
    });
}

} // namespace orders
