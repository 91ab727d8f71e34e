#pragma once
// The printer service: the printer in effect for the whole program (every report prints on
// it), chosen by device name and put back afterwards, and its copy count. The system's
// printers are found by name, and beside them the "PDF File" printer is always there; others
// (a test's recording printer) are added.

#include "runtime/report/PrinterDevice.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace rt {

class Printers {
public:
    static Printers& instance();

    // A printer besides the system's; one of the same name is replaced.
    void add(std::shared_ptr<PrinterDevice> device);
    void remove(const QString& name);

    // The printer in effect: the one last selected, else the system's default printer,
    // else the first one added, else "PDF File".
    PrinterDevice* current();
    QString currentName();
    // Makes the printer of that device name current; false (and the current printer stays)
    // when no printer has that name.
    bool select(const QString& name);
    // The printer of that device name, for one job, leaving the current printer as it is;
    // null when no printer has that name.
    std::shared_ptr<PrinterDevice> named(const QString& name) { return find(name); }
    // The device names of every printer there is: the added ones, the system's, "PDF File".
    QStringList names() const;

    // The printer's copy count, a setting of the program's printer set-up.
    int copies() const { return copies_; }
    void setCopies(int copies) { copies_ = copies < 1 ? 1 : copies; }

    // Sends the pages to the current printer; a failure when there is none.
    PrintResult send(const PageQueue& pages);

    // Back to the state at start: no printer added or chosen, one copy.
    void reset();

private:
    Printers();
    std::shared_ptr<PrinterDevice> find(const QString& name);

    std::vector<std::shared_ptr<PrinterDevice>> added_;
    std::shared_ptr<PrinterDevice> pdfFile_;
    std::shared_ptr<PrinterDevice> current_;
    bool chosen_ = false;
    int copies_ = 1;
};

} // namespace rt
