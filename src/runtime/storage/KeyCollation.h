#pragma once
// The order of key values: case folded the Unicode way, trailing spaces ignored, otherwise
// by code point. The same order serves the SQLite indexes (as a registered collation) and
// the comparisons the storage layer makes in memory.

#include <QStringView>
#include <sqlite3.h>

namespace rt {

inline constexpr const char* keyCollationName = "KEYTEXT";

// Below, equal or above zero.
int keyCompare(QStringView a, QStringView b);
int keyCompareUtf8(const char* a, int na, const char* b, int nb);

// Registers the collation on a connection; returns the SQLite result code.
int registerKeyCollation(sqlite3* db);

} // namespace rt
