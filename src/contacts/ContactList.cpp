// BROWSEMAIL: "Names And Information", the contact list the day's work starts from. It finds
// contacts by six orders, opens, searches and tags them, prints the tagged ones, dials them,
// and starts the other main functions from its row of icon buttons.
#include "contacts/Contacts.h"

#include "contacts/ContactTagTables.h"

#include "checks/Checks.h"
#include "contacts/ContactList.h"
#include "contacts/DialTexts.h"
#include "data/Catalogue.h"
#include "data/Globals.h"
#include "labels/Labels.h"
#include "letters/Letters.h"
#include "runtime/devices/ProgramStart.h"
#include "runtime/values/FixedString.h"
#include "shared/lists/ListFormat.h"
#include "shared/lists/ListProcedure.h"
#include "shared/procedure/FieldBinding.h"

#include <functional>

namespace contacts {

namespace {

// contactListWindow passes no numbers when it adds its controls, so these values have to follow
// the order of its add calls: the list, the sheet, ten icons, five buttons at the right, three
// under the list, nine in the bottom row. A control added or moved there needs the same change
// here, or the clicks reach the wrong button.
enum ContactListControl : int {
    ContactRows = 1,
    OrderSheet,
    // The icon buttons, left to right.
    PostChecksIcon,
    RegisterIcon,
    DraftsIcon,
    InvoiceIcon,
    EnvelopeIcon,
    ZipCodesIcon,
    AreaCodesIcon,
    GenealogyIcon,
    FileManagerIcon,
    WordProcessorIcon,
    // The column at the right of the list.
    LabelsButton,
    ReportButton,
    PhonesButton,
    DialButton,
    HelpButton,
    // Under the list.
    AddButton,
    OpenButton,
    DeleteButton,
    // The bottom row.
    TagAllButton,
    UntagAllButton,
    NextTagButton,
    ShowTaggedButton,
    TagButton,
    UntagButton,
    PrevTagButton,
    SearchButton,
    CloseButton,
    FirstLocatorControl, // then a prompt, an entry and a hint for each tab
};

// Nine columns, against the eight fields of the definition's columns: the first one has no heading
// and no field of its own, which leaves it for the tag marks. The other eight must stay in the
// order of those fields.
const QString kFormat = QStringLiteral(
    "10L|M@s10@60L|M~First Name~@s15@60L|M~Last Name~@s15@77L|M~Company Name~@s30@"
    "60L|M~City~@s15@19L|M~State~@s2@21R(1)|M~Zip~@s12@60R(1)|M~Home Phone~@P(###)-###-####P@"
    "60R(1)|M~Work Phone~@P(###)-###-####P@");

void helpOnTheContactList()
{
    // HELPBROWSE takes no argument, so the topic goes into the shared global first, fitted to that
    // field's fixed width.
    data::globals().HelpTopic = rt::fitToWidth(u"Names And Information", data::HelpTopicWidth);
    letters::HELPBROWSE();
}

// The static lives inside the function, so it is built on first use and setGenealogy can fill it
// at any point of the start-up. Until then the function is empty, which disables the button.
std::function<void()>& genealogy()
{
    static std::function<void()> procedure;
    return procedure;
}

// A procedure the list starts from one of its buttons, with the request it is called with.
struct Door {
    int button;
    std::function<void()> procedure; // empty while that part of the program is not built
    // Zero means that SharedRequest is left as it stands; another value is stored there just
    // before the call.
    std::int32_t request = 0;
};

struct CompanySelectors {
    std::function<void()> forInvoices;
    std::function<void()> forEnvelopes;
};

// Handed out by reference, so that setCompanySelectors replaces the very pair that doors() reads.
CompanySelectors& companySelectors()
{
    static CompanySelectors selectors;
    return selectors;
}

// The doors to the other parts of the program. Those whose procedures are not built yet keep
// their button disabled, with its tip.
std::vector<Door> doors()
{
    // The table is built anew on each call and copies the installed procedures as they are at that
    // moment. The dial and file manager buttons have no row, because onButton handles them itself
    // before it looks here.
    return {
        { ZipCodesIcon, ZIPCODE },
        { AreaCodesIcon, AREACODES },
        { ReportButton, PRINTMAI_KEYFIRSTNAME },
        { PostChecksIcon, checks::POSTCHECKS },
        { RegisterIcon, checks::PRINTEDCHECKS },
        { DraftsIcon, checks::MONTHLYDRAFTS },
        { InvoiceIcon, companySelectors().forInvoices, 4 },
        { EnvelopeIcon, companySelectors().forEnvelopes, 4 },
        { GenealogyIcon, genealogy() },
        { WordProcessorIcon, letters::WORD },
        { LabelsButton, labels::LABELSORTWINDOW },
        { PhonesButton, PHONES },
        { HelpButton, helpOnTheContactList },
    };
}

// What one tab of the order sheet shows: its name, and the prompt and entry with which a contact
// is located in that order. The key and the order's number stand again in contactListDefinition,
// so both places change together.
struct Order {
    QString tab;
    QString tabTip;
    rt::KeyRef key;
    rt::FieldRef field;
    QString picture;
    QString prompt;
    QString tip;
    QString message;
    int width; // of the entry, in dialog units
};

// The position in this table is the tab number, counted from 1. The rows must keep the sequence of
// def.orders, which reaches the entries through locatorControl by the same numbers.
std::vector<Order> orders()
{
    return {
        { QStringLiteral("First Name"), QStringLiteral("Sort And Locate By First Name"), data::MAI_KEYFIRSTNAME,
            data::MAI_FIRSTNAME, QStringLiteral("@s15"), QStringLiteral("&Enter First Name:"),
            QStringLiteral("Enter First Name For Search"), {}, 70 },
        { QStringLiteral("Last Name"), {}, data::MAI_KEYLASTNAME, data::MAI_LASTNAME, QStringLiteral("@s15"),
            QStringLiteral("Enter Last Name:"), QStringLiteral("Enter Last Name Of Search"),
            QStringLiteral("Enter last name Of Search"), 70 },
        { QStringLiteral("Company Name"), {}, data::MAI_KEYCOMPANYNAME, data::MAI_COMPANYNAME,
            QStringLiteral("@s30"), QStringLiteral("&Enter Company Name:"),
            QStringLiteral("Enter Company Name For Search"), {}, 124 },
        { QStringLiteral("City Name"), {}, data::MAI_KEYCITY, data::MAI_CITY, QStringLiteral("@s15"),
            QStringLiteral("&Enter City Name:"), QStringLiteral("Enter City Name For Search"), {}, 70 },
        { QStringLiteral("State"), {}, data::MAI_KEYSTATE, data::MAI_STATE, QStringLiteral("@s2"),
            QStringLiteral("&Enter State:"), QStringLiteral("Enter Two Letter State Code For Search"), {}, 20 },
        { QStringLiteral("Zip Code"), {}, data::MAI_KEYZIP, data::MAI_ZIP, QStringLiteral("@s12"),
            QStringLiteral("&Enter Zip Code:"), QStringLiteral("Enter Zip Code For Search"), {}, 56 },
    };
}

// Gives the control number of a tab's entry. Each tab takes three controls and the entry is the
// second, hence the added 1. With FirstLocatorControl at 30, tab 3 has its prompt at 36, its entry
// at 37 and its hint at 38.
constexpr int locatorControl(int tab)
{
    return FirstLocatorControl + (tab - 1) * 3 + 1;
}

// Builds the whole window in the order of ContactListControl. The sheet is added right after the
// list, ahead of the buttons, and the controls on its tabs come last, because their number grows
// with the orders and would otherwise shift every button.
rt::WindowDef contactListWindow()
{
    using rt::ControlDef;
    rt::WindowDef w;
    w.name = QStringLiteral("BROWSEMAIL$QUICKWINDOW");
    w.title = QStringLiteral("Names And Information");
    w.font = rt::FontDef { QStringLiteral("MS Sans Serif"), 8 };
    w.size = rt::DluSize { 540, 284 };
    w.resizable = true;
    w.statusFields = 1;
    w.add(shared::listControlFor(kFormat).at(7, 28, 442, 150));

    QStringList tabs;
    for (const Order& o : orders())
        tabs << o.tab;
    w.add(ControlDef::sheet(tabs).at(150, 182, 299, 52));

    struct Icon {
        const char* icon;
        const char* tip;
        int x;
    };
    // The rows run in the order of the icon values of the enum, not by what the icons do; the jump
    // in x from 151 to 461 leaves the middle of the row free.
    const Icon icons[] = {
        { "CHECK.ICO", "Post And Print Checks", 7 },
        { "NOTE14.ICO", "Check Register & Reprint Checks", 31 },
        { "PC02.ICO", "Monthly Drafts", 55 },
        { "PAGE.ICO", "Create An Invoice", 79 },
        { "COMPUER.ICO", "Print Envelope - Tagged Records Only", 103 },
        { "MAIL16B.ICO", "Zip Code File", 127 },
        { "PHONE10.ICO", "Telephone Area Codes", 151 },
        { "CRDFLE10.ICO", "Genealogy", 461 },
        { "FILES04.ICO", "Windows File Manager", 485 },
        { "NOTE17.ICO", "Word Processor", 509 },
    };
    for (const Icon& i : icons)
        w.add(ControlDef::button(QString())
                  .icon(QString::fromLatin1(i.icon))
                  .tip(QString::fromLatin1(i.tip))
                  .at(i.x, 4, 22, 20));

    w.add(ControlDef::button(QStringLiteral("Print Tagged Labels")).at(453, 28, 80, 20));
    w.add(ControlDef::button(QStringLiteral("Print Tagged Report")).at(453, 52, 80, 20));
    w.add(ControlDef::button(QStringLiteral("Phone Numbers")).tip(QStringLiteral("Client Phone Numbers")).at(453, 76, 80, 20));
    w.add(ControlDef::button(QStringLiteral("&Dial Phone"))
              .tip(QStringLiteral("Dial Phone Number"))
              .message(QStringLiteral("Dail Phone Number"))
              .icon(QStringLiteral("PHONE10.ICO"))
              .at(453, 100, 80, 20));
    w.add(ControlDef::button(QStringLiteral("Help")).at(453, 124, 80, 20));

    w.add(ControlDef::button(QStringLiteral("&Add")).at(7, 184, 42, 14));
    w.add(ControlDef::button(QStringLiteral("&Open")).at(53, 184, 42, 14).isDefault());
    w.add(ControlDef::button(QStringLiteral("&Delete")).at(99, 184, 42, 14));

    struct Bottom {
        const char* text;
        const char* tip;
        const char* message;
    };
    // Again in enum order, from TagAllButton to CloseButton. A null tip or message means the
    // button gets none.
    const Bottom bottom[] = {
        { "Tag &All", "Tag all items", "Tag all records for processing" },
        { "Unta&g All", "Untag all items", "Untag all records" },
        { "&Next Tag", "Go to next tagged item", nullptr },
        { "Sho&w Tagged", "Show \"All\" or \"Only Tagged\" items?", nullptr },
        { "&Tag", "Tag this item", "Tag the highlighed record for viewing or processing" },
        { "&Untag", "Untag this item", "Untag the highlighted recored" },
        { "&Prev Tag", "Go to previous tagged item", nullptr },
        { "&Search", "Ad Hoc Search", nullptr },
        { "Close", nullptr, nullptr },
    };
    // The buttons are 55 wide and start 59 apart, which leaves gaps of 4. The ninth starts at 7 +
    // 8 * 59 = 479 and ends at 534, inside the window's 540; a tenth would not fit.
    int x = 7;
    for (const Bottom& b : bottom) {
        ControlDef button = ControlDef::button(QString::fromUtf8(b.text)).at(x, 240, 55, 14);
        if (b.tip)
            button.tip(QString::fromUtf8(b.tip));
        if (b.message)
            button.message(QString::fromUtf8(b.message));
        w.add(std::move(button));
        x += 59;
    }

    // Three controls are added for each tab, in the sequence prompt, entry, hint. locatorControl
    // counts on exactly that, so a further control on a tab would need its factor of 3 changed
    // too.
    int tab = 1;
    for (const Order& o : orders()) {
        w.add(ControlDef::prompt(o.prompt).onTab(OrderSheet, tab).at(158, 200, 84, 10));
        ControlDef entry
            = ControlDef::entry(shared::bindField(o.field, o.picture)).onTab(OrderSheet, tab).at(244, 199, o.width, 12);
        entry.tip(o.tip);
        if (!o.message.isEmpty())
            entry.message(o.message);
        w.add(std::move(entry));
        // The state tab's hint stands one blank further in.
        const QString hint = QStringLiteral("Enter Selection And Press Tab For Search");
        w.add(ControlDef::string(o.tab == u"State" ? u' ' + hint : hint).onTab(OrderSheet, tab).at(158, 216, 240, 10));
        ++tab;
    }
    return w;
}

// After another part of the program ran from the list: the list's own request again, and
// the page rebuilt around the highlighted contact when the list regains the focus.
void afterCall(shared::ListProcedure& list)
{
    list.frame().EntryRequest = list.KeptRequest;
    list.RefreshList();
}

// Expects a door whose procedure is set, since calling an empty std::function throws; onButton
// checks this first. The invoice and envelope doors put 4 into SharedRequest, and the others run
// with whatever is there. The list is brought back in order only after the procedure returns.
void call(shared::ListProcedure& list, const Door& door)
{
    data::Globals& g = data::globals();
    if (door.request)
        g.SharedRequest = door.request;
    door.procedure();
    afterCall(list);
}

// Dialling and the file manager are dealt with first and return at once, as they have no door. A
// button that matches no door, or whose door is empty, does nothing.
void onButton(shared::ListProcedure& list, int button)
{
    if (button == DialButton) {
        dialContact();
        afterCall(list);
        return;
    }
    if (button == FileManagerIcon) {
        rt::runProgram(QStringLiteral("winfile.exe "));
        // The extra forced refresh is made only after the outside program is started; the doors
        // and the dialler do with afterCall alone.
        list.forceRefresh();
        afterCall(list);
        return;
    }
    // The temporary vector lives until the loop ends, so the reference handed to call stays valid
    // while the other procedure runs.
    for (const Door& d : doors())
        if (d.button == button && d.procedure)
            call(list, d);
}

// Runs when the window opens and disables the buttons of empty doors. Nothing here enables them
// again, so a procedure installed while the list is open shows on its button only at the next
// opening.
void onOpen(shared::ListProcedure& list)
{
    rt::Window& w = list.window();
    w.setStatusText(QStringLiteral("Browsing Records"));
    for (const Door& d : doors())
        if (!d.procedure)
            w.setEnabled(d.button, false);
}

} // namespace

// Replaces both selectors together; an empty function for one of them leaves just that button
// disabled.
void setCompanySelectors(std::function<void()> forInvoices, std::function<void()> forEnvelopes)
{
    companySelectors() = { std::move(forInvoices), std::move(forEnvelopes) };
}

void setGenealogy(std::function<void()> procedure)
{
    genealogy() = std::move(procedure);
}

// Ties the window, the keys and the buttons together for the list frame. The control numbers given
// here are those of ContactListControl, so the definition is right only as long as the window is
// built in that order.
shared::ListDef contactListDefinition()
{
    using shared::StopKind;
    shared::ListDef def;
    def.procedure = QStringLiteral("BROWSEMAIL");
    def.window = contactListWindow();
    def.format = kFormat;
    def.file = &data::MAIL;
    def.fileLabel = data::MAIL.label();
    def.list = ContactRows;
    def.sheet = OrderSheet;
    // These fields fill the format's columns from the second one on, left to right.
    def.columns = { data::MAI_FIRSTNAME, data::MAI_LASTNAME, data::MAI_COMPANYNAME, data::MAI_CITY,
        data::MAI_STATE, data::MAI_ZIP, data::MAI_HOMEPHONE, data::MAI_WORKPHONE };
    // PRINTMAI_KEYFIRSTNAME reads this same table, so the tags set in this list choose what the
    // report button prints.
    def.tagTable = ContactListTags;
    def.showsTagMarks = true;
    // In each row the second number is the tab, and it must equal the argument of locatorControl
    // in the same row. The first number does not follow the tabs: first names have 6, and the
    // other five run from 1 to 5.
    def.orders = {
        { 6, 1, data::MAI_KEYFIRSTNAME, data::MAI_FIRSTNAME, locatorControl(1), {}, StopKind::Text },
        { 1, 2, data::MAI_KEYLASTNAME, data::MAI_LASTNAME, locatorControl(2), {}, StopKind::None },
        { 2, 3, data::MAI_KEYCOMPANYNAME, data::MAI_COMPANYNAME, locatorControl(3), {}, StopKind::None },
        { 3, 4, data::MAI_KEYCITY, data::MAI_CITY, locatorControl(4), {}, StopKind::None },
        { 4, 5, data::MAI_KEYSTATE, data::MAI_STATE, locatorControl(5), {}, StopKind::None },
        { 5, 6, data::MAI_KEYZIP, data::MAI_ZIP, locatorControl(6), {}, StopKind::None },
    };
    // A reference, not a copy: the assignments below have to land in def itself.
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
    b.search = SearchButton;
    // Records and searches go to the same procedure, which tells them apart by SharedRequest: 8
    // opens the search window, and other requests pass on to the contact form.
    def.recordForm = UPDATEMAILSEARCH;
    def.searchForm = UPDATEMAILSEARCH;
    def.onButton = onButton;
    // The doors are checked on the opening event because the buttons can be disabled only once the
    // window exists.
    def.afterEvent = [](shared::ListProcedure& list, const rt::Event& e) {
        if (e.kind == rt::EventKind::OpenWindow)
            onOpen(list);
    };
    return def;
}

void BROWSEMAIL()
{
    shared::ListProcedure list(contactListDefinition());
    list.run();
}

} // namespace contacts
