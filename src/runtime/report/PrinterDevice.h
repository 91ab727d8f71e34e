#pragma once
// A printer the program can print on: a printer of the system, the PDF printer, or a test's
// recording printer. Reports reach it through the printer service (Printers.h).

#include "runtime/report/PageQueue.h"

#include <QPageSize>
#include <QString>
#include <memory>

namespace rt {

// How a job ended. A user who declines to give the job a place (the PDF file's name) has
// cancelled it; that is no failure.
enum class PrintResult { Printed, Cancelled, Failed };

class PrinterDevice {
public:
    virtual ~PrinterDevice() = default;

    // The device name, as the printer set-up reports it.
    virtual QString name() const = 0;
    // Whether the driver lists the paper of this Windows paper code (256: a size of the
    // report's own). Code 0 is never listed.
    virtual bool hasPaper(int code) const = 0;
    // The paper pages go on when the report asks for none.
    virtual QPageSize defaultPaper() const = 0;
    // Sends every page, as many times as the queue's copy count.
    virtual PrintResult print(const PageQueue& pages) = 0;
    // For a queue whose pages are to be printed here once they are all made: something that
    // draws them as they come, which print() then finishes; null where printing draws
    // everything itself. The queue's paper is set.
    virtual std::unique_ptr<DrawingAhead> drawAhead(const PageQueue&) { return nullptr; }
};

} // namespace rt
