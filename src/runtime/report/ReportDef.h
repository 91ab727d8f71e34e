#pragma once
// A report definition ("PRINTSINGLRCHECK$REPORT"): the report area on the page, the default
// font, the paper it asks for, and its bands. The page header, page footer and form band sit
// at their own places on the page, on every page; the detail band and the headers and footers
// of the break groups flow through the report area: side by side while they fit across, then
// row under row, then onto a new page. All lengths in thousandths of an inch.

#include "runtime/report/Mils.h"
#include "runtime/report/Paper.h"
#include "runtime/report/ReportControl.h"
#include "runtime/ui/FontTable.h"

#include <QString>
#include <vector>

namespace rt {

struct ReportBand {
    // Page bands: the place on the page. Flowing bands: only the size counts; a width of 0
    // is the report area's width.
    MilsRect rect;
    // The band never prints lower than this, whatever its height was set to.
    Mils minimumHeight;
    // What would reach past the band's right edge is cut there, so that one label's
    // contents never print onto the next label beside it.
    bool clipsAtRightEdge = false;
    std::vector<ReportControl> controls;

    ReportBand& at(int x, int y, int width, int height)
    {
        rect = milsRect(x, y, width, height);
        return *this;
    }
    ReportBand& add(ReportControl control)
    {
        controls.push_back(std::move(control));
        return *this;
    }
    // The height the band takes when printed.
    Mils printedHeight() const { return rect.height < minimumHeight ? minimumHeight : rect.height; }
};

// A group of details with the same key value: its header prints before the first detail of
// each new value and its footer after the last one (and at the end of the report).
struct BreakGroup {
    ReportValue key;
    ReportBand header;
    ReportBand footer;
};

struct ReportDef {
    QString name;
    QString jobName; // what its print job goes by; when empty, the name up to its '$'
    MilsRect area;
    FontDef font { QStringLiteral("Arial"), 10 };
    Paper paper;
    ReportBand pageHeader;
    ReportBand pageFooter;
    ReportBand form;
    ReportBand detail;
    std::vector<BreakGroup> breaks; // outermost first; the detail lies in the innermost
    // Its pages are for their owner's eyes only (PageQueue::isPrivate).
    bool privateOutput = false;
};

} // namespace rt
