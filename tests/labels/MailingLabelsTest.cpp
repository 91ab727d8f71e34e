// The mailing labels of the tagged contacts: from the contact list's "Print Tagged Labels"
// through the label-type window and the chooser to the printer, both orders with their line
// places, the computed lines, and a PDF of two sheets.
#include "LabelsFixture.h"

#include "contacts/Contacts.h"
#include "labels/LabelProcedures.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

using testing_labels::Contact;
using testing_labels::LabelsFixture;
using testing_labels::ScriptedUser;
using testing_labels::WindowDriver;

class MailingLabels : public LabelsFixture { };

const std::vector<Contact> kContacts {
    { "Zoe", "Adams", "Acme Corp", "1 Elm St", "Springfield", "IL", "62704" },
    { "amy", "Young", "", "2 Oak Ave", "Boston", "MA", "02108" },
    { "Bob", "Moss", "Moss & Sons", "3 Pine Rd", "Minneapolis Mpl", "MN", "55401-123456" },
    { "Cal", "Nobody", "Untagged Inc", "4 Bay Ln", "Austin", "TX", "73301" },
};
const std::vector<bool> kTagged { true, true, true, false };

// A user tags contacts in the contact list, presses "Print Tagged Labels", picks the zip-code
// order, chooses the one definition and prints.
TEST_F(MailingLabels, FromTheContactListToThePrinter)
{
    addDefinitions({ {} });
    addContacts(kContacts, kTagged);
    ScriptedUser::run(contacts::BROWSEMAIL, [&](ScriptedUser& user) {
        WindowDriver list = user.window(QStringLiteral("BROWSEMAIL$QUICKWINDOW"));
        list.clickOn(list.control(QStringLiteral("Print Tagged Labels")));
        WindowDriver kind = user.window(QStringLiteral("LABELSORTWINDOW$WINDOW"));
        EXPECT_EQ(kind.title(), "Select Type Of Label");
        // No company selector is handed over here: the shipping label cannot start.
        EXPECT_FALSE(kind.isEnabled(kind.control(QStringLiteral("Print Shipping Label - Avery 5196"))));
        kind.clickOn(kind.control(QStringLiteral("Print Labels Sorted By Zip Code")));
        WindowDriver chooser = user.window(testing_labels::kChooser);
        chooser.clickOn(1);
        chooser.clickOn(chooser.control(QStringLiteral("&Print")));
        answerPreview(user, rt::ButtonNo);
        while (user.isOpen(QStringLiteral("PRINTLABELSTHREEUP1$PROGRESSWINDOW")))
            user.settle();
        EXPECT_FALSE(user.isOpen(QStringLiteral("LABELSORTWINDOW$WINDOW")));
        user.window(QStringLiteral("BROWSEMAIL$QUICKWINDOW")).press(QStringLiteral("Close"));
    });
    ASSERT_EQ(office->jobs().size(), 1u);
    const rt::testing::PrintJob& job = office->jobs()[0];
    EXPECT_EQ(job.paper, rt::Paper { rt::Paper::Letter });
    ASSERT_EQ(job.pages.size(), 1u);
    // By zip: Boston, Minneapolis, Springfield; three across from the area's corner (250, 500).
    const QStringList all = textsOnly();
    EXPECT_EQ(all,
        (QStringList { "amy Young", "2 Oak Ave", "Boston,MA 02108", "Moss & Sons", "Bob Moss", "3 Pine Rd",
            "Minneapolis Mpl,MN 55401-12345", "Acme Corp", "Zoe Adams", "1 Elm St",
            "Springfield,IL 62704" }));
}

// Once the orders hand their company selector over, the shipping-label button starts it with
// a select request, and the window has closed when it returns.
TEST_F(MailingLabels, TheShippingLabelButtonStartsTheCompanySelectorHandedOver)
{
    std::int32_t request = -1;
    labels::setShippingLabelCompanySelector([&] { request = data::globals().SharedRequest; });
    ScriptedUser::run(labels::LABELSORTWINDOW, [](ScriptedUser& user) {
        WindowDriver kind = user.window(QStringLiteral("LABELSORTWINDOW$WINDOW"));
        kind.clickOn(kind.control(QStringLiteral("Print Shipping Label - Avery 5196")));
        noFurtherMessage(user);
    });
    labels::setShippingLabelCompanySelector({});
    EXPECT_EQ(request, 4);
    EXPECT_EQ(data::globals().SharedResponse, 2);
}

// Both members over the same contacts: the order, where each line sits, what the lines hold.
TEST_F(MailingLabels, EachOrderWithItsLineTops)
{
    struct Case {
        const char* name;
        void (*report)();
        QStringList firstNames; // in printing order
        int tops[4];
    };
    const Case cases[] = {
        { "by last name", labels::PRINTLABELSTHREEUP, { "Zoe", "Bob", "amy" }, { 115, 302, 500, 698 } },
        { "by zip", labels::PRINTLABELSTHREEUP1, { "amy", "Bob", "Zoe" }, { 104, 292, 479, 677 } },
    };
    for (const Case& c : cases) {
        SetUp();
        addDefinitions({ {} });
        addContacts(kContacts, kTagged);
        print(c.report);
        ASSERT_EQ(office->jobs().size(), 1u) << c.name;
        // Four lines a label, drawn blank or not: company, name, address, city.
        const auto placed = texts();
        ASSERT_EQ(placed.size(), 12u) << c.name;
        QStringList order;
        for (std::size_t label = 0; label < 3; ++label)
            order << placed[label * 4 + 1].text.section(u' ', 0, 0);
        EXPECT_EQ(order, c.firstNames) << c.name;
        // The first label at the area's corner (250, 500), its lines 344 in.
        for (std::size_t line = 0; line < 4; ++line) {
            EXPECT_EQ(placed[line].x, 250 + 344) << c.name << line;
            EXPECT_EQ(placed[line].y, 500 + c.tops[line]) << c.name << line;
        }
        EXPECT_EQ(placed[4].x, 250 + 344 + 2625) << c.name;
        TearDown();
    }
}

TEST_F(MailingLabels, TheComputedLines)
{
    addDefinitions({ {} });
    addContacts(kContacts, kTagged);
    print(labels::PRINTLABELSTHREEUP);
    const QStringList all = textsOnly();
    EXPECT_TRUE(all.contains("Springfield,IL 62704")); // no space after the comma
    // A 15-character city and a 12-character zip: cut after 30 characters.
    EXPECT_TRUE(all.contains("Minneapolis Mpl,MN 55401-12345"));
    EXPECT_FALSE(all.contains("Untagged Inc"));
    // amy has no company: nothing is drawn on line 1, her name stays on line 2.
    const auto placed = texts();
    for (const auto& p : placed) {
        if (p.text == "amy Young") {
            EXPECT_EQ(p.y, 500 + 302);
        }
    }
    EXPECT_EQ(all.size(), 11);
}

TEST_F(MailingLabels, NoTaggedContactPrintsNothingAndSaysNothing)
{
    addDefinitions({ {} });
    addContacts(kContacts, { false, false, false, false });
    print(labels::PRINTLABELSTHREEUP1);
    EXPECT_TRUE(office->jobs().empty());
}

TEST_F(MailingLabels, CloseInTheChooserEndsTheReportBeforeThePreviewQuestion)
{
    addDefinitions({ {} });
    addContacts(kContacts, kTagged);
    ScriptedUser::run(labels::PRINTLABELSTHREEUP, [](ScriptedUser& user) {
        user.window(testing_labels::kChooser).press(QStringLiteral("Close"));
        noFurtherMessage(user);
    });
    EXPECT_TRUE(office->jobs().empty());
    EXPECT_EQ(data::globals().SharedResponse, 2);
}

// 31 tagged contacts on the three-by-ten sheet: two pages, each label's text where its label
// puts it.
TEST_F(MailingLabels, ThirtyOneLabelsMakeTwoPagesOfPdf)
{
    addDefinitions({ {} });
    std::vector<Contact> many;
    for (int i = 1; i <= 31; ++i)
        many.push_back({ QStringLiteral("First%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("Last"),
            {}, QStringLiteral("%1 Main St").arg(i), QStringLiteral("Dallas"), QStringLiteral("TX"),
            QStringLiteral("75%1").arg(i, 3, 10, QLatin1Char('0')) });
    addContacts(many);
    rt::Printers::instance().reset();
    ASSERT_TRUE(rt::Printers::instance().select(QStringLiteral("PDF File")));
    QTemporaryDir out;
    const QString pdf = QDir(out.path()).filePath(QStringLiteral("labels.pdf"));
    ScriptedUser::run(labels::PRINTLABELSTHREEUP1, [&](ScriptedUser& user) {
        chooseDefinition(user);
        answerPreview(user, rt::ButtonNo);
        user.saveDialog().save(pdf);
        noFurtherMessage(user);
    });
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), { pdf });
    ASSERT_TRUE(info.waitForFinished(30000));
    EXPECT_TRUE(
        QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression("Pages:\\s+2\\b")));
    QProcess bbox;
    bbox.start(QStringLiteral("pdftotext"), { QStringLiteral("-bbox"), pdf, QStringLiteral("-") });
    ASSERT_TRUE(bbox.waitForFinished(30000));
    const QString html = QString::fromUtf8(bbox.readAllStandardOutput());
    // A word's box in points (1/72 inch) from the page's top-left corner.
    auto wordAt = [&html](const QString& word) -> std::pair<double, double> {
        const QRegularExpression re(
            QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>%1</word>")
                .arg(QRegularExpression::escape(word)));
        const QRegularExpressionMatch m = re.match(html);
        return m.hasMatch() ? std::pair { m.captured(1).toDouble(), m.captured(2).toDouble() }
                            : std::pair { -1.0, -1.0 };
    };
    // Label 1 at the area's corner, label 5 second across on the second row, label 31 alone on page 2.
    const auto first = wordAt("First01");
    const auto fifth = wordAt("First05");
    EXPECT_NEAR(first.first, (250 + 344) * 0.072, 1.5);
    EXPECT_NEAR(fifth.first - first.first, 2625 * 0.072, 1.5);
    EXPECT_NEAR(wordAt("First05").second - first.second, 1000 * 0.072, 1.5);
    const qsizetype secondPage
        = html.indexOf(QStringLiteral("<page"), html.indexOf(QStringLiteral("<page")) + 1);
    ASSERT_GT(secondPage, 0);
    EXPECT_GT(html.indexOf(QStringLiteral(">First31<")), secondPage);
    EXPECT_LT(html.indexOf(QStringLiteral(">First30<")), secondPage);
    EXPECT_NEAR(wordAt("First31").second, first.second, 1.5);
}

} // namespace
