#include "runtime/storage/FaultInjection.h"

#include "runtime/storage/ErrorState.h"

#include <algorithm>
#include <optional>
#include <sqlite3.h>
#include <vector>

namespace rt {

namespace {

struct Fault {
    QString diskName;
    FaultPoint point;
    int code;
    int times;
    int after = 0; // operations still to succeed first
    int engineResult = 0;
};

std::vector<Fault>& faults()
{
    static std::vector<Fault> f;
    return f;
}

} // namespace

void injectFault(const QString& diskName, FaultPoint point, int errorCode, int times, int after)
{
    if (times > 0)
        faults().push_back({ diskName, point, errorCode, times, after });
}

void injectEngineFault(const QString& diskName, FaultPoint point, int engineResult, int times)
{
    if (times > 0)
        faults().push_back({ diskName, point, FileSystemError, times, 0, engineResult });
}

void clearFaults()
{
    faults().clear();
}

namespace {

std::vector<Fault>::iterator firstFault(const QString& diskName, FaultPoint point)
{
    auto& all = faults();
    return std::find_if(all.begin(), all.end(), [&](const Fault& f) {
        return f.point == point && f.diskName.compare(diskName, Qt::CaseInsensitive) == 0;
    });
}

// The next queued failure of that operation on that file, taken; null when none.
std::optional<Fault> take(const QString& diskName, FaultPoint point)
{
    auto& all = faults();
    if (auto it = firstFault(diskName, point); it != all.end()) {
        if (it->after > 0) {
            --it->after;
            return std::nullopt;
        }
        const Fault f = *it;
        if (--it->times == 0)
            all.erase(it);
        return f;
    }
    return std::nullopt;
}

} // namespace

int successesBeforeFault(const QString& diskName, FaultPoint point)
{
    const auto it = firstFault(diskName, point);
    return it == faults().end() ? -1 : it->after;
}

void countSuccesses(const QString& diskName, FaultPoint point, int done)
{
    if (auto it = firstFault(diskName, point); it != faults().end())
        it->after = std::max(it->after - done, 0);
}

int takeFault(const QString& diskName, FaultPoint point)
{
    const std::optional<Fault> f = take(diskName, point);
    return f ? f->code : 0;
}

bool injectedFault(const QString& diskName, FaultPoint point)
{
    const std::optional<Fault> f = take(diskName, point);
    if (!f)
        return false;
    if (f->engineResult != 0)
        setFileSystemError(
            QString::number(f->engineResult), QString::fromUtf8(sqlite3_errstr(f->engineResult)));
    else if (f->code == FileSystemError)
        setFileSystemError(QStringLiteral("0"), QStringLiteral("Injected fault"));
    else
        setError(f->code);
    return true;
}

} // namespace rt
