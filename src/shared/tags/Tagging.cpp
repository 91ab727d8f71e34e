// The tag services that read and write one tag at a time, the walk in value order, and the
// count cache they keep in step. The clearing and the count are in NewTag.cpp and
// CountTags.cpp.

#include "shared/tags/Tagging.h"

#include "data/Catalogue.h"
#include "runtime/storage/ErrorState.h"
#include "shared/tags/TagFile.h"

namespace shared {

namespace {

// One value for the whole program instance, shared by its threads.
TagUser& tagUser()
{
    static TagUser user = 0;
    return user;
}

// Works on the tag record just read: the caller must have found the tag, and only its value is
// changed before it is written back.
void rewriteValue(const QString& value)
{
    data::TF__VAL.set(value);
    data::TAGFILE.rewrite();
    tagfile::checkWrite(QStringLiteral("SetTag_/PUT"));
}

// The common end of both walk calls: a failed read, or a record of another table or user, gives up
// the walk's hold on the file and answers 0.
RecordPointer walkStep(TagTableNumber table, bool readSucceeded)
{
    if (tagfile::scanEnded(readSucceeded, table)) {
        tagfile::releaseWalk();
        return 0;
    }
    return RecordPointer(data::TF__PTR.integer());
}

} // namespace

TagUser CurrentTagUser()
{
    return tagUser();
}

void setCurrentTagUser(TagUser user)
{
    tagUser() = user;
}

// The cache starts at table 0, and the services here turn table 0 away before counting, so
// countChanged cannot take an empty cache for a known count.
TagCountCache& tagCountCache()
{
    static TagCountCache cache;
    return cache;
}

std::uint8_t IsTagged(TagTableNumber table, RecordPointer pointer)
{
    if (table == 0 || pointer == 0)
        return 0;
    tagfile::open();
    tagfile::fillKey(table, pointer);
    const bool found = data::TAGFILE.get(data::TF__PTRKEY);
    // Empties the record again, as fillKey has put a key into it that belongs to no tag.
    if (!found)
        data::TAGFILE.clear();
    tagfile::close();
    return found ? 1 : 0;
}

void SetTag_(TagTableNumber table, RecordPointer pointer, const QString& value)
{
    if (table == 0 || pointer == 0)
        return;
    tagfile::open();
    tagfile::fillKey(table, pointer);
    // A tag already there only takes the new value; the cached count moves in the add branch
    // alone.
    if (data::TAGFILE.get(data::TF__PTRKEY)) {
        rewriteValue(value);
    } else {
        data::TF__VAL.set(value);
        if (data::TAGFILE.add()) {
            tagfile::countChanged(table, +1);
        } else if (rt::errorCode() == rt::CreatesDuplicateKey) {
            // Another station or window tagged the record a moment ago: it is tagged already.
            tagfile::fillKey(table, pointer);
            // If the tag cannot be read even now, the duplicate-key error is put back, so that
            // checkWrite below ends the program over the failed add.
            if (data::TAGFILE.get(data::TF__PTRKEY))
                rewriteValue(value);
            else
                rt::setError(rt::CreatesDuplicateKey);
        }
        tagfile::checkWrite(QStringLiteral("SetTag_/ADD"));
    }
    tagfile::close();
}

void setTagExpectingNew(TagTableNumber table, RecordPointer pointer, const QString& value)
{
    if (table == 0 || pointer == 0)
        return;
    tagfile::fillKey(table, pointer);
    data::TF__VAL.set(value);
    if (data::TAGFILE.add()) {
        tagfile::countChanged(table, +1);
        return;
    }
    if (rt::errorCode() == rt::CreatesDuplicateKey) {
        // The error is dealt with by going through SetTag_; left standing, it could be taken by a
        // later checkWrite for a failed write.
        rt::clearError();
        SetTag_(table, pointer, value);
        return;
    }
    tagfile::checkWrite(QStringLiteral("SetTag_/ADD"));
}

void ClrTag_(TagTableNumber table, RecordPointer pointer)
{
    if (table == 0 || pointer == 0)
        return;
    tagfile::open();
    tagfile::fillKey(table, pointer);
    // The count goes down only when a tag was found, so clearing an untagged record leaves it
    // alone.
    if (data::TAGFILE.get(data::TF__PTRKEY)) {
        // A tag another station removed a moment ago is as good as deleted.
        if (!data::TAGFILE.deleteRecord() && rt::errorCode() == rt::RecordNotAvailable)
            rt::clearError();
        tagfile::checkWrite(QStringLiteral("ClrTag_/DELETE"));
        tagfile::countChanged(table, -1);
    }
    data::TAGFILE.clear();
    tagfile::close();
}

RecordPointer FirstTaggedPointer(TagTableNumber table)
{
    if (table == 0)
        return 0;
    tagfile::holdForWalk();
    tagfile::fillLowest(table);
    // The walk starts from the lowest place filled in above, so the next read meets the table's
    // first tag. Without one it fails or lands outside the table, and walkStep answers 0.
    data::TAGFILE.setOrderFrom(data::TF__VALKEY);
    return walkStep(table, data::TAGFILE.next());
}

// Keeps no position of its own but goes on from where the tag file stands, so FirstTaggedPointer
// must have started the walk for the same table. A caller that stops early has to call
// tagfile::releaseWalk itself.
RecordPointer NextTaggedPointer(TagTableNumber table)
{
    if (table == 0)
        return 0;
    return walkStep(table, data::TAGFILE.next());
}

} // namespace shared
