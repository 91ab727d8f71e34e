#pragma once
// The page layouts of the check reports: a check with a client copy and a payee copy (with
// the "SIGNATURE NOT REQUIRED" disclaimer, or with a signature line), the check alone three
// to a page, and blank check stock, each as the report definition "<PROC>$REPORT".

#include "runtime/report/ReportDef.h"

#include <QString>

namespace checks {

enum class CheckLayout {
    Stubs, // the check, a client copy and a payee copy, one per page
    StubsShifted, // the same, printed a little to the right, some lines placed apart
    StubsRaised, // the same, printed a little higher
    Signed, // with a signature line instead of the disclaimer
    ThreeUp, // the check alone, three to a page
    BlankThreeUp, // blank stock from the BLANK file, three to a page
    BlankOneUp, // the same, one to a page
};

// What a layout prints besides the fields of the record: the lines the report computes
// for each check.
struct CheckLines {
    QString MicrLine;
    QString CityStateZipLine;
};

// The definition "<procedure>$REPORT"; its controls read the record buffer and `lines`
// when a detail is printed.
rt::ReportDef checkLayout(CheckLayout layout, const QString& procedure, const CheckLines& lines);

} // namespace checks
