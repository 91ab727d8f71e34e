// PRINTGENEALOGY on a recording printer: what the pages show of the tagged contacts, in what
// order and where, what it prints with nothing tagged, and a read failure mid-report.
#include "genealogy/Genealogy.h"

#include "GenealogyFixture.h"
#include "runtime/report/Page.h"
#include "runtime/report/Printers.h"
#include "runtime/report/testing/RecordingPrinter.h"
#include "runtime/storage/ErrorState.h"
#include "runtime/storage/FaultInjection.h"
#include "runtime/ui/MessageBox.h"
#include "runtime/ui/MessageWindow.h"
#include "runtime/values/Picture.h"

#include <memory>

namespace {

using namespace testing_genealogy;

class GenealogyReport : public GenealogyFixture {
protected:
    void SetUp() override
    {
        GenealogyFixture::SetUp();
        rt::Printers::instance().reset();
        office = std::make_shared<rt::testing::RecordingPrinter>(QStringLiteral("Office"));
        rt::Printers::instance().add(office);
        ASSERT_TRUE(rt::Printers::instance().select(QStringLiteral("Office")));
    }
    void TearDown() override
    {
        rt::Printers::instance().reset();
        GenealogyFixture::TearDown();
    }

    // Runs the report, answering "No" to the preview question; returns the messages shown after it.
    QStringList print()
    {
        QStringList told;
        ScriptedUser::run(genealogy::PRINTGENEALOGY, [&](ScriptedUser& user) {
            rt::testing::MessageDriver m = user.message();
            EXPECT_EQ(m.text(), "Do you wish to PREVIEW this Report?");
            m.answer(rt::ButtonNo);
            while (!user.openWindowNames().isEmpty()) {
                if (user.isOpen(QLatin1String(rt::kMessageBoxName))) {
                    rt::testing::MessageDriver more = user.message();
                    told << more.caption();
                    more.answer(rt::ButtonOk);
                }
                user.settle();
            }
        });
        return told;
    }

    // Every text of every page, page by page.
    std::vector<QStringList> pageTexts() const
    {
        std::vector<QStringList> pages;
        if (office->jobs().empty())
            return pages;
        for (const auto& page : office->jobs()[0].pages) {
            QStringList texts;
            for (const rt::PageItem& item : page.items)
                if (item.kind == rt::PageItemKind::Text)
                    texts << item.text.trimmed();
            pages.push_back(texts);
        }
        return pages;
    }

    rt::MilsPoint placeOf(const QString& text) const
    {
        for (const rt::PageItem& item : office->jobs().at(0).pages.at(0).items)
            if (item.kind == rt::PageItemKind::Text && item.text.trimmed() == text)
                return item.rect.topLeft();
        return { rt::Mils(-1), rt::Mils(-1) };
    }

    std::shared_ptr<rt::testing::RecordingPrinter> office;
};

// The level headings and first names of a page in the order they print, told apart by
// where they stand: the level number at 573 in its heading, the first name at 104 in its line.
QStringList printedOrder(const rt::Page& page)
{
    QStringList out;
    for (const rt::PageItem& item : page.items) {
        if (item.kind != rt::PageItemKind::Text)
            continue;
        if (item.rect.x == rt::Mils(1000 + 573))
            out << QStringLiteral("Level ") + item.text.trimmed();
        else if (item.rect.x == rt::Mils(1000 + 104))
            out << item.text.trimmed();
    }
    return out;
}

TEST_F(GenealogyReport, TaggedContactsPrintByLevelSponsorAndDate)
{
    addMembers(organisation());
    tag({ "Ann", "Bob", "Cal", "Dee", "Eve", "Fay", "Gus", "Hal" });
    EXPECT_TRUE(print().isEmpty());
    const std::vector<QStringList> pages = pageTexts();
    ASSERT_EQ(pages.size(), 1u);
    const QStringList& texts = pages[0];
    EXPECT_EQ(texts.value(0), QStringLiteral("Verduxima Genealogy"));
    for (const char* heading : { "Name - First, Last", "Sponsor", "Entry Date", "St.", "First Phone#" })
        EXPECT_TRUE(texts.contains(QString::fromUtf8(heading))) << heading;
    // Level 0 with a sponsor prints first; Gus (level 0, no sponsor, no date) is in no level
    // order and never prints; sponsors "ann" and "Ann" are one, then the earlier date.
    EXPECT_EQ(printedOrder(office->jobs()[0].pages[0]),
        (QStringList { "Level 0", "Hal", "Level 1", "Ann", "Level 2", "Cal", "Bob", "Level 3", "Eve", "Dee", "Level 5",
            "Fay" }));
    EXPECT_TRUE(texts.contains(QStringLiteral("(555)-123-4567")));
    EXPECT_TRUE(texts.contains(QStringLiteral("1/05/20"))) << texts.join(u'|').toStdString();
    // The detail area starts at (1000, 1240): the first heading, then Hal's line under it.
    EXPECT_EQ(placeOf(QStringLiteral("Hal")), (rt::MilsPoint { rt::Mils(1104), rt::Mils(1240 + 500 + 21) }));
    EXPECT_EQ(placeOf(QStringLiteral("Verduxima Genealogy")), (rt::MilsPoint { rt::Mils(1115), rt::Mils(604) }));
}

// A contact with no entry date prints its date blank; every page repeats the headings.
TEST_F(GenealogyReport, ADateOfZeroPrintsBlankAndEveryPageHasTheHeadings)
{
    std::vector<Member> many = chain(12);
    for (int i = 0; i < 30; ++i)
        many.push_back({ QStringLiteral("M%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("Many"),
            QStringLiteral("Link12"), 13, 0 });
    addMembers(many);
    QStringList all;
    for (const Member& m : many)
        all << m.first;
    tag(all);
    EXPECT_TRUE(print().isEmpty());
    const std::vector<QStringList> pages = pageTexts();
    ASSERT_GE(pages.size(), 2u);
    for (const QStringList& page : pages) {
        EXPECT_EQ(page.value(0), QStringLiteral("Verduxima Genealogy"));
        EXPECT_TRUE(page.contains(QStringLiteral("First Phone#")));
    }
    QStringList printed;
    for (const auto& page : office->jobs()[0].pages)
        printed += printedOrder(page);
    EXPECT_EQ(printed.count(), 12 + 13 + 30);
    EXPECT_EQ(printed.value(0), QStringLiteral("Level 1"));
    // The M contacts have no entry date: nothing prints where it would.
    for (const rt::PageItem& item : office->jobs()[0].pages.back().items) {
        if (item.kind == rt::PageItemKind::Text && item.rect.x == rt::Mils(1000 + 4021)) {
            EXPECT_TRUE(item.text.trimmed().isEmpty()) << item.text.toStdString();
        }
    }
}

TEST_F(GenealogyReport, NoTagsPrintNoPageAndSayNothing)
{
    addMembers(organisation());
    EXPECT_TRUE(print().isEmpty());
    EXPECT_TRUE(office->jobs().empty());
}

// A read failure mid-report is told and nothing goes to the printer.
TEST_F(GenealogyReport, AReadFailureTellsAndPrintsNothing)
{
    addMembers(organisation());
    tag({ "Ann", "Bob", "Cal", "Dee" });
    rt::injectFault(data::MAIL.diskName(), rt::FaultPoint::Read, rt::FileSystemError, 1, 3);
    EXPECT_EQ(print(), QStringList { "Record Retrieval Error" });
    EXPECT_TRUE(office->jobs().empty());
}

} // namespace
