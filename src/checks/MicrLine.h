#pragma once
// The lines a check report computes from a check record before it prints it: the MICR line
// that a bank's reader reads, and the account holder's city, state and zip code line; and
// what the MICR line may hold.

#include "runtime/storage/FieldRef.h"

#include <QString>

namespace checks {

// The check record in one file's buffer: CHECKS and BLANK share its layout, so a field of
// CHECKS names the same field of either.
class CheckRecord {
public:
    explicit CheckRecord(rt::DataFile& file)
        : file_(&file)
    {
    }
    rt::FieldRef operator()(rt::FieldRef checksField) const { return { file_, checksField.index }; }

private:
    rt::DataFile* file_;
};

// The on-us symbol, the check number and the on-us symbol; the transit symbol, the nine
// transit positions and the transit symbol; the account number and the on-us symbol: 70
// characters, blank-padded.
QString micrLine(const CheckRecord& check);

// "Dallas, TX 75201": 30 characters, blank-padded.
QString cityStateZipLine(const CheckRecord& check);

// The first field of the MICR line holding a character the line cannot print, by the name
// the user knows it by ("Transit", "Account Number", "Check Number", "On-Us Symbol",
// "Transit Symbol"); empty when the line can be printed. Transit and check number take
// digits and blanks, the account number also the dash "-"; the on-us symbol is "C" and the
// transit symbol "A" (either case).
QString unprintableMicrField(const CheckRecord& check);

// The MICR line as the E-13B font draws it: the dash as the font's dash symbol.
QString micrGlyphs(const QString& line);

} // namespace checks
