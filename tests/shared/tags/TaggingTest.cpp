// Record tagging without windows: the tag services, the walk, the count cache, the
// clearing paths, the halt on a failed write, and races with another station.

#include "shared/tags/Tagging.h"

#include "shared/tags/TagBatch.h"
#include "shared/tags/TagFixture.h"

#include <QProcess>
#include <algorithm>
#include <functional>
#include <vector>

namespace {

using namespace shared;
using testing_shared::ProgramEnded;

using TagTest = testing_shared::TagFixture;

std::vector<RecordPointer> walk(TagTableNumber table)
{
    std::vector<RecordPointer> pointers;
    for (RecordPointer p = FirstTaggedPointer(table); p != 0; p = NextTaggedPointer(table))
        pointers.push_back(p);
    return pointers;
}

TEST_F(TagTest, TableOrPointerZeroDoesNothingAndCreatesNoFile)
{
    EXPECT_EQ(IsTagged(0, 5), 0);
    EXPECT_EQ(IsTagged(1, 0), 0);
    SetTag_(0, 5, QStringLiteral("Ann"));
    SetTag_(1, 0, QStringLiteral("Ann"));
    ClrTag_(0, 5);
    ClrTag_(1, 0);
    EXPECT_EQ(FirstTaggedPointer(0), 0);
    EXPECT_EQ(NextTaggedPointer(0), 0);
    EXPECT_EQ(CNTTAG_(0), 0);
    NEWTAG_(0);
    EXPECT_FALSE(tagFileExists());
    EXPECT_EQ(tagFileUses(), 0);
    EXPECT_EQ(tagCountCache().CachedTagTable, 0);
}

TEST_F(TagTest, ATagMarksOneRecordOfOneTableForOneUser)
{
    SetTag_(1, 7, QStringLiteral("Ann"));
    EXPECT_TRUE(tagFileExists());
    EXPECT_EQ(IsTagged(1, 7), 1);
    EXPECT_EQ(IsTagged(2, 7), 0);
    EXPECT_EQ(IsTagged(1, 8), 0);
    setCurrentTagUser(5);
    EXPECT_EQ(IsTagged(1, 7), 0);
    setCurrentTagUser(0);

    SetTag_(1, 7, QStringLiteral("Bob")); // tagged again: its value changes, no second tag
    EXPECT_EQ(tagsOnDisk(1), 1);
    ASSERT_EQ(IsTagged(1, 7), 1);
    EXPECT_EQ(data::TF__VAL.text().trimmed(), QStringLiteral("Bob"));

    ClrTag_(1, 8); // not tagged: nothing happens
    EXPECT_EQ(IsTagged(1, 7), 1);
    ClrTag_(1, 7);
    EXPECT_EQ(IsTagged(1, 7), 0);
    EXPECT_EQ(tagsOnDisk(1), 0);

    // Every service gives its use of the file back.
    EXPECT_EQ(tagFileUses(), 0);
    EXPECT_FALSE(data::TAGFILE.isOpen());
}

TEST_F(TagTest, TheWalkComesInOrderOfTheValuesFirstTenCharacters)
{
    SetTag_(1, 10, QStringLiteral("Zed"));
    SetTag_(1, 11, QStringLiteral("adam"));
    SetTag_(1, 12, QStringLiteral("Christopher Zulu"));
    SetTag_(1, 13, QStringLiteral("Bob"));
    SetTag_(1, 14, QStringLiteral("Christophe Alpha")); // the same ten characters as 12
    SetTag_(1, 15, QString());
    SetTag_(2, 16, QStringLiteral("Aaron")); // another table
    setCurrentTagUser(5);
    SetTag_(1, 17, QStringLiteral("Abe")); // another user
    setCurrentTagUser(0);

    ASSERT_EQ(IsTagged(1, 12), 1);
    EXPECT_EQ(data::TF__VAL.text(), QStringLiteral("Christophe"));
    EXPECT_EQ(walk(1), (std::vector<RecordPointer> { 15, 11, 13, 12, 14, 10 }));
    EXPECT_EQ(tagFileUses(), 0); // the walk let go of the file at its end
    EXPECT_EQ(NextTaggedPointer(1), 0);
    EXPECT_EQ(walk(3), std::vector<RecordPointer> {});
    EXPECT_EQ(tagFileUses(), 0);
}

TEST_F(TagTest, TheCountIsCachedAndKeptInStepForItsTableOnly)
{
    tagMany(1, 1, 3);
    EXPECT_EQ(CNTTAG_(1), 3);

    // The cache belongs to this program: another station's tag is not seen...
    onOtherStation([&] {
        openFile(data::TAGFILE);
        data::TAGFILE.clear();
        data::TF__TBL.set(1);
        data::TF__PTR.set(100);
        ASSERT_TRUE(data::TAGFILE.add());
    });
    EXPECT_EQ(CNTTAG_(1), 3);
    // ...while this program's own tags keep it exact.
    SetTag_(1, 4, QStringLiteral("new"));
    SetTag_(1, 4, QStringLiteral("again"));
    EXPECT_EQ(CNTTAG_(1), 4);
    ClrTag_(1, 2);
    ClrTag_(1, 2);
    EXPECT_EQ(CNTTAG_(1), 3);

    // Another table is counted, and then the first is counted afresh.
    EXPECT_EQ(CNTTAG_(2), 0);
    EXPECT_EQ(CNTTAG_(1), 4);
    // A tag in another table forgets the count.
    SetTag_(2, 1, QStringLiteral("x"));
    EXPECT_EQ(tagCountCache().CachedTagTable, 0);
    EXPECT_EQ(CNTTAG_(1), 4);
    EXPECT_EQ(tagFileUses(), 0);
}

TEST_F(TagTest, ClearingEmptiesTheFileOnlyWhenItHoldsNothingElse)
{
    tagMany(1, 1, 5);
    NEWTAG_(1);
    EXPECT_EQ(tagsOnDisk(1), 0);
    EXPECT_EQ(CNTTAG_(1), 0);

    tagMany(1, 1, 5);
    tagMany(2, 1, 2);
    tagMany(1, 1, 3, 5); // the same table of another user
    NEWTAG_(1);
    EXPECT_EQ(tagsOnDisk(1), 0);
    EXPECT_EQ(tagsOnDisk(2), 2);
    EXPECT_EQ(tagsOnDisk(1, 5), 3);
    EXPECT_EQ(tagCountCache().CachedTagTable, 1);
    EXPECT_EQ(CNTTAG_(1), 0);

    // A table without tags: nothing to do, and the cache stays.
    NEWTAG_(3);
    EXPECT_EQ(tagCountCache().CachedTagTable, 1);
    EXPECT_EQ(tagsOnDisk(2), 2);
    EXPECT_EQ(tagFileUses(), 0);
    EXPECT_FALSE(data::TAGFILE.isOpen());
}

TEST_F(TagTest, ATagNeverPassesToALaterRecord)
{
    openFile(data::MAIL);
    data::MAIL.clear();
    ASSERT_TRUE(data::MAIL.add());
    const rt::RecordNumber tagged = data::MAIL.recordNumber();
    SetTag_(1, RecordPointer(tagged), QStringLiteral("x"));
    ASSERT_TRUE(data::MAIL.deleteRecord());
    data::MAIL.clear();
    ASSERT_TRUE(data::MAIL.add());
    EXPECT_NE(data::MAIL.recordNumber(), tagged);
    EXPECT_EQ(IsTagged(1, RecordPointer(data::MAIL.recordNumber())), 0);
}

// A walk holds the tag file open: a procedure that holds and releases it meanwhile (a form
// called for a tagged record) must not close it under the walk.
TEST_F(TagTest, AWalkKeepsTheFileOpenWhileAProcedureHoldsAndReleasesIt)
{
    tagMany(1, 1, 3);
    ASSERT_EQ(FirstTaggedPointer(1), 1);
    {
        HeldFiles form;
        form.acquire(data::TAGFILE);
    }
    EXPECT_TRUE(data::TAGFILE.isOpen());
    EXPECT_EQ(NextTaggedPointer(1), 2);
    EXPECT_EQ(NextTaggedPointer(1), 3);
    EXPECT_EQ(NextTaggedPointer(1), 0);
    EXPECT_EQ(tagFileUses(), 0);
    EXPECT_FALSE(data::TAGFILE.isOpen());
}

struct HaltCase {
    const char* name;
    std::function<void()> setUp;
    std::function<void()> act;
    const char16_t* reason;
};

void PrintTo(const HaltCase& c, std::ostream* os)
{
    *os << c.name;
}

class TagHalt : public TagTest, public testing::WithParamInterface<HaltCase> { };

TEST_P(TagHalt, AFailedWriteEndsTheProgramNamingTheOperation)
{
    const HaltCase& c = GetParam();
    if (c.setUp)
        c.setUp();
    user.shown.clear();
    rt::injectFault(data::tagFileDiskName(), rt::FaultPoint::Write, rt::AccessDenied);
    QString reason;
    try {
        c.act();
    } catch (const ProgramEnded& end) {
        reason = end.reason;
    }
    EXPECT_EQ(reason, QString::fromUtf16(c.reason));
    ASSERT_EQ(user.shown.size(), 1u);
    EXPECT_EQ(user.shown[0].caption, QStringLiteral("Halt"));
    EXPECT_EQ(user.shown[0].text, QString::fromUtf16(c.reason));
    EXPECT_EQ(user.shown[0].icon, rt::MessageIcon::Stop);
    EXPECT_EQ(user.shown[0].buttons, int(rt::ButtonOk));
}

INSTANTIATE_TEST_SUITE_P(Writes, TagHalt,
    testing::Values(HaltCase { "add", {}, [] { SetTag_(1, 5, QStringLiteral("x")); },
                        u"Error #5 - Access Denied (SetTag_/ADD)" },
        HaltCase { "rewrite", [] { SetTag_(1, 5, QStringLiteral("x")); },
            [] { SetTag_(1, 5, QStringLiteral("y")); }, u"Error #5 - Access Denied (SetTag_/PUT)" },
        HaltCase { "untag", [] { SetTag_(1, 5, QStringLiteral("x")); }, [] { ClrTag_(1, 5); },
            u"Error #5 - Access Denied (ClrTag_/DELETE)" },
        HaltCase { "empty", [] { SetTag_(1, 5, QStringLiteral("x")); }, [] { NEWTAG_(1); },
            u"Error #5 - Access Denied (NewTag_/TryQuick/EMPTY)" },
        HaltCase { "delete one by one",
            [] {
                SetTag_(1, 5, QStringLiteral("x"));
                SetTag_(2, 5, QStringLiteral("x"));
            },
            [] { NEWTAG_(1); }, u"Error #5 - Access Denied (NewTag_/SlowButSure/DELETE)" }));

// A write failing half-way through a batch of tag writes ends the program, and what the
// batch wrote before the failure goes with it: the file keeps no batch cut off half-way.
struct HalfWayCase {
    const char* name;
    RecordPointer firstTagged; // table 1's tags before: firstTagged onwards
    int tagged;
    bool otherTable; // a tag of table 2 too, so that a clearing cannot empty the file
    std::function<void()> act;
    int writesBeforeTheFailure;
    const char16_t* reason;
    int tagsLeft; // of table 1
};

void PrintTo(const HalfWayCase& c, std::ostream* os)
{
    *os << c.name;
}

class TagBatchHalt : public TagTest, public testing::WithParamInterface<HalfWayCase> { };

void writeBatch(TagBatch::Mode mode)
{
    TagBatch batch(1, mode);
    for (RecordPointer p = 1; p <= 10; ++p)
        batch.add(p, QStringLiteral("V%1").arg(p));
    batch.flush();
}

TEST_P(TagBatchHalt, AWriteFailingHalfWayEndsTheProgramAndUndoesItsBatch)
{
    const HalfWayCase& c = GetParam();
    tagMany(1, c.firstTagged, c.tagged);
    if (c.otherTable)
        tagMany(2, 1, 1);
    user.shown.clear();
    rt::injectFault(data::tagFileDiskName(), rt::FaultPoint::Write, rt::AccessDenied, 1, c.writesBeforeTheFailure);
    QString reason;
    try {
        c.act();
    } catch (const ProgramEnded& end) {
        reason = end.reason;
    }
    EXPECT_EQ(reason, QString::fromUtf16(c.reason));
    ASSERT_EQ(user.shown.size(), 1u);
    EXPECT_EQ(user.shown[0].caption, QStringLiteral("Halt"));
    data::TAGFILE.close(); // as the program's end closes it, writing out what it holds
    EXPECT_EQ(tagsOnDisk(1), c.tagsLeft);
}

INSTANTIATE_TEST_SUITE_P(Batches, TagBatchHalt,
    testing::Values(HalfWayCase { "tagging", 100, 3, false, [] { writeBatch(TagBatch::Mode::Set); }, 4,
                        u"Error #5 - Access Denied (SetTag_/ADD)", 3 },
        HalfWayCase { "untagging", 1, 10, false, [] { writeBatch(TagBatch::Mode::Clear); }, 4,
            u"Error #5 - Access Denied (ClrTag_/DELETE)", 10 },
        // Groups of ten: the first is written out, the second fails at its sixth deletion.
        HalfWayCase { "clearing tag by tag", 1, 40, true, [] { NEWTAG_(1); }, 15,
            u"Error #5 - Access Denied (NewTag_/SlowButSure/DELETE)", 30 }),
    [](const auto& info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

// A batch writes its tags many to a statement: the tags, their values, their order among
// equal values and the count come out as the same tags one at a time give them.
struct BatchCase {
    const char* name;
    TagBatch::Mode mode;
    int taggedBefore; // every n-th pointer of 1..200 tagged beforehand, 0 none
    std::vector<RecordPointer> pointers;
};

void PrintTo(const BatchCase& c, std::ostream* os)
{
    *os << c.name;
}

std::vector<RecordPointer> upTo(RecordPointer last, RecordPointer step = 1)
{
    std::vector<RecordPointer> all;
    for (RecordPointer p = 1; p <= last; p += step)
        all.push_back(p);
    return all;
}

class TagBatchWrites : public TagTest, public testing::WithParamInterface<BatchCase> { };

TEST_P(TagBatchWrites, GiveTheSameTagsAsOneAtATime)
{
    const BatchCase& c = GetParam();
    auto value = [](RecordPointer p, int round) { return QStringLiteral("V%1-%2").arg(p % 7).arg(round); };
    auto tagged = [](TagTableNumber table) {
        std::vector<std::pair<RecordPointer, QString>> tags;
        for (RecordPointer p = FirstTaggedPointer(table); p != 0; p = NextTaggedPointer(table))
            tags.emplace_back(p, data::TF__VAL.text());
        return tags;
    };
    for (TagTableNumber table : { 1, 2 })
        for (RecordPointer p = 1; c.taggedBefore && p <= 200; p += c.taggedBefore)
            SetTag_(table, p, value(p, 0));
    // Table 1 one tag at a time, table 2 in a batch, each with its count known.
    tagCountCache() = { 1, tagsOnDisk(1) };
    for (RecordPointer p : c.pointers)
        c.mode == TagBatch::Mode::Set ? SetTag_(1, p, value(p, 1)) : ClrTag_(1, p);
    EXPECT_EQ(tagCountCache().CachedTagCount, tagsOnDisk(1));
    tagCountCache() = { 2, tagsOnDisk(2) };
    TagBatch batch(2, c.mode);
    for (RecordPointer p : c.pointers)
        batch.add(p, value(p, 1));
    batch.flush();
    EXPECT_EQ(tagCountCache().CachedTagCount, tagsOnDisk(2));
    EXPECT_EQ(tagged(2), tagged(1));
    EXPECT_EQ(tagFileUses(), 0);
}

INSTANTIATE_TEST_SUITE_P(Batches, TagBatchWrites,
    testing::Values(BatchCase { "new_tags", TagBatch::Mode::Set, 0, upTo(150) },
        BatchCase { "some_tagged_already", TagBatch::Mode::Set, 10, upTo(150) },
        BatchCase { "all_tagged_already", TagBatch::Mode::Set, 1, upTo(150) },
        BatchCase { "a_pointer_twice", TagBatch::Mode::Set, 0, [] {
                       std::vector<RecordPointer> p = upTo(100);
                       p.insert(p.begin() + 70, 3);
                       return p;
                   }() },
        BatchCase { "untag_some_tagged", TagBatch::Mode::Clear, 3, upTo(150) },
        BatchCase { "untag_every_other", TagBatch::Mode::Clear, 1, upTo(200, 2) }),
    [](const auto& info) { return std::string(info.param.name); });

// Another station adds a tag in a transaction and commits it a little later: until then this
// station does not see it, and its own writes wait for the commit.
class TagRace : public TagTest {
protected:
    void startStation(TagTableNumber table, RecordPointer pointer)
    {
        station.start(QStringLiteral(TAG_STATION),
            { QStringLiteral("addtag"), dir.path(), QStringLiteral("0"), QString::number(table),
                QString::number(pointer), QStringLiteral("500") });
        ASSERT_TRUE(station.waitForReadyRead(30000));
        ASSERT_EQ(station.readLine().trimmed(), QByteArray("held"));
    }
    void TearDown() override
    {
        if (station.state() != QProcess::NotRunning) {
            EXPECT_TRUE(station.waitForFinished(30000));
        }
        EXPECT_EQ(station.exitCode(), 0);
        TagTest::TearDown();
    }
    QProcess station;
};

TEST_F(TagRace, TaggingARecordAnotherStationJustTaggedKeepsOneTag)
{
    SetTag_(1, 1, QStringLiteral("mine")); // the file exists, the table is counted
    EXPECT_EQ(CNTTAG_(1), 1);
    startStation(1, 5);
    EXPECT_NO_THROW(SetTag_(1, 5, QStringLiteral("Mine")));
    EXPECT_TRUE(user.shown.empty());
    ASSERT_EQ(IsTagged(1, 5), 1);
    EXPECT_EQ(data::TF__VAL.text().trimmed(), QStringLiteral("Mine"));
    EXPECT_EQ(tagsOnDisk(1), 2);
}

TEST_F(TagRace, EmptyingSparesATagAnotherStationAddedBeforeTheLock)
{
    tagMany(1, 1, 3);
    startStation(2, 9);
    NEWTAG_(1);
    EXPECT_EQ(tagsOnDisk(1), 0);
    EXPECT_EQ(tagsOnDisk(2), 1);
}

} // namespace
