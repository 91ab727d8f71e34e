#pragma once
// Report fonts as Qt fonts sized in thousandths of an inch (a font's pixel is one thousandth),
// so that measuring and drawing both work in the units of the page; families come from the
// program's font table. A font's text metrics are kept once per font.

#include "runtime/report/Mils.h"
#include "runtime/ui/FontTable.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QString>
#include <vector>

namespace rt {

// The definition font on top of the report's default one: what the control leaves unset
// (no family, no size) comes from the default.
FontDef mergedFont(const FontDef& base, const FontDef& control);

// The installed family and the size in thousandths of an inch.
QFont reportFont(const FontDef& font);

// Texts of the Symbol font go through its sign table.
QString reportText(const FontDef& font, const QString& text);

// Metrics of a set of fonts by index (the page queue's), made when first asked for.
class ReportFontMetrics {
public:
    const QFont& font(std::uint16_t index, const FontDef& def);
    const QFontMetricsF& metrics(std::uint16_t index, const FontDef& def);
    // The width of one line of text; a text measured before is not shaped again.
    double advance(std::uint16_t index, const FontDef& def, const QString& text);
    // That font for that index, instead of one made from its definition.
    void use(std::uint16_t index, const QFont& font);

private:
    struct Entry {
        QFont font;
        QFontMetricsF metrics;
        QHash<QString, double> advances;
    };
    Entry& entry(std::uint16_t index, const FontDef& def);
    std::vector<std::unique_ptr<Entry>> entries_;
};

} // namespace rt
