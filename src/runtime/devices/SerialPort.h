#pragma once
// The serial communications calls the procedures use, on a port identifier: open a device by
// the name the user gives it, read and set its line settings, empty its queues, write, read
// its error state and close it. Every call goes through one replaceable set of ports (the
// real devices by default), so that tests can record the calls or make any of them fail.

#include <QByteArray>
#include <QString>

namespace rt {

// Line settings of a port, as a settings text gives them ("COM1:1200,N,8,1").
struct SerialSettings {
    int baud = 9600;
    char parity = 'N'; // N, E, O, M or S
    int dataBits = 8; // 5 to 8
    int stopBits = 1; // 1 or 2
    bool operator==(const SerialSettings&) const = default;
};

// Negative results of OpenComm.
enum SerialOpenError : int {
    SerialUnknownName = -1, // the name maps to no serial device
    SerialInUse = -2, // another opener holds the device
    SerialNoPermission = -3, // the user may not open it (not in the device's group)
    SerialNoDevice = -4, // the device is not there
    SerialOpenFailed = -5, // it would not open or take its first settings
};

// Bits of GetCommError.
enum SerialErrorBit : int {
    SerialReadError = 0x01,
    SerialWriteError = 0x02,
    SerialDeviceLost = 0x04,
    SerialOtherError = 0x08,
};

// Queues of FlushComm.
inline constexpr int SerialTransmitQueue = 0;
inline constexpr int SerialReceiveQueue = 1;
// Events of SetCommEventMask.
inline constexpr unsigned SerialCharacterReceived = 0x0001;

// Reads a settings text, with or without the port name in front: "COM1:1200,N,8,1",
// "1200,n,8,1". False (settings unchanged) when it is not one.
bool parseSerialSettings(const QString& text, SerialSettings& settings);

// One set of serial ports. Identifiers are 0 or more; every call on an identifier that is not
// open answers -1.
class SerialPorts {
public:
    virtual ~SerialPorts() = default;
    // The identifier, or a SerialOpenError.
    virtual int open(const QString& name, int receiveQueue, int transmitQueue) = 0;
    virtual int getState(int id, SerialSettings& settings) = 0;
    // Changes the settings as the text says; negative when the text is no settings text.
    virtual int buildSettings(const QString& text, SerialSettings& settings);
    virtual int setState(int id, const SerialSettings& settings) = 0;
    virtual int flush(int id, int queue) = 0;
    virtual int setEventMask(int id, unsigned mask) = 0;
    // The number of bytes that left the program, or -1.
    virtual int write(int id, const QByteArray& bytes) = 0;
    // The error bits since the last call; 0 when none.
    virtual int error(int id) = 0;
    // 0 when closed cleanly. The identifier is given up in any case, so the device is free
    // for the next opener even after a failure.
    virtual int close(int id) = 0;
};

// Installs a set of ports (not owned) and returns the previous one; nullptr restores the
// real devices.
SerialPorts* setSerialPorts(SerialPorts* ports);

int OpenComm(const QString& name, int receiveQueue, int transmitQueue);
int GetCommState(int id, SerialSettings& settings);
int BuildCommDCB(const QString& text, SerialSettings& settings);
int SetCommState(int id, const SerialSettings& settings);
int FlushComm(int id, int queue);
int SetCommEventMask(int id, unsigned mask);
int WriteComm(int id, const QByteArray& bytes);
int GetCommError(int id);
int CloseComm(int id);

} // namespace rt
