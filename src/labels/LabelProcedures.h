#pragma once
// The labels subsystem's procedures that only its own windows call: the definition form, the
// printer choice of that form, and the two mailing-label reports of the label-type window.

#include <QString>

namespace labels {

// "Update Label Definition...": adds (1), changes (2) or deletes (3) the definition in the
// DYNALBLS buffer; answers 1 once saved or deleted, else 2.
void UPDATEDYNALBLS();

// "Choose a Printer...": the printers there are, the one named first chosen; true with the
// chosen device name in `deviceName`, false (and `deviceName` as it was) when cancelled.
bool choosePrinter(QString& deviceName);

// The mailing labels of the contacts tagged in the contact list, by last name and by zip.
void PRINTLABELSTHREEUP();
void PRINTLABELSTHREEUP1();

// Whether the shipping-label company selector is installed.
bool hasShippingLabelCompanySelector();

} // namespace labels
