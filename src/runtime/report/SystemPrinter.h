#pragma once
// A printer of the system (through CUPS), found by its name.

#include "runtime/report/PrinterDevice.h"

#include <QPrinterInfo>

namespace rt {

class SystemPrinter : public PrinterDevice {
public:
    explicit SystemPrinter(const QPrinterInfo& info);

    QString name() const override;
    bool hasPaper(int code) const override;
    QPageSize defaultPaper() const override;
    PrintResult print(const PageQueue& pages) override;

private:
    QPrinterInfo info_;
};

} // namespace rt
