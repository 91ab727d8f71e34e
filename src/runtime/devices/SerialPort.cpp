#include "runtime/devices/SerialPort.h"

#include "runtime/devices/DeviceSerialPorts.h"

#include <QRegularExpression>
#include <utility>

namespace rt {

namespace {

SerialPorts*& installed()
{
    static SerialPorts* ports = nullptr;
    return ports;
}

SerialPorts& ports()
{
    static DeviceSerialPorts devices;
    SerialPorts* p = installed();
    return p ? *p : devices;
}

} // namespace

bool parseSerialSettings(const QString& text, SerialSettings& settings)
{
    static const QRegularExpression form(
        QStringLiteral(
            "^\\s*(?:[^:,\\s]+\\s*:)?\\s*(\\d+)\\s*,\\s*([NEOMS])\\s*,\\s*([5-8])\\s*,\\s*([12])\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return false;
    bool ok = false;
    const int baud = m.captured(1).toInt(&ok);
    if (!ok || baud <= 0)
        return false;
    settings.baud = baud;
    settings.parity = char(m.captured(2).at(0).toUpper().unicode());
    settings.dataBits = m.captured(3).toInt();
    settings.stopBits = m.captured(4).toInt();
    return true;
}

int SerialPorts::buildSettings(const QString& text, SerialSettings& settings)
{
    return parseSerialSettings(text, settings) ? 0 : -1;
}

SerialPorts* setSerialPorts(SerialPorts* p)
{
    return std::exchange(installed(), p);
}

int OpenComm(const QString& name, int receiveQueue, int transmitQueue)
{
    return ports().open(name, receiveQueue, transmitQueue);
}

int GetCommState(int id, SerialSettings& settings)
{
    return ports().getState(id, settings);
}

int BuildCommDCB(const QString& text, SerialSettings& settings)
{
    return ports().buildSettings(text, settings);
}

int SetCommState(int id, const SerialSettings& settings)
{
    return ports().setState(id, settings);
}

int FlushComm(int id, int queue)
{
    return ports().flush(id, queue);
}

int SetCommEventMask(int id, unsigned mask)
{
    return ports().setEventMask(id, mask);
}

int WriteComm(int id, const QByteArray& bytes)
{
    return ports().write(id, bytes);
}

int GetCommError(int id)
{
    return ports().error(id);
}

int CloseComm(int id)
{
    return ports().close(id);
}

} // namespace rt
