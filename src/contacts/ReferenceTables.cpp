#include "contacts/ReferenceTables.h"

#include "data/Catalogue.h"
#include "runtime/ui/BusyCursor.h"

#include <QFile>
#include <QStringList>
#include <functional>

namespace contacts {

namespace {

// Adds one record per line of tab-separated fields, all in one bulk write that leaves the
// file as it was when any record fails.
int loadWhenEmpty(rt::DataFile& file, const QString& source, int fields,
    const std::function<void(const QStringList&)>& fill)
{
    if (file.records() != 0 || !file.isOpen())
        return 0;
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return 0;
    rt::BusyCursor busy;
    const QStringList lines = QString::fromUtf8(in.readAll()).split(u'\n', Qt::SkipEmptyParts);
    if (!file.beginBulk())
        return 0;
    int added = 0;
    bool failed = false;
    for (const QString& line : lines) {
        const QStringList cells = line.split(u'\t');
        if (cells.size() < fields)
            continue;
        file.clear();
        fill(cells);
        if (!file.add()) {
            failed = true;
            break;
        }
        ++added;
    }
    if (failed) {
        // Not every record went in: take none of them.
        file.empty();
        added = 0;
    }
    file.clear();
    return file.endBulk() ? added : 0;
}

} // namespace

int loadZipCodesWhenEmpty(const QString& source)
{
    return loadWhenEmpty(data::ZIP, source, 3, [](const QStringList& c) {
        data::ZIP_ZIP.set(c[0]);
        data::ZIP_CITY.set(c[1]);
        data::ZIP_STATE.set(c[2]);
    });
}

int loadAreaCodesWhenEmpty(const QString& source)
{
    return loadWhenEmpty(data::AREACODE, source, 4, [](const QStringList& c) {
        data::ARE_AREACODE.set(rt::Decimal::fromText(c[0]));
        data::ARE_STATE.set(c[1]);
        data::ARE_CITY.set(c[2]);
        data::ARE_TIMEZONE.set(c[3]);
    });
}

} // namespace contacts
