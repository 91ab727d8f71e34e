#pragma once
// The real serial ports, over Qt SerialPort: a port name becomes a device path through a
// resolver (serialDevicePath by default; tests point it at a pseudo-terminal). A device is
// used by one opener at a time: a second opener, in this program or another, gets
// SerialInUse. Writes wait until their bytes have left the program, and emptying the
// transmit queue drops only bytes that have not, so that a flush or a close that follows a
// write throws none of it away.

#include "runtime/devices/SerialPort.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>

class QSerialPort;

namespace rt {

class DeviceSerialPorts : public SerialPorts {
public:
    using Resolver = std::function<std::optional<QString>(const QString& portName)>;

    explicit DeviceSerialPorts(Resolver resolver = {});
    ~DeviceSerialPorts() override;

    int open(const QString& name, int receiveQueue, int transmitQueue) override;
    int getState(int id, SerialSettings& settings) override;
    int setState(int id, const SerialSettings& settings) override;
    int flush(int id, int queue) override;
    int setEventMask(int id, unsigned mask) override;
    int write(int id, const QByteArray& bytes) override;
    int error(int id) override;
    int close(int id) override;

private:
    QSerialPort* port(int id) const;

    struct OpenPort {
        QString path;
        std::unique_ptr<QSerialPort> port;
    };

    Resolver resolver_;
    std::map<int, OpenPort> ports_;
    int nextId_ = 0;
};

} // namespace rt
