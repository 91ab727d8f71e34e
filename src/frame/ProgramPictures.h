#pragma once
// Makes every window find the program's icons and pictures by the names its definitions
// use, and two of the desktop's own icons under the names below.

namespace frame {

inline constexpr const char* kStandardTransferIcon = "STD:TRANSFER";
inline constexpr const char* kStandardHelpIcon = "STD:HELP";

void installProgramPictures();

} // namespace frame
