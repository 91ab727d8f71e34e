// The delimited text line file on a MAIL file of 20,000 generated contacts filling every
// exported field, each case beside the sqlite3 tool doing the same work:
//   ExportAll        the 72 export fields with the header record, through the line file
//   SqliteCsvExport  sqlite3 -csv -header writing the same columns of the same file
//   ImportAll        that export read back with the export pictures into an empty MAIL, in
//                    one transaction
//   SqliteCsvImport  sqlite3 .import --csv --skip 1 into an empty table of the same columns
// The procedures' windows are left out: they add a progress window and nothing per record.
#include "GeneratedNames.h"
#include "data/Catalogue.h"
#include "runtime/storage/DataFolder.h"
#include "runtime/storage/Declaration.h"
#include "runtime/storage/Transaction.h"
#include "runtime/storage/View.h"
#include "transfer/FieldValues.h"
#include "transfer/LineFile.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <random>

namespace {

constexpr int contactCount = 20000;
using transfer::TransferField;

QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

void fill(const TransferField& f, std::mt19937& rng)
{
    const QString words = bench_support::syllables(rng, 3, true) + QStringLiteral(", \"")
        + bench_support::syllables(rng, 2) + u'"';
    if (const auto* memo = std::get_if<rt::MemoRef>(&f.where)) {
        memo->set(words + QStringLiteral("\r\n") + words);
        return;
    }
    const rt::FieldRef field = std::get<rt::FieldRef>(f.where);
    const rt::FieldDecl& d = field.decl();
    const QString picture = QString::fromUtf16(f.picture);
    if (d.isString())
        field.set(picture.startsWith(u"@P") ? QString::number(rng() % 1000) : words.left(d.size));
    else if (d.isDate)
        field.set(std::int64_t(70000 + rng() % 20000));
    else if (picture.startsWith(u"@P("))
        field.set(rt::Decimal::fromInt(2000000000 + rng() % 999999999));
    else if (d.kind == rt::FieldKind::Decimal)
        field.set(rt::Decimal::fromScaled(std::int64_t(rng() % 9999999), d.places));
    else if (picture.compare(u"@d1", Qt::CaseInsensitive) != 0)
        field.set(rt::Decimal::fromInt(rng() % 90));
}

void makeContacts()
{
    static bool made = false;
    if (made)
        return;
    made = true;
    rt::setDataFolder(folder().path());
    data::MAIL.create();
    data::MAIL.open();
    std::mt19937 rng(2807);
    data::MAIL.beginBulk();
    for (int i = 0; i < contactCount; ++i) {
        data::MAIL.clear();
        for (const TransferField& f : transfer::contactExportFields())
            fill(f, rng);
        data::MAIL.add();
    }
    data::MAIL.endBulk();
    data::MAIL.close();
}

QString exportPath()
{
    return folder().filePath(QStringLiteral("contacts.csv"));
}

void exportAll()
{
    data::MAIL.open();
    transfer::CreateExportFile(exportPath());
    transfer::ClearExportRecord();
    for (const TransferField& f : transfer::contactExportFields())
        transfer::AppendExportName(QString::fromUtf16(f.name));
    transfer::WriteExportRecord();
    rt::View view(data::MAIL);
    view.setOrder();
    view.open();
    while (view.next()) {
        transfer::ClearExportRecord();
        for (const TransferField& f : transfer::contactExportFields())
            transfer::AppendExportField(f.where, QString::fromUtf16(f.picture));
        transfer::WriteExportRecord();
    }
    view.close();
    transfer::CloseExportFile(true);
    data::MAIL.close();
}

void ExportAll(benchmark::State& state)
{
    makeContacts();
    for (auto _ : state)
        exportAll();
}
BENCHMARK(ExportAll)->Unit(benchmark::kMillisecond);

QString columns()
{
    QStringList names;
    for (const TransferField& f : transfer::contactExportFields())
        names << QString::fromUtf16(f.name).mid(4).toUpper();
    return names.join(u',');
}

void SqliteCsvExport(benchmark::State& state)
{
    makeContacts();
    const QString sql = QStringLiteral("SELECT %1 FROM MAIL;").arg(columns());
    for (auto _ : state) {
        QProcess p;
        p.setStandardOutputFile(folder().filePath(QStringLiteral("sqlite.csv")));
        p.start(QStringLiteral("sqlite3"),
            { QStringLiteral("-csv"), QStringLiteral("-header"), data::MAIL.path(), sql });
        p.waitForFinished(-1);
    }
}
BENCHMARK(SqliteCsvExport)->Unit(benchmark::kMillisecond);

void ImportAll(benchmark::State& state)
{
    makeContacts();
    exportAll();
    QTemporaryDir into;
    rt::setDataFolder(into.path());
    data::MAIL.create();
    const auto fields = transfer::contactExportFields();
    for (auto _ : state) {
        state.PauseTiming();
        data::MAIL.open();
        rt::beginTransaction(data::MAIL, 2);
        data::MAIL.empty();
        rt::commitTransaction();
        state.ResumeTiming();
        transfer::PickImportFile(exportPath());
        rt::beginTransaction(data::MAIL, 2);
        transfer::ReadImportRecord(); // the header
        while (transfer::ReadImportRecord() != 0) {
            data::MAIL.clear();
            for (const TransferField& f : fields) {
                if (transfer::NextImportField() == 0)
                    break;
                transfer::importInto(f.where, transfer::ImportFieldText, QString::fromUtf16(f.picture));
            }
            data::MAIL.add();
        }
        rt::commitTransaction();
        transfer::CloseImportFile();
        data::MAIL.close();
    }
    rt::setDataFolder(folder().path());
}
BENCHMARK(ImportAll)->Unit(benchmark::kMillisecond);

void SqliteCsvImport(benchmark::State& state)
{
    makeContacts();
    exportAll();
    const QString db = folder().filePath(QStringLiteral("plain.db"));
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(db);
        QString create = QStringLiteral("CREATE TABLE MAIL(%1);").arg(columns());
        create += QStringLiteral("CREATE INDEX k1 ON MAIL(FIRSTNAME COLLATE NOCASE);"
                                 "CREATE INDEX k2 ON MAIL(LASTNAME COLLATE NOCASE);"
                                 "CREATE INDEX k3 ON MAIL(COMPANYNAME COLLATE NOCASE);"
                                 "CREATE INDEX k4 ON MAIL(CITY COLLATE NOCASE);"
                                 "CREATE INDEX k5 ON MAIL(STATE COLLATE NOCASE);"
                                 "CREATE INDEX k6 ON MAIL(ZIP COLLATE NOCASE);");
        QProcess::execute(QStringLiteral("sqlite3"), { db, create });
        state.ResumeTiming();
        QProcess::execute(QStringLiteral("sqlite3"),
            { db, QStringLiteral(".import --csv --skip 1 %1 MAIL").arg(exportPath()) });
    }
}
BENCHMARK(SqliteCsvImport)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
