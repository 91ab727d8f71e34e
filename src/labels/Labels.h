// Labels: the label definitions and their chooser, mailing, shipping and return-address
// labels, envelopes and business cards.
#pragma once

#include <functional>

namespace labels {

// Start-up: the definition list becomes the report frame's chooser of label stock.
void installLabelDefinitionChooser();

void BROWSEDYNALBLS();
void LABELSORTWINDOW();
void PRINTSHIPPINGLABEL();
void PRINTSHIPPINGLABELS();
void PRINTRETURNADDRESSLABELS();
void PRINTENVELOPE();

// "Printing Menu": the card records, one for each card to print, with the buttons that add,
// change, copy, delete and clear them and print them in a style or as return-address labels.
// Called without a request; answers 2.
void BROWSEPRINTBUSINESSCARDS();

// The label-type window's shipping-label button starts the company selector through this
// hand-over, which the orders install at start-up; unset, that button is disabled.
using ShippingLabelCompanySelector = std::function<void()>;
void setShippingLabelCompanySelector(ShippingLabelCompanySelector selector);

} // namespace labels
