// The SQL built from a declaration: sound declarations only, and every key read through its
// index.
#include "PeopleFile.h"

#include "runtime/storage/KeyCollation.h"
#include "runtime/storage/TableSchema.h"

#include <sqlite3.h>

using namespace people;

namespace {

TEST(TableSchema, EverySeekAndGetSearchesTheKeysIndex)
{
    const rt::FileDecl decl = declaration();
    const rt::TableSchema schema(decl);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
    rt::registerKeyCollation(db);
    for (const QString& sql : schema.createStatements())
        ASSERT_EQ(sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr), SQLITE_OK)
            << sql.toStdString();
    for (int k = 0; k < int(schema.decl().keys.size()); ++k) {
        for (const QString& sql : { schema.seek(k, true), schema.seek(k, false), schema.getByKey(k) }) {
            sqlite3_stmt* st = nullptr;
            ASSERT_EQ(
                sqlite3_prepare_v2(db, ("EXPLAIN QUERY PLAN " + sql).toUtf8().constData(), -1, &st, nullptr),
                SQLITE_OK);
            QString plan;
            while (sqlite3_step(st) == SQLITE_ROW)
                plan += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 3))) + u'\n';
            sqlite3_finalize(st);
            EXPECT_TRUE(plan.startsWith(QStringLiteral("SEARCH PEOPLE USING INDEX ") + schema.indexName(k)))
                << plan.toStdString() << " for " << sql.toStdString();
            EXPECT_FALSE(plan.contains(QStringLiteral("TEMP B-TREE"))) << plan.toStdString();
        }
    }
    sqlite3_close(db);
}

TEST(TableSchema, UnsoundDeclarationsAreFound)
{
    struct Case {
        const char* what;
        void (*spoil)(rt::FileDecl&);
    };
    const Case cases[] = {
        { "memo beyond 64000", [](rt::FileDecl& d) { d.memos[0].size = 64001; } },
        { "mixed directions", [](rt::FileDecl& d) { d.keys[2].parts[1].descending = true; } },
        { "key part out of range", [](rt::FileDecl& d) { d.keys[0].parts[0].field = 99; } },
        { "two columns alike", [](rt::FileDecl& d) { d.fields[1].name = QStringLiteral("PEO:name"); } },
        { "quote in a name", [](rt::FileDecl& d) { d.fields[1].name = QStringLiteral("PEO:CI\"TY"); } },
        { "decimal too wide", [](rt::FileDecl& d) { d.fields[3].size = 19; } },
    };
    const rt::FileDecl sound = declaration();
    EXPECT_TRUE(rt::TableSchema(sound).declarationFault().isEmpty());
    for (const Case& c : cases) {
        rt::FileDecl d = declaration();
        c.spoil(d);
        EXPECT_FALSE(rt::TableSchema(d).declarationFault().isEmpty()) << c.what;
    }
}

TEST(TableSchema, AFileWithATooLargeMemoFailsToOpenWith47)
{
    QTemporaryDir dir;
    rt::setDataFolder(dir.path());
    rt::FileDecl d = declaration();
    d.memos[0].size = 64001;
    rt::DataFile f(d);
    EXPECT_FALSE(f.create());
    EXPECT_EQ(rt::errorCode(), rt::InvalidRecordDeclaration);
    EXPECT_FALSE(f.open());
    EXPECT_EQ(rt::errorCode(), rt::InvalidRecordDeclaration);
    rt::setDataFolder(QString());
}

} // namespace
