#include "runtime/ui/FontTable.h"
#include "runtime/ui/ProgramFonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <array>
#include <utility>

namespace rt {

namespace {
const QString kDesktopSans = QStringLiteral("<desktop sans>");

// Definition family (case-insensitive) -> installed family.
const std::array<std::pair<const char*, const char*>, 16> kFamilies { {
    { "Arial", "Liberation Sans" }, { "Helvetica", "Liberation Sans" },
    { "Times New Roman", "Liberation Serif" }, { "Times", "Liberation Serif" },
    { "MS Serif", "Liberation Serif" }, { "Courier New", "Liberation Mono" },
    { "Courier", "Liberation Mono" }, { "Fixedsys", "Liberation Mono" },
    { "MS Sans Serif", "<desktop sans>" }, { "System", "<desktop sans>" }, { "MICR 010 BT", kMicrFamily },
    { "MICR 012 BT", kMicrFamily }, { "MICR 013 BT", kMicrFamily },
    { "Symbol", "<desktop sans>" }, // its texts are converted to Unicode signs
    { "Aldine721 BT", "Liberation Serif" }, { "Aldine721 Lt BT", "Liberation Serif" },
} };

// Faces that are bold by design: their stand-in is drawn bold.
const std::array<std::pair<const char*, const char*>, 1> kBoldFaces { {
    { "Americana XBdCn BT", "Liberation Sans" },
} };

const char* boldFaceFamily(const QString& definitionFamily)
{
    const QString name = definitionFamily.trimmed();
    for (const auto& [from, to] : kBoldFaces)
        if (name.compare(QLatin1String(from), Qt::CaseInsensitive) == 0)
            return to;
    return nullptr;
}

QString desktopSans()
{
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

// For a family not in the table: the nearest installed one by its kind of face.
QString nearestFamily(const QString& family)
{
    if (QFontDatabase::hasFamily(family))
        return family;
    QString f = family.toLower();
    if (f.contains("mono") || f.contains("courier") || f.contains("console") || f.contains("typewriter"))
        return QStringLiteral("Liberation Mono");
    if (f.contains("serif") && !f.contains("sans"))
        return QStringLiteral("Liberation Serif");
    if (f.contains("times") || f.contains("roman") || f.contains("garamond") || f.contains("georgia")
        || f.contains("book"))
        return QStringLiteral("Liberation Serif");
    return QStringLiteral("Liberation Sans");
}

// The signs of the symbol font from code 0xA0 upward (0: no sign at that code).
constexpr char16_t kSymbolHigh[96] = {
    0x20AC, 0x03D2, 0x2032, 0x2264, 0x2044, 0x221E, 0x0192, 0x2663, // A0
    0x2666, 0x2665, 0x2660, 0x2194, 0x2190, 0x2191, 0x2192, 0x2193, // A8
    0x00B0, 0x00B1, 0x2033, 0x2265, 0x00D7, 0x221D, 0x2202, 0x2022, // B0
    0x00F7, 0x2260, 0x2261, 0x2248, 0x2026, 0x23D0, 0x23AF, 0x21B5, // B8
    0x2135, 0x2111, 0x211C, 0x2118, 0x2297, 0x2295, 0x2205, 0x2229, // C0
    0x222A, 0x2283, 0x2287, 0x2284, 0x2282, 0x2286, 0x2208, 0x2209, // C8
    0x2220, 0x2207, 0x00AE, 0x00A9, 0x2122, 0x220F, 0x221A, 0x22C5, // D0
    0x00AC, 0x2227, 0x2228, 0x21D4, 0x21D0, 0x21D1, 0x21D2, 0x21D3, // D8
    0x25CA, 0x2329, 0x00AE, 0x00A9, 0x2122, 0x2211, 0x239B, 0x239C, // E0
    0x239D, 0x23A1, 0x23A2, 0x23A3, 0x23A7, 0x23A8, 0x23A9, 0x23AA, // E8
    0, 0x232A, 0x222B, 0x2320, 0x23AE, 0x2321, 0x239E, 0x239F, // F0
    0x23A0, 0x23A4, 0x23A5, 0x23A6, 0x23AB, 0x23AC, 0x23AD, 0, // F8
};

// Letters of the symbol font (A..Z, a..z) and the few other low codes that differ.
constexpr char16_t kSymbolUpper[26] = { 0x0391, 0x0392, 0x03A7, 0x0394, 0x0395, 0x03A6, 0x0393, 0x0397,
    0x0399, 0x03D1, 0x039A, 0x039B, 0x039C, 0x039D, 0x039F, 0x03A0, 0x0398, 0x03A1, 0x03A3, 0x03A4, 0x03A5,
    0x03C2, 0x03A9, 0x039E, 0x03A8, 0x0396 };
constexpr char16_t kSymbolLower[26] = { 0x03B1, 0x03B2, 0x03C7, 0x03B4, 0x03B5, 0x03C6, 0x03B3, 0x03B7,
    0x03B9, 0x03D5, 0x03BA, 0x03BB, 0x03BC, 0x03BD, 0x03BF, 0x03C0, 0x03B8, 0x03C1, 0x03C3, 0x03C4, 0x03C5,
    0x03D6, 0x03C9, 0x03BE, 0x03C8, 0x03B6 };

char16_t symbolChar(char16_t c)
{
    switch (c) {
    case 0x22:
        return 0x2200;
    case 0x24:
        return 0x2203;
    case 0x27:
        return 0x220B;
    case 0x2A:
        return 0x2217;
    case 0x2D:
        return 0x2212;
    case 0x40:
        return 0x2245;
    case 0x5C:
        return 0x2234;
    case 0x5E:
        return 0x22A5;
    case 0x7E:
        return 0x223C;
    default:
        break;
    }
    if (c >= 'A' && c <= 'Z')
        return kSymbolUpper[c - 'A'];
    if (c >= 'a' && c <= 'z')
        return kSymbolLower[c - 'a'];
    if (c >= 0xA0 && c <= 0xFF && kSymbolHigh[c - 0xA0])
        return kSymbolHigh[c - 0xA0];
    return c;
}
} // namespace

QString installedFamily(const QString& definitionFamily)
{
    QString name = definitionFamily.trimmed();
    if (const char* bold = boldFaceFamily(name))
        return QLatin1String(bold);
    for (const auto& [from, to] : kFamilies) {
        if (name.compare(QLatin1String(from), Qt::CaseInsensitive) == 0) {
            QString mapped = QLatin1String(to);
            if (mapped == QLatin1String(kMicrFamily))
                registerProgramFonts(); // so a MICR font draws even where start-up was skipped
            return mapped == kDesktopSans ? desktopSans() : mapped;
        }
    }
    return nearestFamily(name);
}

QFont toQFont(const FontDef& def, const QFont& base)
{
    QFont f = base;
    if (!def.family.isEmpty())
        f.setFamily(installedFamily(def.family));
    if (def.pointSize > 0)
        f.setPointSize(def.pointSize);
    if (def.bold || isBoldFace(def.family))
        f.setBold(true);
    if (def.italic)
        f.setItalic(true);
    if (def.underline)
        f.setUnderline(true);
    return f;
}

bool isBoldFace(const QString& definitionFamily)
{
    return boldFaceFamily(definitionFamily) != nullptr;
}

bool isSymbolFont(const QString& definitionFamily)
{
    return definitionFamily.trimmed().compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0;
}

QString symbolText(const QString& codes)
{
    QString out;
    out.reserve(codes.size());
    for (QChar c : codes)
        out.append(QChar(symbolChar(c.unicode())));
    return out;
}

} // namespace rt
