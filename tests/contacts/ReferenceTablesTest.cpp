// The shipped zip-code and area-code tables: loaded into empty files only, whole or not at all.
#include "contacts/ReferenceTables.h"

#include "shared/TempDataFolder.h"

#include <QTemporaryFile>

namespace {

class ContactsReferenceTables : public testing_shared::TempDataFolder { };

TEST_F(ContactsReferenceTables, TheShippedTablesFillEmptyFilesOnce)
{
    ASSERT_TRUE(data::ZIP.create() && data::ZIP.open());
    EXPECT_GT(contacts::loadZipCodesWhenEmpty(), 40000);
    const std::int64_t zips = data::ZIP.records();
    EXPECT_EQ(contacts::loadZipCodesWhenEmpty(), 0);
    EXPECT_EQ(data::ZIP.records(), zips);
    data::ZIP_ZIP.set(u"10001");
    ASSERT_TRUE(data::ZIP.get(data::ZIP_KEYZIP));
    EXPECT_EQ(data::ZIP_CITY.text().trimmed(), QStringLiteral("New York"));
    EXPECT_EQ(data::ZIP_STATE.text(), QStringLiteral("NY"));
    data::ZIP.close();

    ASSERT_TRUE(data::AREACODE.create() && data::AREACODE.open());
    EXPECT_GT(contacts::loadAreaCodesWhenEmpty(), 300);
    data::ARE_AREACODE.set(rt::Decimal::fromInt(212));
    ASSERT_TRUE(data::AREACODE.get(data::ARE_KEYAREACODE));
    EXPECT_EQ(data::ARE_STATE.text(), QStringLiteral("NY"));
    EXPECT_EQ(data::ARE_TIMEZONE.text().trimmed(), QStringLiteral("Eastern"));
    data::AREACODE.close();
}

TEST_F(ContactsReferenceTables, ATableThatCannotBeReadLeavesTheFileEmpty)
{
    ASSERT_TRUE(data::ZIP.create() && data::ZIP.open());
    EXPECT_EQ(contacts::loadZipCodesWhenEmpty(QStringLiteral(":/reference/none.tsv")), 0);
    EXPECT_EQ(data::ZIP.records(), 0);
    data::ZIP.close();
}

} // namespace
