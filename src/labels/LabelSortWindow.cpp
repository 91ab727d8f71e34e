// LABELSORTWINDOW: "Select Type Of Label", the contact list's way to its tagged contacts'
// mailing labels, by last name or by zip code, and to their shipping labels through the
// company selector, which the orders hand over at start-up.
#include "labels/Labels.h"

#include "data/Globals.h"
#include "labels/LabelProcedures.h"
#include "shared/procedure/DialogProcedure.h"
#include "shared/procedure/RequestCodes.h"

namespace labels {

namespace {

// Numbered in the order labelSortWindow adds the controls; the box takes 1, though no event is
// handled for it.
enum LabelSortControl : int { ButtonBox = 1, ByLastNameButton, ByZipButton, ShippingButton, CloseButton };

// Holds the one selector that the setter, the test and the call share. As a local static it is
// created on first use, so the hand-over works however early it comes. Until then it is an empty
// function.
ShippingLabelCompanySelector& companySelector()
{
    static ShippingLabelCompanySelector selector;
    return selector;
}

rt::WindowDef labelSortWindow()
{
    using rt::ControlDef;
    const rt::FontDef buttonFont { QStringLiteral("Arial"), 10, true };
    const QString labelsIcon = QStringLiteral("LABELS.ICO");
    rt::WindowDef w;
    w.name = QStringLiteral("LABELSORTWINDOW$WINDOW");
    w.title = QStringLiteral("Select Type Of Label");
    w.font = buttonFont;
    w.size = rt::DluSize { 188, 119 };
    w.centred = true;
    w.add(ControlDef::box().at(5, 5, 178, 110));
    w.add(ControlDef::button(QStringLiteral("Print Labels Sorted By Last Name"))
              .icon(labelsIcon)
              .font(buttonFont)
              .color(QColor(0, 0, 255))
              .at(17, 13, 153, 21));
    w.add(ControlDef::button(QStringLiteral("Print Labels Sorted By Zip Code"))
              .icon(labelsIcon)
              .font(buttonFont)
              .color(QColor(0, 0, 255))
              .at(17, 37, 153, 21));
    // Whether the button is enabled is settled when the window is built; a selector installed
    // while it is open shows only the next time.
    w.add(ControlDef::button(QStringLiteral("Print Shipping Label - Avery 5196"))
              .icon(labelsIcon)
              .font(buttonFont)
              .color(QColor(128, 0, 0))
              .disabled(!hasShippingLabelCompanySelector())
              .at(17, 60, 153, 21));
    w.add(
        ControlDef::button(QStringLiteral("Close")).icon(QStringLiteral("TRFFC10C.ICO")).at(17, 89, 153, 21));
    return w;
}

// The request is a shared global, so it is set right before the call, with nothing between that
// could change it. Calling an empty std::function throws, so this may run only when a selector is
// installed.
void selectCompanyForShippingLabels()
{
    data::globals().SharedRequest = shared::SelectRecord;
    companySelector()();
}

} // namespace

// Replaces any earlier selector; passing an empty one disables the button again.
void setShippingLabelCompanySelector(ShippingLabelCompanySelector selector)
{
    companySelector() = std::move(selector);
}

bool hasShippingLabelCompanySelector()
{
    return bool(companySelector());
}

void LABELSORTWINDOW()
{
    shared::DialogProcedure dialog(labelSortWindow());
    // Each print choice closes this window before its procedure runs. The shipping branch tests
    // for the selector again and does not rely on the button's state alone.
    dialog.run([](shared::DialogProcedure& d, const rt::Event& e) {
        if (e.is(rt::EventKind::Accepted, ByLastNameButton))
            d.closeThenRun(PRINTLABELSTHREEUP);
        else if (e.is(rt::EventKind::Accepted, ByZipButton))
            d.closeThenRun(PRINTLABELSTHREEUP1);
        else if (e.is(rt::EventKind::Accepted, ShippingButton) && hasShippingLabelCompanySelector())
            d.closeThenRun(selectCompanyForShippingLabels);
        else if (e.is(rt::EventKind::Accepted, CloseButton))
            d.cancel();
    });
}

} // namespace labels
