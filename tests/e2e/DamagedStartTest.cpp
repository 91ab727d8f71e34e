// The real program started on a data folder it cannot use: it says why, halts, and ends
// with exit code 1, saying nothing else and leaving the folder as it found it.
#include "data/Catalogue.h"
#include "runtime/storage/DataFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <map>
#include <sys/prctl.h>

namespace {

QByteArray garbage()
{
    QByteArray bytes(4096, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char((i * 131 + 7) % 251);
    return bytes;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// A CONFIG.TPS as the program makes it, then cut to half its length as a crash might leave it.
void halfConfig(const QString& folder)
{
    rt::setDataFolder(folder);
    ASSERT_TRUE(data::CONFIG.create());
    ASSERT_TRUE(data::CONFIG.open());
    data::CONFIG.clear();
    ASSERT_TRUE(data::CONFIG.add());
    ASSERT_TRUE(data::CONFIG.close());
    rt::setDataFolder(QString());
    QFile f(QDir(folder).filePath(QStringLiteral("CONFIG.TPS")));
    ASSERT_TRUE(f.resize(f.size() / 2));
}

// What the folder holds: each entry's name and its bytes ("<dir>" for a directory).
std::map<QString, QByteArray> contents(const QString& folder)
{
    std::map<QString, QByteArray> out;
    for (const QFileInfo& e :
        QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        QFile f(e.filePath());
        if (e.isDir())
            out[e.fileName()] = "<dir>";
        else
            out[e.fileName()] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
    }
    return out;
}

struct DamageCase {
    const char* name;
    std::function<void(const QString& folder)> damage;
    std::string firstCaption; // of the message that says why
    std::string firstLine; // the whole message, where the cause is this program's own wording
    std::string halt;
};

void PrintTo(const DamageCase& c, std::ostream* os)
{
    *os << c.name;
}

class DamagedStart : public ::testing::TestWithParam<DamageCase> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid() && runtimeDir.isValid());
        QFile::setPermissions(runtimeDir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    void TearDown() override
    {
        QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // Starts the program in the folder with nobody at the screen: the boxes answer their
    // default button and say what they showed on standard output.
    void runProgram()
    {
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("DIRECTSALES_UNATTENDED"), QStringLiteral("1"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir.path());
        program.setProcessEnvironment(env);
        program.setWorkingDirectory(folder.path());
        // Run as a user is, bound by the folder's permissions even when the tests run as root.
        program.setChildProcessModifier([] { prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE, 0, 0, 0); });
        program.start(QStringLiteral(DIRECTSALES_PROGRAM), {});
        ASSERT_TRUE(program.waitForStarted(30000));
        const bool ended = program.waitForFinished(60000);
        if (!ended)
            program.kill();
        for (const QString& line :
            QString::fromUtf8(program.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts))
            said.push_back(line.toStdString());
        complained = program.readAllStandardError().toStdString();
        ASSERT_TRUE(ended) << "the program did not end; it said: " << testing::PrintToString(said);
        crashed = program.exitStatus() == QProcess::CrashExit;
        exitCode = program.exitCode();
    }

    QTemporaryDir folder;
    QTemporaryDir runtimeDir;
    std::vector<std::string> said; // a line per message box
    std::string complained;
    bool crashed = false;
    int exitCode = -1;
};

TEST_P(DamagedStart, HaltsWithExitCodeOneAndLeavesTheFolderAsItWas)
{
    const DamageCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(c.damage(folder.path()));
    const auto before = contents(folder.path());

    ASSERT_NO_FATAL_FAILURE(runProgram());

    EXPECT_FALSE(crashed);
    EXPECT_EQ(exitCode, 1);
    EXPECT_EQ(complained, "");
    ASSERT_EQ(said.size(), 2u) << testing::PrintToString(said);
    EXPECT_EQ(said[0].substr(0, c.firstCaption.size() + 2), c.firstCaption + ": ");
    if (!c.firstLine.empty()) {
        EXPECT_EQ(said[0], c.firstLine);
    }
    EXPECT_EQ(said[1], "Halt: " + c.halt);
    EXPECT_EQ(contents(folder.path()), before);
}

const QString kConfig = QStringLiteral("CONFIG.TPS");

INSTANTIATE_TEST_SUITE_P(Folders, DamagedStart,
    ::testing::Values(
        DamageCase { "GarbageConfig",
            [](const QString& f) { writeFile(QDir(f).filePath(kConfig), garbage()); }, "Invalid File",
            "Invalid File: Error: (Invalid Record Declaration (47)) accessing CONFIG.  Press OK to end this "
            "application.",
            "Invalid File!" },
        DamageCase { "ZeroByteConfig", [](const QString& f) { writeFile(QDir(f).filePath(kConfig), {}); },
            "Invalid File", {}, "Invalid File!" },
        DamageCase { "HalfLengthConfig", halfConfig, "File Access Error", {}, "Disk Error" },
        DamageCase { "DirectoryNamedConfig", [](const QString& f) { EXPECT_TRUE(QDir(f).mkdir(kConfig)); },
            "File Access Error",
            "File Access Error: File (CONFIG) could not be opened.  Error: Is a directory (321).",
            "Disk Error" },
        DamageCase { "ReadOnlyEmptyFolder",
            [](const QString& f) {
                QFile::setPermissions(
                    f, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
            },
            "File Creation Error", {}, "File Creation Error!" }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
