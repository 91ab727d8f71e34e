#pragma once
// The PDF printer's drawing ahead: a thread of its own draws each page into a private
// temporary file as the report completes it, so that at the end of the run the PDF is all
// but written. The report's thread makes the fonts and pictures the pages need and hands
// them over with the page; the drawing thread alone uses them.

#include "runtime/report/PageQueue.h"

#include <QFont>
#include <QImage>
#include <QPageSize>
#include <QTemporaryFile>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace rt {

class PdfPrinter;

class PdfDrawingAhead : public DrawingAhead {
public:
    PdfDrawingAhead(const PdfPrinter& printer, const PageQueue& pages, const QPageSize& printerPaper);
    ~PdfDrawingAhead() override;

    void pageAdded(const Page& page, const std::vector<FontDef>& fonts) override;

    // Whether this drawing is that printer's, on the paper it has now.
    bool isFor(const PdfPrinter& printer, const QPageSize& paper) const
    {
        return &printer == printer_ && paper.isEquivalentTo(printerPaper_);
    }
    // Completes the PDF with `copies` copies of every page handed over (collated); the file
    // that holds it, at its start, or null when the drawing failed or was completed with
    // another number of copies. The pages handed over end with the first call.
    QIODevice* finish(int copies);

private:
    struct Handover {
        const Page* page = nullptr;
        std::vector<std::pair<FontDef, QFont>> fonts; // the queue's fonts new since the last page
        std::vector<std::pair<QString, QImage>> images; // pictures not handed over before
    };

    void run();
    void draw();

    const PdfPrinter* printer_; // only compared: the printer may be gone by the end
    QTemporaryFile file_;
    PageQueue fonts_; // the queue's paper and fonts, no pages: what the drawing thread renders by
    QPageSize printerPaper_;
    std::size_t fontsHanded_ = 0;
    std::set<QString> imagesHanded_;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Handover> waiting_;
    int copies_ = 0; // set by finish()
    bool stopping_ = false;
    bool drawn_ = false;
    bool finished_ = false;
    std::thread thread_;
};

} // namespace rt
