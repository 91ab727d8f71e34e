// Stand-ins for the labels until they are built: each does nothing.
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
