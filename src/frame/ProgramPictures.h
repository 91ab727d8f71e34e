#pragma once
// Makes every window find the program's icons and pictures by the names its definitions
// use, and the desktop's own transfer icon under the name below.

namespace frame {

inline constexpr const char* kStandardTransferIcon = "STD:TRANSFER";

void installProgramPictures();

} // namespace frame
