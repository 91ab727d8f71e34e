#pragma once
// The text copy of a report: every page's texts laid out on a grid of ten characters to the
// inch across and six lines to the inch down, pages parted by a form feed. Written from the
// same display lists that print.

#include "runtime/report/PageQueue.h"

#include <QString>

namespace rt {

// Columns and lines of the grid.
inline constexpr int TextCopyColumnsPerInch = 10;
inline constexpr int TextCopyLinesPerInch = 6;

QString textCopyOf(const PageQueue& pages);
// Writes the copy as UTF-8, replacing the file as a whole; false when it could not be written.
bool writeTextCopy(const PageQueue& pages, const QString& path);

} // namespace rt
