// Stand-ins for the label procedures that come with the label definitions.
#include "labels/Labels.h"

namespace labels {

void installLabelDefinitionChooser()
{
}
void BROWSEDYNALBLS()
{
}
void LABELSORTWINDOW()
{
}
void PRINTSHIPPINGLABEL()
{
}
void PRINTSHIPPINGLABELS()
{
}
void PRINTRETURNADDRESSLABELS()
{
}
void PRINTENVELOPE()
{
}
void setShippingLabelCompanySelector(ShippingLabelCompanySelector)
{
}

} // namespace labels
