// SELECTCOMPANY, COMPANYFORM and SELECTCOMPANYENVELOPE: "Select Company Name For Return
// Address", one selector whose members differ in their headings, the place of the select
// button in the tab order, and what they start once a company is chosen.
#include "orders/Orders.h"

#include "orders/CompanyChoice.h"
#include "orders/CompanySelectors.h"

#include "contacts/Contacts.h"
#include "data/Catalogue.h"
#include "data/Globals.h"
#include "labels/Labels.h"
#include "orders/SalesTaxRate.h"
#include "runtime/ui/MessageBox.h"
#include "runtime/ui/Scheduler.h"
#include "shared/lists/ListFormat.h"
#include "shared/lists/ListProcedure.h"
#include "shared/procedure/RequestCodes.h"

#include <QStringList>
#include <array>

namespace orders {

namespace {

// The five buttons follow from number 3 on. Which role a number has depends on the member, so code
// asks controlOf and does not use fixed numbers.
enum SelectorControl : int { CompanyRows = 1, ButtonBox, FirstButton };

enum class Role { Select, Delete, Open, Add, Close };

struct Member {
    QString procedure;
    QString format;
    std::array<Role, 5> buttons; // in control order from FirstButton
};

// The rate shows whole, with the four places it is kept with.
const Member& memberOf(CompanySelectorMember m)
{
    // The members are static, so the references handed out stay valid while a selector runs.
    static const Member invoices { QStringLiteral("SELECTCOMPANY"),
        QStringLiteral("120L|~COMPANY NAME~@s30@120L|~ADDRESS~@s30@120L~CITYSTATEZIP~@s30@"
                       "48R(1)~PHONE~L(0)@n-15.0@48R(1)~FAX~L(0)@n-15.0@16D(16)~SALESTAX~L(0)@n-6.4@"),
        { Role::Select, Role::Delete, Role::Open, Role::Add, Role::Close } };
    static const QString labelsFormat
        = QStringLiteral("120L|~Company Name~@s30@120L|~Address~@s30@120L~City - State - Zip~@s30@"
                         "48R(1)~PHONE~L(0)@n-15.0@48R(1)~FAX~L(0)@n-15.0@16D(16)~SALESTAX~L(0)@n-6.4@");
    // Here the select button is control 7 and Delete is 3; in the invoices member select is 3 and
    // Delete is 4.
    static const std::array<Role, 5> selectLast { Role::Delete, Role::Open, Role::Add, Role::Close,
        Role::Select };
    static const Member shippingLabel { QStringLiteral("COMPANYFORM"), labelsFormat, selectLast };
    static const Member envelopes { QStringLiteral("SELECTCOMPANYENVELOPE"), labelsFormat, selectLast };
    switch (m) {
    case CompanySelectorMember::Invoices:
        return invoices;
    case CompanySelectorMember::ShippingLabel:
        return shippingLabel;
    case CompanySelectorMember::Envelopes:
        break;
    }
    return envelopes;
}

// Works because selectorWindow adds the buttons in the same array order, directly after the list
// and the box.
int controlOf(const Member& m, Role role)
{
    for (std::size_t i = 0; i < m.buttons.size(); ++i)
        if (m.buttons[i] == role)
            return FirstButton + int(i);
    // No control has number 0, and showPopup also uses it for "nothing chosen". Each member lists
    // all five roles, so the loop finds every one.
    return 0;
}

rt::WindowDef selectorWindow(const Member& m)
{
    using rt::ControlDef;
    rt::WindowDef w;
    w.name = m.procedure + QStringLiteral("$QUICKWINDOW");
    w.title = QStringLiteral("Select Company Name For Return Address");
    w.icon = QStringLiteral("PAGE.ICO");
    w.font = rt::FontDef { QStringLiteral("Arial"), 8 };
    w.size = rt::DluSize { 192, 137 };
    w.statusFields = 1;
    w.add(shared::listControlFor(m.format).at(4, 4, 184, 94));
    w.add(ControlDef::box().at(4, 101, 184, 33));
    // The select button is wide, above the four others.
    const std::array<int, 4> rowX { 8, 52, 96, 140 };
    // Counts only the four small buttons. If the select button advanced it too, the last of them
    // would index past the end of rowX.
    int next = 0;
    for (Role r : m.buttons) {
        switch (r) {
        case Role::Select:
            w.add(ControlDef::button(QStringLiteral("&Press Here After Selection")).at(8, 104, 176, 13));
            break;
        case Role::Delete:
            w.add(ControlDef::button(QStringLiteral("&Delete"))
                      .icon(QStringLiteral("NOTE13.ICO"))
                      .at(rowX[std::size_t(next++)], 119, 40, 13));
            break;
        case Role::Open:
            w.add(ControlDef::button(QStringLiteral("Open")).at(rowX[std::size_t(next++)], 119, 40, 13));
            break;
        case Role::Add:
            w.add(ControlDef::button(QStringLiteral("Add")).at(rowX[std::size_t(next++)], 119, 40, 13));
            break;
        case Role::Close:
            w.add(ControlDef::button(QStringLiteral("Close")).at(rowX[std::size_t(next++)], 119, 40, 13));
            break;
        }
    }
    return w;
}

// The choice: the company read again from the file (another station may have changed it
// since the page was filled), refused when its rate is no rate, then the globals and a copy
// for the follow-up, which keeps it whatever a later choice writes.
void choose(shared::ListProcedure& list, const std::function<void()>& followUp)
{
    list.RegetHighlighted();
    // The values are copied out of the record buffer here, so later reads of the file do not
    // change the choice.
    const shared::ChosenCompany company = companyInBuffer();
    if (!isFractionOfOne(company.salesTax)) {
        rt::showMessage({ QStringLiteral("Sales Tax"),
            QStringLiteral("The sales tax rate of this company is 1 or more.  Open it and enter its "
                           "rate as a fraction: .06500 for 6.5%."),
            rt::MessageIcon::Exclamation, rt::ButtonOk, rt::ButtonOk });
        // The outcome is not set and no close is posted, so the user can open the company, correct
        // its rate and choose again.
        return;
    }
    putInGlobals(company);
    // The lambda holds the company and the follow-up by value, because this selector and its list
    // may be gone before the thread has finished.
    rt::startThread([company, followUp] {
        // Set inside the new thread and before followUp, which is to find this company there.
        shared::setChosenCompany(company);
        // Whatever request another call left meanwhile is not meant for the follow-up.
        data::globals().SharedRequest = shared::NoRequest;
        followUp();
    });
    list.frame().EntryRequest = list.KeptRequest;
    list.forceRefresh();
    list.RefreshList();
    list.frame().OutcomeCode = shared::Completed;
    // Posted last, once the outcome is set to Completed, so that the window closes with the choice
    // recorded.
    list.window().post(rt::EventKind::CloseWindow);
}

// "&Delete", a line, then the select button's item.
void showPopup(shared::ListProcedure& list, const Member& m)
{
    rt::Window& w = list.window();
    // With no rows there is nothing to delete or select, so both items are shown disabled. The
    // select item also needs select mode.
    const bool rows = !list.page().empty();
    const int remove = controlOf(m, Role::Delete);
    const int select = controlOf(m, Role::Select);
    // A leading "~" disables an item; the rest is the button's own text, so menu and button read
    // alike.
    auto item = [&](int button, bool enabled) {
        return (enabled ? QString() : QStringLiteral("~")) + w.text(button);
    };
    const QStringList items { item(remove, rows), QStringLiteral("-"),
        item(select, rows && list.isSelectMode()) };
    const int chosen = w.popup(items.join(u'|'));
    // The separator counts as item 2, so select is item 3. The choice is posted as a press of the
    // real button and takes the same path as a click.
    const int pressed = chosen == 1 ? remove : chosen == 3 ? select : 0;
    if (pressed && w.isEnabled(pressed))
        w.post(rt::EventKind::Accepted, pressed);
}

} // namespace

// The three selectors share this code. The member decides headings and button order, and followUp
// is what a successful choice starts in a thread of its own.
void runCompanySelector(CompanySelectorMember member, std::function<void()> followUp)
{
    const Member& m = memberOf(member);
    const int selectButton = controlOf(m, Role::Select);
    const int addButton = controlOf(m, Role::Add);
    shared::ListDef def;
    def.procedure = m.procedure;
    def.window = selectorWindow(m);
    def.format = m.format;
    def.file = &data::COMPANY;
    def.fileLabel = data::COMPANY.label();
    def.list = CompanyRows;
    def.columns = { data::COM_COMPANYNAME, data::COM_ADDRESS, data::COM_CITYSTATEZIP, data::COM_PHONE,
        data::COM_FAX, data::COM_SALESTAX };
    // Companies are listed in record order, as they are stored in the file, not sorted by name.
    def.orders = { { 1, 1, shared::recordOrder(data::COMPANY), {}, 0, {}, shared::StopKind::None } };
    def.buttons.change = controlOf(m, Role::Open);
    def.buttons.remove = controlOf(m, Role::Delete);
    def.buttons.close = controlOf(m, Role::Close);
    def.connectsToolbar = false;
    // Used by the Open button and not by Add: no insert button is set in def.buttons, so Add
    // arrives in onButton.
    def.recordForm = UPDATECOMPANY;
    // The select button is the selector's own: a refused choice keeps the window open.
    def.beforeEvent = [&m, selectButton, followUp](shared::ListProcedure& list, const rt::Event& e) {
        const bool onList = e.control == CompanyRows;
        if (e.kind == rt::EventKind::Accepted && e.control == selectButton) {
            // Outside select mode the press is still consumed, but nothing is chosen.
            if (list.isSelectMode())
                choose(list, followUp);
            return true;
        }
        if (e.kind == rt::EventKind::NewSelection && onList && e.key == rt::KeyMouseRight) {
            showPopup(list, m);
            return true;
        }
        if (e.kind == rt::EventKind::AlertKey && onList && e.key == rt::KeyDoubleClick) {
            // A double click acts as a press of the select button, so the rate check in choose
            // applies to it as well. On an empty list it does nothing.
            if (list.isSelectMode() && !list.page().empty())
                list.window().post(rt::EventKind::Accepted, selectButton);
            return true;
        }
        return false;
    };
    def.afterEvent = [selectButton](shared::ListProcedure& list, const rt::Event& e) {
        if (e.kind != rt::EventKind::OpenWindow)
            return;
        rt::Window& w = list.window();
        w.setStatusText(QStringLiteral("Browsing Records"));
        w.setAlertKeys(CompanyRows, { rt::KeyDoubleClick, Qt::Key_Delete });
        w.setAlertPrintable(CompanyRows, false);
        // The button is enabled in select mode only; beforeEvent and showPopup test the same
        // condition.
        w.setEnabled(selectButton, list.isSelectMode());
    };
    // "Add" leaves the selector for the company list itself.
    def.onButton = [addButton](shared::ListProcedure& list, int button) {
        if (button != addButton)
            return;
        // Cleared so that COMPANYNAME does not start with a request left from an earlier call.
        data::globals().SharedRequest = shared::NoRequest;
        COMPANYNAME();
        // Nothing was chosen, so the caller gets Cancelled, and no follow-up is started.
        list.frame().OutcomeCode = shared::Cancelled;
        list.window().post(rt::EventKind::CloseWindow);
    };
    shared::ListProcedure list(std::move(def));
    list.run();
}

void SELECTCOMPANY()
{
    runCompanySelector(CompanySelectorMember::Invoices, INVOICEBROWSE);
}

void COMPANYFORM()
{
    runCompanySelector(CompanySelectorMember::ShippingLabel, labels::PRINTSHIPPINGLABEL);
}

void SELECTCOMPANYENVELOPE()
{
    runCompanySelector(CompanySelectorMember::Envelopes, labels::PRINTENVELOPE);
}

void installCompanySelectors()
{
    // These hooks let the contacts and labels code open a selector without calling into this
    // namespace by name. They have to be installed before either one needs a selector.
    contacts::setCompanySelectors(SELECTCOMPANY, SELECTCOMPANYENVELOPE);
    labels::setShippingLabelCompanySelector([] {
        // The request is set right before the call so that the list opens in select mode, without
        // which its select button stays disabled.
        data::globals().SharedRequest = shared::SelectRecord;
        COMPANYFORM();
    });
}

} // namespace orders
