#pragma once
// The PDF printer: prints a job into one PDF file. Every paper size is its paper.

#include "runtime/report/PrinterDevice.h"

class QPdfWriter;

namespace rt {

class PdfPrinter : public PrinterDevice {
public:
    // Each job replaces the file at `path`; pages without paper of their own are `paper`.
    PdfPrinter(QString name, QString path, QPageSize paper = QPageSize(QPageSize::Letter));

    QString name() const override { return name_; }
    bool hasPaper(int code) const override;
    QPageSize defaultPaper() const override { return paper_; }
    PrintResult print(const PageQueue& pages) override;
    // Draws the pages into a temporary file of its own as they come.
    std::unique_ptr<DrawingAhead> drawAhead(const PageQueue& pages) override;

    const QString& path() const { return path_; }

    // Dots per inch of the PDF's drawing.
    static constexpr int Resolution = 1200;
    // The writer's settings of every PDF the printer makes.
    static void setUp(QPdfWriter& writer);

protected:
    // Writes the PDF into a temporary file beside `path` and moves it into place once it is
    // complete: a job that fails leaves whatever file was there as it was. Pages this printer
    // drew ahead are not drawn again.
    PrintResult writeTo(const QString& path, const PageQueue& pages) const;

private:
    QString name_;
    QString path_;
    QPageSize paper_;
};

} // namespace rt
