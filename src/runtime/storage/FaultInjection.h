#pragma once
// Faults on demand for tests: the next operation of the given kind on the file with the
// given name on disk fails with the chosen error code, without touching the file.

#include <QString>

namespace rt {

enum class FaultPoint {
    Open,
    Create,
    RebuildKeys,
    Write, // add, rewrite, delete, empty
    Commit,
    Lock, // lock and begin transaction
    Read, // the next or previous record of a view
};

// Queues `times` failures; the name on disk is matched without regard to case.
void injectFault(const QString& diskName, FaultPoint point, int errorCode, int times = 1);
void clearFaults();

// For the storage layer: takes the next queued failure, 0 when none.
int takeFault(const QString& diskName, FaultPoint point);
// Takes it and, when there is one, sets the thread's error state to it (90 with an engine
// text saying it was injected); true when the operation is to fail.
bool injectedFault(const QString& diskName, FaultPoint point);

} // namespace rt
