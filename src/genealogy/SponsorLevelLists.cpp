// BROWSESPONSOR and BROWSELEVELS: the look-only lists of the sales organisation, one design.
// The sponsor list shows every contact with a sponsor in sponsor order; the level list every
// contact with a level, by level, sponsor and entry date. Where the two differ is data.
#include "genealogy/Genealogy.h"

#include "genealogy/GenealogyLists.h"
#include "genealogy/RereadOnly.h"

#include "contacts/Contacts.h"
#include "data/Catalogue.h"
#include "letters/Letters.h"
#include "runtime/ui/Scheduler.h"
#include "shared/lists/ListFormat.h"
#include "shared/lists/ListProcedure.h"
#include "shared/procedure/FieldBinding.h"

namespace genealogy {

namespace {

enum OrganisationListControl : int {
    OrderSheet = 1,
    OrganisationRows,
    LocatorBox,
    // 4 to 6: the locator entry, its prompt and a box, in the order the list gives them
    GenealogyString = 7,
    ButtonBox,
    PhonesButton,
    InsertButton,
    ChangeButton,
    DeleteButton,
    HelpButton,
    CloseButton,
};

// What tells the two lists apart.
struct OrganisationList {
    const char* procedure;
    const char* title;
    const char* tab;
    const char* format;
    rt::KeyRef key;
    const char* filter;
    rt::FieldRef locatorField; // the key's first field
    std::vector<rt::FieldRef> locatorClears;
    const char* locatorPicture;
    int locatorWidth;
    const char* prompt;
    bool promptFirst; // the prompt comes before the entry in the definition
    shared::StopKind stops;
    std::vector<rt::FieldRef> columns;
    std::vector<rt::FieldRef> carried;
};

// The columns after the first two (the sponsor list's) or three (the level list's).
std::vector<rt::FieldRef> withTheRest(std::vector<rt::FieldRef> first)
{
    using namespace data;
    for (const rt::FieldRef& f :
        { MAI_COMPANYNAME, MAI_CITY, MAI_STATE, MAI_ZIP, MAI_HOMEPHONE, MAI_WORKPHONE })
        first.push_back(f);
    return first;
}

OrganisationList sponsorList()
{
    using namespace data;
    return { "BROWSESPONSOR", "Browse the Sponsors File", "Sponsors",
        "80L|M~Sponsor~@s20@?20L|M~Level~@n2@60L|M~First Name~@s15@60L|M~Last Name~@s15@"
        "77L|M~Company Name~@s30@60L|M~City~@s15@8L|M~State~@s2@24R(1)|M~Zip~"
        "60R(1)|M~Home Phone~@P(###)-###-####P@60R(1)|M~Work Phone~@P(###)-###-####P@",
        MAI_KEYSPONSOR, "(MAI:Sponsor <> ' ')", MAI_SPONSOR, {}, "@s20", 90, "Enter Sponsor's Name:", false,
        shared::StopKind::Text, withTheRest({ MAI_SPONSOR, MAI_LEVEL, MAI_FIRSTNAME, MAI_LASTNAME }), {} };
}

OrganisationList levelList()
{
    using namespace data;
    return { "BROWSELEVELS", "Browse the Levels File", "Levels",
        "20L|M~Level~@n2@?60L|M~First Name~@s15@60L|M~Last Name~@s15@80L|M~Sponsor~@s20@"
        "77L|M~Company Name~@s30@60L|M~City~@s15@8L|M~State~@s2@24R(1)|M~Zip~"
        "60R(1)|M~Home Phone~@P(###)-###-####P@60R(1)|M~Work Phone~@P(###)-###-####P@",
        // The blank text counts as 0 against a number: the contacts with a level.
        MAI_KEYLEVEL, "(MAI:Level <> ' ')", MAI_LEVEL, { MAI_SPONSOR, MAI_DATE }, "@n2", 20, "Enter Levels:", true,
        shared::StopKind::Number, withTheRest({ MAI_LEVEL, MAI_FIRSTNAME, MAI_LASTNAME, MAI_SPONSOR }),
        { MAI_DATE } };
}

struct Built {
    rt::WindowDef window;
    int locator = 0;
};

Built organisationWindow(const OrganisationList& l)
{
    using rt::ControlDef;
    Built b;
    rt::WindowDef& w = b.window;
    w.name = QString::fromLatin1(l.procedure) + QStringLiteral("$QUICKWINDOW");
    w.title = QString::fromLatin1(l.title);
    w.font = rt::FontDef { QStringLiteral("MS Sans Serif"), 8 };
    w.size = rt::DluSize { 375, 192 };
    w.statusFields = 1;
    w.add(ControlDef::sheet({ QString::fromLatin1(l.tab) }).at(4, 4, 280, 184));
    w.add(shared::listControlFor(QString::fromLatin1(l.format))
              .message(QStringLiteral("Browsing Records"))
              .at(10, 20, 268, 130));
    w.add(ControlDef::box().at(10, 154, 268, 28));
    const QString prompt = QString::fromLatin1(l.prompt);
    const rt::DluRect promptAt { 16, 164, 84, 10 };
    const rt::DluRect entryAt { 104, 162, l.locatorWidth, 12 };
    // The entry is numbered after the prompt in one list and before it in the other.
    const int locator = w.count() + (l.promptFirst ? 2 : 1);
    auto addPrompt = [&] {
        w.add(ControlDef::prompt(prompt).labelFor(locator).at(promptAt.x, promptAt.y, promptAt.width, promptAt.height));
    };
    if (l.promptFirst)
        addPrompt();
    b.locator = w.add(ControlDef::entry(shared::bindField(l.locatorField, QString::fromLatin1(l.locatorPicture)))
                          .at(entryAt.x, entryAt.y, entryAt.width, entryAt.height));
    w.add(ControlDef::box().at(entryAt.x - 2, entryAt.y - 2, entryAt.width + 4, entryAt.height + 4));
    if (!l.promptFirst)
        addPrompt();
    w.add(ControlDef::string(QStringLiteral("Genealogy"))
              .font(rt::FontDef { QStringLiteral("Americana XBdCn BT"), 20, false, false, false, Qt::blue })
              .at(288, 8, 83, 20));
    w.add(ControlDef::box().at(288, 32, 83, 156));
    w.add(ControlDef::button(QString()).icon(QStringLiteral("PHONE10.ICO")).at(317, 40, 24, 20));
    for (const char* text : { "&Insert", "&Change", "&Delete" })
        w.add(ControlDef::button(QString::fromLatin1(text)).hidden().at(294, 66, 71, 14));
    w.add(ControlDef::button(QStringLiteral("Help")).at(294, 150, 71, 14));
    w.add(ControlDef::button(QStringLiteral("Close")).at(294, 168, 71, 14));
    return b;
}

shared::ListDef organisationListDefinition(const OrganisationList& l)
{
    Built built = organisationWindow(l);
    shared::ListDef def;
    def.procedure = QString::fromLatin1(l.procedure);
    def.window = std::move(built.window);
    def.format = QString::fromLatin1(l.format);
    def.file = &data::MAIL;
    def.fileLabel = data::MAIL.label();
    def.list = OrganisationRows;
    def.sheet = OrderSheet;
    def.columns = l.columns;
    def.carried = l.carried;
    shared::ListOrderDef order { 1, 1, l.key, l.locatorField, built.locator, QString::fromLatin1(l.filter), l.stops };
    order.locatorClears = l.locatorClears;
    // The filters read the key's first field alone: the level list seeks past the contacts
    // of level 0 instead of reading them.
    order.filterReadsKeyField = true;
    def.orders = { order };
    shared::ListButtons& b = def.buttons;
    b.insert = InsertButton;
    b.change = ChangeButton;
    b.remove = DeleteButton;
    b.close = CloseButton;
    def.connectsToolbar = false;
    def.recordForm = rereadOnly;
    def.onButton = [](shared::ListProcedure& list, int button) {
        // The frame has read the highlighted row back into the buffer for either.
        if (button == PhonesButton)
            contacts::PHONES();
        else if (button == HelpButton)
            rt::startThread(letters::HELPBROWSE);
        else
            return;
        list.frame().EntryRequest = list.KeptRequest;
        list.RefreshList();
    };
    return def;
}

} // namespace

shared::ListDef sponsorListDefinition()
{
    return organisationListDefinition(sponsorList());
}

shared::ListDef levelListDefinition()
{
    return organisationListDefinition(levelList());
}

void BROWSESPONSOR()
{
    shared::ListProcedure list(sponsorListDefinition());
    list.run();
}

void BROWSELEVELS()
{
    shared::ListProcedure list(levelListDefinition());
    list.run();
}

} // namespace genealogy
