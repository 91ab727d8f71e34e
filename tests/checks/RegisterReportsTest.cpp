// The two "Check Register" reports printed to a recording printer: which tagged checks they
// list and in what order, what a line shows, and that every line stays on its letter page.
#include "CheckPrintFixture.h"

#include "runtime/report/ReportFont.h"

#include <QFontMetricsF>

namespace {

using namespace testing_checks;

constexpr int kLetterHeight = 11000;

Check dated(const char* first, std::int64_t date, const char* done, const char* x2 = "")
{
    Check c;
    c.first = QString::fromLatin1(first);
    c.payTo = c.first + QStringLiteral(" Supply");
    c.date = date;
    c.done = QString::fromLatin1(done);
    c.x2 = QString::fromLatin1(x2);
    return c;
}

class ChecksRegisterReports : public CheckPrintFixture {
protected:
    void SetUp() override
    {
        CheckPrintFixture::SetUp();
        shared::setCurrentTagUser(0);
        shared::tagCountCache() = {};
    }

    // The payees printed, page by page, in drawing order.
    QStringList payees() const
    {
        QStringList out;
        for (const rt::Page& page : office->jobs().at(0).pages)
            for (const rt::PageItem& item : page.items)
                if (item.text.endsWith(QLatin1String(" Supply")))
                    out << item.text.section(u' ', 0, 0);
        return out;
    }
};

// Of the tagged checks, the register report lists the printed ones by check date.
TEST_F(ChecksRegisterReports, TheRegisterListsTheTaggedPrintedChecksByDate)
{
    const auto records = addChecks({ dated("Cy", 80003, "Y"), dated("Ann", 80001, ""),
        dated("Bob", 80002, "Y"), dated("Dee", 80000, "Y") });
    tag(2, { records[0], records[1], records[2] });
    print(checks::PRINTTAGGED2REPORT);
    ASSERT_EQ(office->jobs().size(), 1u);
    EXPECT_EQ(office->jobs()[0].paper.code, rt::Paper::Letter);
    EXPECT_EQ(payees(), (QStringList { "Bob", "Cy" }));
    const QStringList shown = texts(0, 0);
    for (const char* header : { "Check Register", "Date", "Check Number", "Pay To", "Memo", "Amount" })
        EXPECT_TRUE(shown.contains(QLatin1String(header))) << header;
    EXPECT_TRUE(shown.contains(QStringLiteral("Order 77")));
    EXPECT_TRUE(shown.contains(QStringLiteral("$***123.45"))) << shown.join(u'|').toStdString();
    EXPECT_FALSE(shown.contains(QStringLiteral("Draft Day")));
    EXPECT_EQ(stored()[1].done, QStringLiteral("Y")); // nothing changed
}

// The drafts report lists the tagged drafts with drafts left, and their day and count.
TEST_F(ChecksRegisterReports, TheDraftsReportListsOnlyDraftsWithDraftsLeft)
{
    Check three = dated("Ann", 80001, "", "3");
    three.x1 = QStringLiteral("15");
    tag(8,
        addChecks({ three, dated("Bob", 80002, "", "0"), dated("Cy", 80003, "", ""),
            dated("Dee", 80004, "Y", "-2") }));
    print(checks::PRINTTAGGED2REPORT1);
    ASSERT_EQ(office->jobs().size(), 1u);
    EXPECT_EQ(payees(), QStringList { "Ann" });
    const QStringList shown = texts(0, 0);
    for (const char* text : { "Draft Day", "Drafts Left", "15", "3" })
        EXPECT_TRUE(shown.contains(QLatin1String(text))) << text;
    EXPECT_FALSE(shown.contains(QStringLiteral("Memo")));
    EXPECT_EQ(stored()[1].x2, QStringLiteral("3"));
}

TEST_F(ChecksRegisterReports, NothingTaggedPrintsNothing)
{
    addChecks({ dated("Ann", 80001, "Y", "3") });
    print(checks::PRINTTAGGED2REPORT);
    print(checks::PRINTTAGGED2REPORT1);
    EXPECT_TRUE(office->jobs().empty());
}

// Sixty lines run onto a second page, none below the paper's edge; a memo of 40 characters
// shows whole within its column.
TEST_F(ChecksRegisterReports, EveryLineStaysOnItsPageAndAFullMemoFits)
{
    std::vector<Check> checks;
    for (int i = 0; i < 60; ++i) {
        Check c = dated("Ann", 80000 + i, "Y");
        c.memo = QStringLiteral("Supplies for the spring catalogues, 2026"); // 40 characters
        checks.push_back(c);
    }
    ASSERT_EQ(checks[0].memo.size(), 40);
    tag(2, addChecks(checks));
    print(checks::PRINTTAGGED2REPORT);
    ASSERT_EQ(office->jobs().size(), 1u);
    const rt::testing::PrintJob& job = office->jobs()[0];
    EXPECT_EQ(job.pages.size(), 2u);
    EXPECT_EQ(payees().size(), 60);
    int memos = 0;
    for (const rt::Page& page : job.pages)
        for (const rt::PageItem& item : page.items) {
            EXPECT_LE(item.rect.bottom().value(), kLetterHeight) << item.text.toStdString();
            if (item.text != checks[0].memo)
                continue;
            ++memos;
            const QFontMetricsF metrics(rt::reportFont(job.fonts.at(item.font)));
            EXPECT_LE(metrics.horizontalAdvance(item.text), double(item.rect.width.value()));
        }
    EXPECT_EQ(memos, 60);
}

} // namespace
