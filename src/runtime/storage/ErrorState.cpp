#include "runtime/storage/ErrorState.h"

#include "runtime/threads/RuntimeThread.h"

#include <cstring>

namespace rt {

ErrorState& errorState()
{
    return threadLocal<ErrorState>();
}

QString errorTextFor(int code)
{
    switch (code) {
    case 0:
        return {};
    case 2:
        return QStringLiteral("File Not Found");
    case 5:
        return QStringLiteral("Access Denied");
    case 32:
        return QStringLiteral("File Is Already Locked");
    case 33:
        return QStringLiteral("Record Not Available");
    case 35:
        return QStringLiteral("Record Not Found");
    case 37:
        return QStringLiteral("File Not Open");
    case 40:
        return QStringLiteral("Creates Duplicate Key");
    case 43:
        return QStringLiteral("Record Is Already Held");
    case 46:
        return QStringLiteral("Key File Must Be Rebuilt");
    case 47:
        return QStringLiteral("Invalid Record Declaration");
    case 48:
        return QStringLiteral("Unable To Log Transaction");
    case 52:
        return QStringLiteral("File Already Open");
    case 54:
        return QStringLiteral("No Create Attribute");
    case 56:
        return QStringLiteral("LOGOUT Already Active");
    case 63:
        return QStringLiteral("Exclusive Access Required");
    case 89:
        return QStringLiteral("Record Changed By Another Station");
    case 90:
        return QStringLiteral("File System Error");
    case 91:
        return QStringLiteral("LOGOUT Could Not Be Performed");
    case 801:
        return QStringLiteral("Invalid Filter Expression");
    default:
        break;
    }
    if (code > osErrorBase)
        return QString::fromLocal8Bit(std::strerror(code - osErrorBase)).left(80);
    return QStringLiteral("Unknown Error");
}

void setError(int code)
{
    ErrorState& e = errorState();
    e.code = code;
    e.text = errorTextFor(code);
    e.fileCode.clear();
    e.fileText.clear();
}

void setFileSystemError(const QString& engineCode, const QString& engineText)
{
    ErrorState& e = errorState();
    e.code = FileSystemError;
    e.text = errorTextFor(FileSystemError);
    e.fileCode = engineCode;
    e.fileText = engineText.left(255);
}

void clearError()
{
    setError(NoError);
}

} // namespace rt
