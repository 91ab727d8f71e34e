#include "runtime/storage/FaultInjection.h"

#include "runtime/storage/ErrorState.h"

#include <vector>

namespace rt {

namespace {

struct Fault {
    QString diskName;
    FaultPoint point;
    int code;
    int times;
    int passes = 0; // operations still to go through before the first failure
};

std::vector<Fault>& faults()
{
    static std::vector<Fault> f;
    return f;
}

} // namespace

void injectFault(const QString& diskName, FaultPoint point, int errorCode, int times)
{
    if (times > 0)
        faults().push_back({ diskName, point, errorCode, times });
}

void injectFaultAfter(const QString& diskName, FaultPoint point, int errorCode, int successes)
{
    faults().push_back({ diskName, point, errorCode, 1, successes });
}

void clearFaults()
{
    faults().clear();
}

int takeFault(const QString& diskName, FaultPoint point)
{
    auto& all = faults();
    for (auto it = all.begin(); it != all.end(); ++it) {
        if (it->point != point || it->diskName.compare(diskName, Qt::CaseInsensitive) != 0)
            continue;
        if (it->passes > 0) {
            --it->passes;
            return 0;
        }
        const int code = it->code;
        if (--it->times == 0)
            all.erase(it);
        return code;
    }
    return 0;
}

bool injectedFault(const QString& diskName, FaultPoint point)
{
    const int code = takeFault(diskName, point);
    if (code == 0)
        return false;
    if (code == FileSystemError)
        setFileSystemError(QStringLiteral("0"), QStringLiteral("Injected fault"));
    else
        setError(code);
    return true;
}

} // namespace rt
