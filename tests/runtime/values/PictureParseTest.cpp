#include "runtime/values/Picture.h"

#include <gtest/gtest.h>

namespace {

using rt::Picture;
using rt::PictureKind;

TEST(PictureParse, EveryFormTheSystemUses)
{
    struct Case {
        const char16_t* text;
        PictureKind kind;
        int width;
    };
    const Case cases[] = {
        { u"@s1", PictureKind::String, 1 },
        { u"@s80", PictureKind::String, 80 },
        { u"@S255", PictureKind::String, 255 },
        { u"@s16000", PictureKind::String, 16000 },
        { u"@n3", PictureKind::Numeric, 3 },
        { u"@N3", PictureKind::Numeric, 3 },
        { u"@n2.0", PictureKind::Numeric, 2 },
        { u"@n_8", PictureKind::Numeric, 8 },
        { u"@n_7.0", PictureKind::Numeric, 7 },
        { u"@n$10.2", PictureKind::Numeric, 10 },
        { u"@n$-10.2", PictureKind::Numeric, 10 },
        { u"@n$*10.2", PictureKind::Numeric, 10 },
        { u"@n-13", PictureKind::Numeric, 13 },
        { u"@n-5.3", PictureKind::Numeric, 5 },
        { u"@N4.1", PictureKind::Numeric, 4 },
        { u"@n10.2b", PictureKind::Numeric, 10 },
        { u"@d1", PictureKind::Date, 8 },
        { u"@D1", PictureKind::Date, 8 },
        { u"@T3", PictureKind::Time, 7 },
        { u"@P(###)-###-####P", PictureKind::Pattern, 14 },
        { u"@P(###)-###-####Pb", PictureKind::Pattern, 14 },
        { u"@p###p", PictureKind::Pattern, 3 },
        { u"@P##:##P", PictureKind::Pattern, 5 },
        { u"@P(<<<) ###-####Pb", PictureKind::Pattern, 14 },
        { u"@P.#####P", PictureKind::Pattern, 6 },
        // Program text may leave out the "@"; fixed-width fields bring trailing spaces.
        { u"s15", PictureKind::String, 15 },
        { u"n$10.2", PictureKind::Numeric, 10 },
        { u"@s15     ", PictureKind::String, 15 },
    };
    for (const auto& c : cases) {
        QString error;
        const auto p = Picture::parse(c.text, &error);
        ASSERT_TRUE(p) << QString::fromUtf16(c.text).toStdString() << ": " << error.toStdString();
        EXPECT_EQ(p->kind(), c.kind) << QString::fromUtf16(c.text).toStdString();
        EXPECT_EQ(p->width(), c.width) << QString::fromUtf16(c.text).toStdString();
    }
    EXPECT_EQ(Picture::parse(u"n$10.2")->text(), "@n$10.2");
}

TEST(PictureParse, MalformedPicturesGiveAnError)
{
    const char16_t* cases[] = {
        u"",
        u"   ",
        u"@",
        u"@s",
        u"@s0",
        u"@s16001",
        u"@s99999999",
        u"@s99999999999999999999999",
        u"@s15x",
        u"@n",
        u"@n$",
        u"@n-$10.2",
        u"@n10.",
        u"@n10.32",
        u"@n10.2x",
        u"@n3.2", // no room for 0.00
        u"@n$1",
        u"@n0",
        u"@n256",
        u"@d",
        u"@d2",
        u"@d1x",
        u"@t1",
        u"@P((P",
        u"@P###",
        u"@PP",
        u"@PPb",
        u"@x5",
        u"@\u00e95",
    };
    for (const char16_t* text : cases) {
        QString error;
        EXPECT_FALSE(Picture::parse(text, &error)) << QString::fromUtf16(text).toStdString();
        EXPECT_FALSE(error.isEmpty()) << QString::fromUtf16(text).toStdString();
    }
    EXPECT_FALSE(Picture::parse(u"@n")); // no error text asked for
}

TEST(PictureParse, LongPatternsAreCapped)
{
    EXPECT_TRUE(Picture::parse(QString("@P") + QString(Picture::maxPatternLength, '#') + "P"));
    EXPECT_FALSE(Picture::parse(QString("@P") + QString(Picture::maxPatternLength + 1, '#') + "P"));
}

} // namespace
