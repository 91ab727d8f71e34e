// UPDATECONTACTS and UPDATEAPPOINTMENTS: the whole contact record on three tabs, the follow-up
// fields first in the one, the appointment fields first in the other.
#include "contacts/Contacts.h"

#include "checks/Checks.h"
#include "contacts/MailFormParts.h"
#include "contacts/PhoneSlots.h"
#include "data/Catalogue.h"
#include "letters/Letters.h"
#include "runtime/values/Dates.h"
#include "shared/procedure/FieldBinding.h"
#include "shared/procedure/RequestCodes.h"
#include "shared/records/FieldRules.h"
#include "shared/records/RecordForm.h"

#include <map>

namespace contacts {

namespace {

// The sheet and the button row are placed from this width: the sheet is 495 - 8 = 487 wide, and
// the Help button starts at 441 and ends at 486.
constexpr int kWidth = 495;
constexpr int kHeight = 268;

// Picks which of the two forms is built. It decides the window name, the order of the tabs and the
// field the form starts on; the controls and the event handling are the same for both.
enum class FirstTab { ContactInformation, Appointments };

// Numbers of the controls that the event handler has to recognise, filled in while the window is
// built. They depend on the order in which the controls are added, and that order differs between
// the two forms, so they are recorded here and not written as constants.
struct FollowUpControls {
    int sheet = 0;
    int firstName = 0;
    int payTo = 0;
    int monthlyAmount = 0;
    int moreNotes = 0;
    int addlNotes = 0;
    int ok = 0;
    int cancel = 0;
    int help = 0;
    // Lets a rejected entry be answered with the rule it broke and the field's caption. Entries
    // without a rule are not in the map.
    std::map<int, std::pair<shared::FieldRule, QString>> ruled; // entry -> its rule and name
};

// Name, address, telephones, pay-to and draft terms, notes, dates, bank data and tags.
void addNameAndAddress(TabBuilder& tab, FollowUpControls& c)
{
    using namespace data;
    using rt::ControlDef;
    tab.add(ControlDef::group(QStringLiteral("Name")).at(8, 20, 236, 30));
    c.firstName = tab.entry({ "&First, Last Name:", MAI_FIRSTNAME, "@s15", 12, 32, 64, 70, "Enter First Name Of Client" });
    tab.entry({ "", MAI_LASTNAME, "@s15", 154, 32, 0, 84, "Enter The Last Name Of Client" });
    const LabelledEntry address[] = {
        { "&Company Name:", MAI_COMPANYNAME, "@s30", 12, 56, 64, 164, "If Client Is A Company, Enter Company Name Here" },
        { "Ckeck Name:", MAI_CKECKNAME, "@s30", 12, 70, 64, 164, "Enter Name As It Appears On Check Here" },
        { "&Address:", MAI_ADDRESS, "@s30", 12, 84, 64, 164, "" },
        { "&City:", MAI_CITY, "@s15", 12, 98, 64, 70, "" },
        { "&State:", MAI_STATE, "@s2", 152, 98, 26, 16, "" },
        { "&Zip:", MAI_ZIP, "@s12", 12, 112, 64, 56, "" },
    };
    for (const LabelledEntry& e : address)
        tab.entry(e);

    tab.add(ControlDef::string(QStringLiteral("Phones")).at(250, 20, 60, 10));
    // One row for each telephone slot, 14 units apart: y is 32, 46, 60 and 74. The kind, number
    // and extension on a row all come from the same slot, so they cannot get out of line with one
    // another.
    for (std::size_t i = 0; i < 4; ++i) {
        const PhoneSlot& slot = phoneSlots()[i];
        const int y = 32 + int(i) * 14;
        tab.add(ControlDef::dropList(shared::bindField(slot.kind, QStringLiteral("@s10")), phoneKindsFrom(i))
                    .at(250, y, 62, 12)
                    .tip(QStringLiteral("Enter Phone Type For This Number")));
        tab.add(ControlDef::entry(shared::bindField(slot.number, QStringLiteral("@P(###)-###-####P"))).at(316, y, 70, 12));
        // The upper limit of 999 matches the three digits of the picture.
        tab.add(ControlDef::spin(shared::bindField(slot.extension, QStringLiteral("@P###P")), 0, 999).at(390, y, 32, 12));
    }
    tab.add(ControlDef::string(QStringLiteral("L/D")).at(430, 22, 20, 10));
    tab.add(ControlDef::check(QString(), shared::bindField(MAI_CHECK3, QStringLiteral("@s1")))
                .at(432, 32, 12, 12)
                .tip(QStringLiteral("Is This Number Long Distance")));
    tab.add(ControlDef::string(QStringLiteral("A/C")).at(456, 22, 20, 10));
    tab.add(ControlDef::check(QString(), shared::bindField(MAI_CHECK4, QStringLiteral("@s1")))
                .at(458, 32, 12, 12)
                .tip(QStringLiteral("Dial Area Code If Long Distance")));

    tab.add(ControlDef::string(QStringLiteral("Pay To:")).at(12, 130, 62, 10));
    c.payTo = tab.add(ControlDef::entry(shared::bindField(MAI_PAYTO, QStringLiteral("@s30"))).at(78, 128, 164, 12));
    tab.entry({ "Check Memo:", MAI_CHECKMEMO, "@s40", 12, 142, 64, 164,
        "Enter Check Memo Here - Also For Monthly Draft Information" });
    tab.add(ControlDef::entry(shared::bindField(MAI_DRAFTDAY, QStringLiteral("@n2.0"))).at(78, 156, 20, 12));
    // The number is kept because accepting this entry copies its value to another field. The
    // prompt below needs it too, which is why the entry is added before its prompt, although the
    // prompt stands to its right.
    c.monthlyAmount = tab.add(ControlDef::entry(shared::bindField(MAI_MONTHLYAMOUNT, QStringLiteral("@n$-10.2")))
                                  .at(104, 156, 56, 12)
                                  .tip(QStringLiteral("Enter Monthly Draft Amount")));
    tab.add(ControlDef::prompt(QStringLiteral("Monthly Amount:")).labelFor(c.monthlyAmount).at(164, 158, 70, 10));
    tab.entry({ "&Note 1:", MAI_NOTE1, "@s80", 12, 172, 64, 164, "" });
    tab.add(ControlDef::entry(shared::bindField(MAI_NOTE2, QStringLiteral("@s80"))).at(78, 186, 164, 12));
    // The box shows MAI_CHECK1. The event handler runs keepMoreNotesInStep whenever an event
    // arrives for this control, so the stored mark is not left to the user's click alone.
    c.moreNotes = tab.add(ControlDef::check(QStringLiteral("More Notes"), shared::bindField(MAI_CHECK1, QStringLiteral("@s1")))
                              .at(12, 202, 56, 12));
    c.addlNotes = tab.add(ControlDef::button(QStringLiteral("Add'l Notes")).at(78, 201, 50, 14));
    tab.add(ControlDef::string(QStringLiteral("E-Mail:")).at(140, 204, 30, 10));
    tab.entry({ "&Date:", MAI_DATE, "@d1", 12, 218, 30, 50, "" });
    tab.entry({ "&Access Date:", MAI_ACCESSDATE, "@d1", 100, 218, 48, 50, "" });

    tab.add(ControlDef::group(QStringLiteral("Bank Information")).at(250, 90, 236, 118));
    const LabelledEntry bank[] = {
        { "Bank Name:", MAI_BANKNAME, "@s30", 254, 102, 66, 160, "Enter The Name Of The Bank As It Appears On Check" },
        { "Bank Address:", MAI_BANKADDRESS, "@s30", 254, 116, 66, 160, "Enter Bank's Address As It Appears On Check" },
        { "City, State, Zip", MAI_BANKCITYSTATEZIP, "@s25", 254, 130, 66, 160, "Enter The City, State, And Zip Of Bank" },
        { "Fed Number 1:", MAI_FEDNUMBER1, "@s25", 254, 144, 66, 110,
            "Enter The Top Or Only Fed ID# - Small Numbers Near Check Number Usually" },
        { "Fed Number 2:", MAI_FEDNUMBER2, "@s25", 254, 158, 66, 110, "Enter Bottom Fed ID# - If One Exists" },
    };
    for (const LabelledEntry& e : bank)
        tab.entry(e);
    // The bank's numbers show in the MICR face, as they stand on the check, and hold only what
    // a MICR line prints.
    auto ruled = [&tab, &c](const char* prompt, rt::FieldRef field, const char* picture, shared::FieldRule rule,
                     int y, int width, const char* tip, bool micrFace) {
        // The prompt is added just before its entry and sits two units lower, so that its text
        // lines up with the text inside the entry box.
        tab.add(ControlDef::prompt(QString::fromLatin1(prompt)).at(254, y + 2, 66, 10));
        ControlDef entry = ControlDef::entry(shared::bindRuledField(field, QString::fromLatin1(picture), rule))
                               .tip(QString::fromLatin1(tip))
                               .at(322, y, width, 12);
        // The face is a matter of display only; the rule is bound to the entry either way. Check
        // Number, for instance, has the MicrDigits rule but is shown in the window's own font.
        if (micrFace)
            entry.font(rt::FontDef { QStringLiteral("MICR 010 BT"), 10 });
        const int n = tab.add(std::move(entry));
        // The caption for the refusal message is the prompt without its colon, so "Account
        // Number:" is stored as "Account Number". An entry added with a rule but not recorded here
        // would be rejected without that message.
        c.ruled[n] = { rule, QString::fromLatin1(prompt).remove(u':') };
    };
    ruled("Transit:", MAI_TRANSIT, "@s9", shared::FieldRule::MicrDigits, 172, 60,
        "Enter 9 Digit Transit Number - Most Often First Group Of Numbers On Bottom Of Check - See Help", true);
    ruled("Account Number:", MAI_ACCOUNTNUMBER, "@s20", shared::FieldRule::MicrOnUs, 186, 110,
        "Checking Account Number - Most Often Second Number - See Help", true);
    // Placed at y 214, below the bank group, which runs from 90 to 208; the transit and account
    // numbers stand inside it.
    ruled("Check Number:", MAI_CHECKNUMBER, "@s10", shared::FieldRule::MicrDigits, 214, 60,
        "The Check Number Client Wishes You To Use - Or Check Number On Faxed Check", false);
    tab.entry({ "Tag 1:", MAI_TAB1, "@s20", 254, 228, 28, 84, "Enter tag information for later search" });
    tab.entry({ "Tag 2:", MAI_TAB2, "@s20", 370, 228, 28, 84, "Enter tag information for later search" });
}

// Builds the window for either form and fills in the control numbers as it goes. The name and
// address tab is in the middle in both; the other two tabs change places.
rt::WindowDef followUpWindow(FirstTab first, FollowUpControls& c)
{
    using rt::ControlDef;
    rt::WindowDef w;
    const bool contacts = first == FirstTab::ContactInformation;
    w.name = contacts ? QStringLiteral("UPDATECONTACTS$QUICKWINDOW") : QStringLiteral("UPDATEAPPOINTMENTS$QUICKWINDOW");
    w.font = rt::FontDef { QStringLiteral("MS Sans Serif"), 8 };
    w.size = rt::DluSize { kWidth, kHeight };
    w.statusFields = 1;
    const QString nameTab = QStringLiteral("&Name & Address File ");
    const QStringList tabs = contacts
        ? QStringList { QStringLiteral("Contact Information"), nameTab, QStringLiteral("Appointments") }
        : QStringList { QStringLiteral("Appointments"), nameTab, QStringLiteral("Contact Information") };
    c.sheet = w.add(ControlDef::sheet(tabs).at(4, 4, kWidth - 8, 240));
    // Tab numbers count from 1 and must agree with the list of tab texts above: the follow-up
    // fields are on tab 1 in the contacts form and on tab 3 in the appointments form, and the
    // appointment fields are the reverse.
    TabBuilder followUp(w, c.sheet, contacts ? 1 : 3);
    TabBuilder names(w, c.sheet, 2);
    TabBuilder appointment(w, c.sheet, contacts ? 3 : 1);
    // The controls are defined tab by tab, in the order of the tabs.
    if (contacts) {
        // The two branches make the same calls in opposite order. The order matters because the
        // starting field is counted on from the sheet's number, so the first tab's controls have
        // to follow the sheet directly.
        addContactInformation(followUp);
        addNameAndAddress(names, c);
        addAppointment(appointment, kWidth);
    } else {
        addAppointment(appointment, kWidth);
        addNameAndAddress(names, c);
        addContactInformation(followUp);
    }
    // Added after the sheet's contents and without a tab, so this line, the buttons and the hint
    // below belong to the window itself and stay in view whichever tab is in front.
    w.add(ControlDef::string(QStringLiteral("Rovuza Va Vez")).font(rt::FontDef { QStringLiteral("Americana XBdCn BT"), 12 }).at(8, 249, 110, 14));
    c.ok = w.add(ControlDef::button(QStringLiteral("OK")).at(kWidth - 154, 249, 45, 14).isDefault());
    c.cancel = w.add(ControlDef::button(QStringLiteral("Cancel")).at(kWidth - 104, 249, 45, 14));
    c.help = w.add(ControlDef::button(QStringLiteral("Help")).at(kWidth - 54, 249, 45, 14));
    w.add(ControlDef::string(QStringLiteral("Place mouse on field or press help for instructions.")).at(124, 252, 210, 10));
    return w;
}

// Runs one form from opening to closing. The window must be built before the form definition is
// filled in, because the definition takes its button numbers and first field from the controls
// recorded during the build.
void runFollowUpForm(FirstTab first)
{
    FollowUpControls c;
    const rt::WindowDef window = followUpWindow(first, c);
    shared::RecordFormDef def;
    def.file = &data::MAIL;
    // PAYEE is needed besides MAIL because the pay-to field is looked up through that file's key.
    def.otherFiles = { &data::PAYEE };
    def.addText = QStringLiteral("Adding a MAIL Record");
    def.changeText = QStringLiteral("Changing a MAIL Record");
    def.modeTextPlace = shared::ModeTextPlace::StatusBar;
    def.question = shared::UnsavedChangesQuestion::Cancel;
    def.okButton = c.ok;
    def.cancelButton = c.cancel;
    // Counted from the sheet: the first control added after it on the contacts form, the second on
    // the appointments form. Adding a control at the head of either first tab moves the starting
    // field.
    def.firstField = first == FirstTab::ContactInformation ? c.sheet + 1 : c.sheet + 2;
    def.setDefaults = primeNewContact;
    // Every save stamps the access date first, so a change saved on another day always writes.
    def.beforeSave = [] {
        data::MAI_ACCESSDATE.set(std::int64_t(rt::today()));
        // Done before the record is written, so that whatever this call changes in the buffer is
        // part of the same save.
        keepMoreNotesInStep();
    };
    // Limits the opening work to the first OpenWindow event; a later one would otherwise put
    // today's date over a date the user had already typed for a new contact.
    bool opened = false;
    shared::RecordForm form(def);
    // The handler refers to the local control numbers and the opened flag, which is sound because
    // run returns only after the window's events have been dealt with. The branches exclude one
    // another, so an event is handled by the first that matches.
    form.run(window, [&](shared::RecordForm& f, const rt::Event& e) {
        using namespace data;
        if (e.kind == rt::EventKind::OpenWindow && !opened) {
            opened = true;
            // After the snapshot: a new contact closed untouched is asked about.
            if (f.entryRequest() == shared::InsertRecord)
                MAI_DATE.set(std::int64_t(rt::today()));
            // Runs for new and existing records alike, so the controls show what the buffer holds
            // by now, including the date just set.
            f.refresh();
        } else if (e.kind == rt::EventKind::Rejected && c.ruled.count(e.control)) {
            // Only entries recorded in the map reach this branch, so the at() call finds its key.
            // A rejection from another control gets no message here.
            const auto& [rule, caption] = c.ruled.at(e.control);
            shared::showFieldRuleRefusal(rule, caption);
        } else if (e.control == c.moreNotes && e.control != 0) {
            // This branch tests the control and not the kind of event, so it answers every event
            // from the box. The test against 0 keeps out events that name no control. The box is
            // drawn again afterwards because the call may have changed its value.
            keepMoreNotesInStep();
            f.window().display(c.moreNotes);
        } else if (e.is(rt::EventKind::Selected, c.payTo)) {
            // Looks the typed name up in PAYEE by its pay-to key, with the PAYEE procedure as the
            // list to choose from.
            f.lookUp(MAI_PAYTO, PAY_KEYPAYTO, PAY_PAYTO, checks::PAYEE);
        } else if (e.is(rt::EventKind::Accepted, c.monthlyAmount)) {
            // The copy goes one way: accepting a monthly amount replaces MAI_AMOUNT, whatever it
            // held. It happens only on acceptance, so merely opening or saving a record leaves
            // MAI_AMOUNT as it was.
            MAI_AMOUNT.set(MAI_MONTHLYAMOUNT.decimal());
            f.refresh();
        } else if (e.is(rt::EventKind::Accepted, c.addlNotes)) {
            f.call(ADDLNOTES);
            // The notes may have changed while ADDLNOTES ran, so the mark is brought into step
            // before the refresh shows it.
            keepMoreNotesInStep();
            f.refresh();
        } else if (e.is(rt::EventKind::Accepted, c.help)) {
            f.call(letters::HELPBROWSE);
        }
    });
}

} // namespace

// Takes no arguments: the contact is the one in the MAIL buffer, and the form learns whether it is
// adding or changing from the request. CHECKCONTACTS names it as its record form.
void UPDATECONTACTS()
{
    runFollowUpForm(FirstTab::ContactInformation);
}

void UPDATEAPPOINTMENTS()
{
    runFollowUpForm(FirstTab::Appointments);
}

} // namespace contacts
