#pragma once
// How one value crosses the line: a field's piece of an export line under its picture, and an
// import field's text stored into a target field or memo. The picture's second character
// decides: "S" text in quotes, "N" the plain number, anything else formatted in quotes.

#include "transfer/TransferFields.h"

#include <QString>
#include <QStringView>

namespace transfer {

enum class PictureClass { Text, Number, Formatted };

// Trailing blanks removed, at most 30 characters.
QString cleanPicture(QStringView picture);
PictureClass classOf(QStringView picture);
// "Alpha-numeric"/"Numeric" (or "Alpha-num") or the picture itself, for the lists.
QString kindText(QStringView picture, bool shortForm);

// The field's piece of a line, without its comma; appendExportPiece adds it to the line.
QString exportPiece(const FieldOrMemo& where, QStringView picture);
void appendExportPiece(QString& line, const FieldOrMemo& where, const QString& picture);

// Stores the text into the target; false when it was a number or date that did not read
// fully, or lay outside the target's range: the target then holds 0.
bool importInto(const FieldOrMemo& where, QStringView text, QStringView picture);

} // namespace transfer
