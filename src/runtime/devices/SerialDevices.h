#pragma once
// Which Linux device a port name stands for. This is the one place the names are decided:
//
//     COM1 .. COM4   /dev/ttyS0 .. /dev/ttyS3    the first four serial ports
//     USB0 .. USB9   /dev/ttyUSB0 .. /dev/ttyUSB9  USB serial adapters and modems
//     ACM0 .. ACM9   /dev/ttyACM0 .. /dev/ttyACM9  USB modems of the communications class
//     /dev/...       taken as it is, when it names a character device
//
// Names are not case-sensitive and trailing blanks are ignored. Any other name maps to no
// device: it is never opened as a file.

#include <QString>
#include <optional>

namespace rt {

std::optional<QString> serialDevicePath(const QString& portName);

} // namespace rt
