// "Create A New Folder Or Directory" typed at the keyboard over a data folder of its own: the
// folders there afterwards, the message said, and the window gone.
#include "letters/Letters.h"

#include "data/Globals.h"
#include "runtime/ui/MessageWindow.h"
#include "runtime/ui/Window.h"
#include "runtime/ui/testing/ScriptedUser.h"
#include "shared/TempDataFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

using rt::testing::ScriptedUser;

const QString kCreateFolder = QStringLiteral("CREATEFOLDER$WINDOW");
const QString kDriveMessage = QStringLiteral("You must put a drive letter and : before the path");

// One row of the table. Both folder lists are relative to the data folder and use forward slashes;
// after must be written in sorted order, since it is compared whole with what folders() returns.
struct FolderCase {
    const char* typed;
    QStringList before; // folders there first
    QStringList after; // every folder there afterwards
    QString message; // "" when nothing is said
};

// GoogleTest finds this by argument-dependent lookup and shows the typed path when a row fails.
// Rows that differ only in before print alike; the index in the test's name tells them apart.
void PrintTo(const FolderCase& c, std::ostream* os)
{
    *os << '"' << c.typed << '"';
}

class LettersCreateFolder : public testing_shared::TempDataFolder {
protected:
    QStringList folders() const
    {
        QStringList out;
        QDirIterator it(folder.path(), QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext())
            out << QDir(folder.path()).relativeFilePath(it.next());
        // QDirIterator promises no order, so the sort is what makes a whole-list comparison
        // repeatable.
        out.sort();
        return out;
    }

    // Types the path and presses the button, as at the keyboard and mouse; the message said.
    QString createAs(const QString& typed)
    {
        // Stays null when no box appears. QString compares null equal to "", so the rows with an
        // empty message still match.
        QString said;
        // Has to be set before the procedure starts. The checks after the run expect it back at 0
        // and the response at 2, whether the folder was made or refused.
        data::globals().SharedRequest = 2;
        ScriptedUser::run(letters::CREATEFOLDER, [&](ScriptedUser& user) {
            auto w = user.window(kCreateFolder);
            EXPECT_EQ(w.title(), QStringLiteral("Create A New Folder Or Directory"));
            EXPECT_EQ(w.window().tip(1), QStringLiteral("Directory To Create"));
            QTest::keyClicks(w.window().widget(1), typed);
            QTest::mouseClick(
                w.window().widget(w.control(QStringLiteral("Create Directory"))), Qt::LeftButton);
            user.settle();
            if (user.isOpen(QLatin1String(rt::kMessageBoxName))) {
                auto m = user.message();
                EXPECT_EQ(m.caption(), QStringLiteral("Directory Creation Error"));
                EXPECT_EQ(m.icon(), rt::MessageIcon::Information);
                said = m.text();
                m.answer(rt::ButtonOk);
            }
            // Expected after a refusal as well: once the message is answered the window does not
            // stay for another try.
            EXPECT_FALSE(user.isOpen(kCreateFolder));
        });
        EXPECT_EQ(data::globals().SharedResponse, 2);
        EXPECT_EQ(data::globals().SharedRequest, 0);
        return said;
    }
};

class LettersCreateFolderPaths : public LettersCreateFolder,
                                 public ::testing::WithParamInterface<FolderCase> { };

TEST_P(LettersCreateFolderPaths, MakesThePathInsideTheDataFolder)
{
    const FolderCase& c = GetParam();
    for (const QString& f : c.before)
        ASSERT_TRUE(QDir(folder.path()).mkpath(f));
    EXPECT_EQ(createAs(QString::fromUtf8(c.typed)), c.message);
    EXPECT_EQ(folders(), c.after);
}

const QString kCannot = QStringLiteral("Cannot Create Directory : ");

INSTANTIATE_TEST_SUITE_P(Typed, LettersCreateFolderPaths,
    ::testing::Values(FolderCase { "C:\\LETTERS\\2024", {}, { "LETTERS", "LETTERS/2024" }, "" },
        FolderCase { "C:\\LETTERS\\2024", { "LETTERS" }, { "LETTERS", "LETTERS/2024" }, "" },
        FolderCase { "C:\\LETTERS", { "LETTERS" }, { "LETTERS" }, kCannot + "C:\\LETTERS" },
        FolderCase { "C:\\LETTERS\\", {}, { "LETTERS" }, "" },
        FolderCase { "C:\\LETTERS\\", { "LETTERS" }, { "LETTERS" }, kCannot + "C:\\LETTERS" },
        FolderCase { "C:LETTERS", {}, { "LETTERS" }, "" },
        FolderCase { "C:LETTERS\\NEW", {}, { "LETTERS", "LETTERS/NEW" }, "" },
        FolderCase { "LETTERS", {}, {}, kDriveMessage }, FolderCase { "", {}, {}, kDriveMessage },
        FolderCase { "D:/A/B", {}, { "A", "A/B" }, "" }, FolderCase { "C:\\A\\\\B", {}, { "A", "A/B" }, "" },
        FolderCase { "C:\\..\\X", {}, {}, kCannot + "C:\\..\\X" },
        FolderCase { "C:\\A\\..\\..\\X", {}, {}, kCannot + "C:\\A\\..\\..\\X" }));

// A folder of the data folder that is a link to somewhere else leads nowhere.
TEST_F(LettersCreateFolder, ALinkOutOfTheDataFolderIsRefused)
{
    QTemporaryDir elsewhere;
    ASSERT_TRUE(QFile::link(elsewhere.path(), folder.filePath(QStringLiteral("OUT"))));
    EXPECT_EQ(createAs(QStringLiteral("C:\\OUT\\NEW")), kCannot + QStringLiteral("C:\\OUT\\NEW"));
    // The message alone would not show that NEW was not made at the far end of the link.
    EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());
}

// The path is typed before closing, so an empty box cannot be the reason that nothing is made.
// SharedRequest is not set here, and the response is still expected to be 2.
TEST_F(LettersCreateFolder, TheCloseBoxCreatesNothing)
{
    ScriptedUser::run(letters::CREATEFOLDER, [&](ScriptedUser& user) {
        auto w = user.window(kCreateFolder);
        w.type(1, QStringLiteral("C:\\LETTERS"));
        w.close();
        EXPECT_FALSE(user.isOpen(kCreateFolder));
    });
    EXPECT_TRUE(folders().isEmpty());
    EXPECT_EQ(data::globals().SharedResponse, 2);
}

} // namespace
