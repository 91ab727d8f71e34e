#pragma once
// The format text of a list: its columns from left to right, each written as a width, an
// alignment (L, R, C, or D for decimal) with an optional indent ("R(1)"), the modifiers "|" (a line at the right edge),
// "M" (resizable) and "_" (underlined), an optional header between "~" with its own
// alignment and indent, and the column's picture between "@" (none: the field as stored),
// optionally followed by "?" and by "/", which ends a row of the format:
//
//     "10L|M@s10@60L|M~First Name~@s15@21R(1)|M~Zip~L(2)@s12@"

#include "runtime/ui/ControlDef.h"

#include <QString>
#include <QStringView>
#include <vector>

namespace shared {

struct ListFormatColumn {
    rt::ListColumn column;
    QString picture; // with its "@": "@s15"; empty: the field as stored
    bool query = false; // a "?" stood after the picture
};

// Throws std::invalid_argument for a text that is no list format: a definition is wrong.
std::vector<ListFormatColumn> parseListFormat(QStringView format);

// The list control of that format: its columns, a page at a time.
rt::ControlDef listControlFor(QStringView format);

} // namespace shared
