// The serial layer: which names reach which devices, the settings texts it reads, and the
// real ports on a pseudo-terminal (one opener at a time, writes that arrive whole, closed
// identifiers refused).
#include "runtime/devices/SerialPort.h"
#include "runtime/devices/SerialDevices.h"
#include "support/PseudoModem.h"

#include <gtest/gtest.h>

namespace {

using testing_support::PseudoModem;

TEST(DevicesSerialNames, OnlySerialPortNamesMapToDevices)
{
    PseudoModem modem; // a character device under /dev/pts
    struct Case {
        QString name;
        std::optional<QString> device;
    };
    const Case cases[] = {
        { "COM1", "/dev/ttyS0" },
        { "com4", "/dev/ttyS3" },
        { "COM2  ", "/dev/ttyS1" },
        { "USB0", "/dev/ttyUSB0" },
        { "acm9", "/dev/ttyACM9" },
        { modem.path(), modem.path() },
        { "COM0", std::nullopt },
        { "COM5", std::nullopt },
        { "USB10", std::nullopt },
        { "LPT1", std::nullopt },
        { "", std::nullopt },
        { "ttyS0", std::nullopt },
        { "/etc/passwd", std::nullopt },
        { "/dev/null", std::nullopt }, // a character device, but no serial port
        { "/dev/pts/../null", std::nullopt },
        { "/dev/ttyNoSuchPort", std::nullopt }, // not there
        { "COM1; rm -rf /", std::nullopt },
    };
    for (const Case& c : cases)
        EXPECT_EQ(rt::serialDevicePath(c.name), c.device) << c.name.toStdString();
}

TEST(DevicesSerialSettings, ReadsSpeedParityDataAndStopBits)
{
    struct Case {
        const char* text;
        bool read;
        rt::SerialSettings settings;
    };
    const Case cases[] = {
        { "COM1:1200,N,8,1", true, { 1200, 'N', 8, 1 } },
        { "1200,n,8,1", true, { 1200, 'N', 8, 1 } },
        { "/dev/pts/3:9600,E,7,2", true, { 9600, 'E', 7, 2 } },
        { "COM1:1200,N,8", false, {} },
        { "COM1:1200,X,8,1", false, {} },
        { "COM1:1200,N,9,1", false, {} },
        { "COM1:fast,N,8,1", false, {} },
        { "COM1:0,N,8,1", false, {} },
    };
    for (const Case& c : cases) {
        rt::SerialSettings s;
        EXPECT_EQ(rt::parseSerialSettings(QLatin1String(c.text), s), c.read) << c.text;
        if (c.read)
            EXPECT_EQ(s, c.settings) << c.text;
        else
            EXPECT_EQ(s, rt::SerialSettings {}) << c.text << ": left as it was";
    }
}

TEST(DevicesSerialPorts, OneOpenerAtATimeAndTheBytesArriveWhole)
{
    PseudoModem modem;
    const int id = rt::OpenComm(QStringLiteral("COM1"), 1024, 128);
    ASSERT_GE(id, 0);
    EXPECT_EQ(rt::OpenComm(QStringLiteral("COM1"), 1024, 128), rt::SerialInUse);
    rt::SerialSettings s;
    EXPECT_EQ(rt::GetCommState(id, s), 0);
    EXPECT_EQ(rt::BuildCommDCB(QStringLiteral("COM1:1200,N,8,1"), s), 0);
    EXPECT_EQ(rt::SetCommState(id, s), 0);
    EXPECT_EQ(modem.lineSettings(), QStringLiteral("1200,N,8,1"));
    EXPECT_EQ(rt::WriteComm(id, "ATH\r"), 4);
    EXPECT_EQ(rt::FlushComm(id, rt::SerialTransmitQueue), 0);
    EXPECT_EQ(rt::GetCommError(id), 0);
    EXPECT_EQ(rt::CloseComm(id), 0);
    EXPECT_EQ(modem.received(4), QByteArray("ATH\r")) << "neither the flush nor the close dropped it";

    EXPECT_EQ(rt::WriteComm(id, "ATH\r"), -1) << "a closed port";
    EXPECT_EQ(rt::CloseComm(id), -1);
    const int again = rt::OpenComm(QStringLiteral("COM1"), 1024, 128);
    EXPECT_GE(again, 0) << "closing gave the device up";
    EXPECT_EQ(rt::CloseComm(again), 0);
    EXPECT_EQ(rt::OpenComm(QStringLiteral("COM2"), 1024, 128), rt::SerialUnknownName);
}

} // namespace
