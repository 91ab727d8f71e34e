// Reading only some fields: the same records in the same order as the file's own reads, the
// other fields of the buffer left as they were, and no record current.
#include "PeopleFile.h"

#include "runtime/storage/FieldScan.h"
#include "runtime/threads/RuntimeThread.h"

using namespace people;

namespace {

struct Met {
    rt::RecordNumber recno;
    QString name;
    std::int64_t age;
    bool operator==(const Met&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Met& m)
{
    return os << m.recno << ':' << m.name.toStdString() << ':' << m.age;
}

class FieldScanTest : public Fixture {
protected:
    // Names that sort together in other cases, blanks (no entry in the optional keys) and
    // runs of duplicates long enough to cross several read-ahead pages.
    void addMany()
    {
        const char* const names[] = { "bob", "Ann", "", "BOB", "carl", "ann", "Dora", "bob " };
        for (int i = 0; i < 150; ++i) {
            const QString code = i % 5 == 0 ? QString() : QStringLiteral("C%1").arg(i);
            add(QString::fromLatin1(names[i % 8]), QStringLiteral("City%1").arg(i % 3), i % 7, code);
        }
    }

    Met met(rt::RecordNumber recno) const
    {
        return { recno, people.buffer().text(NAME).trimmed(), people.buffer().integer(AGE) };
    }

    // What the file's own sequence reads from where `position` puts it.
    std::vector<Met> fullReads(const std::function<void()>& position)
    {
        std::vector<Met> all;
        position();
        while (people.next())
            all.push_back(met(people.recordNumber()));
        EXPECT_EQ(rt::errorCode(), rt::RecordNotAvailable);
        return all;
    }

    std::vector<Met> narrowReads(const std::function<void()>& position)
    {
        std::vector<Met> all;
        position();
        rt::FieldScan scan(people, { people.field(NAME), people.field(AGE) });
        EXPECT_TRUE(scan.follow()) << rt::errorState().text.toStdString();
        while (scan.next())
            all.push_back(met(scan.recordNumber()));
        EXPECT_EQ(rt::errorCode(), rt::RecordNotAvailable);
        return all;
    }
};

TEST_F(FieldScanTest, ReadsWhatTheFullReadsReadInEveryOrderFromEveryStart)
{
    addMany();
    struct Case {
        const char* what;
        int key; // -1 record order
        bool from; // setOrderFrom these values, else from the first entry
        const char16_t* name;
        const char16_t* city;
        std::int64_t age;
        const char16_t* code;
    };
    const Case cases[] = {
        { "record order", -1, false, u"", u"", 0, u"" },
        { "duplicate names", KEYNAME, false, u"", u"", 0, u"" },
        { "duplicate names from a value", KEYNAME, true, u"BOB", u"", 0, u"" },
        { "duplicate names between values", KEYNAME, true, u"b", u"", 0, u"" },
        { "optional code", KEYCODE, false, u"", u"", 0, u"" },
        { "optional code from blank", KEYCODE, true, u"", u"", 0, u"" },
        { "optional code from a value", KEYCODE, true, u"", u"", 0, u"c5" },
        { "two parts from a value", KEYCITYNAME, true, u"Bob", u"city1", 0, u"" },
        { "optional descending age", KEYAGE, false, u"", u"", 0, u"" },
        { "optional descending age from a value", KEYAGE, true, u"", u"", 3, u"" },
    };
    for (const Case& c : cases) {
        auto position = [&] {
            people.clear();
            people.buffer().set(NAME, QStringView(QString::fromUtf16(c.name)));
            people.buffer().set(CITY, QStringView(QString::fromUtf16(c.city)));
            people.buffer().set(AGE, c.age);
            people.buffer().set(CODE, QStringView(QString::fromUtf16(c.code)));
            if (c.key < 0)
                people.setOrder();
            else if (c.from)
                people.setOrderFrom(key(Key(c.key)));
            else
                people.setOrder(key(Key(c.key)));
        };
        const std::vector<Met> full = fullReads(position);
        EXPECT_FALSE(full.empty()) << c.what;
        EXPECT_EQ(narrowReads(position), full) << c.what;
    }
}

TEST_F(FieldScanTest, TakesUpTheFileSequenceWhereItStands)
{
    addMany();
    for (int ahead : { 1, 2, 20 }) { // the sequence has rows read ahead after the second read
        auto position = [&] {
            people.setOrder(key(KEYAGE));
            for (int i = 0; i < ahead; ++i)
                people.next();
        };
        EXPECT_EQ(narrowReads(position), fullReads(position)) << ahead;
    }
    // After a reset to a position, from that record on.
    people.setOrder(key(KEYNAME));
    for (int i = 0; i < 30; ++i)
        people.next();
    const QString at = people.position(key(KEYNAME));
    auto position = [&] { people.reset(key(KEYNAME), at); };
    EXPECT_EQ(narrowReads(position), fullReads(position));
}

TEST_F(FieldScanTest, LeavesTheOtherFieldsAndNoRecordCurrent)
{
    add(QStringLiteral("Ann"), QStringLiteral("Oslo"), 30, QStringLiteral("A1"));
    people.buffer().setMemo(NOTES, u"first notes");
    ASSERT_TRUE(people.rewrite());
    const rt::RecordNumber second = add(QStringLiteral("Bob"), QStringLiteral("Rome"), 40);

    people.clear();
    people.buffer().set(CITY, u"kept");
    people.buffer().set(BALANCE, std::int64_t(12));
    ASSERT_TRUE(people.get(second));
    people.buffer().set(CITY, u"kept");
    rt::FieldScan scan(people, { people.field(NAME) }, { rt::MemoRef { &people, NOTES } });
    people.setOrder();
    ASSERT_TRUE(scan.follow());
    ASSERT_TRUE(scan.next());
    EXPECT_EQ(name(), QStringLiteral("Ann"));
    EXPECT_EQ(people.buffer().memo(NOTES).trimmed(), QStringLiteral("first notes"));
    EXPECT_EQ(people.buffer().text(CITY).trimmed(), QStringLiteral("kept"));
    EXPECT_EQ(people.buffer().integer(AGE), 40); // the record read before
    EXPECT_EQ(scan.recordNumber(), 1);
    // The buffer holds part of a record: nothing may rewrite it.
    EXPECT_EQ(people.recordNumber(), 0);
    EXPECT_FALSE(people.rewrite());
    EXPECT_EQ(rt::errorCode(), rt::RecordNotAvailable);

    ASSERT_TRUE(scan.get(second));
    EXPECT_EQ(name(), QStringLiteral("Bob"));
    EXPECT_EQ(scan.recordNumber(), second);
    EXPECT_FALSE(scan.get(99));
    EXPECT_EQ(rt::errorCode(), rt::RecordNotFound);
    EXPECT_EQ(name(), QStringLiteral("Bob"));
}

TEST_F(FieldScanTest, SeesThisThreadsWritesAsTheFileSequenceDoes)
{
    for (const char* n : { "A", "C", "E" })
        add(QString::fromLatin1(n));
    rt::FieldScan scan(people, { people.field(NAME) });
    people.setOrder(key(KEYNAME));
    ASSERT_TRUE(scan.follow());
    ASSERT_TRUE(scan.next()); // "C" and "E" already read ahead
    add(QStringLiteral("B"));
    Names rest;
    while (scan.next())
        rest.push_back(name());
    EXPECT_EQ(rest, (Names { QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("E") }));
}

TEST_F(FieldScanTest, ReadsOnFromTheReopenedFileNotFromRowsReadBefore)
{
    for (const char* c : { "c1", "c2", "c3", "c4" })
        add(QStringLiteral("N") + QLatin1String(c), QString::fromLatin1(c));
    rt::FieldScan scan(people, { people.field(NAME) });
    people.setOrder(key(KEYCITYNAME));
    ASSERT_TRUE(scan.follow());
    ASSERT_TRUE(scan.next()); // the other three read ahead
    ASSERT_TRUE(people.close());

    // Another connection moves the second record to the end of the order meanwhile.
    rt::RuntimeThread other(7);
    rt::setCurrentThread(&other);
    ASSERT_TRUE(people.open());
    ASSERT_TRUE(people.get(2));
    people.buffer().set(CITY, u"c9");
    ASSERT_TRUE(people.rewrite());
    people.close();
    rt::setCurrentThread(nullptr);

    ASSERT_TRUE(people.open());
    Names rest;
    while (scan.next())
        rest.push_back(name());
    EXPECT_EQ(rest, (Names { QStringLiteral("Nc3"), QStringLiteral("Nc4"), QStringLiteral("Nc2") }));
}

TEST_F(FieldScanTest, RefusesWhatItCannotRead)
{
    rt::FieldScan blob(people, {}, { rt::MemoRef { &people, PHOTO } });
    people.setOrder();
    EXPECT_FALSE(blob.follow());
    EXPECT_EQ(rt::errorCode(), rt::RecordNotFound);

    rt::FieldScan scan(people, { people.field(NAME) });
    EXPECT_FALSE(scan.next()); // not following anything yet
    EXPECT_EQ(rt::errorCode(), rt::RecordNotAvailable);
    people.close();
    EXPECT_FALSE(scan.get(1));
    EXPECT_EQ(rt::errorCode(), rt::FileNotOpen);
}

} // namespace
