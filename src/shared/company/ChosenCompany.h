#pragma once
// The company a runtime thread prints and computes for: the company selector sets it for the
// thread it starts, so a later choice in another window (which rewrites the process-wide
// globals) does not change an order or an invoice already under way. A thread that was given
// none works with the globals as they stand.

#include "runtime/values/Decimal.h"

#include <QString>

namespace shared {

struct ChosenCompany {
    QString name; // SelectedCompanyName
    QString address; // SelectedCompanyAddress
    QString cityStateZip; // SelectedCompanyCityStateZip
    rt::Decimal salesTax; // SelectedCompanySalesTax
    QString phone; // SelectedCompanyPhone
    QString fax; // SelectedCompanyFax
};

// The running thread's company, else the globals' copy of it.
ChosenCompany chosenCompany();
// Gives the running thread its own copy.
void setChosenCompany(const ChosenCompany& company);
// The globals' company, as the selectors left it.
ChosenCompany companyInGlobals();

} // namespace shared
