#include "runtime/devices/DeviceSerialPorts.h"

#include "runtime/devices/SerialDevices.h"

#include <QDeadlineTimer>
#include <QSerialPort>

#include <unistd.h>

namespace rt {

namespace {

// Long enough for a command at the slowest line speed; a port that takes no byte for this
// long has stopped.
constexpr int kWriteWaitMs = 2000;

QSerialPort::Parity qtParity(char parity)
{
    switch (parity) {
    case 'E':
        return QSerialPort::EvenParity;
    case 'O':
        return QSerialPort::OddParity;
    case 'M':
        return QSerialPort::MarkParity;
    case 'S':
        return QSerialPort::SpaceParity;
    default:
        return QSerialPort::NoParity;
    }
}

char parityLetter(QSerialPort::Parity parity)
{
    switch (parity) {
    case QSerialPort::EvenParity:
        return 'E';
    case QSerialPort::OddParity:
        return 'O';
    case QSerialPort::MarkParity:
        return 'M';
    case QSerialPort::SpaceParity:
        return 'S';
    default:
        return 'N';
    }
}

// Qt reports a device someone else holds as a permission error; it is one only when the
// user may not open the device at all.
int openFailure(const QSerialPort& port, const QString& path)
{
    switch (port.error()) {
    case QSerialPort::DeviceNotFoundError:
        return SerialNoDevice;
    case QSerialPort::PermissionError:
        return ::access(path.toLocal8Bit().constData(), R_OK | W_OK) == 0 ? SerialInUse : SerialNoPermission;
    default:
        return SerialOpenFailed;
    }
}

} // namespace

DeviceSerialPorts::DeviceSerialPorts(Resolver resolver)
    : resolver_(resolver ? std::move(resolver) : Resolver(serialDevicePath))
{
}

DeviceSerialPorts::~DeviceSerialPorts() = default;

QSerialPort* DeviceSerialPorts::port(int id) const
{
    auto it = ports_.find(id);
    return it == ports_.end() ? nullptr : it->second.port.get();
}

int DeviceSerialPorts::open(const QString& name, int receiveQueue, int /*transmitQueue*/)
{
    const std::optional<QString> path = resolver_(name);
    if (!path)
        return SerialUnknownName;
    for (const auto& [id, open] : ports_)
        if (open.path == *path)
            return SerialInUse;
    auto p = std::make_unique<QSerialPort>();
    p->setPortName(*path);
    p->setReadBufferSize(receiveQueue);
    if (!p->open(QIODevice::ReadWrite))
        return openFailure(*p, *path);
    const int id = nextId_++;
    ports_[id] = OpenPort { *path, std::move(p) };
    return id;
}

int DeviceSerialPorts::getState(int id, SerialSettings& settings)
{
    QSerialPort* p = port(id);
    if (!p)
        return -1;
    settings.baud = int(p->baudRate());
    settings.parity = parityLetter(p->parity());
    settings.dataBits = int(p->dataBits());
    settings.stopBits = p->stopBits() == QSerialPort::TwoStop ? 2 : 1;
    return 0;
}

int DeviceSerialPorts::setState(int id, const SerialSettings& settings)
{
    QSerialPort* p = port(id);
    if (!p)
        return -1;
    const bool ok = p->setBaudRate(settings.baud) && p->setParity(qtParity(settings.parity))
        && p->setDataBits(QSerialPort::DataBits(settings.dataBits))
        && p->setStopBits(settings.stopBits == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop);
    return ok ? 0 : -1;
}

int DeviceSerialPorts::flush(int id, int queue)
{
    QSerialPort* p = port(id);
    if (!p)
        return -1;
    if (queue != SerialTransmitQueue)
        return p->clear(QSerialPort::Input) ? 0 : -1;
    // What has left the program is on its way: emptying the device's own queue too would
    // throw away a hang-up the line has not carried yet. Only a write that never got out
    // leaves anything here to drop.
    if (p->bytesToWrite() == 0)
        return 0;
    return p->clear(QSerialPort::Output) ? 0 : -1;
}

int DeviceSerialPorts::setEventMask(int id, unsigned /*mask*/)
{
    // Nothing here reads from the modem, so no event is ever reported.
    return port(id) ? 0 : -1;
}

int DeviceSerialPorts::write(int id, const QByteArray& bytes)
{
    QSerialPort* p = port(id);
    if (!p || p->write(bytes) < 0)
        return -1;
    const QDeadlineTimer deadline(kWriteWaitMs);
    while (p->bytesToWrite() > 0 && !deadline.hasExpired())
        if (!p->waitForBytesWritten(int(deadline.remainingTime())))
            break;
    return int(bytes.size() - p->bytesToWrite());
}

int DeviceSerialPorts::error(int id)
{
    QSerialPort* p = port(id);
    if (!p)
        return -1;
    int bits = 0;
    switch (p->error()) {
    case QSerialPort::NoError:
        break;
    case QSerialPort::ReadError:
        bits = SerialReadError;
        break;
    case QSerialPort::WriteError:
    case QSerialPort::TimeoutError:
        bits = SerialWriteError;
        break;
    case QSerialPort::ResourceError:
        bits = SerialDeviceLost;
        break;
    default:
        bits = SerialOtherError;
        break;
    }
    p->clearError();
    return bits;
}

int DeviceSerialPorts::close(int id)
{
    auto it = ports_.find(id);
    if (it == ports_.end())
        return -1;
    it->second.port->close();
    ports_.erase(it);
    return 0;
}

} // namespace rt
