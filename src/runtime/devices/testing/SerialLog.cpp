#include "runtime/devices/testing/SerialLog.h"

namespace rt::testing {

namespace {

QString settingsText(const SerialSettings& s)
{
    return QStringLiteral("%1,%2,%3,%4").arg(s.baud).arg(QChar(s.parity)).arg(s.dataBits).arg(s.stopBits);
}

} // namespace

SerialLog::SerialLog()
    : previous_(setSerialPorts(this))
{
}

SerialLog::~SerialLog()
{
    setSerialPorts(previous_);
}

void SerialLog::answer(const QString& call, int result, int nth)
{
    answers_[{ call, nth }] = result;
}

QStringList SerialLog::callNames() const
{
    QStringList names;
    for (const QString& c : calls_)
        names << c.section(u' ', 0, 0);
    return names;
}

int SerialLog::record(const QString& call, const QString& arguments, int normal)
{
    calls_ << (arguments.isEmpty() ? call : call + u' ' + arguments);
    const int nth = ++counts_[call];
    if (auto it = answers_.find({ call, nth }); it != answers_.end())
        return it->second;
    if (auto it = answers_.find({ call, 0 }); it != answers_.end())
        return it->second;
    return normal;
}

int SerialLog::open(const QString& name, int receiveQueue, int transmitQueue)
{
    return record(QStringLiteral("OpenComm"),
        QStringLiteral("%1 %2 %3").arg(name).arg(receiveQueue).arg(transmitQueue), 0);
}

int SerialLog::getState(int id, SerialSettings& /*settings*/)
{
    return record(QStringLiteral("GetCommState"), QString::number(id), 0);
}

int SerialLog::buildSettings(const QString& text, SerialSettings& settings)
{
    const int normal = SerialPorts::buildSettings(text, settings);
    return record(QStringLiteral("BuildCommDCB"), text, normal);
}

int SerialLog::setState(int id, const SerialSettings& settings)
{
    return record(
        QStringLiteral("SetCommState"), QStringLiteral("%1 %2").arg(id).arg(settingsText(settings)), 0);
}

int SerialLog::flush(int id, int queue)
{
    return record(QStringLiteral("FlushComm"), QStringLiteral("%1 %2").arg(id).arg(queue), 0);
}

int SerialLog::setEventMask(int id, unsigned mask)
{
    return record(QStringLiteral("SetCommEventMask"), QStringLiteral("%1 %2").arg(id).arg(mask), 0);
}

int SerialLog::write(int id, const QByteArray& bytes)
{
    return record(QStringLiteral("WriteComm"),
        QStringLiteral("%1 %2").arg(id).arg(QString::fromLatin1(bytes)), int(bytes.size()));
}

int SerialLog::error(int id)
{
    return record(QStringLiteral("GetCommError"), QString::number(id), 0);
}

int SerialLog::close(int id)
{
    return record(QStringLiteral("CloseComm"), QString::number(id), 0);
}

} // namespace rt::testing
