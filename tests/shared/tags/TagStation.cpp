// Another station on the same data folder, run as its own process by the tagging tests:
//   shared_tag_station addtag FOLDER USER TABLE POINTER DELAYMS
// adds that tag inside a transaction, says "held", and commits DELAYMS later; meanwhile the
// test's station cannot see the tag yet, and its writes wait for the commit.
//   shared_tag_station own FOLDER tag|untagall|list TABLE [POINTER...]
// starts as the program does, taking its tag user from the settings of its account (the
// environment's XDG_CONFIG_HOME), says "user N", then tags the pointers, clears the table,
// or says the table's tagged pointers in one line.
// Exits with 0, or with the storage error code.

#include "data/Catalogue.h"
#include "data/Globals.h"
#include "runtime/storage/DataFolder.h"
#include "runtime/storage/ErrorState.h"
#include "runtime/storage/Transaction.h"
#include "runtime/ui/Scheduler.h"
#include "shared/tags/TagUserSetting.h"
#include "shared/tags/Tagging.h"

#include <QApplication>
#include <QThread>
#include <cstdio>

namespace {

int addTagInATransaction(const QStringList& args)
{
    rt::DataFile& tags = data::TAGFILE;
    if (!tags.create() || !tags.open())
        return rt::errorCode();
    if (!rt::beginTransaction(tags, 5))
        return rt::errorCode();
    tags.clear();
    data::TF__USR.set(std::int64_t(args[3].toLongLong()));
    data::TF__TBL.set(std::int64_t(args[4].toLongLong()));
    data::TF__PTR.set(std::int64_t(args[5].toLongLong()));
    data::TF__VAL.set(u"Theirs");
    if (!tags.add())
        return rt::errorCode();
    std::printf("held\n");
    std::fflush(stdout);
    QThread::msleep(args[6].toULong());
    return rt::commitTransaction() ? 0 : rt::errorCode();
}

// What a user of the program does with the tags of one table.
int workOnOwnTags(const QStringList& args)
{
    shared::takeTagUserFromSettings();
    std::printf("user %d\n", int(shared::CurrentTagUser()));
    const auto table = shared::TagTableNumber(args[4].toInt());
    int result = 100;
    rt::runMainLine([&] {
        if (args[3] == QLatin1String("tag")) {
            for (qsizetype i = 5; i < args.size(); ++i)
                shared::SetTag_(table, args[i].toInt(), QStringLiteral("Own"));
        } else if (args[3] == QLatin1String("untagall")) {
            shared::NEWTAG_(table);
        } else if (args[3] == QLatin1String("list")) {
            QStringList pointers;
            for (auto p = shared::FirstTaggedPointer(table); p; p = shared::NextTaggedPointer(table))
                pointers << QString::number(p);
            std::printf("%s\n", qPrintable(pointers.join(QLatin1Char(' '))));
        } else {
            return;
        }
        result = 0;
    });
    return result;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3)
        return 100;
    rt::setDataFolder(args[2]);
    data::initGlobals();
    if (args[1] == QLatin1String("addtag") && args.size() == 7)
        return addTagInATransaction(args);
    if (args[1] == QLatin1String("own") && args.size() >= 5)
        return workOnOwnTags(args);
    return 100;
}
