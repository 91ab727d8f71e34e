#pragma once
// A printer for tests: it keeps every job it is sent (the pages, the copies, the paper)
// instead of printing, lists the paper codes it is told to, and fails a job on demand.

#include "runtime/report/PrinterDevice.h"

#include <set>
#include <vector>

namespace rt::testing {

struct PrintJob {
    QString printer;
    int copies = 1;
    Paper paper; // as the queue asked for it
    std::vector<Page> pages;
    std::vector<FontDef> fonts;
};

class RecordingPrinter : public PrinterDevice {
public:
    explicit RecordingPrinter(QString name, std::set<int> paperCodes = { Paper::Letter, Paper::Custom });

    QString name() const override { return name_; }
    bool hasPaper(int code) const override { return papers_.count(code) > 0; }
    QPageSize defaultPaper() const override { return QPageSize(QPageSize::Letter); }
    PrintResult print(const PageQueue& pages) override;

    // The next job fails without being kept.
    void failNextJob() { failNext_ = true; }
    const std::vector<PrintJob>& jobs() const { return jobs_; }

private:
    QString name_;
    std::set<int> papers_;
    std::vector<PrintJob> jobs_;
    bool failNext_ = false;
};

} // namespace rt::testing
