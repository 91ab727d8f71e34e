#pragma once
// Starting outside programs by the command lines the procedures use ("calc.exe "):
// the command line picks an entry of the program table, the first of its programs found
// on the search path is started detached (never through a shell, never from the data
// folder), and the caller goes on at once. When none is installed the user is told so
// and the caller keeps working.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace rt {

// Where programs are looked for, and the data folder they must never come from.
struct ProgramSearch {
    QString path; // folders separated by ':', as in PATH
    QString dataFolder; // also the started program's working folder

    // PATH and the current folder (the program runs in its data folder).
    static ProgramSearch fromEnvironment();
};

// A program found for a command line, ready to start.
struct ProgramLaunch {
    QString program; // absolute path
    QStringList arguments;
    QString workingFolder;
};

// The program a command line would start, or nothing with the reason in *whyNot.
std::optional<ProgramLaunch> findProgram(
    const QString& commandLine, const ProgramSearch& search, QString* whyNot = nullptr);

// Finds and starts the program without waiting for it; when it cannot, shows a message
// saying why and returns false.
bool startProgram(const QString& commandLine, const ProgramSearch& search);

using ProgramHandler = std::function<void(const QString& commandLine)>;

// Runs a command line through the current handler (by default startProgram on the
// environment's search path).
void runProgram(const QString& commandLine);

// Installs a handler and returns the previous one; an empty handler restores the default.
ProgramHandler setProgramHandler(ProgramHandler handler);

} // namespace rt
