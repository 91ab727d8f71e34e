// Where the check layouts put things: each report's page against the layout's places, the
// same page drawn into a PDF and read back with pdftotext, the MICR line's E-13B pitch and
// ink height in a 1200 dpi rendering, the label definition's print offsets, and how many
// checks a page holds.
#include "CheckPrintFixture.h"

#include "runtime/report/PdfPrinter.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

using namespace testing_checks;

constexpr double kPointsPerMil = 72.0 / 1000.0;
constexpr double kTolerance = 0.25; // points

struct Word {
    QString text;
    double xMin, yMin, xMax, yMax;
};

// The page printed by the recording printer, drawn again into a PDF file.
bool writePdf(const rt::testing::PrintJob& job, const QString& path)
{
    rt::PageQueue queue;
    for (const rt::FontDef& f : job.fonts)
        queue.fontIndex(f);
    for (const rt::Page& p : job.pages)
        queue.push(p);
    queue.setPaper(job.paper);
    return rt::PdfPrinter(QStringLiteral("Check PDF"), path).print(queue) == rt::PrintResult::Printed;
}

// The words of the PDF's first page, as pdftotext places them (points from the top left).
std::vector<Word> wordsOf(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"),
        { QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
            QStringLiteral("1"), pdf, QStringLiteral("-") });
    if (!p.waitForFinished(30000))
        return {};
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    std::vector<Word> words;
    for (const QRegularExpressionMatch& m : word.globalMatch(html)) {
        QString text = m.captured(5);
        text.replace(QLatin1String("&amp;"), QLatin1String("&"))
            .replace(QLatin1String("&quot;"), QLatin1String("\""));
        words.push_back({ text, m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
            m.captured(4).toDouble() });
    }
    return words;
}

bool near(double points, rt::Mils mils)
{
    return std::abs(points - mils.value() * kPointsPerMil) <= kTolerance;
}

// A word of that text whose box starts (or, right-aligned, ends) at that place. pdftotext
// joins texts that nearly touch (",TX") and leaves out what runs past the paper's edge, so a
// word may hold more or less than the text.
const Word* findWord(
    const std::vector<Word>& words, const QString& text, rt::Mils x, rt::Mils top, bool atRight)
{
    for (const Word& w : words) {
        if (!near(w.yMin, top))
            continue;
        if (atRight ? near(w.xMax, x) && w.text.endsWith(text)
                    : near(w.xMin, x) && (w.text.startsWith(text) || text.startsWith(w.text)))
            return &w;
        // The tail of a word it was joined to.
        if (!atRight && w.text.size() > text.size() && w.text.endsWith(text)
            && w.xMin < x.value() * kPointsPerMil && x.value() * kPointsPerMil < w.xMax)
            return &w;
    }
    return nullptr;
}

// A text the layout places at (x, y) in the report area.
struct Anchor {
    const char* text;
    int x, y;
};

struct LayoutCase {
    const char* name;
    void (*report)();
    int tagTable; // the check is tagged here; 0 for none
    Check check;
    int areaX, areaY;
    std::vector<Anchor> anchors; // from the layout's tables
    std::vector<const char*> absent;
};

Check draft()
{
    Check c;
    c.x2 = QStringLiteral("3");
    return c;
}

const LayoutCase kLayouts[] = {
    { "Stubs", checks::PRINTSINGLRCHECK, 25, {}, 250, 55,
        { { "SIGNATURE NOT REQUIRED", 5156, 2000 }, { "Memo", 250, 2313 }, { "Dallas, TX 75201", 1219, 625 },
            { "Telephone/Fax Check Payment", 250, 2479 }, { "Client Copy", 4583, 3833 },
            { "9 Mill Road", 635, 4010 }, { "NON-NEGOTIABLE", 4271, 7865 },
            { "C1001C A123456789A 12345678C", 1427, 2958 }, { "C1001C A123456789A 12345678C", 1083, 9885 } },
        {} },
    { "StubsShifted", checks::PRINTCHECKSALLSTUBS, 0, {}, 254, 55,
        { { "Memo", 281, 2323 }, { "Order 77", 771, 2323 }, { "Payable In U.S. Funds", 5344, 1708 },
            { "Dallas, TX 75201", 1219, 635 }, { "Telephone/Fax Check Payment", 281, 2490 },
            { "Customer authorization obtained", 281, 2625 }, { "SIGNATURE NOT REQUIRED", 5156, 2000 } },
        {} },
    { "StubsRaised", checks::PRINTDRAFTCHECKS, 8, draft(), 250, 52,
        { { "Memo", 250, 2313 }, { "Dallas, TX 75201", 1219, 625 }, { "Payable In U.S. Funds", 5469, 1698 } },
        {} },
    { "Signed", checks::PRINTSINGLECHECKSIGN, 25, {}, 250, 55,
        { { "Memo", 260, 2417 }, { "Order 77", 750, 2417 }, { "Payable In U.S. Funds", 5719, 1698 },
            { "Dallas, TX 75201", 1219, 635 }, { "Client Copy", 4583, 3833 } },
        { "SIGNATURE NOT REQUIRED", "Telephone/Fax Check Payment", "Customer authorization obtained",
            "Your depositor has authorized this payment to payee." } },
    { "ThreeUp", checks::PRINTCHECKTHREEUP, 0, {}, 250, 52,
        { { "Memo", 260, 2417 }, { "Payable In U.S. Funds", 5396, 1719 },
            { "Telephone/Fax Check Payment", 260, 2583 }, { "Customer authorization obtained", 260, 2719 },
            { "C1001C A123456789A 12345678C", 1427, 2958 } },
        { "Client Copy", "NON-NEGOTIABLE" } },
    { "BlankStock", checks::PRINTBLANKCHECKS1UP, 0, {}, 250, 55,
        { { "Dollars", 7125, 1677 }, { "Memo", 177, 2479 }, { "Dallas, TX 75201", 1219, 635 },
            { "C1001C A123456789A 12345678C", 1427, 3000 } },
        { "Pay Exactly" } },
};

class ChecksLayouts : public CheckPrintFixture, public ::testing::WithParamInterface<LayoutCase> { };

TEST_P(ChecksLayouts, EveryTextSitsWhereTheLayoutPutsItOnThePageAndInThePdf)
{
    const LayoutCase& c = GetParam();
    const bool blank = c.report == checks::PRINTBLANKCHECKS1UP;
    const std::vector<std::int32_t> records = addChecks({ c.check }, blank);
    if (c.tagTable)
        tag(c.tagTable, records);
    data::globals().LastCheckNumber = QStringLiteral("1001");
    data::CHECKS.clear();
    data::CHE_FIRSTNAME.set(c.check.first);
    print(c.report);
    ASSERT_EQ(office->jobs().size(), 1u);
    const rt::testing::PrintJob& job = office->jobs()[0];
    ASSERT_EQ(job.pages.size(), 1u);

    for (const Anchor& a : c.anchors) {
        const std::vector<rt::MilsPoint> places = placesOf(QString::fromLatin1(a.text));
        EXPECT_NE(std::find(places.begin(), places.end(), mils(c.areaX + a.x, c.areaY + a.y)), places.end())
            << a.text << " at (" << a.x << ", " << a.y << ")";
    }
    for (const char* text : c.absent)
        EXPECT_TRUE(placesOf(QString::fromLatin1(text)).empty()) << text;

    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("check.pdf"));
    ASSERT_TRUE(writePdf(job, pdf));
    const std::vector<Word> words = wordsOf(pdf);
    ASSERT_FALSE(words.empty());
    int checked = 0;
    for (const rt::PageItem& item : job.pages[0].items) {
        if (item.kind != rt::PageItemKind::Text || item.text.trimmed().isEmpty())
            continue;
        const QStringList parts = item.text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const bool right = item.align == rt::Align::Right;
        const rt::Mils x = right ? item.rect.right() - item.indent : item.rect.x + item.indent;
        EXPECT_TRUE(findWord(words, right ? parts.last() : parts.first(), x, item.rect.y, right))
            << '"' << item.text.toStdString() << "\" at (" << item.rect.x.value() << ", "
            << item.rect.y.value() << ")";
        ++checked;
    }
    EXPECT_GT(checked, 20);
}

INSTANTIATE_TEST_SUITE_P(Layouts, ChecksLayouts, ::testing::ValuesIn(kLayouts),
    [](const auto& info) { return std::string(info.param.name); });

class ChecksMicrPrint : public CheckPrintFixture { };

// Each character is one E-13B pitch, 0.125 in (9 points), wide; the space between the fields
// is one pitch too; the digits' ink is 0.117 in high.
TEST_F(ChecksMicrPrint, TheLineKeepsTheE13BPitchAndHeight)
{
    tag(25, addChecks({ Check {} }));
    data::CHE_FIRSTNAME.set(u"Ann");
    print(checks::PRINTSINGLRCHECK);
    ASSERT_EQ(office->jobs().size(), 1u);
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("check.pdf"));
    ASSERT_TRUE(writePdf(office->jobs()[0], pdf));
    const std::vector<Word> words = wordsOf(pdf);

    for (int left : { 250 + 1427, 250 + 1083 }) {
        const double x0 = left * kPointsPerMil;
        int pitches = 0;
        for (const char* text : { "C1001C", "A123456789A", "12345678C" }) {
            const Word* w = nullptr;
            for (const Word& candidate : words)
                if (candidate.text == QLatin1String(text)
                    && std::abs(candidate.xMin - (x0 + 9.0 * pitches)) <= kTolerance)
                    w = &candidate;
            ASSERT_TRUE(w) << text << " at " << left;
            EXPECT_NEAR(w->xMax - w->xMin, 9.0 * qstrlen(text), kTolerance) << text;
            pitches += int(qstrlen(text)) + 1;
        }
    }

    // The digits "1001" of the check's line, from 1200 dpi.
    const int dpi = 1200;
    const int left = (250 + 1427 + 125) * dpi / 1000;
    const int top = (55 + 2958) * dpi / 1000;
    QProcess p;
    p.start(QStringLiteral("pdftoppm"),
        { QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"), QStringLiteral("-f"),
            QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-x"),
            QString::number(left), QStringLiteral("-y"), QString::number(top), QStringLiteral("-W"),
            QString::number(4 * 150), QStringLiteral("-H"), QString::number(325), pdf,
            out.filePath(QStringLiteral("micr")) });
    ASSERT_TRUE(p.waitForFinished(60000));
    const QImage image(out.filePath(QStringLiteral("micr-1.pgm")));
    ASSERT_FALSE(image.isNull());
    int first = -1, last = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                if (first < 0)
                    first = y;
                last = y;
                break;
            }
    ASSERT_GE(first, 0);
    EXPECT_NEAR((last - first + 1) / double(dpi), 0.117, 2.0 / dpi);
}

TEST_F(ChecksMicrPrint, TheAccountsDashPrintsAsTheE13BDash)
{
    Check c;
    c.account = QStringLiteral("12-345");
    addChecks({ c });
    print(checks::PRINTCHECKTHREEUP);
    ASSERT_EQ(office->jobs().size(), 1u);
    EXPECT_EQ(placesOf(QStringLiteral("C1001C A123456789A 12D345C")),
        (std::vector { mils(250 + 1427, 52 + 2958) }));
}

class ChecksPages : public CheckPrintFixture { };

// The label definition's offsets move every item of the page by the same amount, once.
TEST_F(ChecksPages, ThePrintOffsetsMoveEveryItemOnce)
{
    std::vector<std::vector<rt::PageItem>> pages;
    for (double x : { 0.0, 0.1 }) {
        SetUp();
        stock.x = x;
        tag(25, addChecks({ Check {} }));
        data::CHE_FIRSTNAME.set(u"Ann");
        print(checks::PRINTSINGLRCHECK);
        ASSERT_EQ(office->jobs().size(), 1u);
        pages.push_back(office->jobs()[0].pages.at(0).items);
        TearDown();
    }
    ASSERT_EQ(pages[0].size(), pages[1].size());
    for (std::size_t i = 0; i < pages[0].size(); ++i) {
        EXPECT_EQ(pages[1][i].rect.x, pages[0][i].rect.x + rt::Mils(100)) << pages[0][i].text.toStdString();
        EXPECT_EQ(pages[1][i].rect.y, pages[0][i].rect.y);
    }
}

struct PagingCase {
    const char* name;
    void (*report)();
    bool blank;
    int checks;
    std::vector<std::vector<int>> micrTops; // per page, relative to the first check's
    double labelHeight = 0; // the stock's, for a report on a label definition
};

class ChecksPaging : public CheckPrintFixture, public ::testing::WithParamInterface<PagingCase> { };

TEST_P(ChecksPaging, EachPageHoldsTheChecksItsLayoutFits)
{
    const PagingCase& c = GetParam();
    if (c.labelHeight > 0)
        stock.labelHeight = c.labelHeight;
    addChecks(std::vector<Check>(std::size_t(c.checks)), c.blank);
    print(c.report);
    ASSERT_EQ(office->jobs().size(), 1u);
    const rt::testing::PrintJob& job = office->jobs()[0];
    ASSERT_EQ(job.pages.size(), c.micrTops.size());
    std::optional<int> firstTop;
    for (std::size_t page = 0; page < job.pages.size(); ++page) {
        std::vector<int> tops;
        for (const rt::PageItem& item : job.pages[page].items)
            if (item.text.startsWith(QLatin1String("C1001C"))) {
                if (!firstTop)
                    firstTop = item.rect.y.value();
                tops.push_back(item.rect.y.value() - *firstTop);
            }
        EXPECT_EQ(tops, c.micrTops[page]) << "page " << page + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, ChecksPaging,
    ::testing::Values(
        PagingCase { "ThreeUp", checks::PRINTCHECKTHREEUP, false, 4, { { 0, 3583, 7166 }, { 0 } } },
        PagingCase { "BlankOneUp", checks::PRINTBLANKCHECKS1UP, true, 2, { { 0 }, { 0 } } },
        PagingCase { "BlankThreeUp", checks::PRINTBLANKCHECKS, true, 4, { { 0, 3510, 7020 }, { 0 } }, 3.51 },
        // The check's MICR line and the payee copy's.
        PagingCase { "Stubs", checks::PRINTCHECKSALLSTUBS, false, 2, { { 0, 6927 }, { 0, 6927 } } }),
    [](const auto& info) { return std::string(info.param.name); });

// Values longer than their picture are cut: 31 characters of name print as 30; a bank line
// of 30 prints whole on the check and as 25 on the copies.
TEST_F(ChecksPages, PicturesCutLongValues)
{
    Check c;
    c.checkName = QStringLiteral("Annabelle Josephine Adams-Smith"); // 31
    c.bankName = QStringLiteral("First National Bank of Dallas!"); // 30
    addChecks({ c });
    print(checks::PRINTCHECKSALLSTUBS);
    ASSERT_EQ(office->jobs().size(), 1u);
    const QStringList page = texts(0, 0);
    EXPECT_EQ(page.count(c.checkName.left(30)), 3);
    EXPECT_FALSE(page.contains(c.checkName));
    EXPECT_EQ(page.count(c.bankName), 1);
    EXPECT_EQ(page.count(c.bankName.left(25)), 2);
}

// The client copy names the payee the check was made out to, whichever payee the PAYEE buffer
// holds.
TEST_F(ChecksPages, TheClientCopyShowsTheChecksOwnPayeeAddress)
{
    addChecks({ Check {} });
    data::PAYEE.clear();
    data::PAY_ADDRESS.set(u"500 Other Avenue");
    data::PAY_CITYSTATEZIP.set(u"Reno, NV 89501");
    print(checks::PRINTCHECKSALLSTUBS);
    ASSERT_EQ(office->jobs().size(), 1u);
    EXPECT_EQ(placesOf(QStringLiteral("9 Mill Road")), (std::vector { mils(254 + 635, 55 + 4010) }));
    EXPECT_EQ(placesOf(QStringLiteral("Tulsa, OK 74103")), (std::vector { mils(254 + 635, 55 + 4198) }));
    EXPECT_FALSE(texts(0, 0).contains(QStringLiteral("500 Other Avenue")));
}

} // namespace
