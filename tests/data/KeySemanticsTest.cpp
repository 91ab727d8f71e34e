// The program's own files on a fresh folder: creation on first open and the meaning of
// their keys.
#include "data/Catalogue.h"
#include "data/Globals.h"
#include "runtime/storage/DataFolder.h"
#include "runtime/storage/ErrorState.h"
#include "runtime/storage/View.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Names = std::vector<QString>;

class KeySemanticsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        rt::setDataFolder(dir.path());
        data::initGlobals();
    }
    void TearDown() override
    {
        for (rt::DataFile* f : data::allFiles())
            f->close();
        rt::setDataFolder(QString());
    }

    void openFresh(rt::DataFile& f)
    {
        if (!f.open()) {
            ASSERT_EQ(rt::errorCode(), rt::FileNotFound);
            ASSERT_TRUE(f.create());
            ASSERT_TRUE(f.open());
        }
    }

    // Adds one record with these text fields set.
    void add(rt::DataFile& f, std::initializer_list<std::pair<rt::FieldRef, const char16_t*>> values)
    {
        f.clear();
        for (const auto& [field, text] : values)
            field.set(QStringView(text));
        ASSERT_TRUE(f.add()) << rt::errorState().text.toStdString();
    }

    Names readKey(rt::KeyRef key, rt::FieldRef shown)
    {
        Names out;
        key.file->setOrder(key);
        while (key.file->next())
            out.push_back(shown.text().trimmed());
        return out;
    }

    QTemporaryDir dir;
};

TEST_F(KeySemanticsTest, AFreshFolderGetsEachFileOnItsFirstOpen)
{
    for (rt::DataFile* f : data::allFiles()) {
        EXPECT_FALSE(f->open()) << f->label().toStdString();
        EXPECT_EQ(rt::errorCode(), rt::FileNotFound);
        ASSERT_TRUE(f->create()) << f->label().toStdString() << rt::errorState().fileText.toStdString();
        ASSERT_TRUE(f->open()) << f->label().toStdString() << rt::errorState().text.toStdString();
        EXPECT_EQ(f->records(), 0);
        EXPECT_TRUE(QFileInfo::exists(dir.filePath(f->diskName()))) << f->label().toStdString();
    }
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("TagFile_.TPS"))));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("TAGFILE.TPS"))));
}

TEST_F(KeySemanticsTest, OptionalKeysSkipBlankRecordsOthersMeetThem)
{
    openFresh(data::MAIL);
    add(data::MAIL, { { data::MAI_FIRSTNAME, u"" }, { data::MAI_SPONSOR, u"Grace" } });
    add(data::MAIL, { { data::MAI_FIRSTNAME, u"Ann" }, { data::MAI_SPONSOR, u"  " } });
    EXPECT_EQ(readKey(data::MAI_KEYSPONSOR, data::MAI_SPONSOR), (Names { QStringLiteral("Grace") }));
    EXPECT_EQ(
        readKey(data::MAI_KEYFIRSTNAME, data::MAI_FIRSTNAME), (Names { QString(), QStringLiteral("Ann") }));
    // A level of 0 with a sponsor still has an entry: not every part is blank.
    EXPECT_EQ(readKey(data::MAI_KEYLEVEL, data::MAI_SPONSOR), (Names { QStringLiteral("Grace") }));

    openFresh(data::CHECKS);
    add(data::CHECKS, { { data::CHE_FIRSTNAME, u"none" } });
    add(data::CHECKS, { { data::CHE_FIRSTNAME, u"one" }, { data::CHE_CHECKNUMBER, u"1001" } });
    add(data::CHECKS, { { data::CHE_FIRSTNAME, u"two" }, { data::CHE_CHECKNUMBER, u"1001" } });
    EXPECT_EQ(readKey(data::CHE_KEYCHECKNUMBER, data::CHE_FIRSTNAME),
        (Names { QStringLiteral("one"), QStringLiteral("two") }));
}

TEST_F(KeySemanticsTest, AnItemDifferingOnlyInCaseIsADuplicate)
{
    openFresh(data::INVENTOR);
    add(data::INVENTOR, { { data::INV_ITEM, u"ab-12" } });
    data::INVENTOR.clear();
    data::INV_ITEM.set(u"AB-12");
    EXPECT_FALSE(data::INVENTOR.add());
    EXPECT_EQ(rt::errorCode(), rt::CreatesDuplicateKey);
}

TEST_F(KeySemanticsTest, BlankCheckNumbersReadHighestTextFirst)
{
    openFresh(data::BLANK);
    for (const char16_t* n : { u"10", u"9", u"100", u"11" })
        add(data::BLANK, { { data::CHE1_CHECKNUMBER, n } });
    EXPECT_EQ(readKey(data::CHE1_KEYCHECKNUMBER, data::CHE1_CHECKNUMBER),
        (Names { QStringLiteral("9"), QStringLiteral("11"), QStringLiteral("100"), QStringLiteral("10") }));
    data::BLANK.setOrder(data::CHE1_KEYCHECKNUMBER);
    ASSERT_TRUE(data::BLANK.previous());
    EXPECT_EQ(data::CHE1_CHECKNUMBER.text().trimmed(), QStringLiteral("10"));
}

TEST_F(KeySemanticsTest, ChecksNotYetPrintedThroughTheirFilter)
{
    openFresh(data::CHECKS);
    add(data::CHECKS, { { data::CHE_FIRSTNAME, u"Printed" }, { data::CHE_DONE, u"Y" } });
    add(data::CHECKS, { { data::CHE_FIRSTNAME, u"Waiting" } });
    add(data::CHECKS, { { data::CHE_FIRSTNAME, u"Lower" }, { data::CHE_DONE, u"y" } });
    rt::View v(data::CHECKS);
    v.setOrder(data::CHE_KEYFIRSTNAME);
    v.setFilter(QStringLiteral("(Che:Done <> 'Y')"));
    ASSERT_TRUE(v.open()) << rt::errorState().text.toStdString();
    Names names;
    while (v.next())
        names.push_back(data::CHE_FIRSTNAME.text().trimmed());
    EXPECT_EQ(
        names, (Names { QStringLiteral("Lower"), QStringLiteral("Waiting") })); // case counts in filters
}

TEST_F(KeySemanticsTest, TagsOfOneUserAndTableFromTheLowestValue)
{
    openFresh(data::TAGFILE);
    struct Tag {
        int user, table, pointer;
        const char16_t* value;
    };
    const Tag tags[] = { { 0, 1, 7, u"zed" }, { 0, 2, 5, u"amy" }, { 0, 1, 3, u"Bea" }, { 1, 1, 9, u"abe" } };
    for (const Tag& t : tags) {
        data::TAGFILE.clear();
        data::TF__USR.set(t.user);
        data::TF__TBL.set(t.table);
        data::TF__PTR.set(t.pointer);
        data::TF__VAL.set(QStringView(t.value));
        ASSERT_TRUE(data::TAGFILE.add());
    }
    data::TAGFILE.clear();
    data::TF__VAL.set(QString(10, QChar(0)));
    data::TF__USR.set(0);
    data::TF__TBL.set(1);
    ASSERT_TRUE(data::TAGFILE.setOrderFrom(data::TF__VALKEY));
    std::vector<std::int64_t> pointers;
    while (data::TAGFILE.next() && data::TF__USR.integer() == 0 && data::TF__TBL.integer() == 1)
        pointers.push_back(data::TF__PTR.integer());
    EXPECT_EQ(pointers, (std::vector<std::int64_t> { 3, 7 }));

    // SET then PREVIOUS reads the last tag of the whole file.
    ASSERT_TRUE(data::TAGFILE.setOrder(data::TF__PTRKEY));
    ASSERT_TRUE(data::TAGFILE.previous());
    EXPECT_EQ(data::TF__PTR.integer(), 9);
}

} // namespace
