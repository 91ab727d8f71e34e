#include "runtime/devices/testing/ProgramLog.h"

namespace rt::testing {

ProgramLog::ProgramLog()
    : previous_(setProgramHandler([this](const QString& commandLine) { started_ << commandLine; }))
{
}

ProgramLog::~ProgramLog()
{
    setProgramHandler(std::move(previous_));
}

} // namespace rt::testing
