#pragma once
// The rows of a list's current page, in display order, and nothing else of the file: the
// row's tag mark, its displayed fields with their own values, and the record's position in
// the view, from which every move reads on.

#include "runtime/values/Value.h"

#include <QString>
#include <deque>
#include <vector>

namespace shared {

struct PageRow {
    QString mark; // "X" when tagged; only in lists that show tag marks
    std::vector<rt::Value> fields; // in column order
    QString RowPosition;
};

class PageQueue {
public:
    int size() const { return int(rows_.size()); }
    bool empty() const { return rows_.empty(); }
    void clear() { rows_.clear(); }

    // Rows count from 1.
    PageRow& row(int n) { return rows_.at(std::size_t(n - 1)); }
    const PageRow& row(int n) const { return rows_.at(std::size_t(n - 1)); }
    const PageRow& first() const { return rows_.front(); }
    const PageRow& last() const { return rows_.back(); }

    void append(PageRow row) { rows_.push_back(std::move(row)); }
    void prepend(PageRow row) { rows_.push_front(std::move(row)); }
    void dropFirst() { rows_.pop_front(); }
    void dropLast() { rows_.pop_back(); }
    void remove(int n) { rows_.erase(rows_.begin() + (n - 1)); }

    // The first row with that position, from 1; 0 when none.
    int find(const QString& position) const;

private:
    std::deque<PageRow> rows_;
};

} // namespace shared
