// UPDATECOMPANY: the company form "Enter Your Company Name".
#include "orders/Orders.h"

#include "data/Catalogue.h"
#include "orders/SalesTaxRate.h"
#include "shared/procedure/FieldBinding.h"
#include "shared/records/RecordForm.h"

namespace orders {

namespace {

// The numbers repeat the order of the add calls in companyFormWindow. The sales tax prompt and
// entry, 10 and 11, come between the fax entry, 9, and its prompt, 12, although the fax stands
// higher in the window.
enum CompanyFormControl : int {
    NameEntry = 1,
    NamePrompt,
    AddressEntry,
    AddressPrompt,
    CityEntry,
    CityPrompt,
    PhoneEntry,
    PhonePrompt,
    FaxEntry,
    SalesTaxPrompt,
    SalesTaxEntry,
    FaxPrompt,
    RateHint,
    ButtonPanel,
    OkButton,
    CancelButton,
};

// The caller shares the refusals object with the rate entry: the entry notes a refusal in it, and
// the event handler of the form tells the user.
rt::WindowDef companyFormWindow(const EntryRefusalsPtr& refusals)
{
    using rt::ControlDef;
    using shared::bindField;
    const QString phonePicture = QStringLiteral("@P###-###-####Pb");
    rt::WindowDef w;
    w.name = QStringLiteral("UPDATECOMPANY$FORMWINDOW");
    w.title = QStringLiteral("Enter Your Company Name");
    w.icon = QStringLiteral("NOTE13.ICO");
    w.font = rt::FontDef { QStringLiteral("Arial"), 8 };
    w.size = rt::DluSize { 219, 132 };
    w.add(ControlDef::entry(bindField(data::COM_COMPANYNAME, QStringLiteral("@s30"))).at(78, 8, 132, 12));
    w.add(ControlDef::prompt(QStringLiteral("COMPANY NAME:")).labelFor(NameEntry).at(8, 9, 66, 10));
    w.add(ControlDef::entry(bindField(data::COM_ADDRESS, QStringLiteral("@s30"))).at(78, 24, 132, 12));
    w.add(ControlDef::prompt(QStringLiteral("ADDRESS:")).labelFor(AddressEntry).at(8, 25, 66, 10));
    w.add(ControlDef::entry(bindField(data::COM_CITYSTATEZIP, QStringLiteral("@s30"))).at(78, 40, 132, 12));
    w.add(ControlDef::prompt(QStringLiteral("CITY STATE ZIP:")).labelFor(CityEntry).at(8, 41, 66, 10));
    w.add(ControlDef::entry(bindField(data::COM_PHONE, phonePicture)).at(78, 56, 64, 12));
    w.add(ControlDef::prompt(QStringLiteral("PHONE:")).labelFor(PhoneEntry).at(8, 57, 66, 10));
    w.add(ControlDef::entry(bindField(data::COM_FAX, phonePicture)).at(78, 72, 64, 12));
    // labelFor takes a control number, so a prompt may name an entry that is added after it, as
    // here.
    w.add(ControlDef::prompt(QStringLiteral("SALES TAX:")).labelFor(SalesTaxEntry).at(8, 88, 66, 10));
    // The rate is kept as a fraction of one, so 6.5% is typed as .065; bindRate takes the place of
    // the plain field binding the other entries use.
    w.add(ControlDef::entry(bindRate(data::COM_SALESTAX, refusals)).at(8, 99, 40, 12));
    w.add(ControlDef::prompt(QStringLiteral("FAX:")).labelFor(FaxEntry).at(8, 73, 66, 10));
    w.add(ControlDef::string(QStringLiteral("6.5% Should Be Entered .06500")).at(54, 100, 120, 10));
    w.add(ControlDef::panel().at(4, 112, 211, 18));
    w.add(ControlDef::button(QStringLiteral("OK")).at(116, 114, 45, 14).isDefault());
    w.add(ControlDef::button(QStringLiteral("Cancel")).at(166, 114, 45, 14));
    return w;
}

} // namespace

void UPDATECOMPANY()
{
    shared::RecordFormDef def;
    def.file = &data::COMPANY;
    def.okButton = OkButton;
    def.cancelButton = CancelButton;
    def.firstField = NameEntry;
    // One object serves both the window's binding and the handler. Each holds a shared pointer, so
    // it lives as long as either needs it.
    auto refusals = std::make_shared<EntryRefusals>();
    shared::RecordForm form(def);
    // Every event is passed to tell, so a refusal noted during entry reaches the user from the
    // event loop and not from inside the binding.
    form.run(companyFormWindow(refusals),
        [refusals](shared::RecordForm&, const rt::Event& e) { refusals->tell(e); });
}

} // namespace orders
