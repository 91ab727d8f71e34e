#pragma once
// A data folder of the test's own for a book of pages (help or information): pages put in
// first, the pages stored afterwards in title order, and the open windows of one name.

#include "runtime/storage/DataFile.h"
#include "runtime/ui/OpenWindows.h"
#include "runtime/ui/Window.h"
#include "shared/TempDataFolder.h"

#include <ostream>
#include <vector>

namespace testing_letters {

struct Page {
    QString title;
    QString text;
    friend bool operator==(const Page&, const Page&) = default;
};

inline void PrintTo(const Page& p, std::ostream* os)
{
    *os << '{' << p.title.toStdString() << ", " << p.text.toStdString() << '}';
}

class PageFixture : public testing_shared::TempDataFolder {
protected:
    PageFixture(rt::DataFile& file, rt::KeyRef key, rt::FieldRef title, rt::MemoRef text)
        : file_(file)
        , key_(key)
        , title_(title)
        , text_(text)
    {
    }

    void addPages(const std::vector<Page>& pages)
    {
        ASSERT_TRUE(file_.create() && file_.open());
        for (const Page& p : pages) {
            file_.clear();
            title_.set(p.title);
            text_.set(p.text);
            ASSERT_TRUE(file_.add());
        }
        file_.close();
    }

    std::vector<Page> stored()
    {
        std::vector<Page> pages;
        file_.create();
        EXPECT_TRUE(file_.open());
        file_.setOrder(key_);
        while (file_.next())
            pages.push_back({ title_.text().trimmed(), text_.text().trimmed() });
        file_.close();
        return pages;
    }

    // Every open window of that name, oldest first.
    static std::vector<rt::Window*> windowsNamed(const QString& name)
    {
        std::vector<rt::Window*> out;
        for (rt::Window* w : rt::openWindows())
            if (w->name() == name)
                out.push_back(w);
        return out;
    }

private:
    rt::DataFile& file_;
    rt::KeyRef key_;
    rt::FieldRef title_;
    rt::MemoRef text_;
};

} // namespace testing_letters
