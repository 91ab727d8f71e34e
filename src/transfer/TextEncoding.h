#pragma once
// The character encoding of delimited text files. A file is read as UTF-8 when all its bytes
// are valid UTF-8 (a byte-order mark is skipped), and otherwise as Windows-1252 throughout,
// where every byte stands for some character; it is written as UTF-8 without a mark.

#include <QByteArray>
#include <QString>

namespace transfer {

QString decodeDelimitedText(const QByteArray& bytes);
QString decodeWindows1252(const QByteArray& bytes);

} // namespace transfer
