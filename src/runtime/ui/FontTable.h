#pragma once
// Fonts as the window definitions name them, mapped through one table to the families
// installed here; and the "Symbol" font's character codes as the Unicode signs they draw.

#include <QColor>
#include <QFont>
#include <QString>
#include <utility>

namespace rt {

struct FontDef {
    FontDef() = default;
    FontDef(QString fam, int points, bool isBold = false, bool isItalic = false, bool isUnderlined = false,
        QColor colour = {})
        : family(std::move(fam))
        , pointSize(points)
        , bold(isBold)
        , italic(isItalic)
        , underline(isUnderlined)
        , color(colour)
    {
    }

    QString family; // as the definition names it; empty: inherit
    int pointSize = 0; // 0: inherit
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QColor color; // invalid: the style's colour
    bool isSet() const { return !family.isEmpty() || pointSize > 0 || bold || italic || underline; }
};

// The installed family that stands in for a named one.
QString installedFamily(const QString& definitionFamily);

// A QFont for a definition font, starting from base for what it leaves unset.
QFont toQFont(const FontDef& def, const QFont& base);

// Whether a family is a bold face by design, whose stand-in is drawn bold whatever the
// definition says.
bool isBoldFace(const QString& definitionFamily);

// Whether a family name is the symbol font, whose texts go through symbolText().
bool isSymbolFont(const QString& definitionFamily);

// Symbol-font character codes turned into the Unicode characters they show.
QString symbolText(const QString& codes);

} // namespace rt
