// A new file appears whole in its place: built beside it, linked in without replacing or
// writing through anything that stands there, and what dead creates left is cleared.
#include "PeopleFile.h"

#include "runtime/storage/NewFilePlacement.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <unistd.h>

using namespace people;

namespace {

class NewFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid() && elsewhere.isValid());
        rt::setDataFolder(dir.path());
    }
    void TearDown() override
    {
        people.close();
        rt::clearFaults();
        rt::setDataFolder(QString());
    }

    QString path() const { return dir.filePath(QStringLiteral("PEOPLE.TPS")); }
    QStringList entries() const
    {
        return QDir(dir.path())
            .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir dir;
    QTemporaryDir elsewhere;
    rt::DataFile& people = file();
};

struct Obstacle {
    const char* label;
    void (*place)(const QString& path, const QString& elsewhere);
    const char* engineText;
    int engineCode;
};

TEST_F(NewFileTest, WhatStandsUnderTheNameFailsTheCreateAndNothingIsWrittenThroughIt)
{
    const Obstacle obstacles[] = {
        { "a link to nothing",
            [](const QString& p, const QString& away) {
                ASSERT_TRUE(QFile::link(away + QStringLiteral("/PEOPLE.TPS"), p));
            },
            "File exists", 17 },
        { "a directory", [](const QString& p, const QString&) { ASSERT_TRUE(QDir().mkdir(p)); },
            "Is a directory", 21 },
        { "a link to a directory",
            [](const QString& p, const QString& away) { ASSERT_TRUE(QFile::link(away, p)); },
            "Is a directory", 21 },
    };
    for (const Obstacle& o : obstacles) {
        QFile::remove(path());
        QDir(path()).removeRecursively();
        o.place(path(), elsewhere.path());
        const QStringList before = entries();

        EXPECT_FALSE(people.create()) << o.label;
        EXPECT_EQ(rt::errorCode(), rt::FileSystemError) << o.label;
        EXPECT_EQ(rt::errorState().fileText, QLatin1String(o.engineText)) << o.label;
        EXPECT_EQ(rt::errorState().fileCode, QString::number(o.engineCode)) << o.label;
        EXPECT_EQ(entries(), before) << o.label << ": no temporary file left";
        EXPECT_TRUE(QDir(elsewhere.path()).isEmpty()) << o.label << ": nothing written outside the folder";
    }
}

TEST_F(NewFileTest, AFileAlreadyThereIsKeptAsItIs)
{
    QFile f(path());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("another station's bytes");
    f.close();
    EXPECT_TRUE(people.create());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("another station's bytes"));
    EXPECT_EQ(entries(), QStringList { QStringLiteral("PEOPLE.TPS") });
}

TEST_F(NewFileTest, AFolderReachedThroughALinkTakesNewFiles)
{
    const QString link = elsewhere.filePath(QStringLiteral("data"));
    ASSERT_TRUE(QFile::link(dir.path(), link));
    rt::setDataFolder(link);
    EXPECT_TRUE(people.create()) << rt::errorState().fileText.toStdString();
    EXPECT_TRUE(people.open());
    EXPECT_EQ(entries(), QStringList { QStringLiteral("PEOPLE.TPS") });
}

qint64 endedProcess()
{
    QProcess p;
    p.start(QStringLiteral("true"), {});
    EXPECT_TRUE(p.waitForStarted(30000));
    const qint64 pid = p.processId();
    EXPECT_TRUE(p.waitForFinished(30000));
    return pid;
}

TEST_F(NewFileTest, TemporariesOfDeadCreatesGoWhenTheNextCreateOfTheFileStarts)
{
    // A temporary as this process names them, then the same name for other owners.
    QString own;
    ASSERT_EQ(rt::claimTemporaryFor(path(), &own), 0);
    const QRegularExpression parts(QStringLiteral("^(.*\\.new-)(.+)-(\\d+)-(\\d+)$"));
    const QRegularExpressionMatch m = parts.match(own);
    ASSERT_TRUE(m.hasMatch()) << own.toStdString();
    auto named = [&](const QString& host, qint64 pid) {
        return QStringLiteral("%1%2-%3-7").arg(m.captured(1), host).arg(pid);
    };
    const QString dead = named(m.captured(2), endedProcess());
    const QString live = named(m.captured(2), ::getppid());
    const QString otherMachine = named(QStringLiteral("othermachine"), endedProcess());
    const QString otherFile
        = dir.filePath(QFileInfo(dead).fileName().replace(QStringLiteral("PEOPLE"), QStringLiteral("PAYEE")));
    for (const QString& name : { dead, dead + QStringLiteral("-journal"), live, otherMachine, otherFile }) {
        QFile f(name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("half made");
    }

    ASSERT_TRUE(people.create()) << rt::errorState().fileText.toStdString();

    QStringList expected { QStringLiteral("PEOPLE.TPS") };
    for (const QString& name : { live, otherMachine, otherFile })
        expected << QFileInfo(name).fileName();
    expected.sort();
    EXPECT_EQ(entries(), expected);
    EXPECT_TRUE(people.open());
}

} // namespace
