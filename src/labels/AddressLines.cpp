#include "labels/AddressLines.h"

#include "data/Catalogue.h"

namespace labels {

QString nameLine(const AddressLineRules& rules)
{
    return (data::MAI_FIRSTNAME.clippedText() + u' ' + data::MAI_LASTNAME.clippedText())
        .left(rules.nameWidth);
}

// The state as stored, both of its characters.
QString cityLine(const AddressLineRules& rules)
{
    return (data::MAI_CITY.clippedText() + QLatin1String(rules.afterCity) + data::MAI_STATE.text() + u' '
        + data::MAI_ZIP.clippedText())
        .left(kCityLineWidth);
}

} // namespace labels
