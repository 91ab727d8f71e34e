#pragma once
// A drawn page as a display list: what to draw where, in thousandths of an inch from the
// paper's top-left corner. The preview, the printer, the PDF and the text copy all draw from it.

#include "runtime/report/Mils.h"
#include "runtime/ui/ControlDef.h"

#include <QColor>
#include <QString>
#include <cstdint>
#include <vector>

namespace rt {

enum class PageItemKind : std::uint8_t { Text, Line, Box, Image };

struct PageItem {
    PageItemKind kind = PageItemKind::Text;
    Align align = Align::Left;
    bool wrap = false; // text: several lines, wrapped at the rectangle's width
    std::uint16_t font = 0; // text: index into the page queue's fonts
    MilsRect rect; // a line runs from the top-left corner to the bottom-right one
    Mils indent; // text: distance kept from the aligned edge
    Mils pen; // lines and boxes
    QColor fill; // boxes: invalid for none
    QColor border; // lines and boxes: invalid for black
    QString text; // text: what is shown; image: the picture's name
};

struct Page {
    MilsSize paper;
    std::vector<PageItem> items; // in drawing order
};

} // namespace rt
