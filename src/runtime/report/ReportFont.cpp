#include "runtime/report/ReportFont.h"

#include <cmath>
#include <memory>

namespace rt {

FontDef mergedFont(const FontDef& base, const FontDef& control)
{
    FontDef f = base;
    if (!control.family.isEmpty())
        f.family = control.family;
    if (control.pointSize > 0)
        f.pointSize = control.pointSize;
    // A control that names its own face says bold, italic and underline in full.
    if (control.isSet()) {
        f.bold = control.bold;
        f.italic = control.italic;
        f.underline = control.underline;
    }
    if (control.color.isValid())
        f.color = control.color;
    return f;
}

QFont reportFont(const FontDef& def)
{
    QFont f(installedFamily(def.family.isEmpty() ? QStringLiteral("Arial") : def.family));
    const int points = def.pointSize > 0 ? def.pointSize : 10;
    f.setPixelSize(std::max(1, int(std::lround(milsFromPoints(points)))));
    f.setBold(def.bold || isBoldFace(def.family));
    f.setItalic(def.italic);
    f.setUnderline(def.underline);
    // Outlines at their design widths: what is measured on the page is what prints.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QString reportText(const FontDef& font, const QString& text)
{
    return isSymbolFont(font.family) ? symbolText(text) : text;
}

ReportFontMetrics::Entry& ReportFontMetrics::entry(std::uint16_t index, const FontDef& def)
{
    if (index >= entries_.size())
        entries_.resize(std::size_t(index) + 1);
    std::unique_ptr<Entry>& e = entries_[index];
    if (!e) {
        QFont f = reportFont(def);
        e = std::make_unique<Entry>(Entry { f, QFontMetricsF(f), {} });
    }
    return *e;
}

void ReportFontMetrics::use(std::uint16_t index, const QFont& font)
{
    if (index >= entries_.size())
        entries_.resize(std::size_t(index) + 1);
    entries_[index] = std::make_unique<Entry>(Entry { font, QFontMetricsF(font), {} });
}

const QFont& ReportFontMetrics::font(std::uint16_t index, const FontDef& def)
{
    return entry(index, def).font;
}

const QFontMetricsF& ReportFontMetrics::metrics(std::uint16_t index, const FontDef& def)
{
    return entry(index, def).metrics;
}

double ReportFontMetrics::advance(std::uint16_t index, const FontDef& def, const QString& text)
{
    // Reports repeat their constants and many values on every detail; a bound keeps a long run's
    // names from piling up.
    constexpr qsizetype kKept = 4096;
    Entry& e = entry(index, def);
    if (auto it = e.advances.constFind(text); it != e.advances.constEnd())
        return *it;
    if (e.advances.size() >= kKept)
        e.advances.clear();
    const double width = e.metrics.horizontalAdvance(text);
    e.advances.insert(text, width);
    return width;
}

} // namespace rt
