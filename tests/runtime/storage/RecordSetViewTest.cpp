// Reading a set of records alone: the records of the set that a view over the same order and
// filter gives, in its order, with the view's current record and buffer after each read.
#include "PeopleFile.h"

#include "runtime/storage/RecordSetView.h"
#include "runtime/storage/View.h"

#include <functional>

using namespace people;

namespace {

struct Met {
    rt::RecordNumber recno;
    QString name;
    QString notes;
    bool operator==(const Met&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Met& m)
{
    return os << m.recno << ':' << m.name.toStdString() << ':' << m.notes.toStdString();
}

class RecordSetViewTest : public Fixture {
protected:
    // Names that sort together in other cases, blanks (no entry in the optional keys), runs of
    // duplicates, and enough records that a scan spans several read-aheads.
    void addMany(int count)
    {
        const char* const names[] = { "bob", "Ann", "", "BOB", "carl", "ann", "Dora", "bob " };
        people.beginBulk();
        for (int i = 0; i < count; ++i) {
            const QString code = i % 5 == 0 ? QString() : QStringLiteral("C%1").arg(i);
            add(QString::fromLatin1(names[i % 8]), QStringLiteral("City%1").arg(i % 3), i % 7, code);
            people.buffer().setMemo(NOTES, QStringLiteral("note %1").arg(i));
            people.rewrite();
        }
        people.endBulk();
    }

    Met met() const
    {
        return { people.recordNumber(), people.buffer().text(NAME).trimmed(),
            people.buffer().memo(NOTES).trimmed() };
    }

    // What a view reads, keeping those of the set; `between` runs after each record read.
    std::vector<Met> viewReads(int key, const QString& filter, const std::vector<rt::RecordNumber>& set,
        const std::function<void(rt::RecordNumber)>& between = {})
    {
        rt::View v(people);
        key < 0 ? v.setOrder() : v.setOrder(people.key(key));
        v.setFilter(filter);
        EXPECT_TRUE(v.open());
        std::vector<Met> all;
        while (v.next()) {
            if (std::find(set.begin(), set.end(), people.recordNumber()) == set.end())
                continue;
            all.push_back(met());
            if (between)
                between(people.recordNumber());
        }
        EXPECT_EQ(rt::errorCode(), rt::RecordNotAvailable);
        return all;
    }

    std::vector<Met> setReads(int key, const QString& filter, const std::vector<rt::RecordNumber>& set,
        const std::function<void(rt::RecordNumber)>& between = {})
    {
        rt::RecordSetView v(people);
        key < 0 ? v.setOrder() : v.setOrder(people.key(key));
        v.setFilter(filter);
        v.setRecords(set);
        EXPECT_TRUE(v.open());
        std::vector<Met> all;
        while (v.next()) {
            all.push_back(met());
            if (between)
                between(people.recordNumber());
        }
        EXPECT_EQ(rt::errorCode(), rt::RecordNotAvailable);
        EXPECT_EQ(v.passed(), std::int64_t(v.size()));
        return all;
    }
};

// Every `step`th record from `first`, and a few numbers no record has.
std::vector<rt::RecordNumber> everyNth(rt::RecordNumber first, rt::RecordNumber step, rt::RecordNumber last)
{
    std::vector<rt::RecordNumber> set;
    for (rt::RecordNumber r = last + 20; r > last; r -= 7)
        set.push_back(r);
    for (rt::RecordNumber r = first; r <= last; r += step)
        set.push_back(r);
    return set;
}

TEST_F(RecordSetViewTest, GivesTheViewsRecordsOfTheSetInEveryOrderAndFilter)
{
    constexpr int count = 9000; // more entries than one read-ahead goes over
    addMany(count);
    people.deleteRecord(); // the last, still in one of the sets
    ASSERT_TRUE(people.get(rt::RecordNumber(17)));
    ASSERT_TRUE(people.deleteRecord());
    struct Case {
        const char* what;
        int key;
        const char* filter;
        std::vector<rt::RecordNumber> set;
    };
    const Case cases[] = {
        { "record order", -1, "", everyNth(1, 3, count) },
        { "duplicate names", KEYNAME, "", everyNth(2, 10, count) },
        { "an optional key skips the blanks", KEYCODE, "", everyNth(1, 2, count) },
        { "two parts", KEYCITYNAME, "", everyNth(5, 4, count) },
        { "descending optional", KEYAGE, "", everyNth(3, 5, count) },
        { "a filter", KEYNAME, "peo:AGE < 3 AND Peo:City <> 'City1'", everyNth(1, 7, count) },
        { "a filter in record order", -1, "peo:notes <> 'note 44'", everyNth(40, 1, 50) },
        { "every record: read-aheads full of the set", KEYCITYNAME, "", everyNth(1, 1, count) },
        { "one record", KEYNAME, "", { 4000 } },
        { "numbers spread far wider than the set", KEYCITYNAME, "", { 2, 8, 4001, 2'000'000'000 } },
        { "only gone records", KEYNAME, "", { 17, count, count + 5 } },
        { "an empty set", KEYNAME, "", {} },
        { "an empty set in record order", -1, "", {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString filter = QString::fromLatin1(c.filter);
        const std::vector<Met> expected = viewReads(c.key, filter, c.set);
        EXPECT_EQ(setReads(c.key, filter, c.set), expected);
    }
}

TEST_F(RecordSetViewTest, AtTheEndTheBufferIsWhatAViewLeaves)
{
    addMany(40);
    for (const char* filter : { "", "peo:AGE > 100" }) {
        SCOPED_TRACE(filter);
        people.clear();
        people.buffer().set(NAME, QStringView(u"before"));
        rt::RecordSetView v(people);
        v.setOrder(people.key(KEYNAME));
        v.setFilter(QString::fromLatin1(filter));
        v.setRecords({ 3, 9, 30 });
        ASSERT_TRUE(v.open());
        while (v.next()) { }
        EXPECT_EQ(rt::errorCode(), rt::RecordNotAvailable);
        // No record passes the filter: the buffer keeps what it held, as a view's does.
        EXPECT_EQ(name(), *filter ? QStringLiteral("before") : QStringLiteral("bob"));
    }
}

// This thread rewrites records while it reads: both read on from the last record given.
TEST_F(RecordSetViewTest, ReadsOnAsAViewDoesAfterThisThreadWrites)
{
    const std::vector<rt::RecordNumber> set = everyNth(1, 2, 3000);
    // Some records read move on in the name order (so they come round again) or back.
    auto moveSome = [this](rt::RecordNumber r) {
        if (r % 10 != 1 || r > 1500)
            return;
        people.buffer().set(NAME, QStringView(r % 20 == 1 ? u"dz" : u"a"));
        ASSERT_TRUE(people.rewrite());
    };
    addMany(3000);
    const std::vector<Met> expected = viewReads(KEYNAME, {}, set, moveSome);
    // The same file anew, in a folder of its own, for the second reader.
    people.close();
    QTemporaryDir other;
    rt::setDataFolder(other.path());
    ASSERT_TRUE(people.create());
    ASSERT_TRUE(people.open());
    addMany(3000);
    EXPECT_EQ(setReads(KEYNAME, {}, set, moveSome), expected);
}

TEST_F(RecordSetViewTest, AFilterThatDoesNotCompileOrAClosedFileFails)
{
    addMany(5);
    rt::RecordSetView v(people);
    v.setFilter(QStringLiteral("peo:AGE <"));
    EXPECT_FALSE(v.open());
    EXPECT_EQ(rt::errorCode(), rt::InvalidFilterExpression);
    v.setFilter({});
    ASSERT_TRUE(v.open());
    people.close();
    EXPECT_FALSE(v.next());
    EXPECT_EQ(rt::errorCode(), rt::FileNotOpen);
}

TEST_F(RecordSetViewTest, AReadFaultFailsTheRead)
{
    addMany(5);
    rt::RecordSetView v(people);
    v.setRecords({ 1, 2, 3 });
    ASSERT_TRUE(v.open());
    rt::injectFault(people.diskName(), rt::FaultPoint::Read, rt::FileSystemError, 1, 1);
    EXPECT_TRUE(v.next());
    EXPECT_FALSE(v.next());
    EXPECT_EQ(rt::errorCode(), rt::FileSystemError);
    EXPECT_TRUE(v.next());
}

} // namespace
