// PRINTEDCHECKS and MONTHLYDRAFTS: the check register ("Check Register - Printed Checks") and
// the monthly drafts ("Print Monthly Drafts"), two lists over CHECKS with the same six sort
// tabs, each tagging in its own table for its printing, its report and its search. They differ
// only in what the table below says, and the drafts list shows the total of what it would print.
#include "checks/Checks.h"

#include "checks/CheckRegisterLists.h"

#include "data/Catalogue.h"
#include "letters/Letters.h"
#include "runtime/ui/PictureBinding.h"
#include "shared/lists/ListFormat.h"
#include "shared/lists/ListProcedure.h"
#include "shared/procedure/FieldBinding.h"
#include "shared/reports/LabelDefinitionChooser.h"

namespace checks {

namespace {

// listWindow adds its controls in exactly this order, and each value is the number its control
// gets. From FirstOwnControl, 18, the two lists differ: the register's first tab has prompt 18 and
// locator 19, while the drafts list first adds four controls of its own and has them at 22 and 23.
// Those numbers are therefore taken from add and kept in Window.
enum RegisterControl : int {
    CheckRows = 1,
    OrderSheet,
    PrintButton,
    ReportButton,
    HelpButton,
    OpenButton,
    DeleteButton,
    TagButton,
    UntagButton,
    PrevTagButton,
    ShowTaggedButton,
    TagAllButton,
    UntagAllButton,
    NextTagButton,
    SearchButton,
    CloseButton,
    SelectionHint,
    FirstOwnControl, // then the list's own controls, then each tab's prompt and locator
};

struct SortTab {
    const char* text;
    rt::KeyRef key;
    rt::FieldRef field;
    const char* picture;
    const char* prompt;
    shared::StopKind stops;
};

// The position in this list decides three things at once: the tab's number, its order number in
// listDefinition and its index in Window::locators. The list is built anew on each call, so it
// must give the same tabs each time.
std::vector<SortTab> sortTabs()
{
    using namespace data;
    using shared::StopKind;
    return {
        { "First Name", CHE_KEYFIRSTNAME, CHE_FIRSTNAME, "@S15", "&Enter First Name:", StopKind::Text },
        { "Last Name", CHE_KEYLASTNAME, CHE_LASTNAME, "@S15", "Enter Last Name:", StopKind::Text },
        // Typed on the list, a check id and a day number.
        { "CheckID", CHE_KEYCHECKID, CHE_CHECKID, "@n_7.0", "&Enter Check ID:", StopKind::Number },
        { "Check Date", CHE_KEYCHECKDATE, CHE_CHECKDATE, "@D1", "&Enter Check Date:", StopKind::Number },
        { "Check Number", CHE_KEYCHECKNUMBER, CHE_CHECKNUMBER, "@S10", "&Enter Check Number",
            StopKind::Text },
        { "Company Name", CHE_KEYCOMPANYNAME, CHE_COMPANYNAME, "@S30",
            "&Enter Company Name:", StopKind::Text },
    };
}

// What one of the two lists is.
struct RegisterListKind {
    const char* procedure;
    const char* title;
    const char* format;
    // One field for each format column after the first, in the same order; the leading ten-wide
    // column has no field here. A column added to the format needs its field at the same place, or
    // the headings stand over the wrong values.
    std::vector<rt::FieldRef> columns;
    // Must agree with the procedures that read the tags: 2 is also the table of SEARCHCHECKS and
    // the two reprint reports, 8 that of PRINTDRAFTCHECKS. Changed here alone, those would no
    // longer find what was tagged on the list.
    shared::TagTableNumber tags;
    // Used for the First Name tab alone; the other five tabs take otherTabsFilter.
    const char* firstTabFilter;
    const char* otherTabsFilter;
    const char* printText;
    void (*print)();
    bool printsOnLabelStock; // its print needs a label definition chosen
    void (*report)();
    void (*form)();
    void (*search)();
    // When true, listWindow and listDefinition dereference or store the total pointer, so it must
    // then not be null.
    bool showsTotal;
};

RegisterListKind registerKind()
{
    using namespace data;
    return { "PRINTEDCHECKS", "Check Register - Printed Checks",
        "10L|@s10@60L|~First Name~@S15@?60L|~Last Name~@S15@31R|~Check ID~L@n_7.0@32R(1)|~Check Date~L(0)@D1@"
        "40L|~Check Number~@S10@36L|~Amount~@n$*10.2@120L|~Company Name~@S30@60L|~City~@s15@8L|~State~@s2@"
        "48L|~Zip~@s12@",
        { CHE_FIRSTNAME, CHE_LASTNAME, CHE_CHECKID, CHE_CHECKDATE, CHE_CHECKNUMBER, CHE_AMOUNT,
            CHE_COMPANYNAME, CHE_CITY, CHE_STATE, CHE_ZIP },
        2, "(che:Done = 'Y')", "(che:Done = 'Y')", "Reprint Tagged Checks", CHECKSTYLE1, true,
        PRINTTAGGED2REPORT, UPDATECHECKS, SEARCHCHECKS, false };
}

RegisterListKind draftsKind()
{
    using namespace data;
    // The First Name tab shows just the checks with drafts left, while the other tabs have no
    // filter and show the rest too. CHE_X1 fills the Draft Day column, and CHE_X2 is the count of
    // drafts left that the filter tests.
    return { "MONTHLYDRAFTS", "Print Monthly Drafts",
        "10L|@s10@60L|~First Name~@S15@?60L|~Last Name~@S15@34L|~Draft Day~@n2@28R|~Check ID~L@n_7.0@"
        "37R(1)|~Check Date~L(0)@D1@40R(1)|~Check Number~L(0)@S10@36L|~Amount~@n$*10.2@"
        "120L|~Company Name~@S30@60L|~City~@s15@8L|~State~@s2@48L|~Zip~@s12@",
        { CHE_FIRSTNAME, CHE_LASTNAME, CHE_X1, CHE_CHECKID, CHE_CHECKDATE, CHE_CHECKNUMBER, CHE_AMOUNT,
            CHE_COMPANYNAME, CHE_CITY, CHE_STATE, CHE_ZIP },
        8, "(Che:x2 > 0)", "", "Print Tagged Checks", ENTERCHECKNUMBER, false, PRINTTAGGED2REPORT1,
        UPDATECHECKS2, SEARCHCHECKS1, true };
}

// A draft is a check with drafts left: what "Print Tagged Checks" prints of the tagged ones.
const QString kDraftsLeft = QStringLiteral("Che:x2 > 0");

struct Window {
    rt::WindowDef def;
    std::vector<int> locators; // per tab
    // Stays 0 in a list without a total; real control numbers begin at 1.
    int total = 0;
};

Window listWindow(const RegisterListKind& k, rt::Value* total)
{
    using rt::ControlDef;
    Window result;
    rt::WindowDef& w = result.def;
    w.name = QLatin1String(k.procedure) + QStringLiteral("$QUICKWINDOW");
    w.title = QLatin1String(k.title);
    w.icon = QStringLiteral("CHECK.ICO");
    w.font = rt::FontDef { QStringLiteral("MS Sans Serif"), 8 };
    w.size = rt::DluSize { 480, 292 };
    w.resizable = true;
    w.add(shared::listControlFor(QString::fromLatin1(k.format)).at(7, 7, 466, 150));
    QStringList tabTexts;
    for (const SortTab& t : sortTabs())
        tabTexts << QLatin1String(t.text);
    w.add(ControlDef::sheet(tabTexts).at(7, 162, 340, 52));
    // Only a print that needs a label definition depends on the chooser: without one, the
    // register's print button is disabled, and the drafts' button stays enabled in either case.
    const bool printable = !k.printsOnLabelStock || shared::hasLabelDefinitionChooser();
    w.add(ControlDef::button(QLatin1String(k.printText)).at(353, 164, 80, 14).disabled(!printable));
    w.add(ControlDef::button(QStringLiteral("Print Tagged Report")).at(353, 182, 80, 14));
    w.add(ControlDef::button(QStringLiteral("Help")).at(437, 164, 36, 14));
    w.add(ControlDef::button(QStringLiteral("&Open")).at(353, 200, 38, 14).isDefault());
    w.add(ControlDef::button(QStringLiteral("&Delete")).at(395, 200, 38, 14));
    // The texts must keep the order of TagButton to NextTagButton in the enum, since the loop
    // gives the numbers out by position. With a step of 66 the seven buttons start at 7, 73 and so
    // on to 403, and the last ends at 463, inside the width of 480.
    const char* tagButtons[]
        = { "&Tag", "&Untag", "&Prev Tag", "Sho&w Tagged", "Tag &All", "Unta&g All", "&Next Tag" };
    int x = 7;
    for (const char* text : tagButtons) {
        w.add(ControlDef::button(QLatin1String(text)).at(x, 222, 60, 14));
        x += 66;
    }
    w.add(ControlDef::button(QStringLiteral("&Search")).at(7, 246, 60, 14));
    w.add(ControlDef::button(QStringLiteral("Close")).at(413, 246, 60, 14));
    w.add(ControlDef::string(QStringLiteral("Enter Selection Press Tab For Search"))
              .font(rt::FontDef { QStringLiteral("Arial"), 8 })
              .onTab(OrderSheet, 1)
              .at(14, 198, 150, 10));
    // Placed after the shared controls and before the tabs, so that the fixed numbers in the enum
    // hold for both lists.
    if (k.showsTotal) {
        w.add(ControlDef::prompt(QStringLiteral("Total Of Tagged Checks To Print:")).at(200, 248, 112, 10));
        result.total = w.add(ControlDef::entry(
            rt::bindPicture(*total, QStringLiteral("DraftTotal"), QStringLiteral("@n$10.2")))
                                 .readOnly()
                                 .at(314, 247, 80, 12));
        w.add(ControlDef::box().onTab(OrderSheet, 1).at(240, 178, 100, 30));
        w.add(ControlDef::string(QStringLiteral("Monthly Drafts"))
                  .font(rt::FontDef { QStringLiteral("Americana XBdCn BT"), 12 })
                  .onTab(OrderSheet, 1)
                  .at(246, 187, 88, 14));
    }
    // Tabs count from 1, as in the onTab calls above, whereas locators is indexed from 0: tab 1
    // has its locator at index 0.
    int tab = 1;
    for (const SortTab& t : sortTabs()) {
        w.add(ControlDef::prompt(QLatin1String(t.prompt)).onTab(OrderSheet, tab).at(14, 182, 84, 10));
        result.locators.push_back(
            w.add(ControlDef::entry(shared::bindField(t.field, QLatin1String(t.picture)))
                      .onTab(OrderSheet, tab)
                      .at(100, 181, 124, 12)));
        ++tab;
    }
    return result;
}

shared::ListDef listDefinition(const RegisterListKind& k, rt::Value* total)
{
    Window window = listWindow(k, total);
    shared::ListDef def;
    def.procedure = QLatin1String(k.procedure);
    // Only the window definition is moved out; the locators and the total's control number are
    // still read from this Window further down.
    def.window = std::move(window.def);
    def.format = QLatin1String(k.format);
    def.file = &data::CHECKS;
    def.fileLabel = QStringLiteral("Checks");
    def.list = CheckRows;
    def.sheet = OrderSheet;
    def.columns = k.columns;
    def.tagTable = k.tags;
    def.showsTagMarks = true;
    const std::vector<SortTab> tabs = sortTabs();
    // Order numbers run one behind the tabs, with the first tab wrapped round to the end: of six
    // tabs, tab 1 gets order 6, tab 2 order 1, tab 3 order 2 and tab 6 order 5.
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        const SortTab& t = tabs[i];
        const int tab = int(i) + 1;
        // The first tab is the last order.
        const std::uint8_t order = tab == 1 ? std::uint8_t(tabs.size()) : std::uint8_t(tab - 1);
        def.orders.push_back({ order, tab, t.key, t.field, window.locators[i],
            QLatin1String(tab == 1 ? k.firstTabFilter : k.otherTabsFilter), t.stops });
    }
    // The print, report and help buttons are not given here; onButton below handles them by their
    // control numbers.
    shared::ListButtons& b = def.buttons;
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
    def.recordForm = k.form;
    def.searchForm = k.search;
    // The callback keeps the pointer, not a copy of the value, so the caller's total must live as
    // long as the list. kDraftsLeft is passed separately from the tab filters: a check with no
    // drafts left adds nothing, even on the tabs that show it.
    if (k.showsTotal)
        // What "Print Tagged Checks" would print, whatever the tab shows.
        def.total = shared::ListTotal { data::CHE_AMOUNT, true, std::nullopt,
            [total](const rt::Decimal& sum) { *total = sum; }, kDraftsLeft, window.total };
    // Both handlers capture by value because k refers to a temporary of registerKind or
    // draftsKind, which is gone once the definition has been returned. A reference captured here
    // would dangle by the time the list runs.
    def.beforeEvent = [tags = k.tags](shared::ListProcedure&, const rt::Event& e) {
        // A visit starts with nothing tagged.
        if (e.kind == rt::EventKind::OpenWindow)
            shared::NEWTAG_(tags);
        return false;
    };
    // The list has read the highlighted check into the buffer.
    def.onButton = [k](shared::ListProcedure& list, int button) {
        if (button == PrintButton)
            k.print();
        else if (button == ReportButton)
            k.report();
        else if (button == HelpButton)
            letters::HELPBROWSE();
        else
            return;
        // Reached after print, report and help alike; any other button has already returned above
        // and causes no refresh.
        list.frame().EntryRequest = list.KeptRequest;
        // A print numbers drafts and counts them down: the rows and the total change.
        list.forceRefresh();
        list.RefreshList();
    };
    return def;
}

} // namespace

shared::ListDef printedChecksDefinition()
{
    // Null is allowed because registerKind sets showsTotal to false, so the pointer is never
    // dereferenced.
    return listDefinition(registerKind(), nullptr);
}

shared::ListDef monthlyDraftsDefinition(rt::Value& total)
{
    // The window's entry and the total's callback both refer to the caller's value, which must
    // outlive the definition and the list built from it.
    return listDefinition(draftsKind(), &total);
}

void PRINTEDCHECKS()
{
    shared::ListProcedure list(printedChecksDefinition());
    list.run();
}

void MONTHLYDRAFTS()
{
    // Held wider than its picture, so that a sum too wide shows as such.
    rt::Value total = rt::Decimal();
    // total is declared before list and so destroyed after it, which keeps the references inside
    // the definition valid for the whole run.
    shared::ListProcedure list(monthlyDraftsDefinition(total));
    list.run();
}

} // namespace checks
