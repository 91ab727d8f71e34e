#pragma once
// The completed pages of one report run, held in memory (nothing of a page is written to
// disk), with the fonts their texts use, the paper they are for and how many copies of the
// whole set a print makes.

#include "runtime/report/Page.h"
#include "runtime/report/Paper.h"
#include "runtime/ui/FontTable.h"

#include <QFileDevice>
#include <QString>
#include <cstdint>
#include <vector>

namespace rt {

class PageQueue {
public:
    bool empty() const { return pages_.empty(); }
    int size() const { return static_cast<int>(pages_.size()); }
    const Page& page(int index) const { return pages_.at(static_cast<std::size_t>(index)); }
    const std::vector<Page>& pages() const { return pages_; }
    void push(Page page) { pages_.push_back(std::move(page)); }
    // Drops the pages, the fonts and the copy count.
    void clear();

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
    std::vector<Page> pages_;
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
