#pragma once
// The page set-up a label definition gives a report on its stock: the printer, the paper,
// the report area, the size of one label (the detail band) and the print offsets, read from
// the chosen definition in the thread's DYNALBLS buffer. There is no right or bottom margin:
// the area runs to the paper's edges, and the engine fits as many labels as the area holds.

#include "runtime/report/Mils.h"
#include "runtime/report/Paper.h"

#include <QString>

namespace rt {
class Report;
}

namespace shared {

struct LabelStockPage {
    QString labelName; // the definition's name, without trailing blanks
    QString printerName; // without trailing blanks; empty: the printer in effect
    QString paperName; // as stored, for the message
    int paperCode = 0; // the leading digits of the paper name's first three characters; 0 if none
    rt::Paper paper; // the code, and a custom paper's size in tenths of a millimetre
    rt::MilsRect area;
    rt::MilsSize label;
    rt::MilsPoint offset;
};

// From the DYNALBLS buffer.
LabelStockPage labelStockPage();

// Whether one label fits in the area: an area and a label of some width and height, the
// label (as it prints: never lower than designed when holdDesignedHeight) no wider and no
// taller than the area. A sheet that holds no label would print nothing, or print off it.
bool labelsFit(const LabelStockPage& page, rt::Mils designedHeight, bool holdDesignedHeight);

// Gives the report the paper, the area, the label size and the offsets; with
// holdDesignedHeight (the label and card reports) the detail band never prints lower than
// designed. Before the report is opened.
void applyLabelStockPage(rt::Report& report, const LabelStockPage& page, bool holdDesignedHeight);

} // namespace shared
