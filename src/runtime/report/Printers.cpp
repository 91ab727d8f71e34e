#include "runtime/report/Printers.h"

#include "runtime/report/PdfFilePrinter.h"
#include "runtime/report/SystemPrinter.h"

#include <QPrinterInfo>

namespace rt {

Printers::Printers()
    : pdfFile_(std::make_shared<PdfFilePrinter>())
{
}

Printers& Printers::instance()
{
    static Printers printers;
    return printers;
}

void Printers::add(std::shared_ptr<PrinterDevice> device)
{
    remove(device->name());
    added_.push_back(std::move(device));
}

void Printers::remove(const QString& name)
{
    std::erase_if(added_, [&](const auto& d) { return d->name().compare(name, Qt::CaseInsensitive) == 0; });
    if (current_ && current_->name().compare(name, Qt::CaseInsensitive) == 0) {
        current_.reset();
        chosen_ = false;
    }
}

std::shared_ptr<PrinterDevice> Printers::find(const QString& name)
{
    for (const auto& d : added_)
        if (d->name().compare(name, Qt::CaseInsensitive) == 0)
            return d;
    if (pdfFile_->name().compare(name, Qt::CaseInsensitive) == 0)
        return pdfFile_;
    if (name.trimmed().isEmpty())
        return nullptr;
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    if (info.isNull())
        return nullptr;
    return std::make_shared<SystemPrinter>(info);
}

QStringList Printers::names() const
{
    QStringList all;
    auto addOnce = [&all](const QString& name) {
        if (!all.contains(name, Qt::CaseInsensitive))
            all << name;
    };
    for (const auto& d : added_)
        addOnce(d->name());
    for (const QString& name : QPrinterInfo::availablePrinterNames())
        addOnce(name);
    addOnce(pdfFile_->name());
    return all;
}

PrinterDevice* Printers::current()
{
    if (!chosen_) {
        const QString systemDefault = QPrinterInfo::defaultPrinterName();
        current_ = systemDefault.isEmpty() ? nullptr : find(systemDefault);
        if (!current_)
            current_ = added_.empty() ? pdfFile_ : added_.front();
        chosen_ = true;
    }
    return current_.get();
}

QString Printers::currentName()
{
    PrinterDevice* d = current();
    return d ? d->name() : QString();
}

bool Printers::select(const QString& name)
{
    std::shared_ptr<PrinterDevice> d = find(name);
    if (!d)
        return false;
    current_ = std::move(d);
    chosen_ = true;
    return true;
}

PrintResult Printers::send(const PageQueue& pages)
{
    return current()->print(pages);
}

void Printers::reset()
{
    added_.clear();
    current_.reset();
    chosen_ = false;
    copies_ = 1;
}

} // namespace rt
