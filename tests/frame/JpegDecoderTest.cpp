#include "frame/JpegDecoder.h"
#include "frame/ProgramResources.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

QByteArray encode(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(95);
    EXPECT_TRUE(writer.write(image));
    return bytes;
}

// Red left half, blue right half: a swapped channel order shows at once.
QImage twoColours()
{
    QImage image(64, 32, QImage::Format_RGB32);
    QPainter p(&image);
    p.fillRect(0, 0, 32, 32, Qt::red);
    p.fillRect(32, 0, 32, 32, Qt::blue);
    return image;
}

bool near(QRgb a, QColor b)
{
    return qAbs(qRed(a) - b.red()) < 24 && qAbs(qGreen(a) - b.green()) < 24 && qAbs(qBlue(a) - b.blue()) < 24;
}

TEST(FrameJpeg, DecodesColourAndGreyPictures)
{
    const QImage colour = frame::decodeJpeg(encode(twoColours()));
    ASSERT_FALSE(colour.isNull());
    EXPECT_EQ(colour.size(), QSize(64, 32));
    EXPECT_TRUE(near(colour.pixel(8, 16), Qt::red));
    EXPECT_TRUE(near(colour.pixel(56, 16), Qt::blue));

    QImage grey(16, 16, QImage::Format_Grayscale8);
    grey.fill(QColor(128, 128, 128));
    const QImage decoded = frame::decodeJpeg(encode(grey));
    ASSERT_FALSE(decoded.isNull());
    EXPECT_TRUE(near(decoded.pixel(8, 8), QColor(128, 128, 128)));
}

TEST(FrameJpeg, DamagedDataGivesANullImageAndAReason)
{
    const QByteArray good = encode(twoColours());
    QByteArray scrambled = good;
    for (qsizetype i = scrambled.size() / 2; i < scrambled.size() - 2; ++i)
        scrambled[i] = char(0xff);
    QByteArray hugeHeader = good;
    // Start-of-frame height and width; sizes no file of ours could mean.
    const qsizetype sof = hugeHeader.indexOf(QByteArray("\xff\xc0", 2));
    ASSERT_GT(sof, 0);
    hugeHeader[sof + 5] = char(0xff);
    hugeHeader[sof + 6] = char(0xff);
    hugeHeader[sof + 7] = char(0xff);
    hugeHeader[sof + 8] = char(0xff);

    struct Case {
        const char* what;
        QByteArray data;
    };
    const Case cases[] = {
        { "empty", {} },
        { "not a JPEG", QByteArray("GIF89a this is not a jpeg at all") },
        { "header only", good.left(200) },
        { "cut in the middle", good.left(good.size() / 2) },
        { "scan data overwritten", scrambled },
        { "absurd size", hugeHeader },
    };
    for (const Case& c : cases) {
        QString error;
        EXPECT_TRUE(frame::decodeJpeg(c.data, &error).isNull()) << c.what;
        EXPECT_FALSE(error.isEmpty()) << c.what;
    }
}

TEST(FrameJpeg, MenuPictureComesFromTheProgramsResources)
{
    QString error;
    const QImage picture = frame::programPicture("125021.JPG", &error);
    ASSERT_FALSE(picture.isNull()) << error.toStdString();
    EXPECT_GE(picture.width(), 320);

    EXPECT_TRUE(frame::programPicture("NOSUCH.JPG", &error).isNull());
    EXPECT_TRUE(error.contains("NOSUCH.JPG"));
    EXPECT_TRUE(frame::loadJpeg("/nonexistent/125021.JPG", &error).isNull());
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
