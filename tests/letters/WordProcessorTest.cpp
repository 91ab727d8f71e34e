// The word processor as a user works it: a letter typed and formatted, saved by Exit through
// the save dialog and read back from disk; the questions before an edited letter is dropped;
// and the record-form paths that no caller takes yet, with their failures.
#include "letters/Letters.h"

#include "data/Catalogue.h"
#include "data/Globals.h"
#include "runtime/devices/RichTextControl.h"
#include "runtime/storage/ErrorState.h"
#include "runtime/storage/FaultInjection.h"
#include "runtime/ui/FileDialog.h"
#include "runtime/ui/MessageWindow.h"
#include "runtime/ui/Window.h"
#include "runtime/ui/testing/ScriptedUser.h"
#include "shared/TempDataFolder.h"
#include "shared/procedure/HeldFiles.h"
#include "shared/procedure/RequestCodes.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolBar>

namespace {

using rt::testing::MessageDriver;
using rt::testing::ScriptedUser;
using rt::testing::WindowDriver;

const QString kWord = QStringLiteral("WORD$FORMWINDOW");
const QString kFileDialog = QString::fromLatin1(rt::kFileDialogName);
const QString kWordDisk = QStringLiteral("WORD.TPS");
constexpr int kOk = 7; // hidden: only the record-form paths use it
// The Exit button, which leads to the save dialog when WORD runs without a request.
constexpr int kExit = 10;
constexpr int kDialogName = 2; // in the file dialog
constexpr int kDialogType = 4;

// One record of WORD.TPS: the name without its padding blanks, and the blob's bytes unchanged.
struct StoredLetter {
    QString name;
    QByteArray letter;
};

// Runs WORD as the program side of a ScriptedUser while the test's script plays the user. Letters
// for the record-form tests are put in before a run and read back after it, each time through an
// open and close of their own.
class LettersWord : public testing_shared::TempDataFolder {
protected:
    // WORD as its callers start it, or with a request on the letter named (added first when
    // `stored`).
    void runWord(std::int32_t request, const ScriptedUser::Script& script, const QString& name = {})
    {
        ScriptedUser::run(
            [&, request, name] {
                // Keeps WORD.TPS open from before the record is read until WORD has returned, as a
                // calling procedure would.
                shared::HeldFiles held;
                held.acquire(data::WORD);
                data::WORD.clear();
                if (!name.isEmpty()) {
                    data::WOR_LETTERNAME.set(name);
                    // An insert starts from a cleared record holding just the name. A change or
                    // delete needs the stored record, so it is read by its key first. If that read
                    // fails, the ASSERT leaves this lambda before WORD starts, and response keeps
                    // its former value.
                    if (request != shared::InsertRecord) {
                        ASSERT_TRUE(data::WORD.watch() && data::WORD.get(data::WOR_KEYLETTER));
                    }
                }
                // WORD learns what to do from this global, so it is set directly before the call,
                // and the answer is copied directly after it, before other code can change it.
                data::globals().SharedRequest = request;
                letters::WORD();
                response = data::globals().SharedResponse;
                held.releaseAll();
            },
            script);
    }

    // A failed ASSERT in here ends only this helper; the calling test goes on and fails later at
    // what it expected to find.
    void storeLetter(const QString& name, const QByteArray& letter)
    {
        ASSERT_TRUE(data::WORD.create() && data::WORD.open());
        data::WORD.clear();
        data::WOR_LETTERNAME.set(name);
        data::WORD.setBlob(1, letter);
        ASSERT_TRUE(data::WORD.add());
        data::WORD.close();
    }

    // The result of create() is not checked, because the file may be there already with its
    // letters, which stay; open() is the step that has to succeed. setOrder() without a key reads
    // the records in the order of the file.
    std::vector<StoredLetter> stored()
    {
        std::vector<StoredLetter> out;
        data::WORD.create();
        EXPECT_TRUE(data::WORD.open());
        data::WORD.setOrder();
        while (data::WORD.next())
            out.push_back({ data::WOR_LETTERNAME.text().trimmed(), data::WORD.blob(1) });
        data::WORD.close();
        return out;
    }

    // Finds the control by its type anywhere below the window's widget. The result is null if
    // there is none, and editor() would then dereference it.
    static rt::RichTextControl* control(const WindowDriver& w)
    {
        return w.window().widget()->findChild<rt::RichTextControl*>();
    }
    static QTextEdit* editor(const WindowDriver& w) { return control(w)->editor(); }

    // Clicks into the letter and types at its end, as at the keyboard.
    static void typeIntoLetter(ScriptedUser& user, const WindowDriver& w, const QString& text)
    {
        // A text edit takes mouse events on its viewport, not on itself. The click may land
        // anywhere in the text, so the cursor is moved to the end after it, not before.
        QTest::mouseClick(editor(w)->viewport(), Qt::LeftButton);
        editor(w)->moveCursor(QTextCursor::End);
        QTest::keyClicks(editor(w), text);
        user.settle();
    }

    // Matches the action's text exactly and gives null when no action has it; callers use the
    // result without a check.
    static QAction* formatAction(const WindowDriver& w, const QString& text)
    {
        for (QAction* a : control(w)->findChild<QToolBar*>(QStringLiteral("formatBar"))->actions())
            if (a->text() == text)
                return a;
        return nullptr;
    }

    // Exit, then the name typed in the save dialog under the type chosen; "" cancels it.
    static void exitSavingAs(
        ScriptedUser& user, WindowDriver& w, const QString& name, const QString& type = {})
    {
        QTest::mouseClick(w.window().widget(kExit), Qt::LeftButton);
        user.settle();
        saveAs(user, name, type);
    }

    // Separate from exitSavingAs because the Yes of the closing question opens the same dialog
    // without a click on Exit.
    static void saveAs(ScriptedUser& user, const QString& name, const QString& type = {})
    {
        auto dialog = user.window(kFileDialog);
        if (name.isEmpty()) {
            dialog.press(QStringLiteral("Cancel"));
            return;
        }
        // Without a type the dialog keeps its own first choice, under which a bare name gets the
        // ending .odt: "first" becomes first.odt. HTML Documents gives .htm.
        if (!type.isEmpty())
            dialog.choose(kDialogType, type);
        dialog.type(kDialogName, name);
        dialog.press(QStringLiteral("&Save"));
    }

    QString inFolder(const QString& name) const { return folder.filePath(name); }

    // What WORD answered in the latest run. A run that breaks off before WORD returns leaves the
    // older value here.
    std::int32_t response = -99;
};

TEST_F(LettersWord, ALetterTypedAndFormattedIsSavedAsHtmlByExitAndReadsBack)
{
    runWord(0, [&](ScriptedUser& user) {
        auto w = user.window(kWord);
        EXPECT_EQ(w.title(), QStringLiteral("Word Processing"));
        EXPECT_EQ(w.window().focus(), 1);
        // In the order of the control numbers: control 1 has tips[0], control 6 has tips[5].
        const QStringList tips { "Search", "Fonts", "Page Setup", "Paragraph", "Printer",
            "Create A New Folder" };
        for (int c = 1; c <= 6; ++c)
            EXPECT_EQ(w.window().tip(c), tips[c - 1]) << c;
        EXPECT_FALSE(w.isShown(kOk));
        // Control 11 is the cancel of the record form, hidden like its OK when WORD runs without a
        // request.
        EXPECT_FALSE(w.isShown(11));
        typeIntoLetter(user, w, QStringLiteral("Dear "));
        formatAction(w, QStringLiteral("Bold"))->trigger();
        // Sent straight to the editor: typeIntoLetter would click and move the cursor first, which
        // can drop the bold just switched on for the text to come.
        QTest::keyClicks(editor(w), QStringLiteral("Ann"));
        exitSavingAs(user, w, QStringLiteral("ann"), QStringLiteral("HTML Documents"));
        EXPECT_FALSE(user.isOpen(kWord));
    });
    // Cancelled although the letter was saved: Exit writes a file of its own and completes no
    // record.
    EXPECT_EQ(response, shared::Cancelled);
    QFile saved(inFolder(QStringLiteral("ann.htm")));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly)) << "the chosen type names the file";
    QTextDocument letter;
    letter.setHtml(QString::fromUtf8(saved.readAll()));
    EXPECT_EQ(letter.toPlainText(), QStringLiteral("Dear Ann"));
    QTextCursor at(&letter);
    // The format at a cursor is that of the character before it. In "Dear Ann" position 7 follows
    // the first n of Ann, and position 3 follows the a of Dear.
    at.setPosition(7);
    EXPECT_EQ(at.charFormat().fontWeight(), QFont::Bold) << "Ann in bold";
    at.setPosition(3);
    EXPECT_EQ(at.charFormat().fontWeight(), QFont::Normal);
    EXPECT_TRUE(stored().empty()) << "nothing goes into WORD.TPS";
}

// The dialog asks before replacing a file, and never lets a letter land on a data file.
TEST_F(LettersWord, TheSaveDialogAsksBeforeReplacingAndRefusesADataFile)
{
    QFile old(inFolder(QStringLiteral("old.odt")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly) && old.write("old letter") > 0);
    old.close();
    runWord(0, [&](ScriptedUser& user) {
        auto w = user.window(kWord);
        typeIntoLetter(user, w, QStringLiteral("Hello"));
        // The dialog adds .odt to the bare name and so meets the file written above.
        exitSavingAs(user, w, QStringLiteral("old"));
        MessageDriver replace = user.message();
        EXPECT_TRUE(replace.text().startsWith(QStringLiteral("old.odt already exists")))
            << replace.text().toStdString();
        // No goes back to the dialog, which is still open and takes another name.
        replace.answer(rt::ButtonNo);
        auto dialog = user.window(kFileDialog);
        // WORD.TPS is on disk because runWord holds it open. The dialog therefore asks about
        // replacing it first, and the refusal comes only after the Yes.
        dialog.type(kDialogName, QStringLiteral("WORD.TPS"));
        dialog.press(QStringLiteral("&Save"));
        user.message().answer(rt::ButtonYes); // replace it? yes
        MessageDriver refused = user.message();
        EXPECT_EQ(refused.caption(), QStringLiteral("Save As"));
        EXPECT_TRUE(refused.text().contains(QStringLiteral("data file"))) << refused.text().toStdString();
        refused.answer(rt::ButtonOk);
        ASSERT_TRUE(user.isOpen(kWord)) << "the letter is still unsaved";

        // The refusal ended the save dialog as well, so saving starts over from the Exit button.
        // This time the replacement is accepted.
        exitSavingAs(user, w, QStringLiteral("old"));
        user.message().answer(rt::ButtonYes);
        EXPECT_FALSE(user.isOpen(kWord));
    });
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    const QByteArray odt = old.readAll();
    // An OpenDocument file is a zip archive, which starts with PK, and its media type is stored
    // uncompressed, so both can be found in the raw bytes.
    EXPECT_TRUE(odt.startsWith("PK")) << "an OpenDocument package";
    EXPECT_TRUE(odt.contains("application/vnd.oasis.opendocument.text"));
    EXPECT_TRUE(stored().empty()) << "WORD.TPS is still a data file, and empty";
}

// A cancelled save-as keeps an edited letter on the screen; an unedited one just closes.
TEST_F(LettersWord, ExitWithTheSaveCancelledStaysOnlyWithEdits)
{
    for (const bool edited : { true, false }) {
        runWord(0, [&](ScriptedUser& user) {
            auto w = user.window(kWord);
            if (edited)
                typeIntoLetter(user, w, QStringLiteral("Dear Bob"));
            exitSavingAs(user, w, QString());
            EXPECT_EQ(user.isOpen(kWord), edited);
            // The window is gone in this case, so nothing below may touch it.
            if (!edited)
                return;
            EXPECT_EQ(editor(w)->toPlainText(), QStringLiteral("Dear Bob"));
            // The edited letter is still open and has to be dropped by hand, or WORD would not
            // return and the run could not end.
            w.close();
            user.message().answer(rt::ButtonNo);
            EXPECT_FALSE(user.isOpen(kWord));
        });
        EXPECT_EQ(response, shared::Cancelled);
    }
    // Neither round may leave a file behind, whichever of the two endings it would have had.
    EXPECT_TRUE(
        QDir(folder.path()).entryList({ QStringLiteral("*.odt"), QStringLiteral("*.htm") }).isEmpty());
}

// One way to answer the question asked when an edited letter is closed. The name serves only the
// test output, and savedAs also tells whether a file is expected in the end.
struct CloseAnswer {
    const char* name;
    int answer;
    const char* savedAs; // the name typed in the save dialog; "" cancels it
    bool closes;
};

// GoogleTest finds this by the argument's type and prints the case's name in place of its raw
// bytes.
void PrintTo(const CloseAnswer& c, std::ostream* os)
{
    *os << c.name;
}

class LettersWordClose : public LettersWord, public ::testing::WithParamInterface<CloseAnswer> { };

TEST_P(LettersWordClose, TheCloseBoxAsksAboutAnEditedLetter)
{
    const CloseAnswer& c = GetParam();
    runWord(0, [&](ScriptedUser& user) {
        auto w = user.window(kWord);
        typeIntoLetter(user, w, QStringLiteral("Dear Cy"));
        w.close();
        MessageDriver m = user.message();
        EXPECT_EQ(m.buttons(), rt::ButtonYes | rt::ButtonNo | rt::ButtonCancel);
        EXPECT_TRUE(m.text().contains(QStringLiteral("save"))) << m.text().toStdString();
        m.answer(c.answer);
        // Yes opens the save dialog by itself; the other answers never reach it.
        if (c.answer == rt::ButtonYes)
            saveAs(user, QString::fromLatin1(c.savedAs), QStringLiteral("HTML Documents"));
        // Stops the script on a mismatch, because the steps below fit only a window that is in the
        // expected state.
        ASSERT_EQ(!user.isOpen(kWord), c.closes);
        if (!c.closes) {
            EXPECT_EQ(editor(w)->toPlainText(), QStringLiteral("Dear Cy"));
            // Escape asks the same question again, and No lets the run end without a file.
            w.escape();
            user.message().answer(rt::ButtonNo);
        }
    });
    const bool written = QFile::exists(inFolder(QStringLiteral("cy.htm")));
    // True when savedAs is not empty: "cy" under HTML Documents must have made cy.htm, and the
    // three cases with "" must have written nothing.
    EXPECT_EQ(written, *c.savedAs != 0);
}

INSTANTIATE_TEST_SUITE_P(Answers, LettersWordClose,
    ::testing::Values(CloseAnswer { "YesAndSaved", rt::ButtonYes, "cy", true },
        CloseAnswer { "YesButTheSaveCancelled", rt::ButtonYes, "", false },
        CloseAnswer { "NoDropsIt", rt::ButtonNo, "", true },
        CloseAnswer { "CancelStays", rt::ButtonCancel, "", false }));

// Nothing asked for a letter saved or never edited; a second start begins with an empty letter.
TEST_F(LettersWord, AnUneditedOrSavedLetterClosesWithoutAQuestionAndTheNextStartIsEmpty)
{
    // Three runs in a row: closed untouched, saved by Exit, and started again. Nobody answers a
    // message in these scripts, so the closed windows show that no question came up.
    runWord(0, [&](ScriptedUser& user) {
        auto w = user.window(kWord);
        w.close();
        EXPECT_FALSE(user.isOpen(kWord));
    });
    runWord(0, [&](ScriptedUser& user) {
        auto w = user.window(kWord);
        typeIntoLetter(user, w, QStringLiteral("First letter"));
        exitSavingAs(user, w, QStringLiteral("first"));
        EXPECT_FALSE(user.isOpen(kWord));
    });
    runWord(0, [&](ScriptedUser& user) {
        auto w = user.window(kWord);
        EXPECT_TRUE(editor(w)->toPlainText().isEmpty());
        w.escape();
        EXPECT_FALSE(user.isOpen(kWord));
    });
    EXPECT_TRUE(QFile::exists(inFolder(QStringLiteral("first.odt"))));
    EXPECT_TRUE(stored().empty());
}

TEST_F(LettersWord, TheNewFolderButtonMakesAFolderAndTheLetterStays)
{
    runWord(0, [&](ScriptedUser& user) {
        auto w = user.window(kWord);
        typeIntoLetter(user, w, QStringLiteral("Dear Di"));
        w.press(6);
        auto create = user.window(QStringLiteral("CREATEFOLDER$WINDOW"));
        // The path is typed with a drive, yet the folder turns up as LETTERS inside the test's
        // data folder, where the save below finds it.
        create.type(1, QStringLiteral("C:\\LETTERS"));
        create.press(QStringLiteral("Create Directory"));
        ASSERT_TRUE(user.isOpen(kWord));
        EXPECT_EQ(editor(w)->toPlainText(), QStringLiteral("Dear Di"));
        // The folder is part of the typed name, and the ending is added to its last part:
        // LETTERS/di becomes LETTERS/di.odt.
        exitSavingAs(user, w, QStringLiteral("LETTERS/di"));
        EXPECT_FALSE(user.isOpen(kWord));
    });
    EXPECT_TRUE(QFile::exists(inFolder(QStringLiteral("LETTERS/di.odt"))));
}

// The tool bar's Open reads a text file into the letter as it is, markup and all; the letter
// then counts as edited, and Undo brings back the letter it replaced.
TEST_F(LettersWord, TheToolBarOpensAPlainTextFileIntoTheLetter)
{
    QFile notes(inFolder(QStringLiteral("notes.txt")));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly) && notes.write("Line one\nLine <b>two</b>") > 0);
    notes.close();
    runWord(0, [&](ScriptedUser& user) {
        auto w = user.window(kWord);
        QTest::keyClicks(editor(w), QStringLiteral("Dear Di"));
        QAction* undo = nullptr;
        // One pass remembers Undo for later and triggers Open at once. The trigger must return
        // while the dialog is still up, since the same script goes on to fill it in.
        for (QAction* a : control(w)->findChild<QToolBar*>(QStringLiteral("toolBar"))->actions()) {
            if (a->text() == QLatin1String("Undo"))
                undo = a;
            if (a->text() == QLatin1String("Open"))
                a->trigger();
        }
        user.settle();
        // This is a Qt file dialog below the control and not the window named kFileDialog, so it
        // is reached through Qt's object names and not through user.window. fileNameEdit is the
        // name Qt gives the line for the file name.
        auto* dialog = control(w)->findChild<QFileDialog*>(QStringLiteral("openLetter"));
        ASSERT_TRUE(dialog && dialog->isVisible());
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_TRUE(name);
        // The whole path is typed, so it does not matter which folder the dialog starts in.
        QTest::keyClicks(name, notes.fileName());
        QTest::keyClick(name, Qt::Key_Return);
        user.settle();
        EXPECT_EQ(editor(w)->toPlainText(), QStringLiteral("Line one\nLine <b>two</b>"));
        ASSERT_TRUE(undo);
        undo->trigger();
        // A single undo step covers the whole replacement.
        EXPECT_EQ(editor(w)->toPlainText(), QStringLiteral("Dear Di"));
        // The letter still counts as edited after the undo, so closing asks and the script has to
        // answer.
        w.close();
        user.message().answer(rt::ButtonNo);
        EXPECT_FALSE(user.isOpen(kWord));
    });
}

// --- the record-form paths ------------------------------------------------------------------

struct InsertCase {
    const char* name;
    const char* existing; // a letter of that name stored first; nullptr: none
    // When set, writing WORD.TPS is refused from just before the OK.
    bool writeFails;
    const char* caption; // the message shown; nullptr: none, the letter is added
};

void PrintTo(const InsertCase& c, std::ostream* os)
{
    *os << c.name;
}

class LettersWordInsert : public LettersWord, public ::testing::WithParamInterface<InsertCase> { };

// Each case types the same letter for the name Ed and sends OK. A case without a caption must
// close the window and add the record; the others must show their message, keep the form open with
// the letter in it, and leave no new record.
TEST_P(LettersWordInsert, RequestOneAddsTheLetterOrSaysWhyNot)
{
    const InsertCase& c = GetParam();
    if (c.existing)
        storeLetter(QString::fromLatin1(c.existing), "<p>old</p>");
    runWord(
        shared::InsertRecord,
        [&](ScriptedUser& user) {
            auto w = user.window(kWord);
            EXPECT_TRUE(editor(w)->toPlainText().isEmpty());
            typeIntoLetter(user, w, QStringLiteral("Dear Ed"));
            // Set only after the form is up and the letter typed, so that the write made by OK is
            // the one that meets it.
            if (c.writeFails)
                rt::injectFault(kWordDisk, rt::FaultPoint::Write, rt::AccessDenied);
            // The button is hidden and cannot be clicked, so its event is posted directly.
            w.window().post(rt::EventKind::Accepted, kOk);
            user.settle();
            if (!c.caption) {
                EXPECT_FALSE(user.isOpen(kWord));
                return;
            }
            MessageDriver m = user.message();
            EXPECT_EQ(m.caption(), QLatin1String(c.caption));
            // Only the duplicate is about a key, so only its message has to name one.
            if (c.existing) {
                EXPECT_TRUE(m.text().contains(QStringLiteral("WOR:KeyLetter"))) << m.text().toStdString();
            }
            m.answer(rt::ButtonOk);
            ASSERT_TRUE(user.isOpen(kWord));
            // After the failure the user is put back into the letter, control 1, to go on from
            // there.
            EXPECT_EQ(w.window().focus(), 1);
            w.window().post(rt::EventKind::Accepted, 11); // the hidden cancel
            user.settle();
            user.message().answer(rt::ButtonNo); // save the changes? no
            EXPECT_FALSE(user.isOpen(kWord));
        },
        QStringLiteral("Ed"));
    const std::vector<StoredLetter> letters = stored();
    EXPECT_EQ(response, c.caption ? shared::Cancelled : shared::Completed);
    // The name is compared with its case, so the older letter "ED" does not pass for the new "Ed";
    // the typed text is looked for as well.
    const bool added = std::any_of(letters.begin(), letters.end(),
        [](const StoredLetter& l) { return l.name == QLatin1String("Ed") && l.letter.contains("Dear Ed"); });
    EXPECT_EQ(added, c.caption == nullptr);
}

// The key ignores case, so the stored "ED" blocks "Ed". The last case has no such letter and fails
// in the write itself.
INSTANTIATE_TEST_SUITE_P(Cases, LettersWordInsert,
    ::testing::Values(InsertCase { "Added", nullptr, false, nullptr },
        InsertCase { "NameInAnotherCase", "ED", false, "Duplicate Key Error" },
        InsertCase { "WriteFails", nullptr, true, "Record Insert Error" }));

// A change of the letter alone is written on the way out; a failing write says so.
TEST_F(LettersWord, RequestTwoStoresAnEditedLetterAndReportsAFailedWrite)
{
    storeLetter(QStringLiteral("Fay"), "<p>old</p>");
    runWord(
        shared::ChangeRecord,
        [&](ScriptedUser& user) {
            auto w = user.window(kWord);
            EXPECT_EQ(editor(w)->toPlainText(), QStringLiteral("old"));
            // Typed behind the stored text, so the letter reads "old and new" as one piece, which
            // is searched for in the stored HTML below.
            typeIntoLetter(user, w, QStringLiteral(" and new"));
            w.window().post(rt::EventKind::Accepted, kOk);
            user.settle();
            EXPECT_FALSE(user.isOpen(kWord));
        },
        QStringLiteral("Fay"));
    EXPECT_EQ(response, shared::Completed);
    // The record was changed in place and not added a second time; the check also keeps front()
    // from being called on an empty list.
    ASSERT_EQ(stored().size(), 1u);
    EXPECT_TRUE(stored().front().letter.contains("old and new"));

    runWord(
        shared::ChangeRecord,
        [&](ScriptedUser& user) {
            auto w = user.window(kWord);
            typeIntoLetter(user, w, QStringLiteral(" again"));
            rt::injectFault(kWordDisk, rt::FaultPoint::Write, rt::AccessDenied);
            w.window().post(rt::EventKind::Accepted, kOk);
            user.settle();
            // A failed write brings two messages, and they must be answered in this order: first
            // the update procedure's report, then the form's own, where No gives up and closes the
            // window.
            user.message().answer(rt::ButtonOk); // the update procedure's own report
            MessageDriver m = user.message();
            EXPECT_EQ(m.caption(), QStringLiteral("Record Update Error"));
            m.answer(rt::ButtonNo);
            EXPECT_FALSE(user.isOpen(kWord));
        },
        QStringLiteral("Fay"));
    EXPECT_EQ(response, shared::Cancelled);
    EXPECT_FALSE(stored().front().letter.contains("again"));
}

TEST_F(LettersWord, RequestThreeConfirmsAndReportsAFailedDelete)
{
    storeLetter(QStringLiteral("Gus"), "<p>bye</p>");
    runWord(
        shared::DeleteRecord,
        [&](ScriptedUser& user) {
            // A delete asks straight away without opening the form, so the first thing the script
            // meets is a message and not a window.
            MessageDriver confirm = user.message();
            EXPECT_EQ(confirm.caption(), QStringLiteral("Confirm Delete"));
            // Set while the question is still open, so reading the record went through and the
            // delete itself fails.
            rt::injectFault(kWordDisk, rt::FaultPoint::Write, rt::AccessDenied);
            confirm.answer(rt::ButtonOk);
            user.message().answer(rt::ButtonOk); // the delete procedure's own report
            MessageDriver failed = user.message();
            EXPECT_EQ(failed.caption(), QStringLiteral("Record Update Error"));
            failed.answer(rt::ButtonNo);
            EXPECT_FALSE(user.isOpen(kWord)) << "never shown";
        },
        QStringLiteral("Gus"));
    EXPECT_EQ(response, shared::Cancelled);
    EXPECT_EQ(stored().size(), 1u);

    // The same request for the same record without a fault: one confirmation is enough, and the
    // file is empty afterwards.
    runWord(
        shared::DeleteRecord, [&](ScriptedUser& user) { user.message().answer(rt::ButtonOk); },
        QStringLiteral("Gus"));
    EXPECT_EQ(response, shared::Completed);
    EXPECT_TRUE(stored().empty());
}

} // namespace
