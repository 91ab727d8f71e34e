// COMPANYNAME: "Add Your Company Name", the user's companies in the order they are stored,
// and the company form to add, change and delete them.
#include "orders/Orders.h"

#include "data/Catalogue.h"
#include "shared/lists/ListFormat.h"
#include "shared/lists/ListProcedure.h"

namespace orders {

namespace {

enum CompanyListControl : int {
    CompanyRows = 1,
    ButtonPanel,
    AddButton,
    OpenButton,
    DeleteButton,
    CloseButton,
};

const QString kFormat = QStringLiteral("120L~ Company Name~@s30@");

rt::WindowDef companyListWindow()
{
    using rt::ControlDef;
    rt::WindowDef w;
    w.name = QStringLiteral("COMPANYNAME$QUICKWINDOW");
    w.title = QStringLiteral("Add Your Company Name");
    w.icon = QStringLiteral("NOTE13.ICO");
    w.font = rt::FontDef { QStringLiteral("Arial"), 8 };
    w.size = rt::DluSize { 189, 98 };
    w.statusFields = 1;
    w.add(shared::listControlFor(kFormat).at(6, 6, 177, 62));
    w.add(ControlDef::panel().at(4, 72, 181, 22));
    w.add(ControlDef::button(QStringLiteral("Add")).at(8, 76, 40, 14));
    w.add(ControlDef::button(QStringLiteral("&Open")).at(52, 76, 40, 14).isDefault());
    w.add(
        ControlDef::button(QStringLiteral("&Delete")).icon(QStringLiteral("NOTE13.ICO")).at(96, 76, 40, 14));
    w.add(ControlDef::button(QStringLiteral("Close")).at(140, 76, 40, 14));
    return w;
}

} // namespace

void COMPANYNAME()
{
    shared::ListDef def;
    def.procedure = QStringLiteral("COMPANYNAME");
    def.window = companyListWindow();
    def.format = kFormat;
    def.file = &data::COMPANY;
    def.fileLabel = data::COMPANY.label();
    def.list = CompanyRows;
    def.columns = { data::COM_COMPANYNAME };
    // The key only finds a company again to delete it: the list shows the file as stored.
    def.orders = { { 1, 1, shared::recordOrder(data::COMPANY), {}, 0, {}, shared::StopKind::None } };
    def.buttons.insert = AddButton;
    def.buttons.change = OpenButton;
    def.buttons.remove = DeleteButton;
    def.buttons.close = CloseButton;
    def.connectsToolbar = false;
    def.recordForm = UPDATECOMPANY;
    shared::ListProcedure list(std::move(def));
    list.run();
}

} // namespace orders
