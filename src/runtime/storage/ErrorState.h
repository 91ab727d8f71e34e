#pragma once
// The error state every file, view and window operation leaves behind, one per runtime
// thread: the code (0 after success), its text, and for 90 "File System Error" the
// storage engine's own code and text. Callers test it right after each operation.

#include <QString>

namespace rt {

struct ErrorState {
    int code = 0;
    QString text; // the text that belongs to the code, up to 80 characters
    QString fileCode; // engine's own code, as text; only for code 90
    QString fileText; // engine's own text, up to 255 characters; only for code 90
};

// Error codes the procedures test for.
enum ErrorCode : int {
    NoError = 0,
    FileNotFound = 2,
    AccessDenied = 5,
    FileIsAlreadyLocked = 32,
    RecordNotAvailable = 33,
    RecordNotFound = 35,
    FileNotOpen = 37,
    CreatesDuplicateKey = 40,
    RecordIsAlreadyHeld = 43,
    KeyFileMustBeRebuilt = 46,
    InvalidRecordDeclaration = 47,
    UnableToLogTransaction = 48,
    FileAlreadyOpen = 52,
    NoCreateAttribute = 54,
    LogoutAlreadyActive = 56,
    ExclusiveAccessRequired = 63,
    RecordChangedByAnotherStation = 89,
    FileSystemError = 90,
    LogoutCouldNotBePerformed = 91,
    InvalidFilterExpression = 801, // a view's filter text does not compile
};

// An operating-system error e is reported as osErrorBase + e.
inline constexpr int osErrorBase = 300;

// This runtime thread's error state.
ErrorState& errorState();
inline int errorCode()
{
    return errorState().code;
}

// Sets the code with its standard text (and clears the engine's code and text).
void setError(int code);
// Sets 90 "File System Error" with the engine's own code and text.
void setFileSystemError(const QString& engineCode, const QString& engineText);
void clearError();

// The standard text of a code ("Record Not Found"); "" for 0; for codes above osErrorBase
// the operating system's text of its error.
QString errorTextFor(int code);

} // namespace rt
