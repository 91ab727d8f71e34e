// ZIPCODE: the zip-code look-up list, and the select list of the contact form's "Z" button.
#include "contacts/Contacts.h"

#include "contacts/ReferenceTables.h"
#include "data/Catalogue.h"
#include "shared/procedure/FieldBinding.h"
#include "shared/lists/ListFormat.h"
#include "shared/lists/ListProcedure.h"
#include "shared/lists/ResizableWindow.h"

namespace contacts {

namespace {

enum ZipControl : int {
    ZipList = 1,
    ZipSheet,
    CityPrompt,
    CityLocator,
    StatePrompt,
    StateLocator,
    ZipPrompt,
    ZipLocator,
    SelectButton,
    CloseButton,
};

const QString kFormat = QStringLiteral("80L(2)|M~City~@s20@24L(2)|M~State~@s2@26R(1)|M~Zip~L(2)@s5@");

rt::WindowDef zipWindow()
{
    using rt::ControlDef;
    rt::WindowDef w;
    w.name = QStringLiteral("ZIPCODE$QUICKWINDOW");
    w.title = QStringLiteral("Browse the Zip File");
    w.font = rt::FontDef { QStringLiteral("Arial"), 8 };
    w.size = rt::DluSize { 162, 198 };
    w.resizable = true;
    w.add(shared::listControlFor(kFormat).at(11, 38, 140, 112));
    w.add(ControlDef::sheet({ QStringLiteral("City"), QStringLiteral("State"), QStringLiteral("Zip Code") })
              .at(7, 4, 148, 150));
    w.add(ControlDef::prompt(QStringLiteral("&City:")).onTab(ZipSheet, 1).at(11, 22, 28, 10));
    w.add(ControlDef::entry(shared::bindField(data::ZIP_CITY, QStringLiteral("@s20")))
              .onTab(ZipSheet, 1)
              .at(41, 21, 84, 12));
    w.add(ControlDef::prompt(QStringLiteral("&State:")).onTab(ZipSheet, 2).at(11, 22, 28, 10));
    w.add(ControlDef::entry(shared::bindField(data::ZIP_STATE, QStringLiteral("@s2")))
              .onTab(ZipSheet, 2)
              .at(41, 21, 20, 12));
    w.add(ControlDef::prompt(QStringLiteral("&Zip:")).onTab(ZipSheet, 3).at(11, 22, 28, 10));
    w.add(ControlDef::entry(shared::bindField(data::ZIP_ZIP, QStringLiteral("@s5")))
              .onTab(ZipSheet, 3)
              .at(41, 21, 30, 12));
    w.add(ControlDef::button(QStringLiteral("&Select")).at(98, 158, 45, 14).isDefault());
    w.add(ControlDef::button(QStringLiteral("Close")).at(7, 177, 148, 12));
    return w;
}

// The chosen place goes into the contact: the city cut to the contact's 15 characters, the
// zip code filled out to its 12.
void copyIntoContact()
{
    data::MAI_CITY.set(data::ZIP_CITY.text());
    data::MAI_STATE.set(data::ZIP_STATE.text());
    data::MAI_ZIP.set(data::ZIP_ZIP.text());
}

} // namespace

void ZIPCODE()
{
    using shared::StopKind;
    shared::ResizableWindow resizing;
    shared::ListDef def;
    def.procedure = QStringLiteral("ZIPCODE");
    def.window = zipWindow();
    def.format = kFormat;
    def.file = &data::ZIP;
    def.fileLabel = data::ZIP.label();
    def.list = ZipList;
    def.sheet = ZipSheet;
    def.columns = { data::ZIP_CITY, data::ZIP_STATE, data::ZIP_ZIP };
    def.orders = {
        { 1, 1, data::ZIP_KEYCITY, data::ZIP_CITY, CityLocator, {}, StopKind::Text },
        { 2, 2, data::ZIP_KEYSTATE, data::ZIP_STATE, StateLocator, {}, StopKind::Text },
        // Digits are not among the stops' characters, as for the other two orders.
        { 3, 3, data::ZIP_KEYZIP, data::ZIP_ZIP, ZipLocator, {}, StopKind::Text },
    };
    def.buttons.select = SelectButton;
    def.buttons.close = CloseButton;
    def.connectsToolbar = false;
    def.onSelected = [](shared::ListProcedure&) { copyIntoContact(); };
    def.beforeEvent = [&resizing](shared::ListProcedure& list, const rt::Event& e) {
        if (e.kind == rt::EventKind::OpenWindow)
            loadZipCodesWhenEmpty();
        else if (e.kind == rt::EventKind::Sized)
            resizing.sized(list.window());
        return false;
    };
    def.afterEvent = [&resizing](shared::ListProcedure& list, const rt::Event& e) {
        if (e.kind != rt::EventKind::OpenWindow)
            return;
        rt::Window& w = list.window();
        w.setHidden(SelectButton, !list.isSelectMode());
        w.setEnabled(SelectButton, list.isSelectMode());
        resizing.opened(w);
    };
    shared::ListProcedure list(std::move(def));
    list.run();
    resizing.ended();
}

} // namespace contacts
