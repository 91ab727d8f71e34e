#include "runtime/report/PdfDrawingAhead.h"

#include "runtime/report/PageRenderer.h"
#include "runtime/report/PdfPrinter.h"
#include "runtime/report/ReportFont.h"

#include <QPdfWriter>

namespace rt {

PdfDrawingAhead::PdfDrawingAhead(const PdfPrinter& printer, const PageQueue& pages, const QPageSize& printerPaper)
    : printer_(&printer)
    , printerPaper_(printerPaper)
{
    fonts_.setPaper(pages.paper());
    // Without its file nothing is drawn ahead: print() then draws every page itself.
    if (file_.open())
        thread_ = std::thread([this] { run(); });
}

PdfDrawingAhead::~PdfDrawingAhead()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable())
        thread_.join();
}

void PdfDrawingAhead::pageAdded(const Page& page, const std::vector<FontDef>& fonts)
{
    if (!thread_.joinable())
        return;
    Handover h;
    h.page = &page;
    // Made here, where fonts and pictures are looked up, and used only over there.
    for (; fontsHanded_ < fonts.size(); ++fontsHanded_)
        h.fonts.emplace_back(fonts[fontsHanded_], reportFont(fonts[fontsHanded_]));
    for (const PageItem& item : page.items)
        if (item.kind == PageItemKind::Image && imagesHanded_.insert(item.text).second)
            h.images.emplace_back(item.text, pageImage(item.text));
    {
        const std::lock_guard lock(mutex_);
        waiting_.push_back(std::move(h));
    }
    wake_.notify_one();
}

QIODevice* PdfDrawingAhead::finish(int copies)
{
    copies = copies < 1 ? 1 : copies;
    if (!finished_) {
        finished_ = true;
        {
            const std::lock_guard lock(mutex_);
            copies_ = copies;
        }
        wake_.notify_one();
        if (thread_.joinable())
            thread_.join();
    }
    if (!drawn_ || copies_ != copies || !file_.seek(0))
        return nullptr;
    return &file_;
}

void PdfDrawingAhead::run()
{
    // A failure here is not the report's: the printer draws the pages at the end instead.
    try {
        draw();
    } catch (...) {
        drawn_ = false;
    }
}

void PdfDrawingAhead::draw()
{
    QPdfWriter writer(&file_);
    PdfPrinter::setUp(writer);
    PagePrinting printing(writer, fonts_, printerPaper_);
    std::vector<const Page*> handed;
    bool ok = true;
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || copies_ > 0 || !waiting_.empty(); });
        if (stopping_)
            return;
        if (waiting_.empty())
            break;
        Handover h = std::move(waiting_.front());
        waiting_.pop_front();
        lock.unlock();
        for (auto& [def, font] : h.fonts)
            printing.renderer().useFont(fonts_.fontIndex(def), font);
        for (auto& [name, image] : h.images)
            printing.renderer().useImage(name, image);
        handed.push_back(h.page);
        ok = ok && printing.print(*h.page);
        lock.lock();
    }
    const int copies = copies_;
    lock.unlock();
    // The further copies, once every page is there.
    for (int copy = 1; copy < copies && ok; ++copy)
        for (const Page* page : handed)
            if (!(ok = printing.print(*page)))
                break;
    ok = printing.end() && ok;
    // The PDF engine does not report a failed write of its own: a full disk shows here.
    ok = file_.flush() && ok && file_.error() == QFileDevice::NoError;
    drawn_ = ok;
}

} // namespace rt
