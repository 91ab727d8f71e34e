#pragma once
// Fixed-width strings: fitting, clipping and comparing text by characters (code points),
// with trailing spaces never making two values differ.

#include <QString>
#include <QStringView>

namespace rt {

// Characters (code points) in a text; a surrogate pair counts once.
qsizetype characterCount(QStringView text);

// The text cut at `width` characters or filled with spaces to it; never splits a surrogate
// pair. A negative width counts as 0.
QString fitToWidth(QStringView text, int width);

// The text without its trailing spaces (CLIP).
QStringView clip(QStringView text);

// Empty or only spaces.
bool isBlank(QStringView text);

// <0, 0, >0 in code-point order, the shorter text read as filled with spaces; case counts.
int compareStrings(QStringView a, QStringView b);

// As compareStrings, each character case-folded the Unicode way first: how keys compare.
int compareNoCase(QStringView a, QStringView b);

} // namespace rt
