// UPDATEMAIL: the contact form, everything the user knows of a contact on four tabs, the
// contact's own letter included, with the card check.
#include "contacts/Contacts.h"

#include "checks/Checks.h"
#include "contacts/CardCheck.h"
#include "contacts/MailFormParts.h"
#include "contacts/PhoneSlots.h"
#include "data/Catalogue.h"
#include "data/Globals.h"
#include "letters/Letters.h"
#include "letters/RichX.h"
#include "runtime/devices/Sound.h"
#include "runtime/ui/MessageBox.h"
#include "runtime/ui/Pause.h"
#include "runtime/values/Dates.h"
#include "shared/procedure/FieldBinding.h"
#include "shared/procedure/RequestCodes.h"
#include "shared/records/RecordForm.h"

namespace contacts {

namespace {

// Window size in dialog units. The sheet, the bottom buttons, the letter panel and the appointment
// notes all take their width or place from kWidth.
constexpr int kWidth = 495;
constexpr int kHeight = 252;
// Loading and saving must name the same blob, or the letter would be read from one place and
// written to another.
constexpr int kLetterBlob = 7; // MAI:LETTERS
constexpr int kCardImageHundredths = 100;

// Control numbers the procedure reacts to, found while the window is built.
struct MailControls {
    // 0 stands for a control not yet added. The numbers are all filled in by MailWindowBuilder
    // before the form starts handling events.
    int sheet = 0;
    int firstName = 0;
    int zipButton = 0;
    int areaButton = 0;
    int moreNotes = 0;
    int next = 0;
    int previous = 0;
    int addlNotes = 0;
    int bankButton = 0;
    int validateCard = 0;
    int cardImage = 0;
    int findButton = 0;
    int fontButton = 0;
    int pageSetupButton = 0;
    int paragraphButton = 0;
    int printButton = 0;
    int folderButton = 0;
    int letter = 0;
    int ok = 0;
    int cancel = 0;
    int help = 0;
};

// Describes the whole window and writes the control numbers into the caller's MailControls. It
// holds references to both, so they must outlive it; the form uses it as a temporary in its
// constructor.
class MailWindowBuilder {
public:
    MailWindowBuilder(rt::WindowDef& w, MailControls& c, bool adding)
        : w_(w)
        , c_(c)
        , adding_(adding)
    {
    }

    void build()
    {
        w_.name = QStringLiteral("UPDATEMAIL$QUICKWINDOW");
        w_.font = rt::FontDef { QStringLiteral("MS Sans Serif"), 8 };
        w_.size = rt::DluSize { kWidth, kHeight };
        w_.statusFields = 1;
        // The sheet has to be added first, since each tab's controls are tied to its number. The
        // order of the titles fixes the tab numbers 1 to 4 used below.
        c_.sheet = w_.add(rt::ControlDef::sheet(
            { QStringLiteral("&Name & Address File "), QStringLiteral("Record Word Processor"),
                QStringLiteral("Contact Information"), QStringLiteral("Appointments") })
                              .at(4, 4, kWidth - 8, 224));
        nameAndAddressTab();
        wordProcessorTab();
        contactTab();
        appointmentsTab();
        // The sheet ends at y 228 and the buttons stand below it at 233. Their x places are 341,
        // 391 and 441, each 45 wide with a gap of 5.
        c_.ok
            = w_.add(rt::ControlDef::button(QStringLiteral("OK")).at(kWidth - 154, 233, 45, 14).isDefault());
        c_.cancel = w_.add(rt::ControlDef::button(QStringLiteral("Cancel")).at(kWidth - 104, 233, 45, 14));
        c_.help = w_.add(rt::ControlDef::button(QStringLiteral("Help")).at(kWidth - 54, 233, 45, 14));
    }

private:
    // A TabBuilder carries no state beyond its target, so one is made for each call.
    int add(rt::ControlDef d, int tab) { return TabBuilder(w_, c_.sheet, tab).add(std::move(d)); }
    int entry(int tab, const LabelledEntry& e) { return TabBuilder(w_, c_.sheet, tab).entry(e); }

    void nameAndAddressTab()
    {
        using namespace data;
        using rt::ControlDef;
        constexpr int tab = 1;
        add(ControlDef::group(QStringLiteral("Name")).at(8, 20, 236, 30), tab);
        c_.firstName = entry(tab,
            { "&First, Last Name:", MAI_FIRSTNAME, "@s15", 12, 32, 64, 70, "Enter First Name Of Client" });
        // Without a prompt and with prompt width 0 the entry starts at 154 + 0 + 2 = 156; the
        // prompt of the first name speaks for both.
        entry(tab, { "", MAI_LASTNAME, "@s15", 154, 32, 0, 84, "Enter The Last Name Of Client" });
        const LabelledEntry left[] = {
            { "&Company Name:", MAI_COMPANYNAME, "@s30", 12, 56, 64, 164,
                "If Client Is A Company, Enter Company Name Here" },
            { "&Address:", MAI_ADDRESS, "@s30", 12, 72, 64, 164, "" },
            { "&City:", MAI_CITY, "@s15", 12, 88, 64, 70, "" },
            { "&State:", MAI_STATE, "@s2", 152, 88, 26, 16, "" },
            { "&Zip:", MAI_ZIP, "@s12", 12, 104, 64, 56, "" },
        };
        for (const LabelledEntry& e : left)
            entry(tab, e);
        // The zip entry runs from 78 to 134, so the button at 138 stands just to its right.
        c_.zipButton = add(ControlDef::button(QStringLiteral("Z")).at(138, 104, 14, 12), tab);
        entry(tab, { "&Note :", MAI_NOTE1, "@s80", 12, 120, 64, 164, "" });
        // The same field is labelled "Note 2" in the search window. It is separate from the three
        // e-mail fields on the contact tab.
        entry(tab, { "E-Mail:", MAI_NOTE2, "@s80", 12, 136, 64, 164, "" });
        entry(tab, { "&Date:", MAI_DATE, "@d1", 12, 152, 64, 50, "" });
        entry(tab, { "&Access Date:", MAI_ACCESSDATE, "@d1", 132, 152, 48, 50, "" });
        // Shows whether further notes exist and is no free choice: handle() works the mark out
        // again whenever the box reports an event.
        c_.moreNotes = add(ControlDef::check(QStringLiteral("More Notes"),
                               shared::bindField(MAI_CHECK1, QStringLiteral("@s1")))
                               .at(12, 170, 56, 12),
            tab);
        c_.addlNotes = add(ControlDef::button(QStringLiteral("Add'l Notes")).at(78, 169, 50, 14), tab);
        // The two stepping buttons are hidden, not left out, when a stored contact is changed.
        // Their numbers thus stay valid in both cases, and nextContact is reached from a button
        // that shows only while adding.
        c_.previous = add(
            ControlDef::button(QStringLiteral("<< Previous")).at(134, 169, 52, 14).hidden(!adding_), tab);
        c_.next
            = add(ControlDef::button(QStringLiteral("Next >>")).at(190, 169, 52, 14).hidden(!adding_), tab);
        const LabelledEntry tags[] = {
            { "Tag 1:", MAI_TAB1, "@s20", 12, 190, 28, 84, "Enter tag information for later search" },
            { "Tag 2:", MAI_TAB2, "@s20", 128, 190, 28, 84, "Enter tag information for later search" },
            { "Tag 3:", MAI_TAB3, "@s20", 12, 206, 28, 84, "" },
            { "Tag 4:", MAI_TAB4, "@s20", 128, 206, 28, 84, "" },
        };
        for (const LabelledEntry& e : tags)
            entry(tab, e);
        phonesGroup();
        bankGroup();
    }

    void phonesGroup()
    {
        using namespace data;
        using rt::ControlDef;
        constexpr int tab = 1;
        add(ControlDef::group(QStringLiteral("Phones")).at(250, 20, 236, 96), tab);
        // All five slots appear here, while the search and phone windows stop at four. Rows run
        // from y 32 to 96, the last ending at 108 inside the group that ends at 116.
        for (std::size_t i = 0; i < phoneSlots().size(); ++i) {
            const PhoneSlot& slot = phoneSlots()[i];
            const int y = 32 + int(i) * 16;
            add(ControlDef::dropList(shared::bindField(slot.kind, QStringLiteral("@s10")), phoneKindsFrom(i))
                    .at(256, y, 62, 12)
                    .tip(QStringLiteral("Enter Phone Type For This Number")),
                tab);
            add(ControlDef::entry(shared::bindField(slot.number, QStringLiteral("@P(###)-###-####P")))
                    .at(322, y, 70, 12),
                tab);
            add(ControlDef::spin(shared::bindField(slot.extension, QStringLiteral("@P###P")), 0, 999)
                    .at(396, y, 32, 12),
                tab);
        }
        c_.areaButton = add(ControlDef::button(QStringLiteral("A")).at(434, 32, 14, 12), tab);
        add(ControlDef::check(QStringLiteral("L/D"), shared::bindField(MAI_CHECK3, QStringLiteral("@s1")))
                .at(434, 50, 44, 12)
                .tip(QStringLiteral("Is This Number Long Distance")),
            tab);
        add(ControlDef::check(QStringLiteral("A/C"), shared::bindField(MAI_CHECK4, QStringLiteral("@s1")))
                .at(434, 66, 44, 12)
                .tip(QStringLiteral("Dial Area Code If Long Distance")),
            tab);
    }

    void bankGroup()
    {
        using namespace data;
        using rt::ControlDef;
        constexpr int tab = 1;
        add(ControlDef::group(QStringLiteral("Enter Bank Information Here")).at(250, 120, 236, 104), tab);
        c_.bankButton = add(ControlDef::button(QStringLiteral("Press Here To Enter Basic Check Information"))
                                .icon(QStringLiteral("CHECK.ICO"))
                                .at(256, 132, 180, 20),
            tab);
        c_.validateCard = add(ControlDef::button(QStringLiteral("Validate Card"))
                                  .tip(QStringLiteral("Validate Credit Card Number"))
                                  .at(256, 158, 60, 14),
            tab);
        // Stays hidden until checkCard shows it for a moment after a valid number.
        c_.cardImage
            = add(ControlDef::image(QStringLiteral("CHECK1.ICO")).at(444, 130, 32, 32).hidden(), tab);
        entry(tab, { "Card #", MAI_X10, "@s20", 256, 180, 40, 100, "" });
        entry(tab, { "Exp. Date", MAI_X9, "@s8", 256, 198, 40, 44, "" });
    }

    void wordProcessorTab()
    {
        using rt::ControlDef;
        constexpr int tab = 2;
        // Places count from 0, 22 units apart with buttons 20 wide: place 4 stands at 96, and the
        // folder button follows at place 5, x 118. An empty tip sets none.
        auto small = [&](const char* icon, const char* tip, int place) {
            ControlDef d = ControlDef::button(QString())
                               .icon(QString::fromLatin1(icon))
                               .at(8 + place * 22, 22, 20, 18);
            if (*tip)
                d.tip(QString::fromLatin1(tip));
            return add(std::move(d), tab);
        };
        c_.findButton = small("FINDER.ICO", "Search", 0);
        c_.fontButton = small("FONTS.ICO", "", 1);
        c_.pageSetupButton = small("CONFIG.ICO", "", 2);
        c_.paragraphButton = small("EDIT.ICO", "", 3);
        c_.printButton = small("PC04.ICO", "", 4);
        c_.folderButton = add(ControlDef::button(QStringLiteral("Create A New Folder"))
                                  .tip(QStringLiteral("Create A New Folder"))
                                  .at(8 + 5 * 22, 22, 84, 18),
            tab);
        // Only a panel to hold the letter; the editor itself is created on it in open(), once the
        // window exists.
        c_.letter = add(ControlDef::panel().at(8, 42, kWidth - 16, 182), tab);
    }

    void contactTab()
    {
        TabBuilder tab(w_, c_.sheet, 3);
        addContactInformation(tab);
    }

    void appointmentsTab()
    {
        TabBuilder tab(w_, c_.sheet, 4);
        addAppointment(tab, kWidth);
    }

    rt::WindowDef& w_;
    MailControls& c_;
    bool adding_;
};

// Runs one contact form from start to end. RecordForm drives the window and the saving, and calls
// back here for events, defaults and the work before a save. The letter lives in its own editor
// outside the record fields, so it is loaded, saved and checked for changes separately.
class ContactForm {
public:
    // The window and its control numbers are complete before run() copies some of those numbers
    // into the form definition.
    explicit ContactForm(bool adding) { MailWindowBuilder(window_, c_, adding).build(); }

    void run()
    {
        shared::RecordFormDef def;
        def.file = &data::MAIL;
        def.otherFiles = { &data::PAYEE }; // for the bank form it calls
        def.addText = QStringLiteral("Adding a MAIL Record");
        def.changeText = QStringLiteral("Changing a MAIL Record");
        def.modeTextPlace = shared::ModeTextPlace::StatusBar;
        def.question = shared::UnsavedChangesQuestion::Cancel;
        def.okButton = c_.ok;
        def.cancelButton = c_.cancel;
        def.firstField = c_.firstName;
        def.setDefaults = primeNewContact;
        // Brings the access date, the notes mark and the letter into the record buffer before it
        // is written.
        def.beforeSave = [this] { prepareSave(); };
        // Edits to the letter stay in the editor until SaveBlob, so comparing the record buffer
        // would not reveal them.
        def.editedElsewhere = [this] { return letter_.isModified(); };
        def.rewriteUnchanged = true; // the letter is not compared
        shared::RecordForm form(def);
        form.run(window_, [this](shared::RecordForm& f, const rt::Event& e) { handle(f, e); });
        // Only after the form has finished, because saving and the check for changes still need
        // the editor while it runs.
        letter_.Destroy();
    }

private:
    // The first opening is dealt with alone; after that the sheet and the "More Notes" box are
    // tested before the general Accepted case, so their events never reach accepted().
    void handle(shared::RecordForm& f, const rt::Event& e)
    {
        // The flag lets the opening work run once. A second run would load the stored letter again
        // over whatever had been typed.
        if (e.kind == rt::EventKind::OpenWindow && !opened_) {
            opened_ = true;
            open(f);
            return;
        }
        if (e.control == c_.sheet
            && (e.kind == rt::EventKind::NewSelection || e.kind == rt::EventKind::Selected)) {
            f.refresh();
        } else if (e.control == c_.moreNotes && e.control != 0) {
            // Done for every kind of event from the box, so a click cannot leave a mark that
            // disagrees with the notes.
            keepMoreNotesInStep();
            f.window().display(c_.moreNotes);
        } else if (e.kind == rt::EventKind::Accepted) {
            accepted(f, e.control);
        }
    }

    void open(shared::RecordForm& f)
    {
        // Only a new contact is dated; a stored one keeps the date it has.
        if (f.entryRequest() == shared::InsertRecord)
            dateNewContact();
        // The editor is created before the letter is loaded into it, and the window is refreshed
        // last, when record and letter are both in place.
        letter_.CreateControl(c_.letter, f.window());
        // The control is tested first, since there may be none to take the handlers.
        if (rt::RichTextControl* control = letter_.control())
            control->setHandlers(
                { [](int) { return 1; }, [](const QString&) {}, [](const QString&) { return 0; } });
        letter_.LoadBlob(data::MAIL, kLetterBlob);
        letter_.SetMenuPersistanceName(QStringLiteral("RichXBlob"));
        letter_.SetLetterFormBars();
        f.refresh();
    }

    // Set after the snapshot, so that a new contact always counts as changed.
    void dateNewContact()
    {
        data::MAI_DATE.set(std::int64_t(rt::today()));
        // The copy is taken with the defaults and the date already in, so that these alone do not
        // count as typing in nextContact.
        primed_ = data::MAIL.buffer();
    }

    // A chain of comparisons rather than a switch, since the control numbers are known only once
    // the window has been built.
    void accepted(shared::RecordForm& f, int control)
    {
        using shared::SelectRecord;
        if (control == c_.zipButton) {
            f.call([] {
                // Set inside the called function, right before ZIPCODE, so that the request is in
                // force when that procedure starts.
                data::globals().SharedRequest = SelectRecord;
                ZIPCODE();
            });
        } else if (control == c_.areaButton) {
            f.call(AREACODES);
        } else if (control == c_.addlNotes) {
            f.call(ADDLNOTES);
            // The notes may be different once the called window has closed, so the mark is worked
            // out again before the redraw.
            keepMoreNotesInStep();
            f.refresh();
        } else if (control == c_.bankButton) {
            f.call(checks::BANKINFORMATION);
        } else if (control == c_.help) {
            f.call(letters::HELPBROWSE);
        } else if (control == c_.validateCard) {
            checkCard(f.window());
        } else if (control == c_.next) {
            nextContact(f);
        } else if (control == c_.previous) {
            // Leaving backwards is a close: unsaved edits are asked about.
            f.window().post(rt::EventKind::CloseWindow);
        } else if (control == c_.findButton) {
            letter_.FindReplace(0);
        } else if (control == c_.fontButton) {
            letter_.FontDialog();
        } else if (control == c_.pageSetupButton) {
            letter_.PageSetup();
        } else if (control == c_.paragraphButton) {
            letter_.ParagraphDialog();
        } else if (control == c_.printButton) {
            letter_.Print(1);
        } else if (control == c_.folderButton) {
            f.call(letters::CREATEFOLDER);
        }
    }

    // Runs before the form saves and also from nextContact. It changes the record buffer only;
    // writing the record is left to the form.
    void prepareSave()
    {
        // The access date becomes today at each save, whatever was entered in its field.
        data::MAI_ACCESSDATE.set(std::int64_t(rt::today()));
        keepMoreNotesInStep();
        // Without this the record would be written with the letter as it was loaded, and the edits
        // would be lost.
        letter_.SaveBlob(data::MAIL, kLetterBlob);
    }

    // Only tells the user the result. Nothing is stored and saving is not prevented, whichever way
    // the check goes.
    void checkCard(rt::Window& w)
    {
        if (cardNumberIsValid(data::MAI_X10.text())) {
            rt::playSound(QStringLiteral("CASH1.WAV"));
            w.setHidden(c_.cardImage, false);
            // The image stays up during the pause, in which no events are handled, and is hidden
            // again straight after it.
            rt::pauseWithoutEvents(kCardImageHundredths);
            w.setHidden(c_.cardImage, true);
            return;
        }
        rt::playSound(QStringLiteral("BEEP.WAV"));
        rt::MessageRequest box;
        box.caption = QStringLiteral("WARNING");
        box.text = QStringLiteral("This credit card number is NOT valid");
        box.icon = rt::MessageIcon::Question;
        box.buttons = rt::ButtonOk;
        box.defaultButton = rt::ButtonOk;
        rt::showMessage(box);
    }

    // The new contact is saved as OK would save it (when anything was typed), and the form
    // starts the next one afresh; a stored contact is never written over.
    void nextContact(shared::RecordForm& f)
    {
        // Has to be decided before prepareSave, which sets the access date and would make an
        // untouched contact look typed. With only the defaults and today's date in the buffer, and
        // the letter unmodified, no record is added.
        const bool typed = !(data::MAIL.buffer() == primed_) || letter_.isModified();
        if (typed) {
            prepareSave();
            // When the record cannot be added the form stays as it is, with the entries still
            // there to be corrected.
            if (!f.addRecord())
                return;
        }
        // The order matters: the snapshot was taken before the date was set, so the date is put in
        // again and primed_ renewed. Then the letter is loaded from the restored buffer, which
        // replaces the previous contact's text in the editor.
        f.restoreSnapshot();
        dateNewContact();
        letter_.LoadBlob(data::MAIL, kLetterBlob);
        f.refresh();
        f.window().select(c_.sheet);
    }

    rt::WindowDef window_;
    MailControls c_;
    letters::RichX letter_;
    // Given the layout of the MAIL record at once, but its contents come only from dateNewContact,
    // so it means something only while adding.
    rt::RecordBuffer primed_ { data::MAIL.decl() };
    bool opened_ = false;
};

} // namespace

void UPDATEMAIL()
{
    // The request is read before the form starts, as procedures called from it may change the
    // global. It decides only whether the stepping buttons show; open() asks the record form for
    // its own request.
    ContactForm form(data::globals().SharedRequest == shared::InsertRecord);
    form.run();
}

} // namespace contacts
