#pragma once
// The zip-code and area-code tables that ship with the program: loaded into ZIP.TPS and
// AREACODE.TPS, which must be open on this runtime thread, when those files are empty.

#include <QString>

namespace contacts {

// Each returns the number of records added: 0 when the file already held records (also when
// another station filled it meanwhile), or when the table could not be read or written. A
// failed write is reported with standard message 34 (the lock) or 15 and leaves the file
// as it was.
int loadZipCodesWhenEmpty(const QString& source = QStringLiteral(":/reference/zipcodes.tsv"));
int loadAreaCodesWhenEmpty(const QString& source = QStringLiteral(":/reference/areacodes.tsv"));

} // namespace contacts
