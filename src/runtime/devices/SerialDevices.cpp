#include "runtime/devices/SerialDevices.h"

#include "runtime/values/FixedString.h"

#include <QRegularExpression>

#include <sys/stat.h>

namespace rt {

namespace {

struct ShortName {
    const char* prefix;
    int first; // lowest number the name takes
    int last;
    const char* device; // followed by number - first
};

const ShortName kShortNames[] = {
    { "COM", 1, 4, "/dev/ttyS" },
    { "USB", 0, 9, "/dev/ttyUSB" },
    { "ACM", 0, 9, "/dev/ttyACM" },
};

// The places serial devices live: terminals, pseudo-terminals, the stable links of USB
// adapters, Bluetooth serial ports. Nothing else under /dev is a modem.
const QRegularExpression kDevicePath(QStringLiteral(
    "^/dev/(tty[A-Za-z0-9_]+|pts/[0-9]+|serial/by-(id|path)/[A-Za-z0-9_:.+-]+|rfcomm[0-9]+)$"));

bool isCharacterDevice(const QString& path)
{
    struct stat st { };
    return ::stat(path.toLocal8Bit().constData(), &st) == 0 && S_ISCHR(st.st_mode);
}

} // namespace

std::optional<QString> serialDevicePath(const QString& portName)
{
    const QString name = rt::clip(portName).toString();
    if (name.startsWith(u'/')) {
        if (kDevicePath.match(name).hasMatch() && !name.contains(QLatin1String(".."))
            && isCharacterDevice(name))
            return name;
        return std::nullopt;
    }
    for (const ShortName& s : kShortNames) {
        const QLatin1String prefix(s.prefix);
        if (name.size() != prefix.size() + 1 || !name.startsWith(prefix, Qt::CaseInsensitive))
            continue;
        const char16_t digit = name.back().unicode();
        if (digit < u'0' || digit > u'9')
            continue;
        const int n = digit - u'0';
        if (n < s.first || n > s.last)
            continue;
        return QLatin1String(s.device) + QString::number(n - s.first);
    }
    return std::nullopt;
}

} // namespace rt
