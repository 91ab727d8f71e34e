// Views: a key's order limited by a filter over the bound names.
#include "PeopleFile.h"

#include "runtime/expr/Bindings.h"
#include "runtime/storage/Position.h"
#include "runtime/storage/View.h"

using namespace people;

namespace {

class ViewTest : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        add(QStringLiteral("Ann"), QStringLiteral("Oslo"), 30);
        add(QStringLiteral("Bob"), QStringLiteral("Rome"), 40);
        add(QStringLiteral("Cid"), QStringLiteral("oslo"), 50);
        add(QStringLiteral("Dan"), QStringLiteral("Pisa"), 60);
    }

    Names read(rt::View& v, bool forward = true)
    {
        Names names;
        while (forward ? v.next() : v.previous())
            names.push_back(name());
        EXPECT_EQ(rt::errorCode(), rt::RecordNotAvailable);
        return names;
    }
};

TEST_F(ViewTest, TheFilterNamesFieldsInAnyCaseAndLimitsBothDirections)
{
    rt::View v(people);
    v.setOrder(key(KEYNAME));
    v.setFilter(QStringLiteral("(Peo:City <> 'Rome' AND peo:AGE < 60)"));
    ASSERT_TRUE(v.open());
    EXPECT_EQ(read(v), (Names { QStringLiteral("Ann"), QStringLiteral("Cid") }));
    EXPECT_EQ(name(), QStringLiteral("Cid")); // at the end the buffer holds the last record read
    ASSERT_TRUE(v.open());
    EXPECT_EQ(read(v, false), (Names { QStringLiteral("Cid"), QStringLiteral("Ann") }));
}

TEST_F(ViewTest, ResetAndSetOrderFromPlaceTheView)
{
    rt::View v(people);
    v.setOrder(key(KEYNAME));
    ASSERT_TRUE(v.open());
    ASSERT_TRUE(v.next());
    ASSERT_TRUE(v.next());
    const QString atBob = v.position();
    ASSERT_TRUE(v.reset(atBob));
    ASSERT_TRUE(v.previous());
    EXPECT_EQ(name(), QStringLiteral("Bob"));
    EXPECT_EQ(read(v, false), (Names { QStringLiteral("Ann") }));

    people.buffer().set(NAME, u"c");
    ASSERT_TRUE(v.setOrderFrom());
    EXPECT_EQ(read(v), (Names { QStringLiteral("Cid"), QStringLiteral("Dan") }));
    EXPECT_FALSE(v.reset(QStringLiteral("not a position")));
    EXPECT_EQ(rt::errorCode(), rt::RecordNotFound);
}

// A filter that reads only the key's first field (a number) turns down whole runs of equal
// values: the view seeks past them and delivers what it would have read, either way and from
// a place inside a refused run.
TEST_F(ViewTest, SeekingPastARefusedRunReadsTheSameRecords)
{
    add(QStringLiteral("Eve"), QStringLiteral("Rome"), 40);
    add(QStringLiteral("Fay"), QStringLiteral("Rome"), 40);
    add(QStringLiteral("Gus"), QStringLiteral("Rome"), 20);
    for (const char* filter : { "(Peo:Age <> 40)", "(Peo:Age > 30)", "(Peo:Age = 40)" }) {
        SCOPED_TRACE(filter);
        std::vector<Names> seen;
        for (bool seeks : { false, true }) {
            rt::View v(people);
            v.setOrder(key(KEYAGE)); // descending
            v.setFilter(QString::fromLatin1(filter));
            v.setFilterReadsFirstKeyField(seeks);
            ASSERT_TRUE(v.open());
            Names names = read(v);
            ASSERT_TRUE(v.open());
            for (const QString& n : read(v, false))
                names.push_back(n);
            people.buffer().set(AGE, std::int64_t(40));
            ASSERT_TRUE(v.setOrderFrom());
            for (const QString& n : read(v))
                names.push_back(n);
            seen.push_back(names);
        }
        EXPECT_EQ(seen[1], seen[0]);
    }
}

// A view that reads some fields of each record meets the same records in the same places as
// one that reads them whole, in every order and under filters on fields it was not asked for
// (a memo among them); each read brings those fields and leaves the rest of the buffer alone.
TEST_F(ViewTest, ReadingSomeFieldsGivesTheSameRecordsAndPositions)
{
    add(QStringLiteral("Eve"), QStringLiteral("Rome"), 40, QStringLiteral("E1"));
    add(QStringLiteral("ann"), QStringLiteral("Oslo"), 30, QStringLiteral("A2"));
    people.clear();
    people.buffer().set(NAME, u"Fay");
    people.buffer().setMemo(NOTES, u"fast");
    ASSERT_TRUE(people.add());
    struct Case {
        Key key;
        const char* filter;
        bool whole; // a filter on a memo reads whole records
    };
    const Case cases[] = { { KEYNAME, "", false }, { KEYCITYNAME, "(Peo:City <> 'Rome')", false },
        { KEYAGE, "(peo:Age < 50 AND Peo:Code <> '')", false }, { KEYCODE, "", false },
        { KEYNAME, "(Peo:Notes = 'fast' OR Peo:Age = 60)", true } };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.key)) + c.filter);
        // Names, ages and positions forward, backward, then from "B" on.
        auto walk = [&](std::vector<int> fields) {
            rt::View v(people);
            v.setOrder(key(c.key));
            v.setFilter(QString::fromLatin1(c.filter));
            v.setFieldsRead(fields);
            std::vector<QString> seen;
            for (int pass = 0; pass < 3; ++pass) {
                EXPECT_TRUE(v.open());
                if (pass == 2) {
                    people.buffer().set(NAME, u"B");
                    people.buffer().set(CITY, u"B");
                    people.buffer().set(AGE, std::int64_t(45));
                    people.buffer().set(CODE, u"B");
                    v.setOrderFrom();
                }
                while (pass == 1 ? v.previous() : v.next()) {
                    seen.push_back(name() + u' ' + people.buffer().text(AGE) + u' ' + v.position());
                    EXPECT_EQ(v.recordNumber(), rt::decodePosition(people.decl(), v.position())->recno);
                }
            }
            return seen;
        };
        people.clear();
        const std::vector<QString> whole = walk({});
        people.clear();
        people.buffer().set(SINCE, std::int64_t(77));
        EXPECT_EQ(walk({ NAME, AGE }), whole);
        if (!c.whole) {
            EXPECT_EQ(people.buffer().integer(SINCE), 77); // not asked for: left as it was
            EXPECT_EQ(people.recordNumber(), 0); // part of a record is no current record
        }
    }
}

// A run of records turned down longer than one read takes ends a read without a record;
// the view reads on past it, either way, and finds the records beyond.
TEST_F(ViewTest, ReadingSomeFieldsPassesLongRunsTheFilterTurnsDown)
{
    people.beginBulk();
    for (int i = 0; i < 2600; ++i)
        add(QStringLiteral("R%1").arg(i, 4, 10, QChar(u'0')), QStringLiteral("Rome"), 10);
    add(QStringLiteral("Zed"), QStringLiteral("Oslo"), 99);
    people.endBulk();
    for (bool forward : { true, false }) {
        std::vector<Names> seen;
        for (std::vector<int> fields : { std::vector<int>(), std::vector<int> { NAME } }) {
            rt::View v(people);
            v.setOrder(key(KEYNAME));
            v.setFilter(QStringLiteral("(Peo:Age = 99 OR Peo:City = 'Pisa')"));
            v.setFieldsRead(fields);
            ASSERT_TRUE(v.open());
            v.expect(3);
            seen.push_back(read(v, forward));
        }
        EXPECT_EQ(seen[1], seen[0]);
        EXPECT_EQ(seen[1].size(), 2u); // Dan of Pisa and Zed
    }
}

// A long run of equal key values (in any case) read a few records at a time: each read on
// from inside the run seeks to its place in the run, and then past the run, either way and
// across a change of direction, in the key's order (equal values by record number).
TEST_F(ViewTest, ReadingOnInsideALongRunOfEqualValuesKeepsTheOrder)
{
    people.beginBulk();
    for (int i = 0; i < 40; ++i)
        add(i % 2 ? QStringLiteral("SAME") : QStringLiteral("same"), QString::number(i));
    add(QStringLiteral("Zed"), QStringLiteral("Z"));
    people.endBulk();
    for (std::vector<int> fields : { std::vector<int>(), std::vector<int> { NAME, CITY } }) {
        rt::View v(people);
        v.setOrder(key(KEYNAME));
        v.setFieldsRead(fields);
        ASSERT_TRUE(v.open());
        auto step = [&](bool forward) {
            v.expect(2);
            EXPECT_TRUE(forward ? v.next() : v.previous());
            return name() == u"Zed" || name().toLower() != u"same" ? name()
                                                                   : people.buffer().text(CITY).trimmed();
        };
        Names seen;
        for (int i = 0; i < 4 + 40 + 1; ++i) // Ann, Bob, Cid, Dan, the run, Zed
            seen.push_back(step(true));
        for (int i = 0; i < 30; ++i)
            seen.push_back(step(false));
        Names expected { QStringLiteral("Ann"), QStringLiteral("Bob"), QStringLiteral("Cid"),
            QStringLiteral("Dan") };
        for (int i = 0; i < 40; ++i)
            expected.push_back(QString::number(i));
        expected.push_back(QStringLiteral("Zed"));
        for (int i = 39; i >= 10; --i)
            expected.push_back(QString::number(i));
        EXPECT_EQ(seen, expected);
    }
}

TEST_F(ViewTest, WritesThroughTheViewActOnTheFilesCurrentRecord)
{
    rt::View v(people);
    v.setOrder(key(KEYNAME));
    ASSERT_TRUE(v.open());
    while (v.next()) {
        if (name() == QLatin1String("Bob")) {
            ASSERT_TRUE(v.deleteRecord());
        } else {
            people.buffer().set(AGE, std::int64_t(1));
            ASSERT_TRUE(v.rewrite());
        }
    }
    EXPECT_EQ(namesIn(key(KEYNAME)),
        (Names { QStringLiteral("Ann"), QStringLiteral("Cid"), QStringLiteral("Dan") }));
    EXPECT_EQ(people.buffer().integer(AGE), 1);
}

TEST_F(ViewTest, AViewAndTheFilesOwnSequenceKeepTheirOwnPlaces)
{
    rt::View v(people);
    v.setOrder(key(KEYNAME));
    ASSERT_TRUE(v.open());
    ASSERT_TRUE(v.next());
    ASSERT_TRUE(people.setOrder(key(KEYNAME)));
    ASSERT_TRUE(people.previous());
    EXPECT_EQ(name(), QStringLiteral("Dan"));
    ASSERT_TRUE(v.next());
    EXPECT_EQ(name(), QStringLiteral("Bob"));
}

TEST_F(ViewTest, AFilterThatDoesNotCompileLeavesTheViewClosed)
{
    for (const char* bad : { "(PEO:NOSUCH = 1)", "(PEO:NAME = ", "OTHER:NAME = 'x'" }) {
        rt::View v(people);
        v.setOrder(key(KEYNAME));
        v.setFilter(QString::fromLatin1(bad));
        EXPECT_FALSE(v.open()) << bad;
        EXPECT_EQ(rt::errorCode(), rt::InvalidFilterExpression);
        EXPECT_FALSE(v.isOpen());
    }
}

// A view opened again keeps its compiled filter only while that is what compiling it again
// would give: a name bound anew reads its new value, a name no longer bound fails the open.
TEST_F(ViewTest, AFilterOpenedAgainReadsTheNamesAsTheyAreBoundNow)
{
    rt::Bindings& names = rt::threadBindings();
    QString wanted = QStringLiteral("Rome");
    names.bind(QStringLiteral("LOC:CITY"), [&] { return rt::Value(wanted); });
    rt::View v(people);
    v.setOrder(key(KEYNAME));
    v.setFilter(QStringLiteral("peo:city = loc:city"));
    ASSERT_TRUE(v.open());
    EXPECT_EQ(read(v), (Names { QStringLiteral("Bob") }));
    v.close();
    names.bind(QStringLiteral("LOC:CITY"), [] { return rt::Value(QStringLiteral("Pisa")); });
    ASSERT_TRUE(v.open());
    EXPECT_EQ(read(v), (Names { QStringLiteral("Dan") }));
    v.close();
    names.unbind(QStringLiteral("LOC:CITY"));
    EXPECT_FALSE(v.open());
    EXPECT_EQ(rt::errorCode(), rt::InvalidFilterExpression);
    EXPECT_FALSE(v.isOpen());
}

TEST_F(ViewTest, MemosAreBoundForFiltersToo)
{
    ASSERT_TRUE(people.get(2));
    people.buffer().setMemo(NOTES, u"vip");
    ASSERT_TRUE(people.rewrite());
    rt::View v(people);
    v.setOrder();
    v.setFilter(QStringLiteral("peo:notes = 'vip'"));
    ASSERT_TRUE(v.open());
    EXPECT_EQ(read(v), (Names { QStringLiteral("Bob") }));
}

} // namespace
