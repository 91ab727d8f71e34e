// CHECKCONTACTS and CHECKAPPOINTMENTS: the contacts with their follow-up or appointment
// columns in front, searched and tagged in their own tables, printed, and edited through
// their forms. The two differ only in what the tables below say.
#include "contacts/Contacts.h"

#include "contacts/ContactTagTables.h"
#include "contacts/FollowUpLists.h"
#include "data/Catalogue.h"
#include "data/Globals.h"
#include "letters/Letters.h"
#include "runtime/values/FixedString.h"
#include "shared/lists/ListFormat.h"
#include "shared/lists/ListProcedure.h"
#include "shared/procedure/FieldBinding.h"

namespace contacts {

namespace {

// One sort order of a list, shown as a tab with a locator: the key the rows are sorted by, the
// field the user types into, and the texts around it. An empty tip or message is left off the
// control.
struct SortTab {
    QString text;
    rt::KeyRef key;
    rt::FieldRef field;
    QString picture;
    QString prompt;
    QString tip;
    QString message;
};

// What one of the two lists is.
struct FollowUpListKind {
    // Also the stem of the window's name: "CHECKCONTACTS" gives "CHECKCONTACTS$QUICKWINDOW".
    QString procedure;
    QString title;
    // Describes the columns in the same order as the fields in columns below. The two must be
    // changed together: the follow-ups have 11 of each, the appointments 12.
    QString format;
    std::vector<rt::FieldRef> columns;
    std::vector<SortTab> tabs;
    // Besides choosing the tag table, this tells the two lists apart when the caption is placed.
    shared::TagTableNumber tags;
    QString reportButton;
    void (*report)();
    void (*form)();
    void (*search)();
    QString caption; // the string on the sheet
    QString helpTopic;
};

// Shared by both lists, each of which takes a copy. Being a static inside the function, it is
// built on first use, not at program start, when the field and key objects of another source file
// might not exist yet.
const SortTab& lastNameTab()
{
    static const SortTab tab { QStringLiteral("Last Name"), data::MAI_KEYLASTNAME, data::MAI_LASTNAME,
        QStringLiteral("@s15"), QStringLiteral("Enter Last Name:"), QStringLiteral("Enter Last Name Of Search"),
        QStringLiteral("Enter last name Of Search") };
    return tab;
}

const SortTab& companyTab()
{
    static const SortTab tab { QStringLiteral("Company Name"), data::MAI_KEYCOMPANYNAME, data::MAI_COMPANYNAME,
        QStringLiteral("@s30"), QStringLiteral("&Enter Company Name:"), QStringLiteral("Enter Company Name For Search"),
        {} };
    return tab;
}

FollowUpListKind followUps()
{
    using namespace data;
    return { QStringLiteral("CHECKCONTACTS"), QStringLiteral("Browse the Contact File"),
        QStringLiteral("80L|M~Follow Up~@s20@34L|M~Cont Date~@s3@32L|M~Cont Day~@n2@60L|M~First Name~@s15@"
                       "60L|M~Last Name~@s15@77L|M~Company Name~@s30@60L|M~City~@s15@8L|M~State~@s2@"
                       "24R(1)|M~Zip~@s12@60R(1)|M~Home Phone~@P(###)-###-####P@60R(1)|M~Work Phone~@P(###)-###-####P@"),
        { MAI_FOLLOWUP, MAI_CONTDATE, MAI_CONTDAY, MAI_FIRSTNAME, MAI_LASTNAME, MAI_COMPANYNAME, MAI_CITY, MAI_STATE,
            MAI_ZIP, MAI_HOMEPHONE, MAI_WORKPHONE },
        { lastNameTab(), companyTab() }, FollowUpTags, QStringLiteral("Print Report"), CONTACTREPORT, UPDATECONTACTS,
        SEARCHCONTACTS, QStringLiteral("Contacts"), QStringLiteral("Browse the Contact File") };
}

// The Date tab has to stay third, and this must stay the only list with three tabs: listDefinition
// recognises the date order by that count and that position.
FollowUpListKind appointments()
{
    using namespace data;
    return { QStringLiteral("CHECKAPPOINTMENTS"), QStringLiteral("Browse the Appointment File"),
        QStringLiteral("35L|M~Appointment Date~@d1@?22L|M~Appointment Time~@P##:##P@80L|M~Appoitment Type~@s20@"
                       "120L|M~Appointment Subject~@s30@60L|M~First Name~@s15@60L|M~Last Name~@s15@"
                       "77L|M~Company Name~@s30@60L|M~City~@s15@8L|M~State~@s2@24R(1)|M~Zip~@s12@"
                       "60R(1)|M~Home Phone~@P(###)-###-####P@60R(1)|M~Work Phone~@P(###)-###-####P@"),
        { MAI_APPOINTMENTDATE, MAI_APPOINTMENTTIME, MAI_APPOITMENTTYPE, MAI_APPOINTMENTSUBJECT, MAI_FIRSTNAME,
            MAI_LASTNAME, MAI_COMPANYNAME, MAI_CITY, MAI_STATE, MAI_ZIP, MAI_HOMEPHONE, MAI_WORKPHONE },
        { lastNameTab(), companyTab(),
            { QStringLiteral("Date"), MAI_KEYAPPOINTMENT, MAI_APPOINTMENTDATE, QStringLiteral("@d1"),
                QStringLiteral("Enter Date:"), QStringLiteral("Appointment Date"),
                QStringLiteral("Enter Appointment Date") } },
        AppointmentTags, QStringLiteral("Print Reports"), APPOINTMENTREPORT, UPDATEAPPOINTMENTS, SEARCHAPPOINTMENTS,
        QStringLiteral("Appointments"), QStringLiteral("Browse the Appointment File") };
}

// These numbers must match the order in which listWindow adds its controls, counting from 1. A
// control inserted there without a matching entry here would make the buttons answer for their
// neighbours.
enum FollowUpListControl : int {
    Rows = 1,
    Sheet,
    AddButton,
    OpenButton,
    DeleteButton,
    HelpButton,
    CloseButton,
    ShowTaggedButton,
    SearchButton,
    ReportButton,
    FirstTabControl, // then each tab's prompt and locator
};

// Each tab adds a prompt and then its entry, and tabs count from 1. With FirstTabControl at 11,
// the locators are controls 12, 14 and 16.
constexpr int locatorOf(int tab)
{
    return FirstTabControl + (tab - 1) * 2 + 1;
}

// Adds the controls in exactly the order of FollowUpListControl; the positions on screen are free,
// the order is not.
rt::WindowDef listWindow(const FollowUpListKind& k)
{
    using rt::ControlDef;
    rt::WindowDef w;
    w.name = k.procedure + QStringLiteral("$QUICKWINDOW");
    w.title = k.title;
    w.font = rt::FontDef { QStringLiteral("MS Sans Serif"), 8 };
    w.size = rt::DluSize { 520, 262 };
    w.resizable = true;
    w.statusFields = 1;
    w.add(shared::listControlFor(k.format).at(7, 7, 506, 160));
    QStringList texts;
    for (const SortTab& t : k.tabs)
        texts << t.text;
    // The order of the texts gives the tabs their numbers, and the loops below count along with
    // it.
    w.add(ControlDef::sheet(texts).at(7, 172, 300, 52));
    w.add(ControlDef::button(QStringLiteral("&Add")).at(313, 176, 46, 14));
    w.add(ControlDef::button(QStringLiteral("&Open")).at(363, 176, 46, 14).isDefault());
    w.add(ControlDef::button(QStringLiteral("&Delete")).at(413, 176, 46, 14));
    w.add(ControlDef::button(QStringLiteral("Help")).at(467, 176, 46, 14));
    w.add(ControlDef::button(QStringLiteral("Close")).at(467, 240, 46, 14));
    w.add(ControlDef::button(QStringLiteral("Sho&w Tagged"))
              .icon(QStringLiteral("FILES09.ICO"))
              .tip(QStringLiteral("Show \"All\" or \"Only Tagged\" items?"))
              .at(7, 232, 90, 20));
    w.add(ControlDef::button(QStringLiteral("&Search"))
              .icon(QStringLiteral("FILES07.ICO"))
              .tip(QStringLiteral("Ad Hoc Search"))
              .at(101, 232, 90, 20));
    w.add(ControlDef::button(k.reportButton).at(313, 196, 96, 16));
    int tab = 1;
    for (const SortTab& t : k.tabs) {
        // Exactly two controls for each tab, prompt first, as locatorOf assumes.
        w.add(ControlDef::prompt(t.prompt).onTab(Sheet, tab).at(14, 192, 84, 10));
        ControlDef entry = ControlDef::entry(shared::bindField(t.field, t.picture)).onTab(Sheet, tab).at(100, 191, 124, 12);
        if (!t.tip.isEmpty())
            entry.tip(t.tip);
        if (!t.message.isEmpty())
            entry.message(t.message);
        w.add(std::move(entry));
        ++tab;
    }
    // A second pass, so that the captions come after all the locators. Added in the loop above,
    // they would push the later tabs' locators off the numbers that locatorOf works out.
    int captionTab = 1;
    for (const SortTab& t : k.tabs) {
        // Each tab of the follow-ups carries the list's name; the appointments put it on "Date".
        if (k.tags == FollowUpTags || t.text == u"Date")
            w.add(ControlDef::string(k.caption)
                      .font(rt::FontDef { QStringLiteral("Americana XBdCn BT"), 12 })
                      .onTab(Sheet, captionTab)
                      .at(232, 190, 70, 14));
        ++captionTab;
    }
    return w;
}

// A date locator starts at the beginning of its day, whatever the highlighted row left in the
// other parts of the appointment key.
void blankAppointmentTime()
{
    data::MAI_APPOINTMENTTIME.clear();
    data::MAI_AM.clear();
    data::MAI_PM.clear();
}

// Joins one list's data to the shared list procedure. It only describes the list; the window opens
// when a ListProcedure made from the result is run.
shared::ListDef listDefinition(const FollowUpListKind& k)
{
    shared::ListDef def;
    def.procedure = k.procedure;
    def.window = listWindow(k);
    def.format = k.format;
    def.file = &data::MAIL;
    def.fileLabel = data::MAIL.label();
    def.list = Rows;
    def.sheet = Sheet;
    def.columns = k.columns;
    def.tagTable = k.tags;
    int tab = 1;
    for (const SortTab& t : k.tabs) {
        // The same number serves as sort order and as sheet tab, so order 3 is the Date tab. The
        // locator is that tab's entry control.
        def.orders.push_back({ std::uint8_t(tab), tab, t.key, t.field, locatorOf(tab), {}, shared::StopKind::Text });
        ++tab;
    }
    shared::ListButtons& b = def.buttons;
    b.insert = AddButton;
    b.change = OpenButton;
    b.remove = DeleteButton;
    b.close = CloseButton;
    b.showTagged = ShowTaggedButton;
    b.search = SearchButton;
    def.recordForm = k.form;
    def.searchForm = k.search;
    const bool hasDateTab = k.tabs.size() == 3;
    // Runs ahead of the list's own handling, so the time parts are already blank when the list
    // uses the typed date to find its place.
    def.beforeEvent = [hasDateTab](shared::ListProcedure& list, const rt::Event& e) {
        const bool onDates = hasDateTab && list.listOrder() == 3;
        // A key typed while the list itself has the focus also starts a date search, so it counts
        // as well as the locator on the tab.
        const bool dateTyped = e.kind == rt::EventKind::AlertKey && e.control == Rows;
        const bool dateAccepted = e.is(rt::EventKind::Accepted, locatorOf(3));
        // An accepted but empty date starts no search, and the time of the highlighted row is then
        // left alone. The order is tested too, because control 16 is no date locator in the
        // follow-up list.
        if (onDates && (dateTyped || (dateAccepted && !data::MAI_APPOINTMENTDATE.clippedText().isEmpty())))
            blankAppointmentTime();
        return false;
    };
    def.afterEvent = [](shared::ListProcedure& list, const rt::Event& e) {
        if (e.kind == rt::EventKind::OpenWindow)
            list.window().setStatusText(QStringLiteral("Browsing Records"));
    };
    // The kind is captured by value. The reference passed in is to a temporary that is gone once
    // the definition has been returned, while this handler lives on inside the definition.
    def.onButton = [k](shared::ListProcedure& list, int button) {
        if (button == ReportButton) {
            k.report();
        } else if (button == HelpButton) {
            // HELPBROWSE takes no argument and finds its topic in this global, so it has to be set
            // before the call. The text is fitted to the width the global is kept at.
            data::globals().HelpTopic = rt::fitToWidth(k.helpTopic, data::HelpTopicWidth);
            letters::HELPBROWSE();
        } else {
            // The other buttons belong to the shared list procedure; leaving here spares them the
            // reset and refresh below.
            return;
        }
        // The report or help procedure has just run, so the list's own request is put back before
        // the rows are read again.
        list.frame().EntryRequest = list.KeptRequest;
        list.RefreshList();
    };
    return def;
}

} // namespace

// Kept apart from CHECKCONTACTS so that the definition can be had without opening the window.
shared::ListDef followUpListDefinition()
{
    return listDefinition(followUps());
}

shared::ListDef appointmentListDefinition()
{
    return listDefinition(appointments());
}

void CHECKCONTACTS()
{
    shared::ListProcedure list(followUpListDefinition());
    list.run();
}

// The procedure object holds the definition for as long as the window is open, and both go when
// this returns.
void CHECKAPPOINTMENTS()
{
    shared::ListProcedure list(appointmentListDefinition());
    list.run();
}

} // namespace contacts
