#include "runtime/ui/ProgramFonts.h"
#include "runtime/ui/FontTable.h"
#include "runtime/ui/testing/TestApplication.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>
#include <gtest/gtest.h>

using namespace rt;

namespace {

// E-13B geometry in points at the font's design size (18 points).
constexpr double kPointsPerInch = 72.0;
constexpr double kDesignPoints = 18.0;
constexpr double kPitch = 0.125 * kPointsPerInch;
constexpr double kModule = 0.013 * kPointsPerInch;
constexpr double kTolerance = 1.0 / 32; // outlines come back in 1/64 units

QFont micrFont(int points = int(kDesignPoints))
{
    QFont f = toQFont({ "MICR 012 BT", points }, QFont());
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// The font file itself, sized so that one pixel is one point.
QRawFont designSizeFont()
{
    QFile file(":/fonts/QuillfernE13B.ttf");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QRawFont(file.readAll(), kDesignPoints, QFont::PreferNoHinting);
}

// ctest runs each case in a process of its own, so here nothing has registered the font yet.
TEST(MicrFontStart, AWindowNamingAMicrFontGetsItWithoutAStartUpCall)
{
    rt::testing::ensureApplication();
    QFont f = toQFont({ "MICR 010 BT", 10 }, QFont());
    EXPECT_EQ(QFontInfo(f).family(), kMicrFamily);
}

class MicrFont : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        rt::testing::ensureApplication();
        ASSERT_TRUE(registerProgramFonts());
    }
};

TEST_F(MicrFont, RegistersUnderItsOwnFamilyAndTheMicrNamesMapToIt)
{
    EXPECT_TRUE(QFontDatabase::families().contains(kMicrFamily));
    for (const char* name : { "MICR 010 BT", "MICR 012 BT", "micr 013 bt" })
        EXPECT_EQ(installedFamily(name), kMicrFamily) << name;
    EXPECT_EQ(QFontInfo(micrFont()).family(), kMicrFamily);
    EXPECT_TRUE(registerProgramFonts()) << "a second call keeps the first answer";
}

TEST_F(MicrFont, EveryMicrCharacterIsOnePitchWideWithItsE13BHeight)
{
    QRawFont raw = designSizeFont();
    ASSERT_TRUE(raw.isValid());
    struct Case {
        char32_t ch;
        double heightModules;
    };
    const Case cases[] = { { '0', 9 }, { '1', 9 }, { '2', 9 }, { '3', 9 }, { '4', 9 }, { '5', 9 }, { '6', 9 },
        { '7', 9 }, { '8', 9 }, { '9', 9 }, { 'A', 9 }, { 'B', 9 }, { 'C', 7 }, { 'D', 4 }, { 'a', 9 },
        { 'c', 7 }, { 0x2446, 9 }, { 0x2448, 7 } };
    double rightEdge = -1;
    for (const Case& c : cases) {
        QString text = QString::fromUcs4(&c.ch, 1);
        ASSERT_TRUE(raw.supportsCharacter(c.ch)) << text.toStdString();
        QList<quint32> glyphs = raw.glyphIndexesForString(text);
        QList<QPointF> advances = raw.advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics);
        EXPECT_NEAR(advances.at(0).x(), kPitch, kTolerance) << text.toStdString();

        QRectF ink = raw.pathForGlyph(glyphs.at(0)).boundingRect();
        EXPECT_NEAR(ink.height(), c.heightModules * kModule, kTolerance) << text.toStdString();
        EXPECT_GE(ink.width(), 4 * kModule - kTolerance) << text.toStdString();
        EXPECT_LE(ink.width(), 7 * kModule + kTolerance) << text.toStdString();
        // Spacing is measured right edge to right edge, so every character ends at one place.
        if (rightEdge < 0)
            rightEdge = ink.right();
        EXPECT_NEAR(ink.right(), rightEdge, kTolerance) << text.toStdString();
    }
    EXPECT_NEAR(
        raw.advancesForGlyphIndexes(raw.glyphIndexesForString(" "), QRawFont::UseDesignMetrics).at(0).x(),
        kPitch, kTolerance)
        << "a blank takes one character position";
}

TEST_F(MicrFont, LettersOtherThanTheSymbolsComeFromAnOrdinaryFamily)
{
    QRawFont raw = designSizeFont();
    for (char32_t ch : { U'E', U'X', U'Z', U'e', U'x', U'-', U'é' })
        EXPECT_FALSE(raw.supportsCharacter(ch)) << char(ch);

    const QString text = QString::fromUtf8("A12 Xé-C");
    QTextLayout layout(text, micrFont());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QString drawnBy[] = { kMicrFamily, kMicrFamily, kMicrFamily, kMicrFamily, kMicrFallbackFamily,
        kMicrFallbackFamily, kMicrFallbackFamily, kMicrFamily };
    for (int i = 0; i < text.size(); ++i) {
        QList<QGlyphRun> runs = layout.glyphRuns(i, 1);
        ASSERT_EQ(runs.size(), 1) << i;
        EXPECT_EQ(runs.at(0).rawFont().familyName(), drawnBy[i]) << "character " << i;
    }
}

// Columns of the image that hold any dark pixel: first and last.
std::pair<int, int> inkColumns(const QImage& image, int top, int bottom)
{
    int first = -1, last = -1;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = top; y < bottom; ++y) {
            if (qGray(image.pixel(x, y)) < 128) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
        }
    }
    return { first, last };
}

TEST_F(MicrFont, AMicrLinePrintsOnThePitchAtPrinterResolution)
{
    // The check reports' line: on-us, check number, on-us; transit field; account, on-us.
    const QStringList lines = { "C1001C A123456789A 12345678C", "A123456789A 0123456C 1001",
        "0123456789 ABCD abcd", "A12 Xy-Z 34C" };
    constexpr int dpi = 600;
    constexpr double pitchPx = kPitch / kPointsPerInch * dpi; // 75 pixels
    constexpr int lineHeight = 200, left = 40;
    QImage image(2400, lineHeight * int(lines.size()) + 40, QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    image.fill(Qt::white);
    {
        QPainter p(&image);
        p.setFont(micrFont());
        p.setPen(Qt::black);
        for (int i = 0; i < lines.size(); ++i)
            p.drawText(QPointF(left, lineHeight * (i + 1)), lines.at(i));
    }
    ASSERT_TRUE(image.save(MICR_SAMPLE_PNG));

    // Characters sit right-aligned in a box of 7 modules centred in the pitch; both MICR
    // lines begin and end with a symbol, which fills the box.
    const double boxLeft = (kPitch - 7 * kModule) / 2 / kPitch; // in pitches
    const double boxRight = (kPitch + 7 * kModule) / 2 / kPitch;
    for (int i = 0; i < 2; ++i) {
        const QString& line = lines.at(i);
        auto [first, last] = inkColumns(image, lineHeight * i + 20, lineHeight * (i + 1) + 10);
        EXPECT_NEAR(first, left + boxLeft * pitchPx, 1.5) << line.toStdString();
        EXPECT_NEAR(last + 1, left + (line.size() - 1 + boxRight) * pitchPx, 1.5) << line.toStdString();
    }
}

} // namespace
