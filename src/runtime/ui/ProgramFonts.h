#pragma once
// The program's own fonts, carried as Qt resources: registered with the font database at
// start so the font table can name them like installed families.

namespace rt {

// The E-13B font that stands in for the MICR fonts of the definitions. It holds the digits,
// the four MICR symbols (A or a transit, B or b amount, C or c on-us, D or d dash) and the
// space, all one E-13B pitch (0.125 in) wide at 18 points, the size the checks print it.
inline constexpr const char* kMicrFamily = "Quillfern E13B";

// The ordinary family that draws every other character typed into a MICR field.
inline constexpr const char* kMicrFallbackFamily = "Liberation Sans";

// Registers the program's fonts once the Qt application exists (later calls repeat the
// first answer). False when a font could not be loaded or there is no application yet.
bool registerProgramFonts();

// Whether the E-13B font is there to draw with now (registered and not removed since).
bool micrFontLoaded();

} // namespace rt
