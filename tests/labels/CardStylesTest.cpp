// The seven business-card styles as they land on the page: each style's items at their
// places, how the chosen label stock lays the cards out, the runs that print nothing, and a
// PDF that carries its picture.
#include "CardFixture.h"

#include "frame/ProgramResources.h"
#include "runtime/report/PdfFilePrinter.h"
#include "runtime/storage/ErrorState.h"
#include "runtime/storage/FaultInjection.h"
#include "runtime/ui/Pictures.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

using namespace testing_labels;

const QString kList = QStringLiteral("BROWSEPRINTBUSINESSCARDS$QUICKWINDOW");
enum { Rows = 4 };

// Indexed by style number less one, so style 3 is kStyles[2]. The order must stay that of the
// numbers in StyleCase, or a style is compared with another style's picture.
constexpr void (*kStyles[])() = { labels::PRINTCARDSSTYLE1, labels::PRINTCARDSSTYLE2,
    labels::PRINTCARDSSTYLE3, labels::PRINTCARDSSTYLE4, labels::PRINTCARDSSTYLE5, labels::PRINTCARDSSTYLE6,
    labels::PRINTCARDSSTYLE7 };

// An item as the test compares it: kind, place, size where it has one, and what it shows.
QString describe(const rt::PageItem& i)
{
    // Places are in mils, a thousandth of an inch: 344,271 is 0.344 inch across and 0.271 inch
    // down.
    const QString at = QStringLiteral("%1,%2").arg(i.rect.x.value()).arg(i.rect.y.value());
    const QString size = QStringLiteral("%1x%2").arg(i.rect.width.value()).arg(i.rect.height.value());
    switch (i.kind) {
    case rt::PageItemKind::Text:
        // A text is described without its size, so comparisons made through describe() do not
        // notice a change in a text's width or height. Boxes, images and lines do carry theirs.
        return QStringLiteral("T %1 %2").arg(at, i.text);
    case rt::PageItemKind::Box:
        return QStringLiteral("B %1 %2 %3 %4").arg(at, size, i.fill.name(), i.border.name());
    case rt::PageItemKind::Image:
        return QStringLiteral("I %1 %2 %3").arg(at, size, i.text);
    case rt::PageItemKind::Line:
        return QStringLiteral("L %1 %2").arg(at, size);
    }
    return {};
}

class LabelsCardStyles : public CardFixture {
protected:
    void SetUp() override
    {
        CardFixture::SetUp();
        // The setter hands back the resolver it replaces, which is kept so that TearDown can put
        // it back. From here on the picture names in the styles, such as WORLD.BMP, are looked up
        // through frame::programPixmap.
        previousPictures = rt::setPictureResolver(frame::programPixmap);
    }
    void TearDown() override
    {
        // The resolver outlives the fixture object, so it is restored here. Otherwise the next
        // test in the process would start with this one's.
        rt::setPictureResolver(std::move(previousPictures));
        CardFixture::TearDown();
    }

    // Prints the style without a preview; its answer.
    static std::int32_t print(void (*style)())
    {
        std::int32_t response = 0;
        // The first callable is the program, the second the user who answers it. Each style needs
        // both, since it stops at the preview question until that is answered.
        ScriptedUser::run(
            [&] {
                style();
                // Taken as soon as the style returns, while it still holds that style's answer.
                response = data::globals().SharedResponse;
            },
            [](ScriptedUser& user) {
                answerPreview(user, rt::ButtonNo);
                // Keeps the script going until the program's windows are gone and fails the test
                // on any message after the preview question.
                noFurtherMessage(user);
            });
        return response;
    }

    // One page of one job, each item as describe() writes it. The list keeps drawing order, so
    // comparing it checks the order as well as the places.
    QStringList items(int job = 0, int page = 0) const
    {
        QStringList out;
        for (const rt::PageItem& i : pages(job).at(std::size_t(page)).items)
            out << describe(i);
        return out;
    }

    // Where the business names landed on the first page, in drawing order.
    std::vector<rt::MilsPoint> businessNamePlaces(const QString& name) const
    {
        std::vector<rt::MilsPoint> places;
        // Only a text equal to the whole name counts. A name cut at a label's edge is a different
        // text and is left out.
        for (const rt::PageItem& i : pages().at(0).items)
            if (i.kind == rt::PageItemKind::Text && i.text == name)
                places.push_back(i.rect.topLeft());
        return places;
    }

    rt::PictureResolver previousPictures;
};

rt::MilsPoint at(int x, int y)
{
    return { rt::Mils(x), rt::Mils(y) };
}

// Style 1 draws two coloured bars and no picture. The upright bar is drawn first, which puts the
// business name at index 1.
QStringList styleOneItems()
{
    return { "B 146,83 188x1854 #8080ff #8080ff", "T 344,271 Quill Co", "T 354,760 Mary Hill",
        "T 354,917 12 Elm Street", "T 354,1063 Dallas, TX 75201", "B 146,1323 3156x115 #800040 #800040",
        "T 375,1573 214-555-0123", "T 1510,1573 Voice", "T 375,1750 214-555-0199", "T 1510,1740 Fax" };
}

// Styles 2 to 7 share every text and its place and differ only in the picture, which is drawn
// third. The business name comes first, at index 0.
QStringList pictureStyleItems(const char* picture)
{
    return { "T 344,271 Quill Co", "T 833,667 Mary Hill", QLatin1String(picture), "T 833,792 Owner",
        "T 833,958 12 Elm Street", "T 833,1104 Dallas, TX 75201", "T 2375,1292 214-555-0123",
        "T 2052,1281 Voice", "T 2375,1458 214-555-0199", "T 2156,1448 Fax", "T 1438,1615 mary@quill.example",
        "T 1438,1760 www.quill.example" };
}

struct StyleCase {
    int style;
    QStringList items;
};

// GoogleTest finds this by argument-dependent lookup and prints a failing case as "style 3"
// instead of its raw bytes. It has to stay in the namespace of StyleCase to be found.
void PrintTo(const StyleCase& c, std::ostream* os)
{
    *os << "style " << c.style;
}

class LabelsCardStyleItems : public LabelsCardStyles, public ::testing::WithParamInterface<StyleCase> { };

// One card on stock without margins: the page shows the card's items where the layout puts
// them, the business name in dark red bold italic serif, centred, and CAR:BLANK nowhere.
TEST_P(LabelsCardStyleItems, PrintsTheStylesItemsInPlace)
{
    const StyleCase& c = GetParam();
    addCards({ fullCard("Quill Co") });
    EXPECT_EQ(print(kStyles[c.style - 1]), shared::Completed);
    EXPECT_EQ(choices, 1);
    // These two asserts end the test early, because the lines below index the first job and the
    // first page directly.
    ASSERT_EQ(office->jobs().size(), 1u);
    ASSERT_EQ(pages().size(), 1u);
    EXPECT_EQ(items(), c.items);
    // Style 1 has its upright bar at index 0 and the name after it; the other styles start with
    // the name.
    const rt::PageItem& name = pages()[0].items[c.style == 1 ? 1 : 0];
    // An item holds only a key into its job's font table, so the font has to be looked up in the
    // same job.
    const rt::FontDef& font = office->jobs()[0].fonts.at(name.font);
    EXPECT_EQ(font.family, QStringLiteral("MS Serif"));
    EXPECT_EQ(font.pointSize, 10);
    EXPECT_TRUE(font.bold && font.italic);
    EXPECT_EQ(font.color, QColor(128, 0, 0));
    EXPECT_EQ(name.align, rt::Align::Centre);
}

// Most pictures are 479x469 mils at 219,688. The car is wider and lower and starts further left,
// and the diskette is 510 high. The lambda names the cases Style1 to Style7, and GoogleTest needs
// those names to be unique.
INSTANTIATE_TEST_SUITE_P(Styles, LabelsCardStyleItems,
    ::testing::Values(StyleCase { 1, styleOneItems() },
        StyleCase { 2, pictureStyleItems("I 219,688 479x469 WORLD.BMP") },
        StyleCase { 3, pictureStyleItems("I 219,688 479x469 CITYSCAP.BMP") },
        StyleCase { 4, pictureStyleItems("I 219,688 479x469 PEOPLE.BMP") },
        StyleCase { 5, pictureStyleItems("I 219,688 479x469 COMPUTER.BMP") },
        StyleCase { 6, pictureStyleItems("I 188,688 604x354 CAR.BMP") },
        StyleCase { 7, pictureStyleItems("I 219,688 479x510 DISKETTE.BMP") }),
    [](const auto& info) { return "Style" + std::to_string(info.param.style); });

TEST_F(LabelsCardStyles, TenIdenticalCardsFillOnePageOfTenLabels)
{
    // Paper width and height, label width and height, then left and top margin, in inches. Two
    // labels reach 0.25 + 2 x 4 = 8.25 of 8.5 inches, and five rows reach 0.5 + 5 x 2 = 10.5 of
    // 11.
    stock = CardStock { 8.5, 11, 4, 2, 0.25, 0.5 }; // two across, five down
    addCards(std::vector<Card>(10, fullCard("Quill Co")));
    print(labels::PRINTCARDSSTYLE2);
    // Ten cards fill the sheet exactly, so this also shows that no empty second page follows.
    ASSERT_EQ(pages().size(), 1u);
    EXPECT_EQ(businessNamePlaces(QStringLiteral("Quill Co")).size(), 10u);
    EXPECT_EQ(items().filter(QStringLiteral("WORLD.BMP")).size(), 10);
}

struct GeometryCase {
    const char* name;
    CardStock stock;
    std::vector<rt::MilsPoint> businessNames; // of three cards
};

void PrintTo(const GeometryCase& c, std::ostream* os)
{
    *os << c.name;
}

class LabelsCardGeometry : public LabelsCardStyles, public ::testing::WithParamInterface<GeometryCase> { };

// Cards lie on their labels from the label's top-left corner; a card is never lower than
// its 2 inches, so a low label still spaces the rows 2 inches apart.
TEST_P(LabelsCardGeometry, CardsLieOnTheirLabels)
{
    const GeometryCase& c = GetParam();
    // Has to be set before the print, which lays the cards out by it.
    stock = c.stock;
    addCards({ fullCard("Quill Co"), fullCard("Quill Co"), fullCard("Quill Co") });
    print(labels::PRINTCARDSSTYLE1);
    ASSERT_EQ(pages().size(), 1u);
    EXPECT_EQ(businessNamePlaces(QStringLiteral("Quill Co")), c.businessNames);
}

// With low labels the names step by 2000, not 1500: 271, 2271, 4271. On the larger stock the
// margins add 250 and 500, giving 594,771. The second card lies 4000 further right, and the third
// starts the next row 2500 lower, at 3271.
INSTANTIATE_TEST_SUITE_P(Stock, LabelsCardGeometry,
    ::testing::Values(GeometryCase { "LowLabelsOneAcross", { 3.5, 11, 3.5, 1.5 },
                          { at(344, 271), at(344, 2271), at(344, 4271) } },
        GeometryCase { "LargerLabelsTwoAcross", { 8.5, 11, 4, 2.5, 0.25, 0.5 },
            { at(594, 771), at(4594, 771), at(594, 3271) } }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LabelsCardStyles, PrintOffsetsMoveEveryItemOnce)
{
    addCards({ fullCard("Quill Co"), fullCard("Zed Inc") });
    print(labels::PRINTCARDSSTYLE1);
    // Changed only after the first print, so job 0 holds the cards without offsets and job 1 the
    // same cards with them.
    stock.x = 0.1;
    stock.y = 0.05;
    print(labels::PRINTCARDSSTYLE1);
    ASSERT_EQ(office->jobs().size(), 2u);
    const std::vector<rt::PageItem>& plain = pages(0).at(0).items;
    const std::vector<rt::PageItem>& moved = pages(1).at(0).items;
    ASSERT_EQ(plain.size(), moved.size());
    for (std::size_t i = 0; i < plain.size(); ++i) {
        rt::PageItem expected = plain[i];
        // 0.1 inch is 100 mils and 0.05 inch is 50. Two cards are printed because an offset added
        // again for the second one would show there as 200 and 100.
        expected.rect.x += rt::Mils(100);
        expected.rect.y += rt::Mils(50);
        EXPECT_EQ(describe(moved[i]), describe(expected));
    }
}

// On a label narrower than the card, each card is cut at its label's right edge: nothing of
// one card prints on the next.
TEST_F(LabelsCardStyles, ACardIsCutAtTheEdgeOfANarrowLabel)
{
    // Two labels of 2.5 inches side by side on 5-inch paper. Style 1's lower bar alone would reach
    // 146 + 3156 = 3302, well past the first label's edge at 2500.
    stock = CardStock { 5, 11, 2.5, 2 };
    const QString longName = QStringLiteral("Quillfeather Stationery & Office Supply");
    Card card = fullCard(longName);
    addCards({ card, card });
    for (void (*style)() : { labels::PRINTCARDSSTYLE1, labels::PRINTCARDSSTYLE2 })
        print(style);
    for (int job = 0; job < 2; ++job) {
        int cut = 0;
        for (const rt::PageItem& i : pages(job).at(0).items) {
            // The item's left edge tells whose card it is: below 2500 is the first label, from
            // 2500 on the second, whose own edge is at 5000.
            const bool first = i.rect.x < rt::Mils(2500);
            const rt::Mils edge(first ? 2500 : 5000);
            EXPECT_LE(i.rect.right(), edge) << describe(i).toStdString();
            if (i.kind == rt::PageItemKind::Text && i.text != longName && longName.startsWith(i.text))
                ++cut;
        }
        EXPECT_EQ(cut, 2) << "job " << job; // the business name of each card
    }
}

// The list hands nothing of its highlight to the report: every card prints, in
// business-name order.
TEST_F(LabelsCardStyles, TheHighlightedCardChoosesNothing)
{
    // Stored out of order and in mixed case, so the order asserted at the end can come neither
    // from the order of adding nor from a case-sensitive sort.
    addCards({ fullCard("Corn Co"), fullCard("acme"), fullCard("Beta") });
    ScriptedUser::run(labels::BROWSEPRINTBUSINESSCARDS, [](ScriptedUser& user) {
        WindowDriver list = user.window(kList);
        list.pickRow(Rows, 3);
        QTest::mouseClick(list.window().widget(list.control("Print Business Card Style 1")), Qt::LeftButton);
        answerPreview(user, rt::ButtonNo);
        // The report runs while the list stays open. Close is pressed only once the list is the
        // last window left.
        while (user.openWindowNames().size() > 1)
            user.settle();
        list.press("Close");
    });
    ASSERT_EQ(office->jobs().size(), 1u);
    QStringList names;
    // A business name lies 271 below the top of its card and the rows are 2000 apart, so 271, 2271
    // and 4271 all leave 271. No other text of style 1 leaves that remainder.
    for (const rt::PageItem& i : pages().at(0).items)
        if (i.kind == rt::PageItemKind::Text && i.rect.y.value() % 2000 == 271)
            names << i.text;
    EXPECT_EQ(names, QStringList({ "acme", "Beta", "Corn Co" }));
}

struct NoOutputCase {
    const char* name;
    int cards;
    bool chooserCancels;
    bool readFails;
    const char* message; // after the preview question; "" for none
};

void PrintTo(const NoOutputCase& c, std::ostream* os)
{
    *os << c.name;
}

class LabelsCardsNotPrinted : public LabelsCardStyles, public ::testing::WithParamInterface<NoOutputCase> { };

TEST_P(LabelsCardsNotPrinted, EndWithoutOutput)
{
    const NoOutputCase& c = GetParam();
    chooserCancels = c.chooserCancels;
    addCards(std::vector<Card>(std::size_t(c.cards), fullCard("Quill Co")));
    // Injected after addCards, so the fault is not yet in place while the cards are being stored.
    if (c.readFails)
        rt::injectFault(QStringLiteral("CARDS.TPS"), rt::FaultPoint::Read, rt::AccessDenied, 1, 1);
    std::int32_t response = 0;
    // print() does not fit here: it always answers a preview question, and it expects no message
    // after that.
    ScriptedUser::run(
        [&] {
            labels::PRINTCARDSSTYLE3();
            response = data::globals().SharedResponse;
        },
        [&](ScriptedUser& user) {
            // A cancelled chooser ends the run before the question, so answering would wait for a
            // message that does not come. With an empty file the question is still asked.
            if (!c.chooserCancels)
                answerPreview(user, rt::ButtonYes);
            // An empty message starts with its terminating zero, which reads as false, so no
            // message is expected.
            if (*c.message) {
                MessageDriver m = user.message();
                EXPECT_EQ(m.caption(), QLatin1String(c.message));
                m.answer(rt::ButtonOk);
            }
            noFurtherMessage(user);
        });
    EXPECT_EQ(response, shared::Cancelled);
    // Holds for the failed read too: a run that breaks off leaves no partial job at the printer.
    EXPECT_TRUE(office->jobs().empty());
}

INSTANTIATE_TEST_SUITE_P(Runs, LabelsCardsNotPrinted,
    ::testing::Values(NoOutputCase { "EmptyFileSaysNothing", 0, false, false, "" },
        NoOutputCase { "NoStockChosen", 3, true, false, "" },
        NoOutputCase { "AReadFailsMidRun", 3, false, true, "Record Retrieval Error" }),
    [](const auto& info) { return std::string(info.param.name); });

// The picture reaches the PDF as an image of its own pixels.
TEST_F(LabelsCardStyles, AStyleTwoPdfCarriesItsPicture)
{
    // The folder and the PDF in it are deleted when this goes out of scope at the end of the test.
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("cards.pdf"));
    ASSERT_TRUE(rt::Printers::instance().select(QLatin1String(rt::PdfFilePrinter::Name)));
    addCards({ fullCard("Quill Co") });
    ScriptedUser::run(labels::PRINTCARDSSTYLE2, [&](ScriptedUser& user) {
        answerPreview(user, rt::ButtonNo);
        // The PDF printer asks for its file once the preview question is answered.
        user.saveDialog().save(pdf);
        noFurtherMessage(user);
    });
    QProcess images;
    // pdfimages belongs to the Poppler tools and must be on the path. If it cannot be started,
    // waitForFinished() returns false and the assert below stops the test.
    images.start(QStringLiteral("pdfimages"), { QStringLiteral("-list"), pdf });
    ASSERT_TRUE(images.waitForFinished(30000));
    const QStringList lines
        = QString::fromUtf8(images.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    // A header of two lines, then one line per image: page, number, type, width, height.
    ASSERT_EQ(lines.size(), 3) << lines.join(u'\n').toStdString();
    // The columns are padded with runs of spaces; simplified() reduces each run to one, so that
    // the split gives one entry per column.
    const QStringList image = lines[2].simplified().split(u' ');
    // 74 by 74 are pixels, unlike the 479x469 mils the picture covers on the page. value() gives
    // an empty string for a missing column, so a short line fails the comparison instead of being
    // read past its end.
    EXPECT_EQ(image.value(3), QStringLiteral("74"));
    EXPECT_EQ(image.value(4), QStringLiteral("74"));
}

} // namespace
