#pragma once
// Test stand-in for starting programs: while it lives, command lines are recorded as
// the procedures gave them ("calc.exe ") instead of started.

#include "runtime/devices/ProgramStart.h"

#include <QStringList>

namespace rt::testing {

class ProgramLog {
public:
    ProgramLog();
    ~ProgramLog();
    ProgramLog(const ProgramLog&) = delete;
    ProgramLog& operator=(const ProgramLog&) = delete;

    const QStringList& started() const { return started_; }
    void clear() { started_.clear(); }

private:
    QStringList started_;
    ProgramHandler previous_;
};

} // namespace rt::testing
