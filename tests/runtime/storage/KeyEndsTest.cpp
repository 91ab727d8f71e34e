// The values at either end of a key, read from the key alone: the same key fields the first
// and last records of the key's order hold, with the buffer and the current record untouched.
#include "PeopleFile.h"

#include "runtime/storage/RowCodec.h"

using namespace people;

namespace {

class KeyEndsTest : public Fixture, public ::testing::WithParamInterface<Key> {
protected:
    // The key fields of the record the file's own sequence reads first in that direction.
    std::vector<rt::KeyCell> readEnd(rt::KeyRef k, bool last)
    {
        people.setOrder(k);
        EXPECT_TRUE(last ? people.previous() : people.next());
        return rt::RowCodec::keyCells(people.buffer(), k.decl());
    }
};

TEST_P(KeyEndsTest, EndsAreTheFirstAndLastRecordsKeyValues)
{
    // Equal names in other cases, a blank code and a zero age (no entry in the optional keys),
    // and a city shared by several names.
    add(QStringLiteral("bob"), QStringLiteral("Rome"), 40, QStringLiteral("B1"));
    add(QStringLiteral("Ann"), QStringLiteral("Oslo"), 0);
    add(QStringLiteral("Dan"), QStringLiteral("Oslo"), 60, QStringLiteral("D1"));
    add(QStringLiteral("BOB"), QStringLiteral("Pisa"), 20, QStringLiteral("b2"));
    add(QStringLiteral("ann"), QStringLiteral("oslo"), 60, QStringLiteral("A1"));
    const rt::KeyRef k = key(GetParam());
    const auto first = readEnd(k, false);
    const auto last = readEnd(k, true);

    people.clear();
    people.buffer().set(NAME, u"kept");
    ASSERT_TRUE(people.get(3));
    const rt::RecordBuffer before = people.buffer();
    for (bool atLast : { false, true }) {
        rt::RecordBuffer end(people.decl());
        end.set(SINCE, std::int64_t(7));
        ASSERT_TRUE(atLast ? people.lastOfKey(k, end) : people.firstOfKey(k, end));
        EXPECT_EQ(rt::RowCodec::keyCells(end, k.decl()), atLast ? last : first);
        EXPECT_EQ(end.integer(SINCE), 7); // a field of no key part stays
    }
    EXPECT_TRUE(people.buffer() == before);
    EXPECT_EQ(people.recordNumber(), 3);
}

std::string keyName(const ::testing::TestParamInfo<Key>& info)
{
    static const char* const names[]
        = { "DuplicateNames", "OptionalCode", "CityThenName", "OptionalDescendingAge" };
    return names[info.param];
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyEndsTest, ::testing::Values(KEYNAME, KEYCODE, KEYCITYNAME, KEYAGE), keyName);

TEST_F(KeyEndsTest, IntoTheFilesOwnBufferLeavesNoRecordToRewrite)
{
    add(QStringLiteral("Ann"), QStringLiteral("Oslo"));
    const rt::RecordNumber bob = add(QStringLiteral("Bob"), QStringLiteral("Rome"));
    ASSERT_TRUE(people.get(bob));
    ASSERT_TRUE(people.firstOfKey(key(KEYNAME), people.buffer()));
    EXPECT_EQ(name(), QStringLiteral("Ann"));
    // Ann's name over Bob's city: that mix must not be written over Bob.
    EXPECT_FALSE(people.rewrite());
    ASSERT_TRUE(people.get(bob));
    EXPECT_EQ(name(), QStringLiteral("Bob"));
}

TEST_F(KeyEndsTest, AKeyWithoutEntriesHasNoEnds)
{
    rt::RecordBuffer end(people.decl());
    EXPECT_FALSE(people.firstOfKey(key(KEYNAME), end));
    EXPECT_EQ(rt::errorCode(), rt::RecordNotAvailable);
    add(QStringLiteral("Ann")); // no code: no entry in the optional key
    EXPECT_FALSE(people.lastOfKey(key(KEYCODE), end));
    EXPECT_EQ(rt::errorCode(), rt::RecordNotAvailable);
    EXPECT_TRUE(people.lastOfKey(key(KEYNAME), end));
    EXPECT_EQ(rt::errorCode(), rt::NoError);

    people.close();
    EXPECT_FALSE(people.firstOfKey(key(KEYNAME), end));
    EXPECT_EQ(rt::errorCode(), rt::FileNotOpen);
}

} // namespace
