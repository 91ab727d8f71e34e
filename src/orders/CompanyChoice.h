#pragma once
// What a company selector takes from the chosen company: its texts as stored, its phone and
// fax as plain digits, its rate whole; and where it leaves them, in the globals.

#include "shared/company/ChosenCompany.h"

namespace orders {

// The company in the COMPANY buffer (blank texts and zeros when it was cleared).
shared::ChosenCompany companyInBuffer();
// A telephone number as plain digits, left-aligned in the globals' width: "0" for none.
QString phoneText(const rt::Decimal& number);
// The six globals, as every later reader without a company of its own finds them.
void putInGlobals(const shared::ChosenCompany& company);

} // namespace orders
