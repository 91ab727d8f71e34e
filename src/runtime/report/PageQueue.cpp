#include "runtime/report/PageQueue.h"

namespace rt {

bool sameFont(const FontDef& a, const FontDef& b)
{
    return a.family.compare(b.family, Qt::CaseInsensitive) == 0 && a.pointSize == b.pointSize
        && a.bold == b.bold && a.italic == b.italic && a.underline == b.underline && a.color == b.color;
}

PageQueue::PageQueue(const PageQueue& other)
    : pages_(other.pages_)
    , fonts_(other.fonts_)
    , paper_(other.paper_)
    , copies_(other.copies_)
    , name_(other.name_)
    , private_(other.private_)
{
}

PageQueue& PageQueue::operator=(const PageQueue& other)
{
    if (this != &other) {
        ahead_.reset();
        pages_ = other.pages_;
        fonts_ = other.fonts_;
        paper_ = other.paper_;
        copies_ = other.copies_;
        name_ = other.name_;
        private_ = other.private_;
    }
    return *this;
}

PageQueue::~PageQueue()
{
    ahead_.reset();
}

void PageQueue::push(Page page)
{
    pages_.push_back(std::move(page));
    if (ahead_)
        ahead_->pageAdded(pages_.back(), fonts_);
}

void PageQueue::clear()
{
    ahead_.reset();
    pages_.clear();
    fonts_.clear();
    paper_ = {};
    copies_ = 1;
}

std::uint16_t PageQueue::fontIndex(const FontDef& font)
{
    for (std::size_t i = 0; i < fonts_.size(); ++i)
        if (sameFont(fonts_[i], font))
            return static_cast<std::uint16_t>(i);
    fonts_.push_back(font);
    return static_cast<std::uint16_t>(fonts_.size() - 1);
}

} // namespace rt
