#pragma once
// JPEG pictures decoded with libjpeg into QImage. A damaged or unreadable picture gives
// a null image and a reason, never a crash or a half-drawn picture.

#include <QByteArray>
#include <QImage>
#include <QString>

namespace frame {

QImage decodeJpeg(const QByteArray& data, QString* error = nullptr);

// Reads the file (a resource path like ":/pictures/125021.JPG" or a file path) and
// decodes it.
QImage loadJpeg(const QString& path, QString* error = nullptr);

} // namespace frame
