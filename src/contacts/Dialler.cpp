// DIAL__: the dialling window "Dialing Phone...", a small state machine on the window's timer
// that opens the modem's port, dials, counts the ring time down and hangs up.
#include "contacts/Dialler.h"

#include "data/Catalogue.h"
#include "runtime/devices/SerialPort.h"
#include "runtime/ui/MessageBox.h"
#include "runtime/ui/Scheduler.h"
#include "runtime/values/Dates.h"
#include "runtime/values/FixedString.h"
#include "runtime/values/Picture.h"
#include "shared/procedure/HeldFiles.h"
#include "shared/procedure/ProcedureFrame.h"
#include "shared/procedure/ProcedureWindow.h"

#include <optional>

namespace contacts {

namespace {

enum DialControl : int {
    NumberLine = 1,
    CountdownLine,
    CancelButton,
};

enum DialStates : std::uint8_t {
    Idle = 0, // before the window opens, or after the port failed to open
    WindowOpen,
    PortReady,
    Ringing,
    RingTimeOver,
    Closing,
};

constexpr int kNoPort = -255;
constexpr int kReceiveQueue = 1024;
constexpr int kTransmitQueue = 128;
constexpr int kHangUpWait = 100; // hundredths of a second
constexpr int kLineWidth = 50;

int& dialTimer()
{
    static int hundredths = 10;
    return hundredths;
}

QString clipped(QStringView text)
{
    return rt::clip(text).toString();
}

// A text as a string of that many characters holds it, without its trailing blanks.
QString fitted(const QString& text, int width)
{
    return clipped(rt::fitToWidth(text, width));
}

// Seconds to one place; four places hold up to 99.9, longer ring times show all their digits.
QString remainingSeconds(int hundredths)
{
    const rt::Decimal seconds = rt::Decimal::fromScaled((hundredths + 5) / 10, 1);
    static const rt::Picture shortTime = *rt::Picture::parse(u"@N4.1");
    static const rt::Picture longTime = *rt::Picture::parse(u"@N5.1");
    return (hundredths >= 9995 ? longTime : shortTime).format(seconds);
}

rt::WindowDef dialWindow(QString& line1, QString& line2)
{
    using rt::ControlDef;
    rt::WindowDef w;
    w.name = QStringLiteral("DIAL__$WINDOW");
    w.title = QStringLiteral("Dialing Phone...");
    w.size = rt::DluSize { 153, 46 };
    w.timer = dialTimer();
    w.add(
        ControlDef::string(rt::bindText(line1, QStringLiteral("NumberLine"), kLineWidth)).at(4, 6, 146, 10));
    w.add(ControlDef::string(rt::bindText(line2, QStringLiteral("CountdownLine"), kLineWidth))
              .at(4, 16, 146, 10));
    w.add(ControlDef::button(QStringLiteral("&Cancel")).at(58, 31, 36, 12));
    return w;
}

class Dialler {
public:
    Dialler(const QString& number, const QString& label, const QString& prefix, const QString& suffix)
    {
        DialString = fitted(clipped(prefix) + clipped(number) + clipped(suffix), 35);
        QString line = clipped(number);
        if (!rt::isBlank(label))
            line += QStringLiteral("  (") + clipped(label) + u')';
        line1_ = fitted(line, kLineWidth);
    }

    std::uint8_t run()
    {
        frame_.enter(shared::TakesRequest::No);
        readConfigWhereNotHeld();
        shared::ProcedureWindow window(dialWindow(line1_, line2_));
        window_ = &window.window();
        window.realize();
        while (rt::Event e = w().nextEvent()) {
            window.handle(e);
            switch (e.kind) {
            case rt::EventKind::OpenWindow:
                if (DialState == Idle)
                    DialState = WindowOpen;
                break;
            case rt::EventKind::Timer:
                step();
                break;
            case rt::EventKind::Accepted:
                if (e.control == CancelButton)
                    w().post(rt::EventKind::CloseWindow);
                break;
            case rt::EventKind::CloseWindow:
            case rt::EventKind::CloseDown:
                if (DialState > WindowOpen)
                    hangUp();
                break;
            default:
                break;
            }
        }
        frame_.leave();
        w().close();
        return dialled_;
    }

private:
    rt::Window& w() { return *window_; }

    // A runtime thread of its own (a browse started apart from the main menu) has a blank
    // CONFIG buffer: it reads the one record for itself.
    void readConfigWhereNotHeld()
    {
        if (shared::HeldFiles::heldOnThisThread(data::CONFIG) > 0)
            return;
        frame_.acquire({ &data::CONFIG });
        data::CONFIG.setOrder();
        if (!data::CONFIG.next())
            data::CONFIG.clear();
    }

    // One step per tick, by state; a message inside a step holds the machine until answered.
    void step()
    {
        switch (DialState) {
        case WindowOpen:
            openPort();
            if (PortId >= 0) {
                DialState = PortReady;
            } else {
                w().post(rt::EventKind::CloseWindow);
                DialState = Idle;
            }
            break;
        case PortReady:
            // A dial command that did not go out whole rang nobody: the dial ends there.
            DialState = dial() ? Ringing : Closing;
            if (DialState == Closing)
                w().post(rt::EventKind::CloseWindow);
            break;
        case Ringing:
            countDown();
            break;
        case RingTimeOver:
            w().post(rt::EventKind::CloseWindow);
            dialled_ = 1;
            DialState = Closing;
            break;
        default:
            break;
        }
    }

    void openPort()
    {
        portName_ = data::CON_COMMPORT.text();
        lastResult_ = rt::OpenComm(portName_, kReceiveQueue, kTransmitQueue);
        if (lastResult_ == rt::SerialInUse) {
            problem(QStringLiteral("Modem in use by another application!"));
            return;
        }
        if (lastResult_ < 0) {
            problem(QStringLiteral("Error OPENING Port ") + portName_, lastResult_);
            return;
        }
        PortId = lastResult_;
        rt::GetCommState(PortId, dcb_);
        settingsText_ = fitted(
            clipped(portName_) + QStringLiteral(":") + QStringLiteral("1200") + QStringLiteral(",N,8,1"), 50);
        if ((lastResult_ = rt::BuildCommDCB(settingsText_, dcb_)) < 0)
            problem(QStringLiteral("Error Building DCB"), lastResult_);
        if ((lastResult_ = rt::SetCommState(PortId, dcb_)) < 0)
            problem(QStringLiteral("Error Setting Port"), lastResult_);
        flushTransmitQueue();
    }

    // False when the command did not go out whole.
    bool dial()
    {
        rt::SetCommEventMask(PortId, rt::SerialCharacterReceived);
        command_ = fitted(QStringLiteral("ATDT") + clipped(DialString) + QChar(13), 50);
        const bool sent = send(QStringLiteral("Error Sending Data to Port"));
        startTime_ = rt::clock();
        return sent;
    }

    void countDown()
    {
        const rt::TimeValue now = rt::clock();
        const int ringTime = int(data::CON_DIALTIME.integer()) * 100;
        if (now < startTime_ || now > startTime_ + ringTime) {
            DialState = RingTimeOver;
            return;
        }
        showCountdown(QStringLiteral("Pick-up phone within ")
            + remainingSeconds(ringTime - (now - startTime_)) + QStringLiteral(" seconds..."));
    }

    // Once, whichever close comes first; later ones wait behind it and find the port closed.
    void hangUp()
    {
        if (PortId < 0 || hungUp_)
            return;
        hungUp_ = true;
        showCountdown(QStringLiteral("Hanging-up Modem..."));
        if ((lastResult_ = rt::SetCommState(PortId, dcb_)) < 0)
            problem(QStringLiteral("Error Setting Port ") + portName_, lastResult_);
        command_ = QStringLiteral("ATH") + QChar(13);
        send(QStringLiteral("Error Sending ATH to Port"));
        waitOneSecond();
        flushTransmitQueue();
        if ((lastResult_ = rt::CloseComm(PortId)) != 0)
            problem(QStringLiteral("Error Closing Port ") + portName_, lastResult_);
        else
            PortId = kNoPort;
    }

    // Writes the command; a short write is reported with `shortWrite` and the count.
    bool send(const QString& shortWrite)
    {
        const QByteArray bytes = clipped(command_).toLatin1();
        lastResult_ = rt::WriteComm(PortId, bytes);
        if (lastResult_ < bytes.size()) {
            problem(shortWrite, lastResult_);
            return false;
        }
        if ((lastResult_ = rt::GetCommError(PortId)) != 0)
            problem(QStringLiteral("GetCommError() returns"), lastResult_);
        return true;
    }

    void flushTransmitQueue()
    {
        if ((lastResult_ = rt::FlushComm(PortId, rt::SerialTransmitQueue)) < 0)
            problem(QStringLiteral("Error Flushing Port"), lastResult_);
    }

    // The other runtime threads go on meanwhile; the clock passing midnight ends the wait.
    void waitOneSecond()
    {
        const rt::TimeValue start = rt::clock();
        for (;;) {
            const rt::TimeValue now = rt::clock();
            if (now < start || now - start > kHangUpWait)
                return;
            rt::Scheduler::instance().yieldToOthers();
        }
    }

    void showCountdown(const QString& text)
    {
        line2_ = fitted(text, kLineWidth);
        w().display(CountdownLine);
    }

    void problem(const QString& text) { problem(text, std::nullopt); }
    void problem(const QString& text, std::optional<int> code)
    {
        rt::MessageRequest m;
        m.caption = QStringLiteral("Problem with Dialer");
        m.text = code ? text + QStringLiteral(": ") + QString::number(*code) : text;
        m.icon = rt::MessageIcon::Information;
        m.buttons = rt::ButtonOk;
        rt::showMessage(m);
    }

    shared::ProcedureFrame frame_;
    rt::Window* window_ = nullptr;
    QString DialString;
    QString portName_;
    int PortId = kNoPort;
    rt::SerialSettings dcb_;
    QString settingsText_;
    QString command_;
    int lastResult_ = 0;
    std::uint8_t DialState = Idle;
    rt::TimeValue startTime_ = 0;
    QString line1_;
    QString line2_;
    std::uint8_t dialled_ = 0;
    bool hungUp_ = false;
};

} // namespace

std::uint8_t DIAL__(const QString& number, const QString& label, const QString& prefix, const QString& suffix)
{
    return Dialler(number, label, prefix, suffix).run();
}

void setDialTimerForTesting(int hundredths)
{
    dialTimer() = hundredths;
}

} // namespace contacts
