#pragma once
// A modem made of a pseudo-terminal pair: the program opens the terminal side as its serial
// port (the port name maps to it while this lives), and the test reads from the other side
// the bytes that reached the "modem" and the line settings the program gave the port.

#include "runtime/devices/DeviceSerialPorts.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace testing_support {

class PseudoModem {
public:
    explicit PseudoModem(const QString& portName = QStringLiteral("COM1"))
        : devices_([this, portName](const QString& name) -> std::optional<QString> {
            if (name.trimmed().compare(portName, Qt::CaseInsensitive) == 0)
                return path_;
            return std::nullopt;
        })
    {
        modem_ = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (modem_ < 0 || ::grantpt(modem_) != 0 || ::unlockpt(modem_) != 0) {
            ADD_FAILURE() << "no pseudo-terminal";
            return;
        }
        path_ = QString::fromLocal8Bit(::ptsname(modem_));
        ::fcntl(modem_, F_SETFL, ::fcntl(modem_, F_GETFL) | O_NONBLOCK);
        // Keeps the line up between the program's opens, so that nothing written is lost
        // when the program closes its side.
        line_ = ::open(path_.toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
        previous_ = rt::setSerialPorts(&devices_);
    }

    ~PseudoModem()
    {
        rt::setSerialPorts(previous_);
        if (line_ >= 0)
            ::close(line_);
        if (modem_ >= 0)
            ::close(modem_);
    }

    PseudoModem(const PseudoModem&) = delete;
    PseudoModem& operator=(const PseudoModem&) = delete;

    const QString& path() const { return path_; }

    // What reached the modem since the last call. The terminal hands bytes on to this side
    // a moment after they were written: this waits (at most a few seconds) until `atLeast`
    // have come, then takes whatever else is there.
    QByteArray received(qsizetype atLeast = 0)
    {
        QByteArray bytes;
        char buffer[256];
        const QDeadlineTimer deadline(5000);
        for (;;) {
            const ssize_t n = ::read(modem_, buffer, sizeof buffer);
            if (n > 0) {
                bytes.append(buffer, n);
                continue;
            }
            if (bytes.size() >= atLeast || deadline.hasExpired())
                return bytes;
            pollfd p { modem_, POLLIN, 0 };
            ::poll(&p, 1, int(deadline.remainingTime()));
        }
    }

    // The port's settings as the program left them, e.g. "1200,N,8,1".
    QString lineSettings() const
    {
        termios t {};
        if (::tcgetattr(modem_, &t) != 0)
            return QStringLiteral("unreadable");
        const speed_t speed = ::cfgetospeed(&t);
        const QString baud = speed == B1200 ? QStringLiteral("1200")
            : speed == B9600                ? QStringLiteral("9600")
                                            : QStringLiteral("other");
        const QChar parity = !(t.c_cflag & PARENB) ? u'N' : (t.c_cflag & PARODD) ? u'O' : u'E';
        const int bits = (t.c_cflag & CSIZE) == CS8 ? 8 : (t.c_cflag & CSIZE) == CS7 ? 7 : 6;
        const int stops = (t.c_cflag & CSTOPB) ? 2 : 1;
        return QStringLiteral("%1,%2,%3,%4").arg(baud).arg(parity).arg(bits).arg(stops);
    }

private:
    QString path_;
    int modem_ = -1;
    int line_ = -1;
    rt::DeviceSerialPorts devices_;
    rt::SerialPorts* previous_ = nullptr;
};

} // namespace testing_support
