#pragma once
// The report engine: a report opened from its definition prints bands into pages, which it
// hands to its page queue as each one is completed.
//
//     Report report(def);
//     report.open(printerPaper);      // page set-up changes go before this
//     while (...) report.printDetail();
//     report.finish();                 // the last page joins the queue
//     Printers::instance().send(report.pages());

#include "runtime/report/PageQueue.h"
#include "runtime/report/ReportDef.h"
#include "runtime/report/ReportFont.h"

#include <optional>
#include <vector>

namespace rt {

class Report {
public:
    explicit Report(ReportDef def);
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    // The definition, to change before open(): the area, the detail band's size, the paper.
    ReportDef& definition() { return def_; }
    const ReportDef& definition() const { return def_; }
    // Moves everything printed by this much (a label definition's print offsets).
    void setPrintOffset(MilsPoint offset) { offset_ = offset; }
    MilsPoint printOffset() const { return offset_; }

    int copies() const { return copies_; }
    void setCopies(int copies) { copies_ = copies < 1 ? 1 : copies; }

    // Starts output; pages are as large as the definition's paper, or else as `printerPaper`.
    void open(MilsSize printerPaper);
    bool isOpen() const { return open_; }

    // Prints the detail band for the current values, with the break groups' headers and
    // footers it brings about; returns the index of the page it landed on.
    int printDetail();
    // Prints the footers of the groups still open and completes the page in progress.
    void finish();

    PageQueue& pages() { return queue_; }
    const PageQueue& pages() const { return queue_; }
    // The number of the page being filled (1 for the first).
    int pageNumber() const { return queue_.size() + 1; }

private:
    struct Prepared {
        const ReportControl* control;
        std::uint16_t font;
        bool symbol;
    };
    struct PreparedBand {
        const ReportBand* band = nullptr;
        std::vector<Prepared> controls;
    };

    PreparedBand prepare(const ReportBand& band);
    void printFlowing(const PreparedBand& band);
    void printAt(const PreparedBand& band, MilsPoint origin, std::optional<Mils> rightEdge = {});
    void placeControl(const Prepared& c, MilsPoint origin, std::optional<Mils> rightEdge);
    void startPage();
    void completePage();
    void nextRow();

    ReportDef def_;
    MilsPoint offset_;
    int copies_ = 1;
    bool open_ = false;
    MilsSize paperSize_;

    PreparedBand header_, footer_, form_, detail_;
    std::vector<PreparedBand> groupHeaders_, groupFooters_;
    std::vector<std::optional<Value>> groupKeys_;
    bool groupsOpen_ = false;

    PageQueue queue_;
    ReportFontMetrics metrics_;
    std::optional<Page> page_; // the page being filled
    Mils cursorX_, cursorY_, rowHeight_;
};

} // namespace rt
