/*
 * Checks shared::ShowStandardMessage, which turns a message number and its texts into a box, then
 * returns the button pressed or ends the program. A table pins down the wording, icon and buttons
 * for numbers 1 to 38, with extra rows where the texts or the error code change the wording. The
 * tests after it deal with the error that a message reports: a state saved by SaveFileErrorState
 * goes before the current one and is used up by the next call. Both states outlive a test, so the
 * fixtures reset them. ScriptedUser answers the boxes, and a halt arrives as a ProgramEnded
 * exception.
 */
#include "shared/procedure/StandardMessage.h"
#include "runtime/storage/ErrorState.h"
#include "shared/procedure/SavedErrorState.h"
#include "shared/ScriptedUser.h"

#include <gtest/gtest.h>

namespace {

using rt::MessageIcon;
using testing_shared::ProgramEnded;
using testing_shared::ScriptedUser;

constexpr MessageIcon excl = MessageIcon::Exclamation;
constexpr MessageIcon ques = MessageIcon::Question;
constexpr int ok = rt::ButtonOk;
constexpr int yes = rt::ButtonYes;
constexpr int no = rt::ButtonNo;
constexpr int retry = rt::ButtonRetry;
constexpr int cancel = rt::ButtonCancel;

// One message as the user sees it, shown with A and B (each passed with trailing
// blanks) while the current error is `code`, and answered with its default button.
struct Shown {
    int number;
    const char16_t* a;
    const char16_t* b;
    int code;
    const char16_t* caption;
    const char16_t* text;
    MessageIcon icon;
    int buttons;
    // 0 means that the box names no default; the answer is then expected to be OK, as for message
    // 7.
    int defaultButton;
    // With nullptr the program goes on, and the test expects exactly one box and a returned
    // answer. Message 2 belongs here because its default is Yes.
    const char16_t* haltText; // the program then ends with this text
};

// The number alone does not identify a row: 15, 29 and 31 occur more than once and are told apart
// by B.
void PrintTo(const Shown& s, std::ostream* os)
{
    *os << "message " << s.number << " B=" << QString::fromUtf16(s.b).toStdString();
}

// Runs each row as a test of its own. The saved state has to be empty at the start, because a
// saved error would be reported in place of the code that the row sets.
class StandardMessageTable : public testing::TestWithParam<Shown> {
protected:
    void SetUp() override { shared::savedErrorState() = {}; }
    void TearDown() override { rt::clearError(); }
    ScriptedUser user;
};

// Shows one message and checks the first box against the row, then either the Halt box that
// follows or the returned answer. No answers are queued, so the scripted user presses the default
// button.
TEST_P(StandardMessageTable, ShowsTheExactCaptionTextIconAndButtons)
{
    const Shown& s = GetParam();
    rt::setError(s.code);
    // The expected texts contain none of these blanks, as in "accessing Bravo." with the full stop
    // right after the name, so they must be trimmed before the text is built in.
    const QString pad = QStringLiteral("   ");
    int answer = -1;
    QString halt;
    try {
        answer = shared::ShowStandardMessage(
            s.number, QString::fromUtf16(s.a) + pad, QString::fromUtf16(s.b) + pad);
    } catch (const ProgramEnded& end) {
        halt = end.reason;
    }
    ASSERT_FALSE(user.shown.empty());
    const rt::MessageRequest& box = user.shown.front();
    EXPECT_EQ(box.caption, QString::fromUtf16(s.caption));
    EXPECT_EQ(box.text, QString::fromUtf16(s.text));
    EXPECT_EQ(box.icon, s.icon);
    EXPECT_EQ(box.buttons, s.buttons);
    EXPECT_EQ(box.defaultButton, s.defaultButton);
    if (s.haltText) {
        EXPECT_EQ(halt, QString::fromUtf16(s.haltText));
        // The message and the Halt box, nothing more. A wrong count has to stop the test, since
        // shown[1] is read next.
        ASSERT_EQ(user.shown.size(), 2u);
        EXPECT_EQ(user.shown[1].caption, QStringLiteral("Halt"));
        EXPECT_EQ(user.shown[1].text, QString::fromUtf16(s.haltText));
        EXPECT_EQ(user.shown[1].icon, MessageIcon::Stop);
        EXPECT_EQ(user.shown[1].buttons, ok);
    } else {
        EXPECT_TRUE(halt.isEmpty());
        EXPECT_EQ(user.shown.size(), 1u);
        // With a default of No, as in message 23, the answer is No; with 0, as in message 7, it is
        // OK.
        EXPECT_EQ(answer, s.defaultButton ? s.defaultButton : ok);
    }
}

// The first 38 rows give each number the same input, Alpha, Bravo and code 35, so the wording
// shows which text lands where: message 8 reads "Bravo must be lower than Alpha". The last four
// rows change the input to reach another wording. Message 15 speaks of another station with code
// 89 or 0 instead of naming a probable cause, 29 turns from the beginning to the end of the file
// when B is Down, and 31 turns from DELETE to PUT when B is Put.
INSTANTIATE_TEST_SUITE_P(AllMessages, StandardMessageTable,
    testing::Values(Shown { 1, u"Alpha", u"Bravo", 35, u"Invalid File",
                        u"Error: (Record Not Found (35)) accessing Bravo.  Press OK to end this application.",
                        excl, ok, ok, u"Invalid File!" },
        Shown { 2, u"Alpha", u"Bravo", 35, u"Invalid Key",
            u"Bravo key file is invalid.  Do you want to rebuild the key?", ques, yes | no, yes, nullptr },
        Shown { 3, u"Alpha", u"Bravo", 35, u"Key Rebuild Error",
            u"Error: (Record Not Found (35)) repairing key for Bravo.  Press OK to end this application.",
            excl, ok, ok, u"Error Rebuilding Key!" },
        Shown { 4, u"Alpha", u"Bravo", 35, u"File Creation Error",
            u"Error: (Record Not Found (35)) creating Bravo.  Press OK to end this application.", excl, ok,
            ok, u"File Creation Error!" },
        Shown { 5, u"Alpha", u"Bravo", 35, u"File Creation Error",
            u"Error: (Record Not Found (35)) opening created file:Bravo.  Press OK to end this application.",
            excl, ok, ok, u"File Creation Error!" },
        Shown { 6, u"Alpha", u"Bravo", 35, u"Procedure not defined",
            u"The Procedure Bravo has not been defined.", excl, ok, ok, nullptr },
        Shown { 7, u"Alpha", u"Bravo", 35, u"",
            u"Unable to read keyed record.  Error: Record Not Found (35).  Insert Aborted", excl, ok, 0,
            nullptr },
        Shown { 8, u"Alpha", u"Bravo", 35, u"Range Error", u"The value of Bravo must be lower than Alpha.",
            excl, ok, ok, nullptr },
        Shown { 9, u"Alpha", u"Bravo", 35, u"Range Error", u"The value of Bravo must be higher than Alpha.",
            excl, ok, ok, nullptr },
        Shown { 10, u"Alpha", u"Bravo", 35, u"Range Error", u"The value of Bravo must be between Alpha.",
            excl, ok, ok, nullptr },
        Shown { 11, u"Alpha", u"Bravo", 35, u"Field Contents Error",
            u"The value for Bravo must be found in the Alpha file.", excl, ok, ok, nullptr },
        Shown { 12, u"Alpha", u"Bravo", 35, u"Referential Integrity Update Error",
            u"This record is referenced from the file Bravo.  Linking field(s) have been restricted from "
            u"change and have been reset to original values.",
            excl, ok, ok, nullptr },
        Shown { 13, u"Alpha", u"Bravo", 35, u"Referential Integrity Delete Error",
            u"This record is referenced from the file Bravo.  This record cannot be deleted while these "
            u"references exist.",
            excl, ok, ok, nullptr },
        Shown { 14, u"Alpha", u"Bravo", 35, u"Record Insert Error",
            u"An error was experienced during the update of record.  Error: Record Not Found (35).", excl, ok,
            ok, nullptr },
        Shown { 15, u"Alpha", u"Bravo", 35, u"Update Operation Error",
            u"An error (Record Not Found (35)) was experienced when attempting to update a record from the "
            u"file.  Probable Cause: Bravo.",
            excl, ok, ok, nullptr },
        Shown { 16, u"Alpha", u"Bravo", 35, u"Record Update Error",
            u"An error was experienced changing this record.  Do you want to try to save again?", excl,
            yes | no | cancel, cancel, nullptr },
        Shown { 17, u"Alpha", u"Bravo", 35, u"Delete Operation Error",
            u"An error (Record Not Found (35)) was experienced when attempting to delete a record from the "
            u"file Bravo.",
            excl, ok, ok, nullptr },
        Shown { 18, u"Alpha", u"Bravo", 35, u"Record Update Error",
            u"An error was experienced deleting this record.  Do you want to try to save again?", excl,
            yes | no | cancel, cancel, nullptr },
        Shown { 19, u"Alpha", u"Bravo", 35, u"Invalid Request",
            u"This procedure was called to insert a record, however inserts are not allowed for this "
            u"procedure.  Press OK to return to the calling procedure",
            excl, ok, ok, nullptr },
        Shown { 20, u"Alpha", u"Bravo", 35, u"Invalid Request",
            u"This procedure was called to change a record, however changes are not allowed for this "
            u"procedure.  Press OK to return to the calling procedure",
            excl, ok, ok, nullptr },
        Shown { 21, u"Alpha", u"Bravo", 35, u"Invalid Request",
            u"This procedure was called to delete a record, however deletions are not allowed for this "
            u"procedure.  Press OK to return to the calling procedure",
            excl, ok, ok, nullptr },
        Shown { 22, u"Alpha", u"Bravo", 35, u"File Creation Not Allowed",
            u"The File Bravowas not found, and creation of the file is not allowed.  Press OK to end this "
            u"application.",
            excl, ok, ok, u"File Creation Error!" },
        Shown { 23, u"Alpha", u"Bravo", 35, u"Update Cancelled", u"Are you sure you want to cancel?", ques,
            yes | no, no, nullptr },
        Shown { 24, u"Alpha", u"Bravo", 35, u"Duplicate Key Error",
            u"Adding this record creates a duplicate entry for the key:Bravo", excl, ok, ok, nullptr },
        Shown { 25, u"Alpha", u"Bravo", 35, u"Auto Increment Error",
            u"Attempts to automatically number this record have failed.  Error: Record Not Found (35).", excl,
            retry | cancel, cancel, nullptr },
        Shown { 26, u"Alpha", u"Bravo", 35, u"File Load Error",
            u"Bravo File Load Error.  Error: Record Not Found (35).", excl, ok, ok, nullptr },
        Shown { 27, u"Alpha", u"Bravo", 35, u"Cancel Request",
            u"Are you certain you want to stop loading Bravo?", ques, ok | cancel, cancel, nullptr },
        Shown { 28, u"Alpha", u"Bravo", 35, u"File Load Error",
            u"Bravo File Load Error.  The file you've requested contains no text.", excl, ok, ok, nullptr },
        Shown { 29, u"Alpha", u"Bravo", 35, u"Beginning of File Error",
            u"The beginning of the viewed file was encountered.  Do you want to start again from the end of "
            u"the file?",
            ques, yes | no, yes, nullptr },
        Shown { 30, u"Alpha", u"Bravo", 35, u"File Access Error",
            u"File (Bravo) could not be opened.  Error: Record Not Found (35).", excl, ok, ok, nullptr },
        Shown { 31, u"Alpha", u"Bravo", 35, u"Process DELETE Error",
            u"An error was experienced when deleting a record from the Alpha file.  Error: Record Not Found "
            u"(35)",
            excl, ok, ok, nullptr },
        Shown { 32, u"Alpha", u"Bravo", 35, u"Confirm Delete",
            u"You've selected to delete the highlighted record.  Press OK to confirm deletion of this "
            u"record.",
            ques, ok | cancel, cancel, nullptr },
        Shown { 33, u"Alpha", u"Bravo", 35, u"Update Cancelled",
            u"Do you want to save the changes to this record?", ques, yes | no | cancel, no, nullptr },
        Shown { 34, u"Alpha", u"Bravo", 35, u"Transaction Framing Error",
            u"Error: (Record Not Found (35)) attempting to frame the Bravo transaction on Alpha.  Bravo "
            u"transaction cancelled.",
            excl, ok, ok, nullptr },
        Shown { 35, u"Alpha", u"Bravo", 35, u"Record Retrieval Error",
            u"Error: (Record Not Found (35)) attempting to access a record from the Bravo file.  Returning "
            u"to previous window.",
            excl, ok, ok, nullptr },
        Shown { 36, u"Alpha", u"Bravo", 35, u"View Open Error",
            u"Error: (Record Not Found (35)) attempting to open the current VIEW. Filter and Range Limits "
            u"ignored.",
            excl, ok, ok, nullptr },
        Shown { 37, u"Alpha", u"Bravo", 35, u"Record Added",
            u"This record has been added to the file. Do you want to add another record?", ques, yes | no,
            yes, nullptr },
        Shown { 38, u"Alpha", u"Bravo", 35, u"Record Was Not Updated",
            u"This record was changed by another station. Those changes will now be displayed. Use the Ditto "
            u"Button or Ctrl+' to recall your changes.",
            excl, ok, ok, nullptr },
        Shown { 15, u"", u"Record Changed by Another Station", 89, u"Update Operation Error",
            u"This record was changed by another station.", excl, ok, ok, nullptr },
        Shown { 15, u"", u"MAIL", 0, u"Update Operation Error",
            u"This record was changed by another station.", excl, ok, ok, nullptr },
        Shown { 29, u"", u"Down", 35, u"End of File Error",
            u"The end of the viewed file was encountered.  Do you want to start again from the beginning?",
            ques, yes | no, yes, nullptr },
        Shown { 31, u"Process:View", u"Put", 35, u"Process PUT Error",
            u"An error was experienced when making changes to the Process:View file.  Error: Record Not "
            u"Found (35)",
            excl, ok, ok, nullptr }));

// For calls whose result depends on what happened before them. TearDown resets both the current
// and the saved error, because tests here set the one and fill the other.
class StandardMessageError : public testing::Test {
protected:
    void SetUp() override { shared::savedErrorState() = {}; }
    void TearDown() override
    {
        rt::clearError();
        shared::savedErrorState() = {};
    }
    // Empty when no box was shown, so a missing message fails the comparison instead of reading
    // from an empty list.
    QString lastText() const { return user.shown.empty() ? QString() : user.shown.back().text; }
    ScriptedUser user;
};

TEST_F(StandardMessageError, SavedChangeByAnotherStationSurvivesTheRollback)
{
    // Follows the order of a failed update: the error is set, saved together with the roll-back,
    // and gone from the current state by the time the message is shown.
    rt::setError(rt::RecordChangedByAnotherStation);
    shared::SaveFileErrorState();
    rt::clearError(); // the roll-back itself succeeded
    shared::ShowStandardMessage(15, QStringLiteral("MAIL"));
    EXPECT_EQ(lastText(), QStringLiteral("This record was changed by another station."));
}

TEST_F(StandardMessageError, AMessageConsumesTheSavedStateForTheNextOne)
{
    rt::setError(rt::RecordIsAlreadyHeld);
    shared::SaveFileErrorState();
    // The current error now differs from the saved one. The first message reports the saved 43 and
    // empties the saved state; the second, with the same arguments, falls back to the current 35.
    rt::setError(rt::RecordNotFound);
    // A single text takes the place of B: in the table, message 17 shows Bravo, the second text,
    // after "from the file".
    shared::ShowStandardMessage(17, QStringLiteral("MAIL"));
    EXPECT_EQ(lastText(),
        QStringLiteral("An error (Record Is Already Held (43)) was experienced when attempting "
                       "to delete a record from the file MAIL."));
    shared::ShowStandardMessage(17, QStringLiteral("MAIL"));
    EXPECT_EQ(lastText(),
        QStringLiteral("An error (Record Not Found (35)) was experienced when attempting to "
                       "delete a record from the file MAIL."));
    EXPECT_EQ(shared::savedErrorState().code, 0);
}

TEST_F(StandardMessageError, FileSystemErrorsReportTheEnginesOwnCodeAndText)
{
    // An engine error carries its code and text as strings, both padded here. The message uses
    // them trimmed, so "10  " and "disk I/O error   " read as disk I/O error (10).
    rt::setFileSystemError(QStringLiteral("10  "), QStringLiteral("disk I/O error   "));
    shared::ShowStandardMessage(30, QStringLiteral("MAIL.TPS"));
    EXPECT_EQ(
        lastText(), QStringLiteral("File (MAIL.TPS) could not be opened.  Error: disk I/O error (10)."));

    // The first message left the current error in place, so it can still be saved here. After
    // clearError the second message has just the saved copy to go by, which must therefore hold
    // the engine's code and text as well.
    shared::SaveFileErrorState();
    rt::clearError();
    shared::ShowStandardMessage(30, QStringLiteral("MAIL.TPS"));
    EXPECT_EQ(
        lastText(), QStringLiteral("File (MAIL.TPS) could not be opened.  Error: disk I/O error (10)."));
}

TEST_F(StandardMessageError, ErrIsCutAt150Characters)
{
    // The text and the code are joined first and cut afterwards: 200 characters plus " (1)" exceed
    // the limit, so 150 of the x remain, the code falls away, and the full stop of the message
    // itself still follows.
    rt::setFileSystemError(QStringLiteral("1"), QString(200, u'x'));
    shared::ShowStandardMessage(14);
    const QString prefix = QStringLiteral("An error was experienced during the update of record.  Error: ");
    EXPECT_EQ(lastText(), prefix + QString(150, u'x') + u'.');
}

TEST_F(StandardMessageError, PassedTextsAreTakenLiterallyButBarsBreakLines)
{
    // Text that looks like a placeholder is not filled in once it is part of the message, while
    // the bar in it becomes a line break.
    shared::ShowStandardMessage(6, QStringLiteral("{ERR}|{A}"));
    EXPECT_EQ(lastText(), QStringLiteral("The Procedure {ERR}\n{A} has not been defined."));
}

TEST_F(StandardMessageError, NumbersOutsideTheTableShowNothingButConsumeTheSavedState)
{
    rt::setError(rt::RecordNotFound);
    shared::SaveFileErrorState();
    // The table covers 1 to 38, so 0 and 39 lie just outside it. The first of these calls already
    // uses up the saved error; the other two run with an empty saved state.
    for (int number : { 0, 39, -1 })
        EXPECT_EQ(shared::ShowStandardMessage(number, QStringLiteral("x")), 0);
    EXPECT_TRUE(user.shown.empty());
    EXPECT_EQ(shared::savedErrorState().code, 0);
}

TEST_F(StandardMessageError, InvalidKeyEndsTheProgramOnlyOnNo)
{
    user.answers = { rt::ButtonYes };
    EXPECT_EQ(shared::ShowStandardMessage(2, QStringLiteral("MAIL")), rt::ButtonYes);
    // Queued afresh for the second question. On No the program ends from within the call, so the
    // caller does not get a No back.
    user.answers = { rt::ButtonNo };
    try {
        shared::ShowStandardMessage(2, QStringLiteral("MAIL"));
        ADD_FAILURE() << "the program went on";
    } catch (const ProgramEnded& end) {
        EXPECT_EQ(end.reason, QStringLiteral("Invalid Key!"));
    }
}

} // namespace
