#include "runtime/devices/ProgramStart.h"
#include "runtime/devices/testing/ProgramLog.h"
#include "runtime/ui/MessageBox.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// A scratch machine: trusted program folders, a data folder (with a space in its name)
// holding programs that must never be started, and a way to answer message boxes.
class DevicesProgramStart : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        ASSERT_TRUE(QDir(root.path()).mkpath("data folder/bin"));
        ASSERT_TRUE(QDir(root.path()).mkpath("bin1"));
        ASSERT_TRUE(QDir(root.path()).mkpath("bin2"));
        ASSERT_TRUE(QDir(root.path()).mkpath("links"));
        previousHandler = rt::setMessageHandler([this](const rt::MessageRequest& r) {
            messages << r.text;
            return int(rt::ButtonOk);
        });
    }
    void TearDown() override { rt::setMessageHandler(std::move(previousHandler)); }

    QString path(const QString& relative) const { return root.filePath(relative); }
    QString data() const { return path("data folder"); }

    void program(
        const QString& relative, const QByteArray& body = "#!/bin/sh\nexit 0\n", bool executable = true)
    {
        QFile f(path(relative));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(body);
        f.close();
        auto perms = QFile::ReadOwner | QFile::WriteOwner;
        if (executable)
            perms |= QFile::ExeOwner;
        f.setPermissions(perms);
    }

    rt::ProgramSearch search(const QStringList& folders) const { return { folders.join(':'), data() }; }

    QTemporaryDir root;
    QStringList messages;
    rt::MessageHandler previousHandler;
};

TEST_F(DevicesProgramStart, NeverTakesAProgramFromTheDataFolder)
{
    program("data folder/gnome-calculator");
    program("data folder/bin/gnome-calculator");
    program("bin1/galculator");
    QFile::link(path("data folder/gnome-calculator"), path("links/gnome-calculator"));
    QFile::link(data(), path("datalink"));

    struct Case {
        const char* what;
        QStringList folders;
    };
    const Case cases[] = {
        { "empty and relative entries mean the current folder", { "", ".", "bin", path("bin1") } },
        { "the data folder itself", { data(), path("bin1") } },
        { "a folder below the data folder", { path("data folder/bin"), path("bin1") } },
        { "a link to the data folder", { path("datalink"), path("bin1") } },
        { "a program linked into the data folder", { path("links"), path("bin1") } },
    };
    for (const Case& c : cases) {
        const auto launch = rt::findProgram("calc.exe ", search(c.folders));
        ASSERT_TRUE(launch) << c.what;
        EXPECT_EQ(launch->program, path("bin1/galculator")) << c.what;
    }
}

TEST_F(DevicesProgramStart, TakesTheFirstInstalledProgramOfTheTable)
{
    program("bin1/xcalc");
    program("bin2/gnome-calculator");
    program("bin1/galculator", "not a program", false);
    const auto launch = rt::findProgram("calc.exe ", search({ path("bin1"), path("bin2") }));
    ASSERT_TRUE(launch);
    EXPECT_EQ(launch->program, path("bin2/gnome-calculator"));
    EXPECT_TRUE(launch->arguments.isEmpty());
    EXPECT_EQ(launch->workingFolder, data());
}

TEST_F(DevicesProgramStart, FileManagerAndManualGetTheirDataFolderArguments)
{
    program("bin1/pcmanfm");
    program("bin1/libreoffice");
    const auto files = rt::findProgram("winfile.exe ", search({ path("bin1") }));
    ASSERT_TRUE(files);
    EXPECT_EQ(files->arguments, QStringList({ data() }));
    QString whyNot;
    EXPECT_FALSE(rt::findProgram("Write ruzedu.wri", search({ path("bin1") }), &whyNot));
    EXPECT_TRUE(whyNot.contains(QStringLiteral("ruzedu.wri"))) << whyNot.toStdString();
    QFile manualFile(data() + "/ruzedu.wri");
    ASSERT_TRUE(manualFile.open(QIODevice::WriteOnly));
    manualFile.close();
    const auto manual = rt::findProgram("Write ruzedu.wri", search({ path("bin1") }));
    ASSERT_TRUE(manual);
    EXPECT_EQ(manual->arguments, QStringList({ "--writer", data() + "/ruzedu.wri" }));
}

TEST_F(DevicesProgramStart, MissingOrUnknownProgramTellsTheUserAndReturns)
{
    program("data folder/kolourpaint");
    EXPECT_FALSE(rt::startProgram("Pbrush.exe ", search({ data() })));
    EXPECT_FALSE(rt::startProgram("format.com c:", search({ path("bin1") })));
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages[0].contains("No paint program is installed")) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains("kolourpaint"));
    EXPECT_TRUE(messages[1].contains("not a program this system can start"));
}

// The program runs detached in the data folder and gets its argument whole: no shell
// splits the folder name at its space.
TEST_F(DevicesProgramStart, StartsDetachedInTheDataFolderWithoutAShell)
{
    const QString marker = path("started.txt");
    program("bin1/pcmanfm",
        QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$PWD\" \"$#\" \"$1\" > '%1.tmp'\nmv '%1.tmp' '%1'\n")
            .arg(marker)
            .toUtf8());
    ASSERT_TRUE(rt::startProgram("winfile.exe ", search({ path("bin1") })));
    EXPECT_TRUE(messages.isEmpty());

    QDeadlineTimer deadline(20000);
    while (!QFile::exists(marker) && !deadline.hasExpired())
        QThread::msleep(20);
    QFile f(marker);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "the program never ran";
    const QStringList lines = QString::fromUtf8(f.readAll()).split('\n');
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(QDir(lines[0]).canonicalPath(), QDir(data()).canonicalPath());
    EXPECT_EQ(lines[1], "1");
    EXPECT_EQ(lines[2], data());
}

TEST(DevicesProgramLog, RecordsCommandLinesInsteadOfStarting)
{
    rt::testing::ProgramLog log;
    rt::runProgram("calc.exe ");
    rt::runProgram("winfile.exe ");
    EXPECT_EQ(log.started(), QStringList({ "calc.exe ", "winfile.exe " }));
}

} // namespace
