#pragma once
// Test stand-in for the serial ports: while it lives, every call is recorded as a line
// ("OpenComm COM1 1024 128", "WriteComm 0 ATDT555\r") and answers as a port that works,
// unless the test told that call to answer otherwise.

#include "runtime/devices/SerialPort.h"

#include <QStringList>
#include <map>
#include <utility>

namespace rt::testing {

class SerialLog : public SerialPorts {
public:
    SerialLog();
    ~SerialLog() override;
    SerialLog(const SerialLog&) = delete;
    SerialLog& operator=(const SerialLog&) = delete;

    // The call named ("WriteComm") answers `result`: on every call, or only on its nth (from 1).
    void answer(const QString& call, int result, int nth = 0);

    const QStringList& calls() const { return calls_; }
    // The calls' names only, in order.
    QStringList callNames() const;
    void clear() { calls_.clear(); }

    int open(const QString& name, int receiveQueue, int transmitQueue) override;
    int getState(int id, SerialSettings& settings) override;
    int buildSettings(const QString& text, SerialSettings& settings) override;
    int setState(int id, const SerialSettings& settings) override;
    int flush(int id, int queue) override;
    int setEventMask(int id, unsigned mask) override;
    int write(int id, const QByteArray& bytes) override;
    int error(int id) override;
    int close(int id) override;

private:
    // Records the call and returns its answer: the test's, else `normal`.
    int record(const QString& call, const QString& arguments, int normal);

    QStringList calls_;
    std::map<std::pair<QString, int>, int> answers_; // (call, nth or 0) -> result
    std::map<QString, int> counts_;
    SerialPorts* previous_;
};

} // namespace rt::testing
