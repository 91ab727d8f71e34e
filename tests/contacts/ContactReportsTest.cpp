// The three contact reports printed on a recording printer: which tagged contacts print, in
// what order, with which fields, and what each report adds to the shared detail.
#include "contacts/Contacts.h"
#include "contacts/ContactTagTables.h"

#include "ContactFixture.h"
#include "data/Globals.h"
#include "runtime/report/Printers.h"
#include "runtime/report/testing/RecordingPrinter.h"
#include "runtime/ui/MessageWindow.h"
#include "runtime/ui/testing/ScriptedUser.h"
#include "runtime/values/Picture.h"
#include "shared/procedure/RequestCodes.h"
#include "shared/tags/Tagging.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <memory>

namespace {

using rt::testing::ScriptedUser;
using testing_contacts::Contact;

class ContactsReports : public testing_contacts::ContactFixture {
protected:
    void SetUp() override
    {
        ContactFixture::SetUp();
        rt::Printers::instance().reset();
        office = std::make_shared<rt::testing::RecordingPrinter>(QStringLiteral("Office"));
        rt::Printers::instance().add(office);
        ASSERT_TRUE(rt::Printers::instance().select(QStringLiteral("Office")));
        numbers = addContacts({ { "Zed", "Zimmer", "Austin", "73301", 5125551234, 0, {}, "Call back" },
            { "Amy", "Adams", "Boston", "02108", 0, 6175550000, {}, {}, "1" },
            { "Max", "Miller", "Chicago", "60601", 3125550000, 0, {}, {}, {}, "1" } });
    }
    void TearDown() override
    {
        rt::Printers::instance().reset();
        ContactFixture::TearDown();
    }

    void tag(int table, std::initializer_list<int> contacts)
    {
        for (int i : contacts)
            shared::SetTag_(table, numbers[std::size_t(i)], QString());
    }

    // Runs the report, answering "No" to the preview question; any other message fails.
    void print(const std::function<void()>& report)
    {
        ScriptedUser::run(report, [](ScriptedUser& user) {
            rt::testing::MessageDriver m = user.message();
            EXPECT_EQ(m.text(), "Do you wish to PREVIEW this Report?");
            m.answer(rt::ButtonNo);
            while (!user.openWindowNames().isEmpty()) {
                if (user.isOpen(QLatin1String(rt::kMessageBoxName)))
                    user.fail(QStringLiteral("unexpected message: %1").arg(user.message().text()));
                user.settle();
            }
        });
    }

    // Every text drawn on the first page, in drawing order.
    QStringList firstPageTexts() const
    {
        QStringList texts;
        if (office->jobs().empty() || office->jobs()[0].pages.empty())
            return texts;
        for (const rt::PageItem& item : office->jobs()[0].pages[0].items)
            if (item.kind == rt::PageItemKind::Text)
                texts << item.text;
        return texts;
    }

    // Where a text landed on the first page; (-1, -1) when it is not there.
    rt::MilsPoint placeOf(const QString& text) const
    {
        for (const rt::PageItem& item : office->jobs().at(0).pages.at(0).items)
            if (item.kind == rt::PageItemKind::Text && item.text == text)
                return item.rect.topLeft();
        return { rt::Mils(-1), rt::Mils(-1) };
    }

    std::shared_ptr<rt::testing::RecordingPrinter> office;
    std::vector<std::int32_t> numbers;
};

TEST_F(ContactsReports, TheContactListsTagsPrintInLastNameOrder)
{
    tag(1, { 0, 1 });
    tag(2, { 2 }); // another list's tag does not count here
    print(contacts::PRINTMAI_KEYFIRSTNAME);
    ASSERT_EQ(office->jobs().size(), 1u);
    const QStringList texts = firstPageTexts();
    EXPECT_EQ(texts.value(0), QStringLiteral("Report By Search Selection"));
    EXPECT_TRUE(texts.contains(QStringLiteral("Page:")));
    EXPECT_FALSE(texts.contains(QStringLiteral("Max")));
    const qsizetype adams = texts.indexOf(QStringLiteral("Adams"));
    const qsizetype zimmer = texts.indexOf(QStringLiteral("Zimmer"));
    ASSERT_GE(adams, 0);
    ASSERT_GE(zimmer, 0);
    EXPECT_LT(adams, zimmer);
    // The report area starts at (500, 1000); the first detail's first name sits at (177, 42) in it.
    EXPECT_EQ(placeOf(QStringLiteral("Amy")), (rt::MilsPoint { rt::Mils(677), rt::Mils(1042) }));
    EXPECT_TRUE(texts.contains(QStringLiteral("(512)-555-1234")));
    EXPECT_TRUE(texts.contains(QStringLiteral("(617)-555-0000"))); // Amy's fax
    EXPECT_EQ(texts.count(QStringLiteral("Fax")), 2); // the kind prints with or without a number
    EXPECT_EQ(texts.count(QStringLiteral("Date Entered")), 2);
}

// Smith, Adams and Jones tagged, printed on the "PDF File" printer into a file the user names.
TEST_F(ContactsReports, TheTaggedReportGoesIntoThePdfFileTheUserNames)
{
    for (std::int32_t n : addContacts({ { "Sam", "Smith" }, { "Al", "Adams" }, { "Jo", "Jones" } }))
        shared::SetTag_(1, n, QString());
    rt::Printers::instance().reset();
    ASSERT_TRUE(rt::Printers::instance().select(QStringLiteral("PDF File")));
    QTemporaryDir out;
    const QString pdf = QDir(out.path()).filePath(QStringLiteral("tagged.pdf"));
    ScriptedUser::run(contacts::PRINTMAI_KEYFIRSTNAME, [&](ScriptedUser& user) {
        user.message().answer(rt::ButtonNo); // no preview
        user.saveDialog().save(pdf);
        while (!user.openWindowNames().isEmpty())
            user.settle();
    });
    QProcess text;
    text.start(QStringLiteral("pdftotext"), { QStringLiteral("-layout"), pdf, QStringLiteral("-") });
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString page = QString::fromUtf8(text.readAllStandardOutput());
    const qsizetype adams = page.indexOf(QStringLiteral("Adams"));
    const qsizetype jones = page.indexOf(QStringLiteral("Jones"));
    const qsizetype smith = page.indexOf(QStringLiteral("Smith"));
    ASSERT_GE(adams, 0) << page.toStdString();
    EXPECT_LT(adams, jones);
    EXPECT_LT(jones, smith);
    EXPECT_FALSE(page.contains(QStringLiteral("Zimmer")));
    EXPECT_TRUE(page.contains(QStringLiteral("Report By Search Selection")));
}

TEST_F(ContactsReports, NothingTaggedPrintsNothingAndSaysNothing)
{
    tag(2, { 0 });
    print(contacts::PRINTMAI_KEYFIRSTNAME);
    EXPECT_TRUE(office->jobs().empty());
}

// The follow-ups keep their own tags: a check tagged in the register (table 2) at a contact's
// record number prints no contact.
TEST_F(ContactsReports, TheFollowUpReportPrintsItsOwnTagsWithTheActionUnderTheCity)
{
    tag(2, { 1, 2 });
    tag(contacts::FollowUpTags, { 0 });
    print(contacts::CONTACTREPORT);
    ASSERT_EQ(office->jobs().size(), 1u);
    EXPECT_TRUE(firstPageTexts().contains(QStringLiteral("Zimmer")));
    EXPECT_FALSE(firstPageTexts().contains(QStringLiteral("Adams")));
    EXPECT_EQ(placeOf(QStringLiteral("Call back")), (rt::MilsPoint { rt::Mils(677), rt::Mils(1677) }));
}

TEST_F(ContactsReports, TheAppointmentReportTicksOnlyTheMarkedBoxAndReadsTheDateAsADayNumber)
{
    ASSERT_TRUE(data::MAIL.open());
    ASSERT_TRUE(data::MAIL.get(numbers[1]));
    data::MAI_APPOINTMENTDATE.set(u"80000"); // the day number, as the form stores it
    ASSERT_TRUE(data::MAIL.rewrite());
    ASSERT_TRUE(data::MAIL.close());
    tag(3, { 1 });
    print(contacts::APPOINTMENTREPORT);
    ASSERT_EQ(office->jobs().size(), 1u);
    const QStringList texts = firstPageTexts();
    EXPECT_TRUE(texts.contains(QStringLiteral("AM")));
    EXPECT_TRUE(texts.contains(QStringLiteral("PM")));
    EXPECT_EQ(texts.count(QStringLiteral("X")), 1);
    const rt::MilsPoint mark = placeOf(QStringLiteral("X"));
    EXPECT_EQ(mark.x, rt::Mils(500 + 6250)); // inside the AM box, not the PM one
    const QString date = rt::Picture::parse(u"@d1")->format(std::int64_t(80000));
    EXPECT_EQ(placeOf(date), (rt::MilsPoint { rt::Mils(500 + 5167), rt::Mils(1000 + 646) }));
}

} // namespace
