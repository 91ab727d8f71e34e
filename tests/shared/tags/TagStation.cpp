// Another station on the same data folder, run as its own process by the tagging tests:
//   shared_tag_station addtag FOLDER USER TABLE POINTER DELAYMS
// adds that tag inside a transaction, says "held", and commits DELAYMS later; meanwhile the
// test's station cannot see the tag yet, and its writes wait for the commit.
// Exits with 0, or with the storage error code.

#include "data/Catalogue.h"
#include "data/Globals.h"
#include "runtime/storage/DataFolder.h"
#include "runtime/storage/ErrorState.h"
#include "runtime/storage/Transaction.h"

#include <QCoreApplication>
#include <QThread>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 7 || args[1] != QLatin1String("addtag"))
        return 100;
    rt::setDataFolder(args[2]);
    data::initGlobals();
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
