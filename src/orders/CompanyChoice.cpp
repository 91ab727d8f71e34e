/*
 * Copies the company in the record buffer into a value of its own and, on request, into the global
 * variables.
 */
#include "orders/CompanyChoice.h"

#include "data/Catalogue.h"
#include "data/Globals.h"
#include "runtime/values/FixedString.h"

namespace orders {

namespace {

// Name, address and city line share one width, that of the globals they end up in.
QString asStored(const rt::FieldRef& field)
{
    return rt::fitToWidth(field.text(), data::SelectedCompanyTextWidth);
}

} // namespace

QString phoneText(const rt::Decimal& number)
{
    return rt::fitToWidth(number.toText(), data::SelectedCompanyPhoneWidth);
}

shared::ChosenCompany companyInBuffer()
{
    using namespace data;
    // The values follow the member order of ChosenCompany; swapping phone and fax would still
    // compile.
    return { asStored(COM_COMPANYNAME), asStored(COM_ADDRESS), asStored(COM_CITYSTATEZIP),
        COM_SALESTAX.decimal(), phoneText(COM_PHONE.decimal()), phoneText(COM_FAX.decimal()) };
}

void putInGlobals(const shared::ChosenCompany& company)
{
    data::Globals& g = data::globals();
    g.SelectedCompanyName = company.name;
    g.SelectedCompanyAddress = company.address;
    g.SelectedCompanyCityStateZip = company.cityStateZip;
    g.SelectedCompanySalesTax = company.salesTax;
    g.SelectedCompanyPhone = company.phone;
    g.SelectedCompanyFax = company.fax;
}

} // namespace orders
