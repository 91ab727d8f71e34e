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
    Read, // the next or previous record of a view, the next of a field scan
};

// Queues `times` failures, after `after` operations of the kind that still succeed; the name
// on disk is matched without regard to case.
void injectFault(const QString& diskName, FaultPoint point, int errorCode, int times = 1, int after = 0);
// The same with the storage engine's own result code (SQLITE_FULL for a full disk),
// reported as a failure of the engine is: 90 with the engine's code and text.
void injectEngineFault(const QString& diskName, FaultPoint point, int engineResult, int times = 1);
void clearFaults();

// For the storage layer: takes the next queued failure, 0 when none (90 for an engine's).
int takeFault(const QString& diskName, FaultPoint point);
// Takes it and, when there is one, sets the thread's error state to it (90 with an engine
// text saying it was injected); true when the operation is to fail.
bool injectedFault(const QString& diskName, FaultPoint point);
// For one statement that does many operations of the kind: how many of them succeed before
// the next queued failure (-1 when none is queued), and then the count of those it did.
int successesBeforeFault(const QString& diskName, FaultPoint point);
void countSuccesses(const QString& diskName, FaultPoint point, int done);

} // namespace rt
