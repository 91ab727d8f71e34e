#pragma once
// Record tagging: the marks users put on records in the lists and search forms, kept as
// records of the shared tag file, one per (user, tag table, record pointer). Every print,
// export or post of "the marked records" reads them through these services.
//
// A table 0 makes every service do nothing (results 0); a record pointer 0 makes IsTagged
// answer 0 and SetTag_ and ClrTag_ do nothing; the tag file is not touched then. A failed
// write to the tag file ends the program with a "Halt" box.

#include <QString>
#include <cstdint>

namespace shared {

using TagTableNumber = std::int16_t;
// A tagged record's number in its own file.
using RecordPointer = std::int32_t;
using TagUser = std::int32_t;

// The width of a tag value: longer values are cut.
inline constexpr int tagValueWidth = 10;

std::uint8_t IsTagged(TagTableNumber table, RecordPointer pointer);
// Tags the record, or gives its tag the new value.
void SetTag_(TagTableNumber table, RecordPointer pointer, const QString& value);
void ClrTag_(TagTableNumber table, RecordPointer pointer);
// SetTag_ for a record most likely untagged, as a search's Select meets them: the tag is
// added straight away, and only a record tagged already goes the way of SetTag_. A failed
// add ends the program naming "SetTag_/ADD". The caller holds the tag file open.
void setTagExpectingNew(TagTableNumber table, RecordPointer pointer, const QString& value);

// A walk over the table's tags in value order (equal values in the order the key keeps them):
// the first record pointer, then the next ones; 0 at the end. The walk holds the tag file
// open until it ends.
RecordPointer FirstTaggedPointer(TagTableNumber table);
RecordPointer NextTaggedPointer(TagTableNumber table);

// Removes every tag of the table, behind the "Clearing Tags" progress window when it takes
// long; its Cancel leaves the tags not yet removed.
void NEWTAG_(TagTableNumber table);
// The number of tags of the table, counted behind the "Counting Tags" progress window when
// it takes long, or the cached count of the table counted or cleared last.
std::int32_t CNTTAG_(TagTableNumber table);

// The user whose tags the services see: 0 until the program takes its account's own from the
// settings at start-up (TagUserSetting.h); with 0, every user shares one tag set.
TagUser CurrentTagUser();
void setCurrentTagUser(TagUser user);

// The count cache of the program instance: the table whose count is known (0 none) and
// that count for the current user. Tags other stations set or clear do not change it.
struct TagCountCache {
    TagTableNumber CachedTagTable = 0;
    std::int32_t CachedTagCount = 0;
};
TagCountCache& tagCountCache();

} // namespace shared
