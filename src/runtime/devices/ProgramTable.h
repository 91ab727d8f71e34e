#pragma once
// The fixed table of the outside programs the system starts: each command line the
// procedures run ("calc.exe ") stands for a kind of program, and the kind for a list of
// Linux programs tried in order. Nothing outside this table is ever started.

#include <QString>
#include <QStringList>
#include <vector>

namespace rt {

// What the started program is given after its own fixed arguments.
enum class ProgramArgument {
    None,
    DataFolder, // the folder the data files live in
    DataFile, // a file of the data folder, named in the entry
};

struct ProgramCandidate {
    QString program; // looked up on the search path
    QStringList fixedArguments;
};

struct ProgramKind {
    QString commandLine; // as the procedures give it, without trailing blanks
    QString description; // for the message when none is installed
    std::vector<ProgramCandidate> candidates; // first installed one wins
    ProgramArgument argument = ProgramArgument::None;
    QString dataFile; // for ProgramArgument::DataFile
};

const std::vector<ProgramKind>& programTable();

// The entry for a command line, compared as the original system did: trailing blanks
// and case do not matter. nullptr when the system does not know it.
const ProgramKind* findProgramKind(const QString& commandLine);

} // namespace rt
