#pragma once
// The "PDF File" printer, always offered beside the system's printers: each job asks for its
// file in a save dialog (the report's name in the user's documents folder suggested), asks
// before it replaces a file, refuses the place of a data file, and moves the PDF into place
// only once it is complete. A dialog cancelled is a job cancelled.

#include "runtime/report/PdfPrinter.h"

namespace rt {

class PdfFilePrinter : public PdfPrinter {
public:
    static constexpr const char* Name = "PDF File";

    PdfFilePrinter();
    PrintResult print(const PageQueue& pages) override;

    // Where the dialog first offers to put the job's file.
    static QString suggestedPath(const PageQueue& pages);
};

} // namespace rt
