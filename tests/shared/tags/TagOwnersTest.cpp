// Tag owners: every user account keeps a tag user of its own in the program's settings, made
// once at its first start, so two stations on one data folder never see or clear each other's
// tags. The settings always lie in the test's own folders, never in the real user's.
#include "shared/tags/TagUserSetting.h"

#include <QDir>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

namespace {

using shared::TagUser;

TEST(TagUserSetting, IsMadeOnceAsAPositiveLongAndKept)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("directsales.conf"));
    struct Case {
        const char* name;
        QVariant stored;
        bool kept;
    };
    for (const Case& c : { Case { "the first start", QVariant(), false }, Case { "zero", 0, false },
             Case { "a negative number", -5, false }, Case { "text", QStringLiteral("abc"), false },
             Case { "more than a LONG holds", qlonglong(1) << 40, false },
             Case { "a kept user", 42, true } }) {
        {
            QSettings s(file, QSettings::IniFormat);
            s.clear();
            if (c.stored.isValid())
                s.setValue(QStringLiteral("Tags/CurrentTagUser"), c.stored);
        }
        QSettings first(file, QSettings::IniFormat);
        const TagUser user = shared::tagUserFromSettings(first);
        EXPECT_GT(user, 0) << c.name;
        if (c.kept) {
            EXPECT_EQ(user, 42) << c.name;
        }
        QSettings next(file, QSettings::IniFormat);
        EXPECT_EQ(shared::tagUserFromSettings(next), user) << "the next start, after " << c.name;
    }
}

// Two copies of the program on one data folder, each under a user account of its own.
class TwoStations : public ::testing::Test {
protected:
    enum Account { Ann, Bob };

    // Starts the program's copy of that account for one piece of work on table 1; what it says
    // after its user.
    QString station(Account account, const QStringList& work)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home[account].path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(TAG_STATION), QStringList { QStringLiteral("own"), data.path() } + work);
        EXPECT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        const QStringList said = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'));
        const TagUser user = said.value(0).section(QLatin1Char(' '), 1).toInt();
        EXPECT_GT(user, 0);
        if (users.count(account)) {
            EXPECT_EQ(users[account], user) << "an account keeps its tag user";
        }
        users[account] = user;
        return said.value(1);
    }
    void tag(Account a, QStringList pointers) { station(a, QStringList { "tag", "1" } + pointers); }
    void untagAll(Account a) { station(a, { "untagall", "1" }); }
    QString tagged(Account a) { return station(a, { "list", "1" }); }

    QTemporaryDir data;
    QTemporaryDir home[2];
    std::map<Account, TagUser> users;
};

TEST_F(TwoStations, NeverSeeOrClearEachOthersTags)
{
    tag(Ann, { "1", "2" });
    tag(Bob, { "3" });
    EXPECT_EQ(tagged(Ann), "1 2");
    EXPECT_EQ(tagged(Bob), "3");

    untagAll(Bob);
    EXPECT_EQ(tagged(Bob), "");
    EXPECT_EQ(tagged(Ann), "1 2") << "Bob's clearing spared Ann's tags";

    tag(Bob, { "4" });
    untagAll(Ann);
    EXPECT_EQ(tagged(Ann), "");
    EXPECT_EQ(tagged(Bob), "4") << "Ann's clearing spared Bob's tags";

    EXPECT_NE(users[Ann], users[Bob]);
    for (const QTemporaryDir& h : home)
        EXPECT_TRUE(QDir(h.path()).exists(QStringLiteral("directsales/directsales.conf")))
            << "each account's settings are its own";
}

} // namespace
