#pragma once
// The values the program keeps once for all its threads, with the values they hold when it
// starts. (The saved error state lives with the standard messages, the picture-button block
// with the main menu.)

#include "data/Catalogue.h"
#include "runtime/values/Decimal.h"

#include <QString>
#include <array>
#include <cstdint>

namespace data {

// Widths of the string globals.
inline constexpr int LastCheckNumberWidth = 10;
inline constexpr int SelectedCompanyTextWidth = 30;
inline constexpr int SelectedCompanyPhoneWidth = 20;
inline constexpr int TagFileNameWidth = 50;
inline constexpr int HelpTopicWidth = 20;

struct Globals {
    std::int32_t SharedRequest = 0;
    std::int32_t SharedResponse = 0;
    std::int32_t NavigationRequest = 0;
    // One per data file, in the order of allFiles().
    std::array<std::int32_t, detail::fileCount> FileUseCounter {};
    QString LastCheckNumber; // STRING(10), numeric text
    QString SelectedCompanyName; // STRING(30)
    QString SelectedCompanyAddress; // STRING(30)
    QString SelectedCompanyCityStateZip; // STRING(30)
    rt::Decimal SelectedCompanySalesTax; // DECIMAL(3,3)
    QString SelectedCompanyPhone; // STRING(20)
    QString SelectedCompanyFax; // STRING(20)
    QString TagFileName; // STRING(50)
    // The import or export file last chosen, its whole path; dialogs open on it.
    QString ImportExportFileName;
    QString ImportHelpFileName; // the import help text, "import.txt" once loaded
    QString HelpTopic; // STRING(20): what the caller of the help list was about; read by nobody
    std::uint8_t TagFileOpenMode = 0x42; // read/write, others may read and write
};

Globals& globals();

// Start-up values: every string global spaces (TagFileName "TagFile_.TPS"), every number 0.
void initGlobals();

// The use counter of one file.
std::int32_t& fileUseCounter(const rt::DataFile& file);

} // namespace data
