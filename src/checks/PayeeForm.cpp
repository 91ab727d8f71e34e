// UPDATEPAYEE: the payee form "Enter The Pay To Name For Check".
#include "checks/Checks.h"

#include "data/Catalogue.h"
#include "shared/procedure/FieldBinding.h"
#include "shared/records/RecordForm.h"

namespace checks {

namespace {

enum PayeeFormControl : int {
    PayToPrompt = 1,
    PayToEntry,
    AddressPrompt,
    AddressEntry,
    CityStateZipPrompt,
    CityStateZipEntry,
    ModePanel,
    ModeLine,
    OkButton,
    CancelButton,
};

rt::WindowDef payeeFormWindow(QString& modeText)
{
    using rt::ControlDef;
    using shared::bindField;
    rt::WindowDef w;
    w.name = QStringLiteral("UPDATEPAYEE$FORMWINDOW");
    w.title = QStringLiteral("Enter The Pay To Name For Check");
    w.font = rt::FontDef { QStringLiteral("MS Sans Serif"), 8 };
    w.size = rt::DluSize { 200, 96 };
    w.add(ControlDef::prompt(QStringLiteral("&Pay To:")).at(8, 10, 56, 10));
    w.add(ControlDef::entry(bindField(data::PAY_PAYTO, QStringLiteral("@s30"))).at(68, 9, 124, 12));
    w.add(ControlDef::prompt(QStringLiteral("Address:")).at(8, 26, 56, 10));
    w.add(ControlDef::entry(bindField(data::PAY_ADDRESS, QStringLiteral("@s30"))).at(68, 25, 124, 12));
    w.add(ControlDef::prompt(QStringLiteral("City State Zip:")).at(8, 42, 56, 10));
    w.add(ControlDef::entry(bindField(data::PAY_CITYSTATEZIP, QStringLiteral("@s30"))).at(68, 41, 124, 12));
    const int panel = w.add(ControlDef::panel().at(8, 58, 184, 14));
    w.add(ControlDef::string(rt::bindText(modeText, QStringLiteral("FormModeText"), 40))
              .in(panel)
              .at(12, 60, 176, 10));
    w.add(ControlDef::button(QStringLiteral("OK")).at(98, 77, 45, 14));
    w.add(ControlDef::button(QStringLiteral("Cancel")).at(147, 77, 45, 14));
    return w;
}

} // namespace

void UPDATEPAYEE()
{
    shared::RecordFormDef def;
    def.file = &data::PAYEE;
    def.addText = QStringLiteral("Record will be Added");
    def.changeText = QStringLiteral("Record will be Changed");
    def.okButton = OkButton;
    def.cancelButton = CancelButton;
    def.refreshWhenSized = false; // unlike the other forms, a resize redisplays nothing here
    shared::RecordForm form(def);
    form.run(payeeFormWindow(form.FormModeText));
}

} // namespace checks
