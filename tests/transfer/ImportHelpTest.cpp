// The help viewer of "import.txt": loading and its messages, the search with its wrap
// questions, and printing as one job.
#include "TransferFixture.h"

#include "runtime/report/Printers.h"
#include "runtime/report/testing/RecordingPrinter.h"
#include "runtime/storage/DataFolder.h"
#include "runtime/ui/Window.h"
#include "transfer/Transfer.h"

#include <QDir>

namespace {

using namespace testing_transfer;

// Runs the help procedure with a scripted user and compares what its windows show. Each script
// waits until the progress window is gone before it reads the list or goes on to search or print.
// The load and search suites run one test body over a table of cases, which holds both the input
// and the expected message, row or questions. Results needed after the run are kept in locals
// outside the script, because the procedure has closed its windows by then.
const QString kViewer = QStringLiteral("IMPORTHELP$WINDOW");
const QString kSearch = QStringLiteral("IMPORTHELP$SEARCHWINDOW");
constexpr int LineList = 1;

class TransferImportHelp : public TransferFixture {
protected:
    // Call this before runProcedure, so that the text is in the data folder when the viewer loads
    // it. WriteOnly replaces an earlier file, and the QFile closes itself on return. A failed
    // ASSERT leaves this helper but not the calling test.
    void writeHelp(const QByteArray& text)
    {
        QFile f(rt::dataFilePath(QStringLiteral("import.txt")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
};

TEST_F(TransferImportHelp, AMissingTextIsPutInPlaceAndShown)
{
    int lines = 0;
    runProcedure(transfer::IMPORTHELP, [&](ScriptedUser& user) {
        auto w = user.window(kViewer);
        waitWhileOpen(QStringLiteral("IMPORTHELP$PROGRESSWINDOW"));
        EXPECT_EQ(w.title(), QStringLiteral("Import/Export Help"));
        lines = w.window().rowCount(LineList);
        EXPECT_EQ(w.window().row(LineList, 1).value(0),
            QStringLiteral("IMPORTING AND EXPORTING CLIENT AND CHECK RECORDS"));
        w.press(QStringLiteral("&Close"));
    });
    // A lower bound, so the text may gain or lose lines as long as more than 40 remain and row 1
    // keeps its heading.
    EXPECT_GT(lines, 40);
    // No writeHelp ran in this test, so the file was put there by the procedure itself.
    EXPECT_TRUE(QFileInfo::exists(rt::dataFilePath(QStringLiteral("import.txt"))));
}

struct LoadCase {
    const char* name;
    bool asFolder; // a folder of that name cannot be read as a file
    const char* message;
};

class TransferImportHelpLoad : public TransferImportHelp, public ::testing::WithParamInterface<LoadCase> { };

TEST_P(TransferImportHelpLoad, ATextThatCannotBeShownIsReportedAndTheListStaysEmpty)
{
    if (GetParam().asFolder)
        ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("import.txt")));
    else
        writeHelp(QByteArray());
    QString said;
    runProcedure(transfer::IMPORTHELP, [&](ScriptedUser& user) {
        // The message box has to be answered before the viewer can be driven. Its text is cut at
        // the first full stop, so the wording after "import" is not compared.
        said = answer(user, rt::ButtonOk).section(u'.', 0, 0);
        auto w = user.window(kViewer);
        waitWhileOpen(QStringLiteral("IMPORTHELP$PROGRESSWINDOW"));
        EXPECT_FALSE(w.isEnabled(LineList));
        EXPECT_EQ(w.window().rowCount(LineList), 0);
        w.press(QStringLiteral("&Close"));
    });
    EXPECT_EQ(said, QString::fromLatin1(GetParam().message));
}

INSTANTIATE_TEST_SUITE_P(Files, TransferImportHelpLoad,
    ::testing::Values(LoadCase { "Unreadable", true, "File Load Error: import" },
        LoadCase { "Empty", false, "File Load Error: import" }),
    [](const auto& info) { return std::string(info.param.name); });

struct SearchCase {
    const char* name;
    int startRow; // 0: none selected
    const char* text;
    bool wholeWord;
    bool matchCase;
    const char* direction;
    std::vector<int> wrapAnswers; // to the end-of-text questions, in order
    int foundRow; // 0: the selection stays
    QStringList asked; // the arguments of the questions
};

// Four rows in the list, numbered from 1: "alpha beta", "gamma", "the betamax beta", "Last word".
// The row numbers in the cases below count on this order.
const QByteArray kSearchText = "alpha beta\r\ngamma\r\nthe betamax beta\r\nLast word\r\n";

class TransferImportHelpSearch : public TransferImportHelp,
                                 public ::testing::WithParamInterface<SearchCase> { };

TEST_P(TransferImportHelpSearch, FindsTheNextMatchingLine)
{
    const SearchCase& c = GetParam();
    writeHelp(kSearchText);
    int found = -1;
    QStringList asked;
    runProcedure(transfer::IMPORTHELP, [&](ScriptedUser& user) {
        auto w = user.window(kViewer);
        waitWhileOpen(QStringLiteral("IMPORTHELP$PROGRESSWINDOW"));
        // With startRow 0 no row is picked, and the search starts from whatever selection the
        // viewer opened with.
        if (c.startRow > 0)
            w.pickRow(LineList, c.startRow);
        const int before = w.window().choice(LineList);
        w.press(QStringLiteral("&Find..."));
        auto s = user.window(kSearch);
        s.type(QStringLiteral("Find What:"), QString::fromLatin1(c.text));
        if (c.wholeWord)
            s.tick(3);
        if (c.matchCase)
            s.tick(4);
        s.choose(5, QString::fromLatin1(c.direction));
        s.press(QStringLiteral("Find"));
        // One message box is answered for each entry, in order, and the caption before the colon
        // is kept. The captions are compared with the case's list at the end, so wrapAnswers and
        // asked must have the same length.
        for (int a : c.wrapAnswers)
            asked << answer(user, a).section(u':', 0, 0);
        found = w.window().choice(LineList);
        if (c.foundRow == 0) {
            EXPECT_EQ(found, before);
        }
        // This must hold in every case, including the one where the search found nothing.
        EXPECT_TRUE(w.isEnabled(4)) << "Find Next";
        w.press(QStringLiteral("&Close"));
    });
    if (c.foundRow != 0) {
        EXPECT_EQ(found, c.foundRow);
    }
    EXPECT_EQ(asked, c.asked);
}

const QString kUp = QStringLiteral("Beginning of File Error");
const QString kDown = QStringLiteral("End of File Error");

// In the match case row, "last" differs from "Last" in row 4, so the end is reached and No leaves
// the selection alone. In the upward row nothing lies above row 1, so the question comes at once,
// and Yes goes on from the bottom to "gamma" in row 2.
const SearchCase searchCases[] = {
    { "DownFromNoneFindsTheFirstLine", 0, "beta", false, false, "Down", {}, 1, {} },
    { "CapitalsDoNotMatterUnlessAsked", 0, "LAST", false, false, "Down", {}, 4, {} },
    { "MatchCaseMissesOtherCapitals", 0, "last", false, true, "Down", { rt::ButtonNo }, 0, { kDown } },
    { "AWordInsideALongerOneIsNoWholeWord", 1, "beta", true, false, "Down", { rt::ButtonYes }, 1, { kDown } },
    { "TheLastLineIsFoundBeforeTheQuestion", 0, "word", false, false, "Down", {}, 4, {} },
    { "UpFromTheFirstLineAsksAtOnce", 1, "gamma", false, false, "Up", { rt::ButtonYes }, 2, { kUp } },
};
INSTANTIATE_TEST_SUITE_P(Cases, TransferImportHelpSearch, ::testing::ValuesIn(searchCases),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TransferImportHelp, AnEmptySearchTextDoesNothing)
{
    writeHelp(kSearchText);
    runProcedure(transfer::IMPORTHELP, [&](ScriptedUser& user) {
        auto w = user.window(kViewer);
        waitWhileOpen(QStringLiteral("IMPORTHELP$PROGRESSWINDOW"));
        w.press(QStringLiteral("&Find..."));
        const int before = w.window().choice(LineList);
        user.window(kSearch).press(QStringLiteral("Find"));
        EXPECT_EQ(w.window().choice(LineList), before);
        EXPECT_TRUE(user.isOpen(kViewer));
        w.press(QStringLiteral("&Close"));
    });
}

TEST_F(TransferImportHelp, PrintingTwiceIsOneJobWithTheTextTwice)
{
    writeHelp(kSearchText);
    auto printer = std::make_shared<rt::testing::RecordingPrinter>(QStringLiteral("Recorder"));
    rt::Printers::instance().add(printer);
    ASSERT_TRUE(rt::Printers::instance().select(QStringLiteral("Recorder")));
    runProcedure(transfer::IMPORTHELP, [&](ScriptedUser& user) {
        auto w = user.window(kViewer);
        waitWhileOpen(QStringLiteral("IMPORTHELP$PROGRESSWINDOW"));
        w.press(QStringLiteral("&Print"));
        w.press(QStringLiteral("&Print"));
        w.press(QStringLiteral("&Close"));
    });
    // The added printer and its selection sit in a shared instance, so they are reset before later
    // tests run. The recorded jobs stay readable through the test's own shared pointer.
    rt::Printers::instance().reset();
    // An ASSERT, because the next lines index the first job.
    ASSERT_EQ(printer->jobs().size(), 1u);
    QStringList printed;
    // The items of all pages are joined into one list, so where a page breaks does not matter, but
    // the order of the lines does.
    for (const rt::Page& page : printer->jobs()[0].pages)
        for (const rt::PageItem& item : page.items)
            printed << item.text;
    const QStringList once { "alpha beta", "gamma", "the betamax beta", "Last word" };
    EXPECT_EQ(printed, once + once);
}

} // namespace
