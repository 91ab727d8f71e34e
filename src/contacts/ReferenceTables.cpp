#include "contacts/ReferenceTables.h"

#include "data/Catalogue.h"
#include "runtime/storage/ErrorState.h"
#include "runtime/storage/Transaction.h"
#include "runtime/ui/BusyCursor.h"
#include "shared/procedure/OpenFileWithRecovery.h"
#include "shared/procedure/SavedErrorState.h"
#include "shared/procedure/StandardMessage.h"

#include <QFile>
#include <QStringList>
#include <functional>

namespace contacts {

namespace {

// Long enough to wait out another station that loads the same table.
constexpr int kLoadLockSeconds = 60;

// Reports a failed load (the transaction is rolled back, so the file is as it was).
int failed(rt::DataFile& file, int message, const QString& name)
{
    shared::SaveFileErrorState();
    file.clear();
    if (message == 34)
        shared::ShowStandardMessage(34, name, QStringLiteral("Update"));
    else
        shared::ShowStandardMessage(message, name);
    return 0;
}

// Adds one record per line of tab-separated fields, in one transaction: every record or,
// when one fails, none. The emptiness is tested again under the transaction's lock, since
// another station may have loaded the table while this one read it or waited.
int loadWhenEmpty(rt::DataFile& file, const QString& source, int fields,
    const std::function<void(const QStringList&)>& fill)
{
    if (!file.isOpen() || file.records() != 0)
        return 0;
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return 0;
    rt::BusyCursor busy;
    const QStringList lines = QString::fromUtf8(in.readAll()).split(u'\n', Qt::SkipEmptyParts);
    const QString name = shared::fileMessageName(file);
    if (!rt::beginTransaction(file, kLoadLockSeconds))
        return failed(file, 34, name);
    const std::int64_t already = file.records();
    if (rt::errorCode() != rt::NoError)
        return failed(file, 15, name);
    if (already != 0) {
        rt::rollbackTransaction();
        return 0;
    }
    int added = 0;
    for (const QString& line : lines) {
        const QStringList cells = line.split(u'\t');
        if (cells.size() < fields)
            continue;
        file.clear();
        fill(cells);
        if (!file.add())
            return failed(file, 15, name);
        ++added;
    }
    file.clear();
    return rt::commitTransaction() ? added : failed(file, 15, name);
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
