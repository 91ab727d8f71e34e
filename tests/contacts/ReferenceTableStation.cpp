// Another station on the same data folder, run as its own process by the reference-table
// tests:
//   contacts_reference_station FOLDER
// creates and opens ZIP.TPS, says "ready", and when a line arrives loads the shipped zip
// codes into it when it is empty; then prints the number of records it added and, a line
// each, the caption of every message it would have shown. Exits with 0, or with the storage
// error code of a failed create or open.

#include "contacts/ReferenceTables.h"
#include "data/Catalogue.h"
#include "data/Globals.h"
#include "runtime/storage/DataFolder.h"
#include "runtime/storage/ErrorState.h"
#include "runtime/ui/MessageBox.h"

#include <QApplication>
#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2)
        return 100;
    rt::setDataFolder(args[1]);
    data::initGlobals();
    QStringList shown;
    rt::setMessageHandler([&shown](const rt::MessageRequest& r) {
        shown << r.caption;
        return r.defaultButton ? r.defaultButton : int(rt::ButtonOk);
    });
    if (!data::ZIP.create() || !data::ZIP.open())
        return rt::errorCode();
    std::printf("ready\n");
    std::fflush(stdout);
    std::string line;
    std::getline(std::cin, line);
    std::printf("%d\n", contacts::loadZipCodesWhenEmpty());
    for (const QString& caption : shown)
        std::printf("%s\n", caption.toUtf8().constData());
    data::ZIP.close();
    return 0;
}
