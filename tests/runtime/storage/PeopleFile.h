#pragma once
// A small declared file for the storage tests, with one key of each kind, a memo and a
// blob, and a fixture that gives each test its own empty data folder.

#include "runtime/storage/DataFile.h"
#include "runtime/storage/DataFolder.h"
#include "runtime/storage/ErrorState.h"
#include "runtime/storage/FaultInjection.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace people {

inline rt::FieldDecl field(const char* name, rt::FieldKind kind, int size = 0, int places = 0)
{
    rt::FieldDecl f;
    f.name = QString::fromLatin1(name);
    f.kind = kind;
    f.size = size;
    f.places = places;
    return f;
}

inline rt::FileDecl declaration()
{
    using K = rt::FieldKind;
    rt::FileDecl d;
    d.label = QStringLiteral("PEOPLE");
    d.prefix = QStringLiteral("PEO");
    d.diskName = QStringLiteral("PEOPLE.TPS");
    d.fields = { field("PEO:NAME", K::String, 10), field("PEO:CITY", K::String, 12),
        field("PEO:AGE", K::Short), field("PEO:BALANCE", K::Decimal, 7, 2), field("PEO:CODE", K::String, 5),
        field("PEO:COUNT", K::Byte), field("PEO:SINCE", K::Long) };
    auto key = [](const char* name, std::vector<rt::KeyPart> parts, bool dup, bool opt) {
        rt::KeyDecl k;
        k.name = QString::fromLatin1(name);
        k.parts = std::move(parts);
        k.duplicates = dup;
        k.optional = opt;
        return k;
    };
    d.keys = { key("PEO:KEYNAME", { { 0, false } }, true, false),
        key("PEO:KEYCODE", { { 4, false } }, false, true),
        key("PEO:KEYCITYNAME", { { 1, false }, { 0, false } }, true, false),
        key("PEO:KEYAGE", { { 2, true } }, true, true) };
    d.memos = { { QStringLiteral("PEO:NOTES"), rt::MemoKind::Memo, 50 },
        { QStringLiteral("PEO:PHOTO"), rt::MemoKind::Blob, 0 } };
    return d;
}

inline rt::DataFile& file()
{
    static const rt::FileDecl decl = declaration();
    static rt::DataFile f(decl);
    return f;
}

enum Field { NAME, CITY, AGE, BALANCE, CODE, COUNT, SINCE };
enum Key { KEYNAME, KEYCODE, KEYCITYNAME, KEYAGE };
constexpr int NOTES = 1;
constexpr int PHOTO = 2;

inline rt::KeyRef key(Key k)
{
    return file().key(k);
}

// Each test gets an empty data folder, the file created and open on the main thread.
class Fixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        rt::setDataFolder(dir.path());
        rt::clearFaults();
        ASSERT_TRUE(people.create()) << rt::errorState().text.toStdString();
        ASSERT_TRUE(people.open()) << rt::errorState().text.toStdString();
    }
    void TearDown() override
    {
        people.close();
        rt::clearFaults();
        rt::setDataFolder(QString());
    }

    // Adds a record with these values; returns its record number.
    rt::RecordNumber add(const QString& name, const QString& city = {}, int age = 0, const QString& code = {})
    {
        people.clear();
        people.buffer().set(NAME, QStringView(name));
        people.buffer().set(CITY, QStringView(city));
        people.buffer().set(AGE, std::int64_t(age));
        people.buffer().set(CODE, QStringView(code));
        EXPECT_TRUE(people.add()) << rt::errorState().text.toStdString();
        return people.recordNumber();
    }

    // Names met reading the whole key forward (or backward).
    std::vector<QString> namesIn(rt::KeyRef k, bool forward = true)
    {
        std::vector<QString> names;
        people.setOrder(k);
        while (forward ? people.next() : people.previous())
            names.push_back(people.buffer().text(NAME).trimmed());
        EXPECT_EQ(rt::errorCode(), rt::RecordNotAvailable);
        return names;
    }

    QString name() const { return people.buffer().text(NAME).trimmed(); }

    QTemporaryDir dir;
    rt::DataFile& people = file();
};

using Names = std::vector<QString>;

} // namespace people
