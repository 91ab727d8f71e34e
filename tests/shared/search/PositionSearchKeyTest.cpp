// Where a search scan starts in a key's order, and whether it may stop early, over a small
// keyed file of names and dates.
#include "shared/search/PositionSearchKey.h"
#include "shared/TempDataFolder.h"
#include "runtime/storage/DataFile.h"
#include "runtime/values/Dates.h"
#include "shared/search/MatchType.h"

namespace {

using namespace shared;

// Key 0 is on field 0, the name, and key 1 on field 1, the date. The tests pick keys and fields by
// these positions, so a new field or key belongs at the end.
rt::FileDecl peopleDecl()
{
    rt::FileDecl d;
    d.label = QStringLiteral("PEOPLE");
    d.prefix = QStringLiteral("PEO");
    d.diskName = QStringLiteral("PEOPLE.TPS");
    rt::FieldDecl name;
    name.name = QStringLiteral("PEO:NAME");
    name.size = 20;
    rt::FieldDecl born;
    born.name = QStringLiteral("PEO:BORN");
    born.kind = rt::FieldKind::Long;
    born.isDate = true;
    d.fields = { name, born };
    for (int field : { 0, 1 }) {
        rt::KeyDecl key;
        key.name = field == 0 ? QStringLiteral("PEO:KEYNAME") : QStringLiteral("PEO:KEYBORN");
        key.parts = { rt::KeyPart { field, false } };
        key.duplicates = true;
        d.keys.push_back(key);
    }
    return d;
}

// Process-wide, as the program's own files are: a file's per-thread state outlives a test.
rt::DataFile& people()
{
    // Declared before the file so that it is destroyed after it, and the declaration stays valid
    // as long as the file exists.
    static const rt::FileDecl d = peopleDecl();
    static rt::DataFile file(d);
    return file;
}

// Differs from the 0, -1 and 7 used below, so a driving control that was set can be told from one
// cleared or left alone.
constexpr int nameControl = 4;

// The records are written again for each test, since the file object itself is shared. A failed
// ASSERT in SetUp keeps the test body from running.
class SharedPositionSearchKey : public testing_shared::TempDataFolder {
protected:
    void SetUp() override
    {
        TempDataFolder::SetUp();
        ASSERT_TRUE(file.create());
        ASSERT_TRUE(file.open());
        // Names and dates rise together, so both keys give the same order. The first two dates are
        // neighbours across the new year: a start one day early would read Adams.
        const std::vector<std::pair<const char*, rt::DayNumber>> rows { { "Adams",
                                                                            rt::dateFromYmd(1998, 12, 31) },
            { "Baker", rt::dateFromYmd(1999, 1, 1) }, { "Brown", rt::dateFromYmd(1999, 3, 1) },
            { "Davis", rt::dateFromYmd(1999, 3, 15) }, { "Evans", rt::dateFromYmd(2000, 1, 1) } };
        for (const auto& [name, born] : rows) {
            // Drops the values of the row before, so that each record holds only what is set here.
            file.clear();
            nameField().set(QString::fromLatin1(name));
            bornField().set(std::int64_t { born });
            ASSERT_TRUE(file.add());
        }
    }
    void TearDown() override
    {
        file.close();
        TempDataFolder::TearDown();
    }

    rt::FieldRef nameField() { return file.field(0); }
    rt::FieldRef bornField() { return file.field(1); }

    // The names the scan reads from where the key was left.
    QStringList scan()
    {
        // Reads to the end of the file without testing for a match, so records past the last match
        // are listed too.
        QStringList names;
        while (file.next())
            names << nameField().text().trimmed();
        return names;
    }

    rt::DataFile& file = people();
};

struct NameCase {
    const char* name;
    int code;
    const char* typed;
    int result;
    int driving; // -1: left as it was
    QStringList read;
};

void PrintTo(const NameCase& c, std::ostream* os)
{
    *os << c.name;
}

// The fixture already derives from the GoogleTest base class, so only the parameter interface is
// added; TestWithParam would bring in that base a second time.
class SharedPositionSearchKeyByName : public SharedPositionSearchKey,
                                      public ::testing::WithParamInterface<NameCase> { };

TEST_P(SharedPositionSearchKeyByName, StartsWhereTheFirstMatchCanBe)
{
    const NameCase& c = GetParam();
    file.clear();
    // The typed value goes into the file's own record buffer, and the call gets that same field.
    nameField().set(QString::fromLatin1(c.typed));
    int driving = -1;
    EXPECT_EQ(PositionSearchKey(file.key(0), driving, c.code, nameControl, nameField()), c.result);
    EXPECT_EQ(driving, c.driving);
    if (c.result) {
        // The position means something only when the key was usable, so rows with result 0 leave
        // the list empty.
        EXPECT_EQ(scan(), c.read);
    }
}

// MoreThan starts at Brown itself, so leaving out the equal record is up to the comparison. No
// name begins with C, so a range from "C" starts at the next one, Davis. "BROWN" finds Brown only
// if the key ignores case: by character code, R sorts before a, and the scan would start at Baker.
INSTANTIATE_TEST_SUITE_P(Codes, SharedPositionSearchKeyByName,
    ::testing::Values(
        NameCase { "EqualsAtTheValue", MatchEquals, "BROWN", 1, nameControl, { "Brown", "Davis", "Evans" } },
        NameCase { "RangeAtTheLowerBound", MatchInsideRange, "C", 1, nameControl, { "Davis", "Evans" } },
        NameCase { "BeginsAtThePrefix", MatchBeginsWith, "B", 1, nameControl,
            { "Baker", "Brown", "Davis", "Evans" } },
        NameCase { "MoreThanReadsToTheEnd", MatchMoreThan, "BROWN", 1, 0, { "Brown", "Davis", "Evans" } },
        NameCase { "MoreOrEqualReadsToTheEnd", MatchMoreOrEqual, "D", 1, 0, { "Davis", "Evans" } },
        NameCase { "LessThanFromTheStart", MatchLessThan, "C", 1, nameControl,
            { "Adams", "Baker", "Brown", "Davis", "Evans" } },
        NameCase { "LessOrEqualFromTheStart", MatchLessOrEqual, "C", 1, nameControl,
            { "Adams", "Baker", "Brown", "Davis", "Evans" } },
        NameCase { "NotEqualCannotUseTheKey", MatchNotEqual, "BROWN", 0, -1, {} },
        NameCase { "ContainsCannotUseTheKey", MatchContains, "R", 0, -1, {} },
        NameCase { "IgnoreCannotUseTheKey", MatchIgnore, "", 0, -1, {} }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SharedPositionSearchKey, YearStartsAtItsFirstDayAndPutsTheTypedDateBack)
{
    // Davis has exactly this date. The year must start at 1 January, which is Baker, and the year
    // and month at 1 March, which is Brown; a start at the typed date would miss both.
    const rt::DayNumber typed = rt::dateFromYmd(1999, 3, 15);
    for (const auto& [code, first] :
        { std::pair { int(MatchYear), "Baker" }, std::pair { int(MatchYearAndMonth), "Brown" } }) {
        file.clear();
        bornField().set(std::int64_t { typed });
        int driving = -1;
        ASSERT_EQ(PositionSearchKey(file.key(1), driving, code, nameControl, bornField()), 1);
        EXPECT_EQ(driving, nameControl);
        // Has to be checked before the next read, which loads a record over the typed date.
        EXPECT_EQ(bornField().integer(), typed) << "code " << code;
        ASSERT_TRUE(file.next());
        EXPECT_EQ(nameField().text().trimmed(), QString::fromLatin1(first)) << "code " << code;
    }
}

TEST_F(SharedPositionSearchKey, DatePartsOtherThanYearCannotUseTheKey)
{
    // A month or day without its year recurs all through the date order, so no single start would
    // cover the matches.
    for (int code : { int(MatchMonthOfYear), int(MatchDayOfMonth), int(MatchMonthAndDay) }) {
        // An arbitrary value that must survive, showing that a refused key leaves the driving
        // control untouched.
        int driving = 7;
        EXPECT_EQ(PositionSearchKey(file.key(1), driving, code, nameControl, bornField()), 0);
        EXPECT_EQ(driving, 7);
    }
}

} // namespace
