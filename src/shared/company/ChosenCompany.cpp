#include "shared/company/ChosenCompany.h"

#include "data/Globals.h"
#include "runtime/threads/RuntimeThread.h"

#include <optional>

namespace shared {

namespace {

struct ThreadCompany {
    std::optional<ChosenCompany> company;
};

} // namespace

ChosenCompany companyInGlobals()
{
    const data::Globals& g = data::globals();
    return { g.SelectedCompanyName, g.SelectedCompanyAddress, g.SelectedCompanyCityStateZip,
        g.SelectedCompanySalesTax, g.SelectedCompanyPhone, g.SelectedCompanyFax };
}

ChosenCompany chosenCompany()
{
    const auto& own = rt::threadLocal<ThreadCompany>().company;
    return own ? *own : companyInGlobals();
}

void setChosenCompany(const ChosenCompany& company)
{
    rt::threadLocal<ThreadCompany>().company = company;
}

} // namespace shared
