#include "frame/JpegDecoder.h"

#include <QFile>
#include <QtEndian>
#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

namespace frame {

namespace {

// Qt's own readers refuse pictures above this size; so do we, rather than let a damaged
// header ask for gigabytes.
constexpr qint64 kMaxImageBytes = qint64(256) * 1024 * 1024;

// libjpeg reports errors by calling error_exit, which must not return: jump back to the
// decode call. Warnings (a truncated or corrupt stream that libjpeg would patch over with
// grey) count as damage too.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf escape;
    char message[JMSG_LENGTH_MAX];
    bool damaged;
};

void onError(j_common_ptr info)
{
    auto* err = reinterpret_cast<ErrorManager*>(info->err);
    info->err->format_message(info, err->message);
    std::longjmp(err->escape, 1);
}

void onMessage(j_common_ptr info, int level)
{
    auto* err = reinterpret_cast<ErrorManager*>(info->err);
    if (level < 0 && !err->damaged) {
        err->damaged = true;
        info->err->format_message(info, err->message);
    }
}

// Holds everything the decoder touches, so that no object with a destructor lives in the
// frame that longjmp leaves.
struct Decoder {
    jpeg_decompress_struct info;
    ErrorManager err;
    QImage image;
    QString failure;
};

// The body between setjmp and the end of decoding; Decoder outlives it.
bool run(Decoder& d, const QByteArray& data)
{
    jpeg_mem_src(&d.info, reinterpret_cast<const unsigned char*>(data.constData()),
        static_cast<unsigned long>(data.size()));
    if (jpeg_read_header(&d.info, TRUE) != JPEG_HEADER_OK) {
        d.failure = QStringLiteral("no JPEG picture in the data");
        return false;
    }
    if (d.info.jpeg_color_space == JCS_CMYK || d.info.jpeg_color_space == JCS_YCCK) {
        d.failure = QStringLiteral("CMYK pictures are not supported");
        return false;
    }
    // Qt's RGB32 pixels are 0xffRRGGBB words, so their byte order follows the machine's.
    d.info.out_color_space = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? JCS_EXT_BGRX : JCS_EXT_XRGB;
    jpeg_start_decompress(&d.info);
    const qint64 bytes = qint64(d.info.output_width) * d.info.output_height * 4;
    if (d.info.output_width == 0 || d.info.output_height == 0 || bytes > kMaxImageBytes) {
        d.failure = QStringLiteral("picture size %1 x %2 is out of range")
                        .arg(d.info.output_width)
                        .arg(d.info.output_height);
        return false;
    }
    d.image = QImage(int(d.info.output_width), int(d.info.output_height), QImage::Format_RGB32);
    if (d.image.isNull()) {
        d.failure = QStringLiteral("not enough memory for the picture");
        return false;
    }
    while (d.info.output_scanline < d.info.output_height) {
        JSAMPROW row = d.image.scanLine(int(d.info.output_scanline));
        jpeg_read_scanlines(&d.info, &row, 1);
        if (d.err.damaged)
            break;
    }
    if (!d.err.damaged)
        jpeg_finish_decompress(&d.info);
    if (d.err.damaged) {
        d.failure = QString::fromLocal8Bit(d.err.message);
        return false;
    }
    return true;
}

bool decodeGuarded(Decoder& d, const QByteArray& data)
{
    d.info.err = jpeg_std_error(&d.err.base);
    d.err.base.error_exit = onError;
    d.err.base.emit_message = onMessage;
    d.err.damaged = false;
    d.err.message[0] = '\0';
    if (setjmp(d.err.escape)) {
        jpeg_destroy_decompress(&d.info);
        d.failure = QString::fromLocal8Bit(d.err.message);
        return false;
    }
    jpeg_create_decompress(&d.info);
    const bool ok = run(d, data);
    jpeg_destroy_decompress(&d.info);
    return ok;
}

} // namespace

QImage decodeJpeg(const QByteArray& data, QString* error)
{
    Decoder d {};
    if (data.isEmpty()) {
        d.failure = QStringLiteral("the picture is empty");
    } else if (decodeGuarded(d, data)) {
        return d.image;
    }
    if (error)
        *error = d.failure;
    return {};
}

QImage loadJpeg(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return {};
    }
    QString why;
    QImage image = decodeJpeg(file.readAll(), &why);
    if (image.isNull() && error)
        *error = QStringLiteral("%1: %2").arg(path, why);
    return image;
}

} // namespace frame
