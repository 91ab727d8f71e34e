/*
 * Turns the label definition in the DYNALBLS buffer into page measurements, checks that a label
 * fits, and sets up a report with them. The three steps share no state but the LabelStockPage
 * passed between them, so a caller can refuse the page before the report is touched.
 */
#include "shared/reports/LabelPageSetup.h"

#include "data/Catalogue.h"
#include "runtime/report/Report.h"
#include "runtime/values/FixedString.h"

namespace shared {

LabelStockPage labelStockPage()
{
    LabelStockPage p;
    p.labelName = rt::clip(data::DYN_LABELNAME.text()).toString();
    p.printerName = rt::clip(data::DYN_PRINTERNAME.text()).toString();
    p.paperName = data::DYN_PAPERNAME.text();
    // "1    8.5x11", "256  Custom": the leading digits; letters give 0.
    p.paperCode = int(rt::Decimal::fromText(QStringView(p.paperName).left(3)).truncated());
    const rt::Decimal width = data::DYN_PAPERWIDTH.decimal();
    const rt::Decimal height = data::DYN_PAPERHEIGHT.decimal();
    const rt::Decimal left = data::DYN_LEFTMARGIN.decimal();
    const rt::Decimal top = data::DYN_TOPMARGIN.decimal();
    p.paper.code = p.paperCode;
    // Other papers are described by their code alone; their size members keep their defaults.
    if (p.paperCode == rt::Paper::Custom) {
        p.paper.widthTenthsMm = rt::tenthsOfMillimetreFromInches(width);
        p.paper.lengthTenthsMm = rt::tenthsOfMillimetreFromInches(height);
    }
    // The margins are taken off once, at the left and top: paper 8.5 inches wide with a left
    // margin of 0.5 gives an area 8 inches wide.
    p.area = { rt::milsFromInches(left), rt::milsFromInches(top), rt::milsFromInches(width - left),
        rt::milsFromInches(height - top) };
    p.label = { rt::milsFromInches(data::DYN_LABELWIDTH.decimal()),
        rt::milsFromInches(data::DYN_LABELHEIGHT.decimal()) };
    p.offset = { rt::milsFromInches(data::DYN_XPRINTADJ.decimal()),
        rt::milsFromInches(data::DYN_YPRINTADJ.decimal()) };
    return p;
}

bool labelsFit(const LabelStockPage& page, rt::Mils designedHeight, bool holdDesignedHeight)
{
    const rt::Mils none;
    // A 1 inch label on a 1.5 inch design is tested as 1.5 inches when the height is held,
    // otherwise as 1 inch.
    const rt::Mils height
        = holdDesignedHeight && page.label.height < designedHeight ? designedHeight : page.label.height;
    return page.area.width > none && page.area.height > none && page.label.width > none
        && page.label.height > none && page.label.width <= page.area.width && height <= page.area.height;
}

void applyLabelStockPage(rt::Report& report, const LabelStockPage& page, bool holdDesignedHeight)
{
    rt::ReportDef& def = report.definition();
    def.paper = page.paper;
    def.area = page.area;
    // The designed height must be saved before the label's height overwrites it below.
    if (holdDesignedHeight)
        def.detail.minimumHeight = def.detail.rect.height;
    def.detail.rect.width = page.label.width;
    def.detail.rect.height = page.label.height;
    report.setPrintOffset(page.offset);
}

} // namespace shared
