// The contact form as the contact list reaches it: adding, changing, deleting and leaving a
// contact, its letter, "Next >>", the notes and the card check; then what landed in MAIL.TPS.
#include "ContactFormFixture.h"

#include "contacts/Dialler.h"
#include "runtime/devices/testing/SerialLog.h"
#include "runtime/devices/testing/SoundLog.h"
#include "runtime/storage/ErrorState.h"
#include "runtime/storage/FaultInjection.h"
#include "runtime/ui/MessageBox.h"
#include "runtime/ui/Pause.h"

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using namespace testing_contacts;

// Opens the contact form with insert, change and delete requests and checks both its answer and
// what the contact file holds afterwards. The shared runForm fills or clears the buffer, sets the
// request and runs the script beside the form; the response and the file are examined after it
// returns, mostly through stored(), which reads in record order. A script has to answer the
// messages in the order they come up, or the form cannot go on. Parameterised fixtures repeat one
// script over several answers, buttons or card numbers. Two tests call ADDLNOTES and PHONES
// directly instead of going through the form.
const QString kNotes = QStringLiteral("ADDLNOTES$FORMWINDOW");

// The label leads to the first-name entry, and the last-name entry is the control numbered right
// after it. A control placed between the two would break this.
int lastNameOf(const WindowDriver& w)
{
    return w.control("&First, Last Name:") + 1;
}

// --- adding ------------------------------------------------------------------------------

TEST_F(ContactFormFixture, ANewContactTypedAtTheKeyboardIsSavedWithItsKindsAndTodaysDates)
{
    // Record number 0 makes runForm clear the buffer instead of loading a contact.
    runForm(shared::InsertRecord, 0, [&](ScriptedUser& user) {
        auto w = user.window(kContactForm);
        EXPECT_EQ(w.window().statusText(), QStringLiteral("Adding a MAIL Record"));
        EXPECT_TRUE(w.isShown(w.control("Next >>")));
        EXPECT_TRUE(w.isShown(w.control("<< Previous")));
        const int first = w.control("&First, Last Name:");
        EXPECT_EQ(w.window().focus(), first);
        // Key clicks are sent to single widgets, but moving the focus with Tab needs the window to
        // be the active one.
        QApplication::setActiveWindow(w.window().widget());
        // Over whatever the entries show: Ctrl+A, then the name.
        QTest::keyClick(w.window().widget(first), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(w.window().widget(first), QStringLiteral("Ann"));
        QTest::keyClick(w.window().widget(first), Qt::Key_Tab);
        EXPECT_EQ(w.window().focus(), lastNameOf(w));
        QTest::keyClick(w.window().widget(lastNameOf(w)), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(w.window().widget(lastNameOf(w)), QStringLiteral("Archer"));
        QTest::mouseClick(w.window().widget(w.control("OK")), Qt::LeftButton);
        user.settle();
        EXPECT_FALSE(user.isOpen(kContactForm));
    });
    EXPECT_EQ(response, shared::Completed);
    ASSERT_TRUE(data::MAIL.open());
    // Without a key, setOrder reads in record order, so the first next() loads the contact just
    // added.
    ASSERT_TRUE(data::MAIL.setOrder() && data::MAIL.next());
    EXPECT_EQ(data::MAI_FIRSTNAME.text().trimmed(), QStringLiteral("Ann"));
    EXPECT_EQ(data::MAI_LASTNAME.text().trimmed(), QStringLiteral("Archer"));
    QStringList kinds;
    for (rt::FieldRef kind :
        { data::MAI_PHONE1, data::MAI_PHONE2, data::MAI_PHONE3, data::MAI_PHONE4, data::MAI_PHONE5 })
        kinds << kind.text().trimmed();
    // The script typed none of these; the form supplies them for a new contact.
    EXPECT_EQ(kinds, QStringList({ "Home Phone", "Work Phone", "Fax", "Cell Phone", "Voice Mail" }));
    EXPECT_EQ(data::MAI_DATE.integer(), rt::today());
    EXPECT_EQ(data::MAI_ACCESSDATE.integer(), rt::today());
    EXPECT_TRUE(data::MAI_LETTERS.bytes().isEmpty());
    EXPECT_FALSE(data::MAIL.next()) << "one contact only";
    data::MAIL.close();
}

TEST_F(ContactFormFixture, ANewContactClosedAtOnceAsksWhetherToCancel)
{
    runForm(shared::InsertRecord, 0, [&](ScriptedUser& user) {
        auto w = user.window(kContactForm);
        // Nothing has been typed yet, and an insert still asks before it is given up.
        w.close();
        MessageDriver m = user.message();
        EXPECT_EQ(m.caption(), QStringLiteral("Update Cancelled"));
        EXPECT_EQ(m.text(), QStringLiteral("Are you sure you want to cancel?"));
        m.answer(rt::ButtonNo);
        ASSERT_TRUE(user.isOpen(kContactForm));
        // Answering No returns the user to the first entry, ready to type.
        EXPECT_EQ(w.window().focus(), w.control("&First, Last Name:"));
        // Escape has to raise the same question as the close box; this time Yes ends the form.
        w.escape();
        user.message().answer(rt::ButtonYes);
        EXPECT_FALSE(user.isOpen(kContactForm));
    });
    EXPECT_EQ(response, shared::Cancelled);
    EXPECT_TRUE(stored().empty());
}

// An insert may find the last contact still in the buffer: the new one starts empty,
// letter included, and no stored contact is written over.
TEST_F(ContactFormFixture, ANewContactAfterALetteredOneStartsEmpty)
{
    // Ann's record number goes into the insert call below, so the form starts with her data and
    // letter in the buffer.
    const rt::RecordNumber ann
        = addContact(QStringLiteral("Ann"), QStringLiteral("Austin"), "<p>Dear Ann</p>");
    runForm(shared::InsertRecord, ann, [&](ScriptedUser& user) {
        auto w = user.window(kContactForm);
        // Ann's letter must not show up here, or it would be saved as part of Bob's contact.
        EXPECT_TRUE(letterEditor(w)->toPlainText().isEmpty());
        w.type("&First, Last Name:", QStringLiteral("Bob"));
        w.type("&City:", QStringLiteral("Boston"));
        w.press("OK");
    });
    // Record order: Ann is unchanged in front and Bob follows with an empty letter. Comparing
    // whole contacts also catches a field carried over from Ann.
    EXPECT_EQ(stored(),
        (std::vector<StoredContact> {
            { "Ann", "", "Austin", "", "", "<p>Dear Ann</p>" }, { "Bob", "", "Boston", "", "", {} } }));
}

// "Next >>" saves what was typed as OK would, then starts a blank contact; the contact
// that was current stays as it was.
TEST_F(ContactFormFixture, NextSavesTheNewContactAndStartsAnotherLeavingTheCurrentOneAlone)
{
    const rt::RecordNumber ann = addContact(QStringLiteral("Ann"), QStringLiteral("Austin"));
    runForm(shared::InsertRecord, ann, [&](ScriptedUser& user) {
        auto w = user.window(kContactForm);
        w.press("Next >>"); // nothing typed: nothing saved
        w.type("&First, Last Name:", QStringLiteral("Bob"));
        // This switches to the word processor tab, so the script has to choose the address tab
        // again before it can go on there.
        typeIntoLetter(user, w, QStringLiteral("Dear Bob"));
        w.choose(1, QStringLiteral("&Name & Address File "));
        w.press("Next >>");
        EXPECT_TRUE(letterEditor(w)->toPlainText().isEmpty());
        EXPECT_EQ(w.window().focus(), 1) << "the sheet";
        w.type("&First, Last Name:", QStringLiteral("Cy"));
        w.press("OK");
    });
    EXPECT_EQ(response, shared::Completed);
    const std::vector<StoredContact> all = stored();
    // Three, not four: Ann, Bob and Cy. The first "Next >>", pressed with nothing typed, must not
    // have added a blank contact. ASSERT protects the indexing below.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0], (StoredContact { "Ann", "", "Austin", "", "", {} }));
    EXPECT_EQ(all[1].firstName, QStringLiteral("Bob"));
    EXPECT_TRUE(all[1].letter.contains("Dear Bob"));
    EXPECT_EQ(all[2].firstName, QStringLiteral("Cy"));
    // Bob's letter ended with Bob's record and did not pass into the one started by "Next >>".
    EXPECT_TRUE(all[2].letter.isEmpty());
}

TEST_F(ContactFormFixture, PreviousLeavesAsACloseDoes)
{
    runForm(shared::InsertRecord, 0, [&](ScriptedUser& user) {
        auto w = user.window(kContactForm);
        w.type("&First, Last Name:", QStringLiteral("Bob"));
        w.press("<< Previous");
        // "<< Previous" saves nothing: it raises the question a close does, and Yes drops the
        // typed name.
        user.message().answer(rt::ButtonYes);
        EXPECT_FALSE(user.isOpen(kContactForm));
    });
    EXPECT_EQ(response, shared::Cancelled);
    EXPECT_TRUE(stored().empty());
}

// --- changing and deleting ---------------------------------------------------------------

TEST_F(ContactFormFixture, AChangeIsSavedAndACancelledOneDropped)
{
    const rt::RecordNumber ann = addContact(QStringLiteral("Ann"), QStringLiteral("Austin"));
    runForm(shared::ChangeRecord, ann, [&](ScriptedUser& user) {
        auto w = user.window(kContactForm);
        EXPECT_EQ(w.window().statusText(), QStringLiteral("Changing a MAIL Record"));
        // The two step buttons are for adding and are hidden while an existing contact is changed.
        EXPECT_FALSE(w.isShown(w.control("Next >>")));
        EXPECT_FALSE(w.isShown(w.control("<< Previous")));
        w.type("&City:", QStringLiteral("Dallas"));
        w.press("Cancel");
        user.message().answer(rt::ButtonYes);
    });
    EXPECT_EQ(response, shared::Cancelled);
    // The city was typed but not saved, so the file keeps Austin. The second run makes the same
    // edit on the same record and ends with OK.
    EXPECT_EQ(stored().front().city, QStringLiteral("Austin"));

    runForm(shared::ChangeRecord, ann, [&](ScriptedUser& user) {
        auto w = user.window(kContactForm);
        w.type("&City:", QStringLiteral("Dallas"));
        w.press("OK");
    });
    EXPECT_EQ(response, shared::Completed);
    EXPECT_EQ(stored().front().city, QStringLiteral("Dallas"));
}

TEST_F(ContactFormFixture, ADeleteIsConfirmedWithoutTheForm)
{
    addContact(QStringLiteral("Ann"));
    // Bob is the second record, so the check that Ann remains also shows that the delete hit the
    // record passed in and not the first one.
    const rt::RecordNumber bob = addContact(QStringLiteral("Bob"));
    runForm(shared::DeleteRecord, bob, [&](ScriptedUser& user) {
        MessageDriver m = user.message();
        EXPECT_EQ(m.caption(), QStringLiteral("Confirm Delete"));
        // The question comes up in place of the form, not on top of it.
        EXPECT_FALSE(user.isOpen(kContactForm));
        m.answer(rt::ButtonOk);
    });
    EXPECT_EQ(response, shared::Completed);
    ASSERT_EQ(stored().size(), 1u);
    EXPECT_EQ(stored().front().firstName, QStringLiteral("Ann"));
}

// Each call from the form returns to it; the zip list's choice lands in the contact.
TEST_F(ContactFormFixture, TheFormsCallsReturnToItAndAChosenPlaceLandsInTheContact)
{
    // The zip and area code lists read files of their own, so each gets one record in the test's
    // folder before the form opens.
    ASSERT_TRUE(data::ZIP.create() && data::ZIP.open());
    data::ZIP.clear();
    data::ZIP_CITY.set(u"Austin");
    data::ZIP_STATE.set(u"TX");
    data::ZIP_ZIP.set(u"78701");
    ASSERT_TRUE(data::ZIP.add());
    data::ZIP.close();
    ASSERT_TRUE(data::AREACODE.create() && data::AREACODE.open());
    data::AREACODE.clear();
    data::ARE_AREACODE.set(std::int64_t(512));
    ASSERT_TRUE(data::AREACODE.add());
    data::AREACODE.close();
    const rt::RecordNumber ann = addContact(QStringLiteral("Ann"));
    runForm(shared::ChangeRecord, ann, [&](ScriptedUser& user) {
        auto w = user.window(kContactForm);
        w.press("Z");
        auto zips = user.window(QStringLiteral("ZIPCODE$QUICKWINDOW"));
        // Row 1 is the one zip record added above.
        zips.pickRow(1, 1);
        zips.press("&Select");
        EXPECT_EQ(w.contents("&City:").trimmed(), QStringLiteral("Austin"));
        EXPECT_EQ(w.contents("&Zip:").trimmed(), QStringLiteral("78701"));
        const std::pair<const char*, const char*> calls[] = {
            { "A", "AREACODES$QUICKWINDOW" },
            { "Help", "HELPBROWSE$QUICKWINDOW" },
        };
        // Opens each list from the form and closes it again; the form has to be there afterwards,
        // ready for the next button.
        for (const auto& [button, window] : calls) {
            w.press(QString::fromLatin1(button));
            user.window(QString::fromLatin1(window)).press("Close");
            EXPECT_TRUE(user.isOpen(kContactForm)) << button;
        }
        w.press("Press Here To Enter Basic Check Information");
        auto bank = user.window(QStringLiteral("BANKINFORMATION$FORMWINDOW"));
        bank.type("Bank Name:", QStringLiteral("First Bank"));
        // This OK ends the bank window. The name reaches the file with the contact form's own OK
        // on the next line, which is why it is checked after the run.
        bank.press("OK");
        w.press("OK");
    });
    EXPECT_EQ(response, shared::Completed);
    ASSERT_TRUE(data::MAIL.open() && data::MAIL.get(ann));
    // The state came with the chosen zip record; it is checked in the file only, while city and
    // zip were also checked on screen.
    EXPECT_EQ(data::MAI_STATE.text().trimmed(), QStringLiteral("TX"));
    EXPECT_EQ(data::MAI_BANKNAME.text().trimmed(), QStringLiteral("First Bank"));
    data::MAIL.close();
}

// --- the letter ----------------------------------------------------------------------------

TEST_F(ContactFormFixture, ALetterOnlyEditIsSavedByOkAndAskedAboutOnClose)
{
    const rt::RecordNumber ann = addContact(QStringLiteral("Ann"));
    runForm(shared::ChangeRecord, ann, [&](ScriptedUser& user) {
        auto w = user.window(kContactForm);
        typeIntoLetter(user, w, QStringLiteral("Dear Ann"));
        // No field was edited, only the letter, and the form must still count that as a change and
        // ask.
        w.close();
        MessageDriver m = user.message();
        EXPECT_EQ(m.text(), QStringLiteral("Are you sure you want to cancel?"));
        m.answer(rt::ButtonNo);
        w.press("OK");
        EXPECT_FALSE(user.isOpen(kContactForm));
    });
    EXPECT_EQ(response, shared::Completed);
    const QByteArray letter = stored().front().letter;
    EXPECT_TRUE(letter.contains("Dear Ann")) << letter.toStdString();

    // The stored letter opens again as it was written.
    runForm(shared::ChangeRecord, ann, [&](ScriptedUser& user) {
        auto w = user.window(kContactForm);
        // Compared as plain text, since the stored bytes may carry formatting around the words.
        EXPECT_EQ(letterEditor(w)->toPlainText(), QStringLiteral("Dear Ann"));
        w.press("Cancel");
    });
}

// A folder made for the letter from the form: the letter and its edits stay, and closing
// still asks about them.
TEST_F(ContactFormFixture, ANewFolderFromTheLetterTabKeepsTheEditedLetter)
{
    const rt::RecordNumber ann = addContact(QStringLiteral("Ann"));
    runForm(shared::ChangeRecord, ann, [&](ScriptedUser& user) {
        auto w = user.window(kContactForm);
        typeIntoLetter(user, w, QStringLiteral("Dear Ann"));
        w.press("Create A New Folder");
        auto create = user.window(QStringLiteral("CREATEFOLDER$WINDOW"));
        // Typed as a path on drive C; the check after the run finds LETTERS inside the test's own
        // folder.
        create.type(1, QStringLiteral("C:\\LETTERS"));
        create.press(QStringLiteral("Create Directory"));
        ASSERT_TRUE(user.isOpen(kContactForm));
        // Making the folder must not reload the editor, which holds text that is not yet in the
        // file.
        EXPECT_EQ(letterEditor(w)->toPlainText(), QStringLiteral("Dear Ann"));
        w.close();
        MessageDriver m = user.message();
        EXPECT_EQ(m.text(), QStringLiteral("Are you sure you want to cancel?"));
        m.answer(rt::ButtonNo);
        w.press("OK");
    });
    EXPECT_TRUE(QFileInfo(folder.filePath(QStringLiteral("LETTERS"))).isDir());
    EXPECT_TRUE(stored().front().letter.contains("Dear Ann"));
}

// Letters the form did not write (another editor's, or of no format it reads) open as text
// and go back to the file as they were when they were not edited.
TEST_F(ContactFormFixture, ALetterNotEditedSurvivesASaveByteForByte)
{
    struct Case {
        QByteArray bytes;
        QString shown;
    };
    // In the HTML case the double blank shows as one and two paragraphs become two lines. The
    // second case contains the bytes 0xFF and 0xFE, which never occur in valid UTF-8; its expected
    // text maps one byte to one Latin-1 character. The last has no markup.
    const Case cases[] = {
        { "<html><body>\r\n<p>Dear  Ann,</p><p>thanks</p></body></html>",
            QStringLiteral("Dear Ann,\nthanks") },
        { QByteArray("{\\rtf1 Dear Ann\xff\xfe}", 17),
            QString::fromLatin1(QByteArray("{\\rtf1 Dear Ann\xff\xfe}", 17)) },
        { "plain words", QStringLiteral("plain words") },
    };
    for (const Case& c : cases) {
        // The contacts from earlier rounds stay in the file, so the one belonging to this round is
        // the last, which back() reads below.
        const rt::RecordNumber n = addContact(QStringLiteral("Ann"), QStringLiteral("Austin"), c.bytes);
        runForm(shared::ChangeRecord, n, [&](ScriptedUser& user) {
            auto w = user.window(kContactForm);
            EXPECT_EQ(letterEditor(w)->toPlainText().toStdString(), c.shown.toStdString());
            // A change to another field forces a real save; without it the letter could survive
            // merely because nothing was written.
            w.type("&City:", QStringLiteral("Dallas"));
            w.press("OK");
        });
        const StoredContact written = stored().back();
        EXPECT_EQ(written.city, QStringLiteral("Dallas"));
        // Compares bytes, not text: a letter passed through the editor and written out again would
        // differ, for example in the double blank.
        EXPECT_EQ(written.letter, c.bytes);
    }
}

// The buttons above the letter open the control's own dialogs; find comes with replace.
TEST_F(ContactFormFixture, TheLetterButtonsOpenTheControlsDialogs)
{
    const rt::RecordNumber ann = addContact(QStringLiteral("Ann"), {}, "<p>Dear Ann</p>");
    runForm(shared::ChangeRecord, ann, [&](ScriptedUser& user) {
        auto w = user.window(kContactForm);
        w.choose(1, QStringLiteral("Record Word Processor"));
        const int search = w.control("Search");
        // The buttons are addressed by their distance from "Search". An empty name means that the
        // dialog's object name is not checked.
        const std::pair<int, const char*> dialogs[] = {
            { search, "findReplace" },
            { search + 1, "" }, // the font dialog
            { search + 3, "paragraph" },
        };
        for (const auto& [button, name] : dialogs) {
            w.press(button);
            QDialog* dialog = nullptr;
            // Dialogs opened in earlier rounds may still be children of the control, so the
            // visible one is the one this button opened.
            for (QDialog* d : letterControl(w)->findChildren<QDialog*>())
                if (d->isVisible())
                    dialog = d;
            ASSERT_NE(dialog, nullptr) << button;
            if (*name) {
                EXPECT_EQ(dialog->objectName(), QLatin1String(name));
            }
            if (dialog->objectName() == QLatin1String("findReplace")) {
                const QList<QLineEdit*> texts = dialog->findChildren<QLineEdit*>();
                ASSERT_EQ(texts.size(), 2);
                EXPECT_TRUE(texts.at(1)->isVisible()) << "with replace";
            }
            // Leaves the dialog without applying anything, which the unmodified check after the
            // loop relies on.
            dialog->reject();
            user.settle();
        }
        EXPECT_FALSE(letterControl(w)->isModified());
        w.press("Cancel");
        EXPECT_FALSE(user.isOpen(kContactForm)) << "nothing changed: nothing asked";
    });
}

// The rewrite that stores an edited letter alone fails: each answer to "Record Update Error".
struct RewriteFailure {
    // Names the case in test names and failure messages.
    const char* name;
    int answer;
    // Whether the letter is in the file once the form has closed.
    bool stored;
    std::int32_t response;
};

// Found by GoogleTest when it prints a parameter, so a failure shows the case name instead of raw
// bytes.
void PrintTo(const RewriteFailure& c, std::ostream* os)
{
    *os << c.name;
}

class ContactFormLetterRewrite : public ContactFormFixture,
                                 public ::testing::WithParamInterface<RewriteFailure> { };

TEST_P(ContactFormLetterRewrite, FailsAndTheAnswerDecides)
{
    const RewriteFailure& c = GetParam();
    const rt::RecordNumber ann = addContact(QStringLiteral("Ann"));
    runForm(shared::ChangeRecord, ann, [&](ScriptedUser& user) {
        auto w = user.window(kContactForm);
        typeIntoLetter(user, w, QStringLiteral("Dear Ann"));
        // Set after the letter is typed, so that it meets the save and not the opening. The
        // expected results need it to stop a single write: the retry after Yes and the second OK
        // after Cancel both get through.
        rt::injectFault(kMailDisk, rt::FaultPoint::Write, rt::AccessDenied);
        w.press("OK");
        // Two messages come in a fixed order: this report first, then the question whose answer
        // the case is about.
        user.message().answer(rt::ButtonOk); // the update procedure's own report
        MessageDriver m = user.message();
        EXPECT_EQ(m.caption(), QStringLiteral("Record Update Error"));
        m.answer(c.answer);
        if (c.answer == rt::ButtonCancel) {
            // The form stays with the letter in its editor; a later OK stores it.
            ASSERT_TRUE(user.isOpen(kContactForm));
            EXPECT_EQ(letterEditor(w)->toPlainText(), QStringLiteral("Dear Ann"));
            w.press("OK");
        }
        // After Yes or No the form closes by itself. No drops the letter without also asking
        // whether to cancel.
        EXPECT_FALSE(user.isOpen(kContactForm)) << "no further question";
    });
    EXPECT_EQ(response, c.response);
    EXPECT_EQ(stored().front().letter.contains("Dear Ann"), c.stored);
}

// Yes repeats the write and stores the letter, No leaves with Cancelled and an unchanged record,
// and Cancel returns to the form, where the script's second OK completes the save.
INSTANTIATE_TEST_SUITE_P(Answers, ContactFormLetterRewrite,
    ::testing::Values(RewriteFailure { "YesTriesAgain", rt::ButtonYes, true, shared::Completed },
        RewriteFailure { "NoLeavesCancelled", rt::ButtonNo, false, shared::Cancelled },
        RewriteFailure { "CancelStays", rt::ButtonCancel, true, shared::Completed }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContactFormFixture, ALetterOnlyRewriteMeetingAnotherStationsChangeKeepsTheLetter)
{
    const rt::RecordNumber ann = addContact(QStringLiteral("Ann"), QStringLiteral("Austin"));
    runForm(shared::ChangeRecord, ann, [&](ScriptedUser& user) {
        auto w = user.window(kContactForm);
        typeIntoLetter(user, w, QStringLiteral("Dear Ann"));
        // The script's own runtime thread plays the other station.
        ASSERT_TRUE(data::MAIL.open() && data::MAIL.get(ann));
        // The form has already read the record, so this rewrite makes the stored contact differ
        // from what the form started with.
        data::MAI_CITY.set(u"Theirs");
        ASSERT_TRUE(data::MAIL.rewrite());
        data::MAIL.close();
        w.press("OK");
        MessageDriver m = user.message();
        EXPECT_EQ(m.caption(), QStringLiteral("Record Was Not Updated"));
        m.answer(rt::ButtonOk);
        ASSERT_TRUE(user.isOpen(kContactForm));
        // After the message the form shows the other station's city but keeps the letter being
        // written here. Losing either one would overwrite somebody's work at the next OK.
        EXPECT_EQ(w.contents("&City:").trimmed(), QStringLiteral("Theirs"));
        EXPECT_EQ(letterEditor(w)->toPlainText(), QStringLiteral("Dear Ann"));
        // The second OK starts from the refreshed record, so it goes through and the file ends up
        // with both changes.
        w.press("OK");
    });
    EXPECT_EQ(response, shared::Completed);
    const StoredContact c = stored().front();
    EXPECT_EQ(c.city, QStringLiteral("Theirs"));
    EXPECT_TRUE(c.letter.contains("Dear Ann"));
}

// --- notes -----------------------------------------------------------------------------------

class ContactFormNotes : public ContactFormFixture, public ::testing::WithParamInterface<const char*> { };

TEST_P(ContactFormNotes, AdditionalNotesComeBackToTheFormAndAreSavedWithTheirMark)
{
    const rt::RecordNumber ann = addContact(QStringLiteral("Ann"));
    runForm(shared::ChangeRecord, ann, [&](ScriptedUser& user) {
        auto w = user.window(kContactForm);
        const int moreNotes = w.control("More Notes");
        // Ticking is tried before any notes exist, to show that the mark follows the notes and
        // cannot be set by hand.
        w.tick(moreNotes, true);
        EXPECT_FALSE(w.window().isChecked(moreNotes)) << "no notes yet: the box cannot be ticked";
        w.press("Add'l Notes");
        auto notes = user.window(kNotes);
        EXPECT_EQ(notes.title(), QStringLiteral("Additional Notes"));
        notes.type(1, QStringLiteral("Prefers calls after six"));
        // The parameter is the button's text: "Close" and "&Ok" must both keep the notes.
        notes.press(QString::fromLatin1(GetParam()));
        EXPECT_FALSE(user.isOpen(kNotes));
        EXPECT_TRUE(w.window().isChecked(moreNotes));
        w.press("OK");
    });
    EXPECT_EQ(response, shared::Completed);
    const StoredContact c = stored().front();
    EXPECT_EQ(c.notes, QStringLiteral("Prefers calls after six"));
    // The ticked box is stored as "X" next to the notes.
    EXPECT_EQ(c.moreNotes, QStringLiteral("X"));
}

// Test names may hold only letters, digits and underscores, so "&Ok" cannot serve as one. The
// first character tells the two apart.
INSTANTIATE_TEST_SUITE_P(Buttons, ContactFormNotes, ::testing::Values("Close", "&Ok"),
    [](const auto& info) { return std::string(info.param[0] == 'C' ? "Close" : "Ok"); });

TEST_F(ContactFormFixture, AdditionalNotesRefuseAnInsertAndADelete)
{
    for (const auto& [request, text] : { std::pair { shared::InsertRecord, "Invalid Request" },
             std::pair { shared::DeleteRecord, "Invalid Request" } }) {
        std::int32_t answer = 0;
        ScriptedUser::run(
            [&] {
                data::globals().SharedRequest = request;
                // Called without the form, as the form's button is not the way to reach these
                // requests.
                contacts::ADDLNOTES();
                answer = data::globals().SharedResponse;
            },
            [&](ScriptedUser& user) {
                MessageDriver m = user.message();
                EXPECT_EQ(m.caption(), QString::fromLatin1(text));
                m.answer(rt::ButtonOk);
                EXPECT_FALSE(user.isOpen(kNotes));
            });
        // A refusal has to answer Cancelled, so a caller does not take it for a completed edit.
        EXPECT_EQ(answer, shared::Cancelled);
    }
}

// --- the card check ----------------------------------------------------------------------------

struct CardCase {
    const char* name;
    // Typed into the entry as it stands, blanks and letters included.
    const char* number;
    bool valid;
};

void PrintTo(const CardCase& c, std::ostream* os)
{
    *os << c.name;
}

class ContactFormCardCheck : public ContactFormFixture, public ::testing::WithParamInterface<CardCase> {
protected:
    void SetUp() override
    {
        ContactFormFixture::SetUp();
        // Replaces the real wait with a record of its length, and looks at the picture at that
        // moment, because it is hidden again by the time the button press returns. The test for
        // null covers a pause that comes before the script has found the picture.
        previousPause = rt::setPauseHandler([this](int hundredths) {
            pauses.push_back(hundredths);
            imageShownDuringPause = image && image->isVisible();
        });
    }
    void TearDown() override
    {
        // The handler captures this fixture, so the earlier one goes back before the object is
        // destroyed.
        rt::setPauseHandler(std::move(previousPause));
        ContactFormFixture::TearDown();
    }

    rt::PauseHandler previousPause;
    std::vector<int> pauses;
    // Belongs to the form's window and is found by the script, so it may be used only while the
    // form is open.
    QWidget* image = nullptr;
    bool imageShownDuringPause = false;
};

TEST_P(ContactFormCardCheck, RingsAndShowsThePictureOrBeepsAndWarns)
{
    const CardCase& c = GetParam();
    // Created before the form opens, so that it records the sound made by the check.
    rt::testing::SoundLog sounds;
    runForm(shared::InsertRecord, 0, [&](ScriptedUser& user) {
        auto w = user.window(kContactForm);
        w.type("Card #", QString::fromLatin1(c.number));
        const int validate = w.control("Validate Card");
        EXPECT_EQ(w.window().tip(validate), QStringLiteral("Validate Credit Card Number"));
        // The picture is the control numbered right after the button.
        image = w.window().widget(validate + 1);
        ASSERT_FALSE(image->isVisible());
        w.press(validate);
        // Only a refused number raises a message, and it has to be answered before the script can
        // look at the form again.
        if (!c.valid) {
            MessageDriver m = user.message();
            EXPECT_EQ(m.caption(), QStringLiteral("WARNING"));
            EXPECT_EQ(m.text(), QStringLiteral("This credit card number is NOT valid"));
            EXPECT_EQ(m.icon(), rt::MessageIcon::Question);
            EXPECT_EQ(m.buttons(), int(rt::ButtonOk));
            m.answer(rt::ButtonOk);
        }
        // Hidden in both cases: a valid card showed its picture during the pause only, a refused
        // one not at all.
        EXPECT_FALSE(image->isVisible());
        EXPECT_EQ(w.contents("Card #").trimmed(), QString::fromLatin1(c.number).trimmed())
            << "the field stays";
        w.press("Cancel");
        user.message().answer(rt::ButtonYes);
    });
    EXPECT_EQ(sounds.played(), QStringList({ c.valid ? "CASH1.WAV" : "BEEP.WAV" }));
    // Hundredths of a second, so a valid card holds its picture for one second; a refused one does
    // not pause.
    EXPECT_EQ(pauses, c.valid ? std::vector<int> { 100 } : std::vector<int> {});
    EXPECT_EQ(imageShownDuringPause, c.valid);
}

// The numbers follow the Luhn check, which doubles every second digit from the right. Sixteen
// digits 4111... give 8 + 7 x 2 + 8 x 1 = 30, a multiple of 10, so valid; ending in 2 gives 31.
// The thirteen-digit number gives 6 x 4 + 6 x 2 + 4 = 40. Blanks are skipped, and an entry without
// digits is refused even though its sum would be 0.
INSTANTIATE_TEST_SUITE_P(Numbers, ContactFormCardCheck,
    ::testing::Values(CardCase { "GroupsWithBlanks", "4111 1111 1111 1111", true },
        CardCase { "SumOf31", "4111 1111 1111 1112", false },
        CardCase { "ThirteenDigits", "4222222222222", true }, CardCase { "Empty", "", false },
        CardCase { "NoDigits", "ABC", false }),
    [](const auto& info) { return std::string(info.param.name); });

// --- phone numbers -------------------------------------------------------------------------------

TEST_F(ContactFormFixture, PhoneNumbersShowTheFirstFourSlotsReadOnly)
{
    ASSERT_TRUE(data::MAIL.open());
    data::MAIL.clear();
    data::MAI_PHONE1.set(u"Home Phone");
    data::MAI_HOMEPHONE.set(std::int64_t(2125551234));
    // The beeper number must not count as a choice: the dial button below rings the home number at
    // once.
    data::MAI_BEEPER.set(std::int64_t(3125550000));
    ASSERT_TRUE(data::MAIL.add());
    const rt::RecordNumber n = data::MAIL.recordNumber();
    data::MAIL.close();
    std::int32_t answer = 0;
    rt::testing::SerialLog port; // no modem: the dialling window is stepped by hand, not at all here
    // The setting is not part of the fixture, so the test puts 10 back after the run for whatever
    // runs next.
    contacts::setDialTimerForTesting(0);
    ScriptedUser::run(
        [&] {
            shared::HeldFiles held;
            held.acquire(data::MAIL);
            // PHONES works on the contact in the buffer, so the record is loaded while the file is
            // held.
            ASSERT_TRUE(data::MAIL.get(n));
            contacts::PHONES();
            answer = data::globals().SharedResponse;
            held.releaseAll();
        },
        [&](ScriptedUser& user) {
            auto w = user.window(QStringLiteral("PHONES$WINDOW"));
            EXPECT_EQ(w.title(), QStringLiteral("View Phone Numbers"));
            // The stored number 2125551234 is shown as area code, exchange and line.
            EXPECT_EQ(w.contents(2), QStringLiteral("(212)-555-1234"));
            EXPECT_EQ(w.window().controlCount(), 14) << "four rows of three, and the two buttons";
            // Controls 1 to 12 are the four rows of three; the two buttons are left out of the
            // check.
            for (int n = 1; n <= 12; ++n)
                EXPECT_TRUE(w.window().isReadOnly(n)) << n;
            EXPECT_EQ(w.window().tip(w.control("&Dial Phone")), QStringLiteral("Dial Phone Number"));
            w.press("&Dial Phone");
            // The only number is rung at once, without the choice: seven digits, no prefix.
            auto dialling = user.window(QStringLiteral("DIAL__$WINDOW"));
            EXPECT_TRUE(dialling.contents(1).contains(QStringLiteral("555-1234"))) << dialling.contents(1).toStdString();
            EXPECT_FALSE(dialling.contents(1).contains(QStringLiteral("1-555"))) << dialling.contents(1).toStdString();
            // Ends the dialling window first; the phone list is still open behind it and is closed
            // next.
            dialling.press("&Cancel");
            w.press("Close");
        });
    contacts::setDialTimerForTesting(10);
    EXPECT_EQ(answer, shared::Cancelled);
}

} // namespace
