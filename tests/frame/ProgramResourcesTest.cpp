#include "frame/ProgramResources.h"

#include <QFile>
#include <gtest/gtest.h>

// Every icon the main menu asks for by name must be there.
TEST(FrameResources, EveryIconOfTheMainMenuLoads)
{
    const char* const names[] = { "~PC04.ICO", "PC04.ICO", "CLOCK01.ICO", "CRDFLE10.ICO", "PC02.ICO",
        "NOTE14.ICO", "CHECK.ICO", "WINCALC.ICO", "FILES04.ICO", "PAGE.ICO", "PBRUSH4.ICO", "NOTE17.ICO",
        "PHONE10.ICO", "MAIL16B.ICO", "CRDFLE04.ICO", "COMPUER.ICO", "CHECK1.ICO", "PROGRESS.ICO", "EDIT.ICO",
        "RENDER~1.ICO", "INFO.ICO", "EXIT.ICO", "WORDDOC.ICO", "HELP.ICO" };
    for (const char* name : names) {
        const QPixmap icon = frame::programIcon(name);
        EXPECT_FALSE(icon.isNull()) << name;
        EXPECT_TRUE(icon.hasAlphaChannel()) << name;
    }
}

// And every icon of the frame toolbar the lists carry.
TEST(FrameResources, EveryIconOfTheFrameToolbarLoads)
{
    const char* const names[]
        = { "TBINSERT.ICO", "TBCHANGE.ICO", "TBDELETE.ICO", "TBSELECT.ICO", "TBLAST.ICO", "TBFIRST.ICO",
              "TBPGDOWN.ICO", "TBPGUP.ICO", "TBDOWN.ICO", "TBUP.ICO", "TBLOCATE.ICO", "HELP.ICO" };
    for (const char* name : names) {
        const QPixmap icon = frame::programIcon(name);
        EXPECT_FALSE(icon.isNull()) << name;
        EXPECT_TRUE(icon.hasAlphaChannel()) << name;
    }
}

TEST(FrameResources, NamesMatchWithoutCaseAndNeverLeaveTheFolder)
{
    struct Case {
        const char* name;
        const char* path;
    };
    const Case cases[] = {
        { "check1.ico", ":/icons/CHECK1.ICO" },
        { "~pc04.ico", ":/icons/PC04.ICO" },
        { " EXIT.ICO ", ":/icons/EXIT.ICO" },
        { "NOSUCH.ICO", "" },
        { "../sounds/Click.WAV", "" },
        { "C:\\ICO\\PHONE11.ICO", ":/icons/PHONE11.ICO" },
        { "..\\sounds\\Click.WAV", "" },
        { "~", "" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(frame::resourcePath(":/icons", c.name), QString(c.path)) << c.name;
}

TEST(FrameResources, PixmapsComeByKindOfName)
{
    EXPECT_FALSE(frame::programPixmap("125021.jpg").isNull());
    EXPECT_FALSE(frame::programPixmap("~PC04.ICO").isNull());
    EXPECT_TRUE(frame::programPixmap("Click.WAV").isNull());
    EXPECT_TRUE(frame::programPixmap("NOSUCH.ICO").isNull());
}

// The business cards' pictures, by the names the card styles ask for: 8-bit uncompressed
// bitmaps at 72 dpi in the sizes the styles were designed for.
TEST(FrameResources, TheCardPicturesAreEightBitBitmapsAtTheirSizes)
{
    struct Case {
        const char* name;
        int width, height;
    };
    const Case cases[] = { { "WORLD.BMP", 74, 74 }, { "CITYSCAP.BMP", 77, 65 }, { "PEOPLE.BMP", 74, 70 },
        { "COMPUTER.BMP", 74, 74 }, { "CAR.BMP", 74, 37 }, { "world.bmp", 74, 74 },
        { "DISKETTE.BMP", 74, 54 } };
    for (const Case& c : cases) {
        const QPixmap picture = frame::programPixmap(c.name);
        EXPECT_EQ(picture.size(), QSize(c.width, c.height)) << c.name;
        QFile file(frame::resourcePath(":/pictures", c.name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.name;
        const QByteArray bytes = file.read(54);
        ASSERT_EQ(bytes.size(), 54) << c.name;
        auto u16 = [&](int at) { return quint8(bytes[at]) | quint8(bytes[at + 1]) << 8; };
        auto u32 = [&](int at) { return quint32(u16(at)) | quint32(u16(at + 2)) << 16; };
        EXPECT_EQ(bytes.left(2), QByteArray("BM")) << c.name;
        EXPECT_EQ(u16(28), 8) << c.name << ": bits per pixel";
        EXPECT_EQ(u32(30), 0u) << c.name << ": compression";
        EXPECT_EQ(u32(38), 2835u) << c.name << ": 72 dpi across";
        EXPECT_EQ(u32(42), 2835u) << c.name << ": 72 dpi down";
    }
}
