#pragma once
// The completed pages of one report run, held in memory (nothing of a page is written to
// disk), with the fonts their texts use, the paper they are for and how many copies of the
// whole set a print makes. A printer may draw the pages while the run still makes them
// (DrawingAhead): each page is handed to it as it joins the queue.

#include "runtime/report/Page.h"
#include "runtime/report/Paper.h"
#include "runtime/ui/FontTable.h"

#include <QFileDevice>
#include <QString>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace rt {

// Draws a queue's pages for a printer while the report is still making them, so that the
// print at the end has little left to do. A page handed over stays where it is in its queue
// and unchanged until the drawing is destroyed, which stops it and drops what it drew.
class DrawingAhead {
public:
    virtual ~DrawingAhead() = default;
    // Called as each page joins the queue, with the queue's fonts at that time.
    virtual void pageAdded(const Page& page, const std::vector<FontDef>& fonts) = 0;
};

class PageQueue {
public:
    PageQueue() = default;
    // A copy has its own pages and nobody drawing them ahead.
    PageQueue(const PageQueue& other);
    PageQueue& operator=(const PageQueue& other);
    ~PageQueue();

    bool empty() const { return pages_.empty(); }
    int size() const { return static_cast<int>(pages_.size()); }
    const Page& page(int index) const { return pages_.at(static_cast<std::size_t>(index)); }
    // A page keeps its place in memory while later pages join.
    const std::deque<Page>& pages() const { return pages_; }
    void push(Page page);
    // Drops the pages, the fonts, the copy count and the drawing ahead.
    void clear();

    // Hands every page from now on to `ahead` as it joins; clear() ends it.
    void drawAhead(std::unique_ptr<DrawingAhead> ahead) { ahead_ = std::move(ahead); }
    DrawingAhead* drawingAhead() const { return ahead_.get(); }

    // The index of a font, added when new.
    std::uint16_t fontIndex(const FontDef& font);
    const FontDef& font(std::uint16_t index) const { return fonts_.at(index); }
    const std::vector<FontDef>& fonts() const { return fonts_; }

    const Paper& paper() const { return paper_; }
    void setPaper(const Paper& paper) { paper_ = paper; }

    int copies() const { return copies_; }
    void setCopies(int copies) { copies_ = copies < 1 ? 1 : copies; }

    // The report's name, which a print job goes by ("PRINTSINGLRCHECK"); clear() keeps it.
    const QString& name() const { return name_; }
    void setName(QString name) { name_ = std::move(name); }

    // Pages others must not read (negotiable checks): a file they are printed into is
    // readable and writable by its owner only. clear() keeps it.
    bool isPrivate() const { return private_; }
    void setPrivate(bool isPrivate) { private_ = isPrivate; }

private:
    std::unique_ptr<DrawingAhead> ahead_; // first, so it stops before the pages go
    std::deque<Page> pages_;
    std::vector<FontDef> fonts_;
    Paper paper_;
    int copies_ = 1;
    QString name_;
    bool private_ = false;
};

// The permissions of a file that holds private pages: its owner's only.
inline constexpr QFileDevice::Permissions PrivatePagePermissions
    = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser;

// Two definition fonts are the same font when every attribute matches.
bool sameFont(const FontDef& a, const FontDef& b);

} // namespace rt
