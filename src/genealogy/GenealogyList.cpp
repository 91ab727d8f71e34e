// GENEALOGY: "Browse the Genealogy File", the genealogy's door from the contact list. It finds
// contacts in six orders, edits their name, sponsor and level, searches and shows the tagged
// ones, and starts the sponsor and level lists, the report and the help pages beside itself.
#include "genealogy/Genealogy.h"

#include "genealogy/GenealogyTags.h"

#include "contacts/Contacts.h"
#include "data/Catalogue.h"
#include "letters/Letters.h"
#include "runtime/ui/Scheduler.h"
#include "shared/lists/ListFormat.h"
#include "shared/lists/ListProcedure.h"
#include "shared/procedure/FieldBinding.h"

namespace genealogy {

namespace {

enum GenealogyControl : int {
    ContactRows = 1,
    OrderSheet,
    FirstNameLocator,
    SearchButton = 7,
    ShowTaggedButton,
    LastNameLocator = 11,
    CompanyLocator = 15,
    CityLocator = 19,
    StateEntry = 23,
    ZipLocator = 27,
    ButtonBox = 29,
    AddButton,
    ChangeButton,
    DeleteButton,
    PhonesButton,
    SponsorsButton,
    LevelsButton,
    PrintButton,
    HelpButton,
    CloseButton,
};

const QString kFormat = QStringLiteral(
    "60L|M~First Name~@s15@60L|M~Last Name~@s15@77L|M~Company Name~@s30@60L|M~City~@s15@"
    "8L|M~State~@s2@24R(1)|M~Zip~60R(1)|M~Home Phone~@P(###)-###-####P@"
    "60R(1)|M~Work Phone~@P(###)-###-####P@");

// The locator entries of tabs 2 to 6, each a prompt, a box, the entry and a box.
struct TabEntry {
    QString prompt;
    rt::FieldRef field;
    QString picture;
    QString message;
    QString tip;
    int width;
};

std::vector<TabEntry> laterTabs()
{
    using namespace data;
    const QString company = QStringLiteral("Enter Company Name For Search");
    const QString city = QStringLiteral("Enter City Name For Search");
    const QString state = QStringLiteral("Enter Two Letter State Code For Search");
    const QString zip = QStringLiteral("Enter Zip Code For Search");
    return {
        { QStringLiteral("Enter Last Name:"), MAI_LASTNAME, QStringLiteral("@s15"),
            QStringLiteral("Enter Last Name Of Search"), QStringLiteral("Enter last name Of Search"), 70 },
        { QStringLiteral("&Enter Company Name:"), MAI_COMPANYNAME, QStringLiteral("@s30"), company, company, 124 },
        { QStringLiteral("&Enter City Name:"), MAI_CITY, QStringLiteral("@s15"), city, city, 70 },
        { QStringLiteral("&Enter State:"), MAI_STATE, QStringLiteral("@s2"), state, state, 20 },
        { QStringLiteral("&Enter Zip Code:"), MAI_ZIP, QStringLiteral("@s12"), zip, zip, 56 },
    };
}

rt::FontDef sideButtonFont()
{
    return rt::FontDef { QStringLiteral("Arial"), 12, true, false, true };
}

rt::WindowDef genealogyWindow()
{
    using rt::ControlDef;
    rt::WindowDef w;
    w.name = QStringLiteral("GENEALOGY$QUICKWINDOW");
    w.title = QStringLiteral("Browse the Genealogy File");
    w.font = rt::FontDef { QStringLiteral("MS Sans Serif"), 8 };
    w.size = rt::DluSize { 383, 220 };
    w.statusFields = 1;
    w.add(shared::listControlFor(kFormat).message(QStringLiteral("Browsing Records")).at(10, 20, 268, 128));
    w.add(ControlDef::sheet({ QStringLiteral("First Name"), QStringLiteral("Last Name"),
                                QStringLiteral("Company Name"), QStringLiteral("City Name"), QStringLiteral("State"),
                                QStringLiteral("Zip Code") })
              .at(4, 4, 280, 190));

    const QString firstName = QStringLiteral("Enter First Name");
    w.add(ControlDef::entry(shared::bindField(data::MAI_FIRSTNAME, QStringLiteral("@s15")))
              .message(firstName)
              .tip(firstName)
              .onTab(OrderSheet, 1)
              .at(70, 158, 70, 12));
    w.add(ControlDef::box().onTab(OrderSheet, 1).at(10, 153, 134, 22));
    w.add(ControlDef::prompt(QStringLiteral("Enter Name:")).onTab(OrderSheet, 1).at(16, 160, 50, 10));
    w.add(ControlDef::box().onTab(OrderSheet, 1).at(148, 153, 130, 22));
    w.add(ControlDef::button(QStringLiteral("&Search"))
              .tip(QStringLiteral("Ad Hoc Search"))
              .onTab(OrderSheet, 1)
              .at(152, 157, 60, 14));
    w.add(ControlDef::button(QStringLiteral("Sho&w Tagged"))
              .tip(QStringLiteral("Show \"All\" or \"Only Tagged\" items?"))
              .onTab(OrderSheet, 1)
              .at(214, 157, 60, 14));

    int tab = 2;
    for (const TabEntry& t : laterTabs()) {
        w.add(ControlDef::prompt(t.prompt).onTab(OrderSheet, tab).at(16, 160, 84, 10));
        w.add(ControlDef::box().onTab(OrderSheet, tab).at(10, 153, 268, 22));
        w.add(ControlDef::entry(shared::bindField(t.field, t.picture))
                  .message(t.message)
                  .tip(t.tip)
                  .onTab(OrderSheet, tab)
                  .at(102, 158, t.width, 12));
        w.add(ControlDef::box().onTab(OrderSheet, tab).at(100, 156, t.width + 4, 16));
        ++tab;
    }

    w.add(ControlDef::box().at(288, 4, 91, 190));
    w.add(ControlDef::button(QStringLiteral("&Add")).hidden().at(294, 10, 79, 14));
    w.add(ControlDef::button(QStringLiteral("&Change")).isDefault().at(294, 10, 79, 14));
    w.add(ControlDef::button(QStringLiteral("&Delete")).at(294, 28, 79, 14));
    w.add(ControlDef::button(QString()).icon(QStringLiteral("PHONE10.ICO")).at(321, 46, 24, 20));
    w.add(ControlDef::button(QStringLiteral("Sponsors")).font(sideButtonFont()).at(294, 72, 79, 18));
    w.add(ControlDef::button(QStringLiteral("Levels")).font(sideButtonFont()).at(294, 94, 79, 18));
    w.add(ControlDef::button(QStringLiteral("Print Genealogy"))
              .tip(QStringLiteral("Print Genealogy"))
              .font(sideButtonFont())
              .at(294, 116, 79, 20));
    w.add(ControlDef::button(QStringLiteral("Help")).at(294, 154, 79, 14));
    w.add(ControlDef::button(QStringLiteral("Close")).at(294, 174, 79, 14));
    w.add(ControlDef::box().at(4, 198, 375, 20));
    w.add(ControlDef::string(QStringLiteral("Genealogy"))
              .font(rt::FontDef { QStringLiteral("Americana XBdCn BT"), 20, false, false, false, Qt::blue })
              .at(150, 199, 100, 18));
    return w;
}

// The procedures the list starts beside itself, each on a runtime thread of its own with
// its own record buffers: the highlighted contact does not reach them.
struct Start {
    int button;
    void (*procedure)();
};

constexpr Start kStarts[] = {
    { SponsorsButton, BROWSESPONSOR },
    { LevelsButton, BROWSELEVELS },
    { PrintButton, PRINTGENEALOGY },
    { HelpButton, letters::HELPBROWSE },
};

void onButton(shared::ListProcedure& list, int button)
{
    if (button == PhonesButton) {
        contacts::PHONES();
    } else {
        const Start* start = nullptr;
        for (const Start& s : kStarts)
            if (s.button == button)
                start = &s;
        if (!start)
            return;
        rt::startThread(start->procedure);
    }
    list.frame().EntryRequest = list.KeptRequest;
    list.RefreshList();
}

} // namespace

void GENEALOGY()
{
    using shared::StopKind;
    shared::ListDef def;
    def.procedure = QStringLiteral("GENEALOGY");
    def.window = genealogyWindow();
    def.format = kFormat;
    def.file = &data::MAIL;
    def.fileLabel = data::MAIL.label();
    def.list = ContactRows;
    def.sheet = OrderSheet;
    def.columns = { data::MAI_FIRSTNAME, data::MAI_LASTNAME, data::MAI_COMPANYNAME, data::MAI_CITY,
        data::MAI_STATE, data::MAI_ZIP, data::MAI_HOMEPHONE, data::MAI_WORKPHONE };
    def.tagTable = GenealogyTags;
    def.orders = {
        { 1, 1, data::MAI_KEYFIRSTNAME, data::MAI_FIRSTNAME, FirstNameLocator, {}, StopKind::Text },
        { 2, 2, data::MAI_KEYLASTNAME, data::MAI_LASTNAME, LastNameLocator, {}, StopKind::Text },
        { 3, 3, data::MAI_KEYCOMPANYNAME, data::MAI_COMPANYNAME, CompanyLocator, {}, StopKind::Text },
        { 4, 4, data::MAI_KEYCITY, data::MAI_CITY, CityLocator, {}, StopKind::Text },
        { 5, 6, data::MAI_KEYZIP, data::MAI_ZIP, ZipLocator, {}, StopKind::Text },
        // "State" has no key of its own: it lists by first name, located by typing on the list
        // with a locator kept apart from the first tab's; its state entry only shows the row.
        { 6, 5, data::MAI_KEYFIRSTNAME, data::MAI_FIRSTNAME, 0, {}, StopKind::Text },
    };
    shared::ListButtons& b = def.buttons;
    b.insert = AddButton;
    b.change = ChangeButton;
    b.remove = DeleteButton;
    b.close = CloseButton;
    b.showTagged = ShowTaggedButton;
    b.search = SearchButton;
    def.recordForm = UPDATEGENEALOGY;
    def.searchForm = SEARCHGENEALOGY;
    def.onButton = onButton;
    shared::ListProcedure list(std::move(def));
    list.run();
}

} // namespace genealogy
