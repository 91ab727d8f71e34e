// Another station on the same data folder, run as its own process by the tests:
//   storage_station rewrite FOLDER RECNO CITY  -- rewrites one record's city
//   storage_station hold FOLDER                -- holds a transaction until a line arrives
// Exits with 0, or with the storage error code.
#include "PeopleFile.h"

#include "runtime/storage/Transaction.h"

#include <QCoreApplication>
#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3)
        return 100;
    rt::setDataFolder(args[2]);
    rt::DataFile& f = people::file();
    if (!f.open())
        return rt::errorCode();
    if (args[1] == QLatin1String("rewrite") && args.size() == 5) {
        if (!f.get(args[3].toLongLong()))
            return rt::errorCode();
        f.buffer().set(people::CITY, QStringView(args[4]));
        return f.rewrite() ? 0 : rt::errorCode();
    }
    if (args[1] == QLatin1String("hold")) {
        if (!rt::beginTransaction(f, 1))
            return rt::errorCode();
        std::printf("held\n");
        std::fflush(stdout);
        std::string line;
        std::getline(std::cin, line);
        return rt::commitTransaction() ? 0 : rt::errorCode();
    }
    return 100;
}
