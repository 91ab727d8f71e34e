// PAYEE: the payee list "Select The Pay To", through which the check, follow-up, appointment
// and bank-information forms pick a payee.
#include "checks/Checks.h"

#include "data/Catalogue.h"
#include "shared/lists/ListFormat.h"
#include "shared/lists/ListProcedure.h"

namespace checks {

namespace {

enum PayeeListControl : int {
    PayeeRows = 1,
    AddButton,
    OpenButton,
    DeleteButton,
    SelectButton,
    CloseButton,
};

const QString kFormat = QStringLiteral("168L(2)|M~ Pay To~@s30@");

rt::WindowDef payeeListWindow()
{
    using rt::ControlDef;
    rt::WindowDef w;
    w.name = QStringLiteral("PAYEE$QUICKWINDOW");
    w.title = QStringLiteral("Select The Pay To");
    w.font = rt::FontDef { QStringLiteral("MS Sans Serif"), 8 };
    w.size = rt::DluSize { 186, 170 };
    w.add(shared::listControlFor(kFormat)
              .at(7, 7, 172, 132)
              .tip(QStringLiteral("Click On Selection And Press Select")));
    w.add(ControlDef::button(QStringLiteral("Add")).at(7, 146, 30, 16));
    w.add(ControlDef::button(QStringLiteral("Open")).at(41, 146, 30, 16));
    w.add(ControlDef::button(QStringLiteral("&Delete")).at(75, 146, 30, 16));
    w.add(ControlDef::button(QStringLiteral("&Select")).at(109, 146, 34, 16));
    w.add(ControlDef::button(QStringLiteral("Close")).at(147, 146, 32, 16));
    return w;
}

// The chosen payee's address travels with the check into import and export. It is copied
// from the payee just chosen, so it always belongs to the name the caller takes over.
void copyAddressIntoCheck()
{
    data::CHE_CKADDRESS.set(data::PAY_ADDRESS.text());
    data::CHE_CKCITYSTATEADDRESS.set(data::PAY_CITYSTATEZIP.text());
}

} // namespace

void PAYEE()
{
    shared::ListDef def;
    def.procedure = QStringLiteral("PAYEE");
    def.kind = shared::ListKind::Simple;
    def.window = payeeListWindow();
    def.format = kFormat;
    def.file = &data::PAYEE;
    def.fileLabel = data::PAYEE.label();
    def.list = PayeeRows;
    def.columns = { data::PAY_PAYTO };
    def.orders = { { 1, 1, data::PAY_KEYPAYTO, data::PAY_PAYTO, 0, {}, shared::StopKind::None } };
    def.buttons.insert = AddButton;
    def.buttons.change = OpenButton;
    def.buttons.remove = DeleteButton;
    def.buttons.select = SelectButton;
    def.buttons.close = CloseButton;
    def.connectsToolbar = false;
    def.recordForm = [] { UPDATEPAYEE(); };
    def.onSelected = [](shared::ListProcedure&) { copyAddressIntoCheck(); };
    shared::ListProcedure list(std::move(def));
    list.run();
}

} // namespace checks
