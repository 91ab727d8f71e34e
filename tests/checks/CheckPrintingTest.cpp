// Printing checks as a user does: from the posting list through the style windows, the drafts
// through their starting number; which checks print, what is written to them afterwards, and
// that a run that did not reach the printer, or would print a MICR line no bank reads,
// changes nothing.
#include "CheckPrintFixture.h"

#include "runtime/report/PdfFilePrinter.h"
#include "runtime/report/PreviewWindow.h"
#include "runtime/storage/ErrorState.h"
#include "runtime/storage/FaultInjection.h"
#include "runtime/ui/ProgramFonts.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

using namespace testing_checks;

const QString kPostList = QStringLiteral("POSTCHECKS$QUICKWINDOW");
const QString kCheckStyle = QStringLiteral("CHECKSTYLE$WINDOW");
const QString kAllStyles = QStringLiteral("PRINTCHECKSALLSFORM$WINDOW");
const QString kReprintStyles = QStringLiteral("CHECKSTYLE1$WINDOW");
const QString kDraftNumber = QStringLiteral("ENTERCHECKNUMBER$WINDOW");
enum { Rows = 1 };

Check holder(const char* first, const char* x2 = "12", const char* done = "")
{
    Check c;
    c.first = QString::fromLatin1(first);
    c.x2 = QString::fromLatin1(x2);
    c.done = QString::fromLatin1(done);
    return c;
}

void click(WindowDriver& w, const QString& button)
{
    QTest::mouseClick(w.window().widget(w.control(button)), Qt::LeftButton);
}

QStringList firstNames(WindowDriver& w)
{
    QStringList names;
    for (int r = 1; r <= w.window().rowCount(Rows); ++r)
        names << w.window().row(Rows, r).value(1).trimmed();
    return names;
}

class ChecksPrinting : public CheckPrintFixture {
protected:
    static void postChecks(const ScriptedUser::Script& script)
    {
        ScriptedUser::run(
            [] {
                data::globals().SharedRequest = shared::NoRequest;
                checks::POSTCHECKS();
            },
            script);
    }

    // Checks per page of the one job, by their funds lines, which only the check itself shows.
    std::vector<int> checksPerPage() const
    {
        std::vector<int> counts;
        for (const rt::Page& page : office->jobs().at(0).pages)
            counts.push_back(int(std::count_if(page.items.begin(), page.items.end(),
                [](const rt::PageItem& i) { return i.text == QLatin1String("Payable In U.S. Funds"); })));
        return counts;
    }
};

struct StyleCase {
    const char* name;
    const char* style;
    const char* marks; // on the stub layout
    const char* x2; // the printed checks' drafts left afterwards
};

class ChecksPostedStyles : public ChecksPrinting, public ::testing::WithParamInterface<StyleCase> { };

// Of three tagged checks, the style prints those of the highlighted account holder (ann and
// Ann, whatever the case), marks them printed and leaves Bob's tagged and unprinted.
TEST_P(ChecksPostedStyles, PrintTheHighlightedHoldersTaggedChecks)
{
    const StyleCase& c = GetParam();
    addChecks({ holder("ann"), holder("Ann"), holder("Bob") });
    QStringList left;
    postChecks([&](ScriptedUser& user) {
        WindowDriver list = user.window(kPostList);
        list.press("Tag &All");
        list.pickRow(Rows, 2);
        EXPECT_EQ(list.window().row(Rows, 2).value(1).trimmed(), QStringLiteral("Ann"));
        click(list, QStringLiteral("Print Taged Checks"));
        user.settle();
        WindowDriver styles = user.window(kCheckStyle);
        EXPECT_EQ(styles.title(), QStringLiteral("Select Check Style And Print Check"));
        click(styles, QLatin1String(c.style));
        user.settle();
        answerPreview(user, rt::ButtonNo);
        while (user.isOpen(kCheckStyle) || user.isOpen(QLatin1String(rt::kMessageBoxName))) {
            if (user.isOpen(QLatin1String(rt::kMessageBoxName)))
                user.fail(QStringLiteral("unexpected message: %1").arg(user.message().text()));
            user.settle();
        }
        left = firstNames(list);
        list.press("Close");
    });
    EXPECT_EQ(left, QStringList { QStringLiteral("Bob") });
    ASSERT_EQ(office->jobs().size(), 1u);
    EXPECT_EQ(office->jobs()[0].pages.size(), 2u);
    EXPECT_EQ(texts(0, 0).contains(QStringLiteral("SIGNATURE NOT REQUIRED")),
        QLatin1String(c.marks) == "disclaimer");
    const std::vector<rt::MilsPoint> signature
        = placesOf(texts(0, 0).filter(QRegularExpression(QStringLiteral("^_+$"))).value(0));
    EXPECT_EQ(std::find(signature.begin(), signature.end(), mils(250 + 4594, 55 + 2417)) != signature.end(),
        QLatin1String(c.marks) == "signature line");
    std::map<int, Stored> after = stored();
    for (int id : { 1, 2 }) {
        EXPECT_EQ(after[id].done, QStringLiteral("Y")) << id;
        EXPECT_EQ(after[id].x2, QLatin1String(c.x2)) << id;
    }
    EXPECT_EQ(after[3].done, QString());
    EXPECT_EQ(after[3].x2, QStringLiteral("12"));
}

INSTANTIATE_TEST_SUITE_P(Styles, ChecksPostedStyles,
    ::testing::Values(StyleCase { "CountsTheDrafts", "Style 1 - Prints Check, 2 Stubs With Disclaimer",
                          "disclaimer", "11" },
        StyleCase { "KeepsTheDrafts", "Style 2  - Prints Single Check With Stub And Signature Line ",
            "signature line", "12" }),
    [](const auto& info) { return std::string(info.param.name); });

struct AllCase {
    const char* name;
    const char* style;
    std::vector<int> perPage;
};

class ChecksAllStyles : public ChecksPrinting, public ::testing::WithParamInterface<AllCase> { };

// Every unprinted check prints, tagged or not; a printed one does not.
TEST_P(ChecksAllStyles, PrintEveryUnprintedCheck)
{
    std::vector<Check> checks;
    for (const char* name : { "Al", "Bea", "Cy", "Di", "Ed", "Flo", "Gus" })
        checks.push_back(holder(name));
    checks.push_back(holder("Hal", "12", "Y"));
    addChecks(checks);
    postChecks([&](ScriptedUser& user) {
        WindowDriver list = user.window(kPostList);
        click(list, QStringLiteral("Print All Checks"));
        user.settle();
        WindowDriver styles = user.window(kAllStyles);
        click(styles, QLatin1String(GetParam().style));
        user.settle();
        answerPreview(user, rt::ButtonNo);
        while (user.isOpen(kAllStyles))
            user.settle();
        EXPECT_EQ(list.window().rowCount(Rows), 0);
        list.press("Close");
    });
    ASSERT_EQ(office->jobs().size(), 1u);
    EXPECT_EQ(checksPerPage(), GetParam().perPage);
    std::map<int, Stored> after = stored();
    for (int id = 1; id <= 7; ++id) {
        EXPECT_EQ(after[id].done, QStringLiteral("Y")) << id;
        EXPECT_EQ(after[id].x2, QStringLiteral("11")) << id;
    }
    EXPECT_EQ(after[8].x2, QStringLiteral("12"));
}

INSTANTIATE_TEST_SUITE_P(Styles, ChecksAllStyles,
    ::testing::Values(
        AllCase { "WithStubs", "Style 1 - Prints Check, 2 Stubs With Disclaimer", { 1, 1, 1, 1, 1, 1, 1 } },
        AllCase { "ThreeUp", "Style 2  - Prints Three Checks Per Page", { 3, 3, 1 } }),
    [](const auto& info) { return std::string(info.param.name); });

// A reprint prints every check tagged in the register; an already printed check keeps what
// is stored, an unprinted one is marked and counted.
TEST_F(ChecksPrinting, AReprintChangesNothingStoredOfAPrintedCheck)
{
    const std::vector<std::int32_t> records = addChecks({ holder("Ann", "11", "Y"), holder("Bob", "5") });
    tag(2, records);
    ScriptedUser::run(checks::CHECKSTYLE1, [](ScriptedUser& user) {
        WindowDriver styles = user.window(kReprintStyles);
        styles.press("Style 1 Prints Check, 2 Stubs & Disclaimer");
        answerPreview(user, rt::ButtonNo);
        noFurtherMessage(user);
    });
    ASSERT_EQ(office->jobs().size(), 1u);
    EXPECT_EQ(office->jobs()[0].pages.size(), 2u);
    std::map<int, Stored> after = stored();
    EXPECT_EQ(after[1].done, QStringLiteral("Y"));
    EXPECT_EQ(after[1].x2, QStringLiteral("11"));
    EXPECT_EQ(after[2].done, QStringLiteral("Y"));
    EXPECT_EQ(after[2].x2, QStringLiteral("4"));
}

// Without a way to choose check stock, the styles that print on it cannot be started.
TEST_F(ChecksPrinting, WithoutALabelChooserTheStockStylesAreDisabled)
{
    shared::setLabelDefinitionChooser({});
    addChecks({ holder("Ann") });
    postChecks([](ScriptedUser& user) {
        WindowDriver list = user.window(kPostList);
        EXPECT_FALSE(list.isEnabled(list.control("Print Taged Checks")));
        EXPECT_TRUE(list.isEnabled(list.control("Print All Checks")));
        list.press("Close");
    });
    ScriptedUser::run(checks::CHECKSTYLE, [](ScriptedUser& user) {
        WindowDriver styles = user.window(kCheckStyle);
        EXPECT_FALSE(styles.isEnabled(2));
        EXPECT_FALSE(styles.isEnabled(3));
        styles.press("Close");
    });
    EXPECT_TRUE(office->jobs().empty());
}

TEST_F(ChecksPrinting, NothingTaggedPrintsNothingAndSaysNothing)
{
    addChecks({ holder("Ann") });
    data::CHE_FIRSTNAME.set(u"Ann");
    print(checks::PRINTSINGLRCHECK);
    EXPECT_TRUE(office->jobs().empty());
    EXPECT_EQ(stored()[1].done, QString());
}

// Drafts with drafts left get consecutive numbers from the one entered, in first-name order,
// and today's date; the count of each goes down; drafts with none left do not print.
TEST_F(ChecksPrinting, DraftsAreNumberedOnFromTheStartingNumber)
{
    const std::vector<std::int32_t> records = addChecks({ holder("Cy", "3"), holder("Ann", "999"),
        holder("Bob", "1"), holder("Dee", "0"), holder("Eve", "-1") });
    tag(8, records);
    ScriptedUser::run(checks::ENTERCHECKNUMBER, [](ScriptedUser& user) {
        WindowDriver w = user.window(kDraftNumber);
        QApplication::setActiveWindow(w.window().widget()->window());
        QWidget* entry = w.window().widget(w.control("Enter Starting Check Number:"));
        entry->setFocus();
        // Over the blanks the counter starts with.
        QTest::keyClick(entry, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(entry, QStringLiteral("1001"));
        QTest::keyClick(entry, Qt::Key_Tab);
        user.settle();
        EXPECT_EQ(data::globals().LastCheckNumber.trimmed(), QStringLiteral("1001"));
        click(w, QStringLiteral("Continue"));
        user.settle();
        answerPreview(user, rt::ButtonNo);
        noFurtherMessage(user);
    });
    ASSERT_EQ(office->jobs().size(), 1u);
    ASSERT_EQ(office->jobs()[0].pages.size(), 3u);
    const QStringList micr = { QStringLiteral("C1001C A123456789A 12345678C"),
        QStringLiteral("C1002C A123456789A 12345678C"), QStringLiteral("C1003C A123456789A 12345678C") };
    for (int page = 0; page < 3; ++page)
        EXPECT_EQ(texts(0, page).count(micr[page]), 2) << page;
    std::map<int, Stored> after = stored();
    const std::int64_t today = rt::today();
    struct Expected {
        int id;
        const char* number;
        const char* x2;
    };
    for (const Expected& e : { Expected { 2, "1001", "998" }, Expected { 3, "1002", "0" },
             Expected { 1, "1003", "2" }, Expected { 4, "1001", "0" }, Expected { 5, "1001", "-1" } }) {
        EXPECT_EQ(after[e.id].number, QLatin1String(e.number)) << e.id;
        EXPECT_EQ(after[e.id].x2, QLatin1String(e.x2)) << e.id;
        EXPECT_EQ(after[e.id].done, QString()) << e.id;
        if (e.id <= 3) {
            EXPECT_EQ(after[e.id].date, today) << e.id;
        }
    }
    EXPECT_EQ(data::globals().LastCheckNumber.trimmed(), QStringLiteral("1004"));
}

// The drafts start only from a whole number above 0; until then the window stays to mend it.
TEST_F(ChecksPrinting, TheDraftsStartOnlyFromAWholeNumberAboveZero)
{
    tag(8, addChecks({ holder("Ann", "3") }));
    for (const char* bad : { "", "12.5", "0", "ABC" }) {
        data::globals().LastCheckNumber = QString::fromLatin1(bad);
        ScriptedUser::run(checks::ENTERCHECKNUMBER, [&](ScriptedUser& user) {
            WindowDriver w = user.window(kDraftNumber);
            w.press("Continue");
            EXPECT_EQ(acknowledge(user),
                QStringLiteral("The starting check number must be a whole number above 0."))
                << bad;
            EXPECT_TRUE(user.isOpen(kDraftNumber));
            w.press("Cancel");
            noFurtherMessage(user);
        });
    }
    EXPECT_TRUE(office->jobs().empty());
    EXPECT_EQ(stored()[1].number, QStringLiteral("1001"));
}

// A preview closed, a file never named, a printer that fails: nothing is marked, counted or
// numbered, and the next drafts take the same numbers again.
TEST_F(ChecksPrinting, ARunThatDidNotReachThePrinterChangesNothing)
{
    struct Case {
        const char* name;
        std::function<void(ScriptedUser&)> finish;
    };
    const Case cases[] = {
        { "PreviewClosed",
            [](ScriptedUser& user) {
                answerPreview(user, rt::ButtonYes);
                user.window(rt::kPreviewWindowName).press("&Close");
            } },
        { "FileNotNamed",
            [](ScriptedUser& user) {
                answerPreview(user, rt::ButtonNo);
                user.saveDialog().cancel();
            } },
        { "PrinterFailed",
            [](ScriptedUser& user) {
                answerPreview(user, rt::ButtonNo);
                EXPECT_EQ(acknowledge(user), QStringLiteral("The report could not be printed on\n\nOffice"));
            } },
    };
    for (const Case& c : cases) {
        SetUp();
        if (QLatin1String(c.name) == "FileNotNamed") {
            ASSERT_TRUE(rt::Printers::instance().select(QLatin1String(rt::PdfFilePrinter::Name)));
        }
        for (void (*report)() : { checks::PRINTDRAFTCHECKS, checks::PRINTCHECKSALLSTUBS }) {
            tag(8, addChecks({ holder("Ann", "3") }));
            data::globals().LastCheckNumber = QStringLiteral("2001");
            if (QLatin1String(c.name) == "PrinterFailed")
                office->failNextJob();
            ScriptedUser::run(report, [&](ScriptedUser& user) {
                c.finish(user);
                noFurtherMessage(user);
            });
        }
        EXPECT_TRUE(office->jobs().empty()) << c.name;
        for (const auto& [id, check] : stored()) {
            EXPECT_EQ(check.done, QString()) << c.name << ' ' << id;
            EXPECT_EQ(check.x2, QStringLiteral("3")) << c.name << ' ' << id;
            EXPECT_EQ(check.number, QStringLiteral("1001")) << c.name << ' ' << id;
        }
        EXPECT_EQ(data::globals().LastCheckNumber, QStringLiteral("2001")) << c.name;
        TearDown();
    }
}

// The drafts did print when their numbers could not be written: the user is told, no draft
// changes, and the counter keeps past the numbers on paper so none is given twice.
TEST_F(ChecksPrinting, AFailedWriteAfterPrintingIsSaidAndTheNumbersStayGiven)
{
    tag(8, addChecks({ holder("Ann", "3"), holder("Bob", "3") }));
    data::globals().LastCheckNumber = QStringLiteral("2001");
    rt::injectFault(QStringLiteral("CHECKS.TPS"), rt::FaultPoint::Write, rt::FileSystemError);
    ScriptedUser::run(checks::PRINTDRAFTCHECKS, [](ScriptedUser& user) {
        answerPreview(user, rt::ButtonNo);
        MessageDriver m = user.message();
        EXPECT_EQ(m.caption(), "Update Operation Error");
        m.answer(rt::ButtonOk);
        noFurtherMessage(user);
    });
    EXPECT_EQ(office->jobs().size(), 1u);
    for (const auto& [id, check] : stored()) {
        EXPECT_EQ(check.number, QStringLiteral("1001")) << id;
        EXPECT_EQ(check.x2, QStringLiteral("3")) << id;
    }
    EXPECT_EQ(data::globals().LastCheckNumber.trimmed(), QStringLiteral("2003"));
}

// A check whose MICR line holds what a bank's reader cannot read stops the run when its turn
// comes: nothing is printed, no check changes, and the draft numbers are given back.
TEST_F(ChecksPrinting, AnUnprintableMicrLineStopsTheRun)
{
    Check bad = holder("Bob", "3");
    bad.last = QStringLiteral("Brown");
    bad.account = QStringLiteral("12B45");
    for (void (*report)() : { checks::PRINTCHECKSALLSTUBS, checks::PRINTDRAFTCHECKS }) {
        SetUp();
        tag(8, addChecks({ holder("Ann", "3"), bad, holder("Cy", "3") }));
        data::globals().LastCheckNumber = QStringLiteral("500");
        ScriptedUser::run(report, [](ScriptedUser& user) {
            answerPreview(user, rt::ButtonNo);
            EXPECT_EQ(acknowledge(user),
                QStringLiteral(
                    "Check 2 (Bob Brown) was not printed: its Account Number holds a character the MICR "
                    "line cannot print."));
            noFurtherMessage(user);
        });
        EXPECT_TRUE(office->jobs().empty());
        for (const auto& [id, check] : stored()) {
            EXPECT_EQ(check.done, QString()) << id;
            EXPECT_EQ(check.x2, QStringLiteral("3")) << id;
            EXPECT_EQ(check.number, QStringLiteral("1001")) << id;
        }
        EXPECT_EQ(data::globals().LastCheckNumber, QStringLiteral("500"));
        TearDown();
    }
}

// A check PDF holds negotiable checks: only its owner may read it, also where it replaces a
// file others could read. A file that cannot be written is a failed print.
TEST_F(ChecksPrinting, ACheckPdfIsTheOwnersOnly)
{
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("checks.pdf"));
    {
        QFile old(pdf);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    ASSERT_TRUE(QFile::setPermissions(pdf,
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    ASSERT_TRUE(rt::Printers::instance().select(QLatin1String(rt::PdfFilePrinter::Name)));
    addChecks({ holder("Ann") });
    ScriptedUser::run(checks::PRINTCHECKTHREEUP, [&](ScriptedUser& user) {
        answerPreview(user, rt::ButtonNo);
        user.saveDialog().save(pdf);
        user.message().answer(rt::ButtonYes); // replace it
        noFurtherMessage(user);
    });
    EXPECT_EQ(QFileInfo(pdf).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(stored()[1].done, QStringLiteral("Y"));

    addChecks({ holder("Bob") });
    ScriptedUser::run(checks::PRINTCHECKTHREEUP, [&](ScriptedUser& user) {
        answerPreview(user, rt::ButtonNo);
        user.saveDialog().save(out.filePath(QStringLiteral("no such folder/checks.pdf")));
        EXPECT_EQ(acknowledge(user), QStringLiteral("The report could not be printed on\n\nPDF File"));
        noFurtherMessage(user);
    });
    EXPECT_EQ(stored()[2].done, QString());
}

// Another face would print a line no bank's reader reads: without the E-13B font no check
// report starts.
TEST_F(ChecksPrinting, WithoutTheMicrFontNoCheckPrints)
{
    ASSERT_TRUE(rt::micrFontLoaded());
    addChecks({ holder("Ann") });
    QFontDatabase::removeAllApplicationFonts();
    ScriptedUser::run(checks::PRINTCHECKSALLSTUBS, [](ScriptedUser& user) {
        EXPECT_EQ(acknowledge(user),
            QStringLiteral("The MICR font could not be loaded; checks cannot be printed."));
        noFurtherMessage(user);
    });
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/QuillfernE13B.ttf"));
    EXPECT_TRUE(rt::micrFontLoaded());
    EXPECT_TRUE(office->jobs().empty());
    EXPECT_EQ(stored()[1].done, QString());
}

} // namespace
