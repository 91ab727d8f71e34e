// "Choose a Printer...": the printers of the printer service (the system's and "PDF File"),
// for a label definition's printer. Only a name the definition can hold whole is taken: a
// name cut short would name no printer, and its labels would print on another.
#include "labels/LabelProcedures.h"

#include "data/Catalogue.h"
#include "runtime/report/Printers.h"
#include "runtime/ui/MessageBox.h"
#include "runtime/ui/Window.h"

namespace labels {

namespace {

// Control numbers follow the order of the add calls in printerChoiceWindow, starting at 1, so a
// control added between two others shifts the numbers after it.
enum PrinterChoiceControl : int { PrinterPrompt = 1, PrinterRows, OkButton, CancelButton };

rt::WindowDef printerChoiceWindow()
{
    using rt::ControlDef;
    rt::WindowDef w;
    w.name = QStringLiteral("CHOOSEPRINTER$WINDOW");
    w.title = QStringLiteral("Choose a Printer...");
    w.font = rt::FontDef { QStringLiteral("MS Sans Serif"), 8 };
    w.size = rt::DluSize { 200, 124 };
    w.add(ControlDef::prompt(QStringLiteral("&Printer:")).labelFor(PrinterRows).at(8, 6, 100, 10));
    w.add(ControlDef::list({ rt::ListColumn { QStringLiteral("Printer"), 180 } }).at(8, 18, 184, 80));
    w.add(ControlDef::button(QStringLiteral("OK")).at(94, 104, 45, 14).isDefault());
    w.add(ControlDef::button(QStringLiteral("Cancel")).at(147, 104, 45, 14));
    return w;
}

bool fitsTheDefinition(const QString& device)
{
    // The limit comes from the field's own declaration, and a name of exactly that length still
    // fits.
    if (device.size() <= data::DYN_PRINTERNAME.decl().size)
        return true;
    rt::MessageRequest r;
    r.caption = QStringLiteral("Choose a Printer...");
    r.text = QStringLiteral("The name of the printer %1 is longer than the %2 characters a label "
                            "definition holds.\nGive the printer a shorter name, or choose another.")
                 .arg(device)
                 .arg(data::DYN_PRINTERNAME.decl().size);
    r.icon = rt::MessageIcon::Exclamation;
    r.buttons = rt::ButtonOk;
    r.defaultButton = rt::ButtonOk;
    rt::showMessage(r);
    return false;
}

} // namespace

bool choosePrinter(QString& deviceName)
{
    rt::Printers& printers = rt::Printers::instance();
    const QStringList names = printers.names();
    // Without a name from the caller, the list starts on the printer service's current printer.
    const QString first = deviceName.isEmpty() ? printers.currentName() : deviceName;
    rt::Window w(printerChoiceWindow());
    std::vector<QStringList> rows;
    // Rows count from 1, and 0 stands for no row when there are no printers. If no name matches,
    // the first row stays chosen.
    int firstRow = names.isEmpty() ? 0 : 1;
    for (const QString& name : names) {
        rows.push_back({ name });
        // The row was pushed just before, so the size is its number from 1: a match on the third
        // name gives 3.
        if (name.compare(first, Qt::CaseInsensitive) == 0)
            firstRow = int(rows.size());
    }
    w.setRows(PrinterRows, std::move(rows));
    w.setChoice(PrinterRows, firstRow);
    w.setAlertKeys(PrinterRows, { rt::KeyDoubleClick });
    bool chosen = false;
    w.open();
    while (rt::Event e = w.nextEvent()) {
        // A double click on a row counts as OK. It arrives as an alert key because the list was
        // given that key before the window opened.
        const bool ok = e.is(rt::EventKind::Accepted, OkButton)
            || (e.is(rt::EventKind::AlertKey, PrinterRows) && e.key == rt::KeyDoubleClick);
        if (ok) {
            const int row = w.choice(PrinterRows);
            // With no row chosen, OK does nothing and the window stays open. The check also guards
            // the index below, which counts from 0.
            if (row < 1 || row > names.size())
                continue;
            const QString device = names[row - 1];
            if (!fitsTheDefinition(device))
                continue;
            // The caller's name is written here and nowhere else, so after Cancel or a refused
            // name it is as it was.
            deviceName = device;
            chosen = true;
            w.post(rt::EventKind::CloseWindow);
        } else if (e.is(rt::EventKind::Accepted, CancelButton)) {
            w.post(rt::EventKind::CloseWindow);
        } else if (e.kind == rt::EventKind::OpenWindow) {
            // The opening event gives the list the focus, so the arrow keys work at once.
            w.select(PrinterRows);
        }
    }
    w.close();
    return chosen;
}

} // namespace labels
