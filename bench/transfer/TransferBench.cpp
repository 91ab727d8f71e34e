// Import and export on a MAIL file of 100,000 generated contacts filling every field, each
// case beside the sqlite3 tool doing the same work:
//   Export           EXPORT of the 72 export fields with the header record, driven through
//                    its windows: from "&OK" to the closed file, the file dialog and the
//                    progress window included
//   SqliteCsvExport  sqlite3 -csv -header writing the same columns of the same file
//   Import           IMPORT of that export with "A&uto" into an empty MAIL.TPS: from "&Open"
//                    in the file dialog (the file is read there) to the closing report, the
//                    assigning and progress windows included
//   SqliteCsvImport  sqlite3 .import --csv --skip 1 into an empty table of the same columns
//                    and the indexes of MAIL's keys over them, NOCASE for the key collation
// After its runs Import exports what it imported: the file must come out byte for byte as the
// first export did ("identical" 1), or the case fails.
#include "GeneratedNames.h"
#include "data/Catalogue.h"
#include "data/Globals.h"
#include "runtime/storage/DataFolder.h"
#include "runtime/storage/Declaration.h"
#include "runtime/storage/KeyCollation.h"
#include "runtime/storage/TableSchema.h"
#include "runtime/ui/FileDialog.h"
#include "runtime/ui/MessageBox.h"
#include "runtime/ui/testing/ScriptedUser.h"
#include "runtime/ui/testing/TestApplication.h"
#include "transfer/Transfer.h"
#include "transfer/TransferFields.h"

#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <random>

namespace {

using rt::testing::ScriptedUser;
using transfer::TransferField;
using Clock = std::chrono::steady_clock;

constexpr int contactCount = 100000;
constexpr int HeaderCheck = 10; // the export window's "Include &header record" box
const QString kFileDialog = QString::fromLatin1(rt::kFileDialogName);

QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

QString filePath(const char* name)
{
    return folder().filePath(QString::fromLatin1(name));
}

// The generated contacts' data folder, with the globals at their start values.
void useContacts()
{
    rt::setDataFolder(folder().path());
    data::initGlobals();
}

QString words(std::mt19937& rng)
{
    return bench_support::syllables(rng, 3, true) + QStringLiteral(", \"") + bench_support::syllables(rng, 2)
        + u'"';
}

// An exported field holds what its picture writes and reads back unchanged.
void fillExported(const TransferField& f, std::mt19937& rng)
{
    if (const auto* memo = std::get_if<rt::MemoRef>(&f.where)) {
        memo->set(words(rng) + QStringLiteral("\r\n") + words(rng));
        return;
    }
    const rt::FieldRef field = std::get<rt::FieldRef>(f.where);
    const rt::FieldDecl& d = field.decl();
    const QString picture = QString::fromUtf16(f.picture);
    if (picture == u"@P##:##P")
        field.set(QStringLiteral("%1:%2")
                      .arg(int(rng() % 24), 2, 10, QChar(u'0'))
                      .arg(int(rng() % 60), 2, 10, QChar(u'0')));
    else if (d.isString())
        field.set(picture.startsWith(u"@P") ? QString::number(100 + rng() % 900) : words(rng).left(d.size));
    else if (d.isDate)
        field.set(std::int64_t(70000 + rng() % 20000));
    else if (picture.startsWith(u"@P("))
        field.set(rt::Decimal::fromInt(2000000000 + rng() % 999999999));
    else if (d.kind == rt::FieldKind::Decimal)
        field.set(rt::Decimal::fromScaled(std::int64_t(rng() % 9999999), d.places));
    else if (picture.compare(u"@d1", Qt::CaseInsensitive) == 0) // a SHORT holds no day of our time
        field.set(std::int64_t(0));
    else
        field.set(rt::Decimal::fromInt(1 + rng() % 90));
}

// Every field and memo of the record: the exported ones through their pictures, the others
// with words or small numbers.
void fillContact(std::mt19937& rng)
{
    const rt::FileDecl& decl = data::MAIL.decl();
    for (int i = 0; i < int(decl.fields.size()); ++i) {
        const rt::FieldRef field { &data::MAIL, i };
        if (decl.fields[std::size_t(i)].isString())
            field.set(words(rng));
        else
            field.set(rt::Decimal::fromInt(1 + rng() % 90));
    }
    for (const TransferField& f : transfer::contactExportFields())
        fillExported(f, rng);
}

void makeContacts()
{
    static bool made = false;
    if (made)
        return;
    made = true;
    rt::testing::ensureApplication();
    useContacts();
    data::MAIL.create();
    data::MAIL.open();
    std::mt19937 rng(2807);
    data::MAIL.beginBulk();
    for (int i = 0; i < contactCount; ++i) {
        data::MAIL.clear();
        fillContact(rng);
        data::MAIL.add();
    }
    data::MAIL.endBulk();
    data::MAIL.close();
}

void answerFileDialog(ScriptedUser& user, const QString& path, const QString& button)
{
    auto d = user.window(kFileDialog);
    d.type(QStringLiteral("File &name:"), path);
    d.press(button);
}

// EXPORT of the data folder now set: every field, the header record, into `path`; the seconds
// from "&OK" to the end of the procedure, the file closed.
double exportThroughWindows(const QString& path)
{
    QFile::remove(path);
    Clock::time_point start, end;
    ScriptedUser::run(
        [&] {
            transfer::EXPORT();
            end = Clock::now();
        },
        [&](ScriptedUser& user) {
            auto w = user.window(QStringLiteral("EXPORT$WINDOW"));
            w.pickRow(1, 1);
            w.key(1, int(Qt::Key_End) | int(Qt::ShiftModifier));
            w.press(QStringLiteral("&Add ->"));
            w.tick(HeaderCheck);
            start = Clock::now();
            w.press(QStringLiteral("&OK"));
            answerFileDialog(user, path, QStringLiteral("&Save"));
        });
    return std::chrono::duration<double>(end - start).count();
}

// The first export: what the import reads and what its own export must equal.
const QString& firstExport()
{
    static const QString path = [] {
        makeContacts();
        useContacts();
        exportThroughWindows(filePath("contacts.csv"));
        return filePath("contacts.csv");
    }();
    return path;
}

void Export(benchmark::State& state)
{
    makeContacts();
    useContacts();
    for (auto _ : state)
        state.SetIterationTime(exportThroughWindows(filePath("export.csv")));
}

QStringList exportedColumns()
{
    QStringList names;
    for (const TransferField& f : transfer::contactExportFields())
        names << QString::fromUtf16(f.name).mid(4).toUpper();
    return names;
}

void SqliteCsvExport(benchmark::State& state)
{
    makeContacts();
    const QString sql = QStringLiteral("SELECT %1 FROM MAIL;").arg(exportedColumns().join(u','));
    for (auto _ : state) {
        QProcess p;
        p.setStandardOutputFile(filePath("sqlite.csv"));
        p.start(QStringLiteral("sqlite3"),
            { QStringLiteral("-csv"), QStringLiteral("-header"), data::MAIL.path(), sql });
        p.waitForFinished(-1);
    }
}

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// IMPORT of the first export into an empty MAIL.TPS of the data folder now set; the seconds
// from "&Open" to the closing report, and that report.
double importThroughWindows(QString& report)
{
    data::MAIL.create();
    Clock::time_point start, end;
    ScriptedUser::run(transfer::IMPORT, [&](ScriptedUser& user) {
        auto d = user.window(kFileDialog);
        d.type(QStringLiteral("File &name:"), firstExport());
        start = Clock::now();
        d.press(QStringLiteral("&Open"));
        auto w = user.window(QStringLiteral("IMPORT$WINDOW"));
        w.press(QStringLiteral("A&uto"));
        w.press(QStringLiteral("&OK"));
        auto box = user.message();
        end = Clock::now();
        report = box.text();
        box.answer(rt::ButtonOk);
    });
    return std::chrono::duration<double>(end - start).count();
}

void Import(benchmark::State& state)
{
    firstExport();
    std::unique_ptr<QTemporaryDir> into;
    QString report;
    for (auto _ : state) {
        into = std::make_unique<QTemporaryDir>();
        rt::setDataFolder(into->path());
        data::initGlobals();
        state.SetIterationTime(importThroughWindows(report));
    }
    const QString added = QStringLiteral("Lines added: %1\n").arg(contactCount);
    if (!report.contains(added + QStringLiteral("Lines skipped: 0\nValues reported: 0")))
        state.SkipWithError(qPrintable(QStringLiteral("the import reported: ") + report));
    // Once: the round trip takes another export.
    static const bool identical = [] {
        exportThroughWindows(filePath("again.csv"));
        return fileBytes(filePath("again.csv")) == fileBytes(firstExport());
    }();
    state.counters["identical"] = identical ? 1 : 0;
    if (!identical)
        state.SkipWithError("the imported contacts did not export byte for byte as they came in");
    useContacts();
}

// MAIL's table cut to the exported columns, with the indexes of those of its keys that lie
// wholly on them.
QString plainSchema()
{
    const QStringList columns = exportedColumns();
    const QSet<QString> exported(columns.begin(), columns.end());
    const rt::FileDecl& decl = data::MAIL.decl();
    QStringList defs;
    for (const QString& c : columns) {
        bool text = true;
        for (const rt::FieldDecl& f : decl.fields)
            if (f.bareName() == c)
                text = f.isString();
        defs << c + (text ? QStringLiteral(" TEXT") : QStringLiteral(" INTEGER"));
    }
    QString sql = QStringLiteral("CREATE TABLE MAIL(%1);").arg(defs.join(u','));
    const rt::TableSchema schema(decl);
    for (int k = 0; k < int(decl.keys.size()); ++k) {
        bool onExported = true;
        for (const rt::KeyPart& p : decl.keys[std::size_t(k)].parts)
            onExported = onExported && exported.contains(decl.fields[std::size_t(p.field)].bareName());
        if (onExported)
            sql += schema.createIndex(k).replace(QLatin1String(rt::keyCollationName), QLatin1String("NOCASE"))
                + u';';
    }
    return sql;
}

void SqliteCsvImport(benchmark::State& state)
{
    const QString file = firstExport();
    const QString db = filePath("plain.db");
    const QString schema = plainSchema();
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(db);
        QProcess::execute(QStringLiteral("sqlite3"), { db, schema });
        state.ResumeTiming();
        QProcess::execute(
            QStringLiteral("sqlite3"), { db, QStringLiteral(".import --csv --skip 1 %1 MAIL").arg(file) });
    }
}

} // namespace

BENCHMARK(Export)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(SqliteCsvExport)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(Import)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(SqliteCsvImport)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

int main(int argc, char** argv)
{
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
