// SELECTCLIENT: the list of contacts the check and order forms pick their client from.
#include "contacts/Contacts.h"

#include "data/Catalogue.h"
#include "shared/lists/ListFormat.h"
#include "shared/lists/ListProcedure.h"
#include "shared/procedure/FieldBinding.h"

namespace contacts {

namespace {

// Numbered in the order clientWindow adds the controls. The locators come last, in pairs: tab n
// has its prompt at 5 + 2n and its entry at 6 + 2n, so the Zip tab, n = 6, has 17 and 18. Adding a
// control before them shifts all twelve.
enum ClientControl : int {
    ClientRows = 1,
    OrderSheet,
    TitleGroup,
    TitleText,
    SelectButton,
    CloseButton,
    FirstNamePrompt,
    FirstNameLocator,
    LastNamePrompt,
    LastNameLocator,
    CompanyPrompt,
    CompanyLocator,
    CityPrompt,
    CityLocator,
    StatePrompt,
    StateLocator,
    ZipPrompt,
    ZipLocator,
};

// Eight columns in the order of def.columns; a column moved here has to move there too. Their
// widths add up to 416, which fits the list's 422 units.
const QString kFormat = QStringLiteral(
    "60L|M~First Name~@s15@?60L|M~Last Name~@s15@77L|M~Company Name~@s30@60L|M~City~@s15@"
    "18L|M~State~@s2@21R(1)|M~Zip~@s12@60R(1)|M~Home Phone~@P(###)-###-####P@"
    "60R(1)|M~Work Phone~@P(###)-###-####P@");

// One sort tab's locator: its prompt and entry, on the tab.
struct Locator {
    QString prompt;
    rt::FieldRef field;
    QString picture;
    int width; // of the entry, in dialog units
    // Left empty when the entry has no tip; the loop in clientWindow then sets none. The message
    // below works the same way.
    QString tip;
    QString message;
};

// Builds the fixed controls one by one and the six locator pairs from a table. The order of the
// add calls gives the controls the numbers that ClientControl names.
rt::WindowDef clientWindow()
{
    using rt::ControlDef;
    rt::WindowDef w;
    w.name = QStringLiteral("SELECTCLIENT$QUICKWINDOW");
    w.font = rt::FontDef { QStringLiteral("MS Sans Serif"), 8 };
    w.size = rt::DluSize { 436, 236 };
    w.add(shared::listControlFor(kFormat).at(7, 34, 422, 124));
    w.add(ControlDef::sheet({ QStringLiteral("First Name"), QStringLiteral("Last Name"),
                              QStringLiteral("Company Name"), QStringLiteral("City Name"),
                              QStringLiteral("State"), QStringLiteral(" Zip Code") })
              .at(7, 184, 422, 46));
    w.add(ControlDef::group(QString()).at(7, 3, 422, 27));
    w.add(ControlDef::string(QStringLiteral("Client Names And Information"))
              .font(rt::FontDef { QStringLiteral("Aachen BT"), 14 })
              .align(rt::Align::Centre)
              .at(12, 9, 412, 18));
    // As the default button, Select answers the Enter key, so a highlighted client can be picked
    // without the mouse.
    w.add(ControlDef::button(QStringLiteral("&Select")).at(7, 163, 340, 16).isDefault());
    w.add(ControlDef::button(QStringLiteral("Close")).at(353, 163, 76, 16));

    // The position in this table decides the tab: the first row goes on tab 1, the sixth on tab 6.
    // The rows therefore have to keep the order of the sheet's captions, of the locator names in
    // ClientControl and of def.orders.
    const Locator locators[] = {
        { QStringLiteral("&Enter First Name:"), data::MAI_FIRSTNAME, QStringLiteral("@s15"), 70, {}, {} },
        { QStringLiteral("Enter Last Name:"), data::MAI_LASTNAME, QStringLiteral("@s15"), 70,
            QStringLiteral("Enter Last Name Of Search"), QStringLiteral("Enter last name Of Search") },
        { QStringLiteral("&Enter Company Name:"), data::MAI_COMPANYNAME, QStringLiteral("@s30"), 130,
            QStringLiteral("Enter Company Name For Search"), {} },
        { QStringLiteral("&Enter City Name:"), data::MAI_CITY, QStringLiteral("@s15"), 70,
            QStringLiteral("Enter City Name For Search"), {} },
        { QStringLiteral("&Enter State:"), data::MAI_STATE, QStringLiteral("@s2"), 20,
            QStringLiteral("Enter Two Letter State Code For Search"), {} },
        { QStringLiteral("&Enter Zip Code:"), data::MAI_ZIP, QStringLiteral("@s12"), 56,
            QStringLiteral("Enter Zip Code For Search"), {} },
    };
    int tab = 1;
    for (const Locator& l : locators) {
        // Every pair is put at the same place, since the sheet shows one tab's controls at a time.
        // The prompt goes in before its entry, as the enum expects.
        w.add(ControlDef::prompt(l.prompt).onTab(OrderSheet, tab).at(16, 207, 80, 10));
        ControlDef entry = ControlDef::entry(shared::bindField(l.field, l.picture))
                               .onTab(OrderSheet, tab)
                               .at(100, 206, l.width, 12);
        // The first name's row has neither tip nor message, the last name's has both, and the
        // other four have a tip alone.
        if (!l.tip.isEmpty())
            entry.tip(l.tip);
        if (!l.message.isEmpty())
            entry.message(l.message);
        w.add(std::move(entry));
        ++tab;
    }
    return w;
}

} // namespace

// Describes the list over the MAIL file and runs it until the window closes. Nothing is returned,
// so a caller has to find the chosen client in shared state rather than in a result.
void SELECTCLIENT()
{
    using shared::StopKind;
    shared::ListDef def;
    def.procedure = QStringLiteral("SELECTCLIENT");
    def.window = clientWindow();
    def.format = kFormat;
    def.file = &data::MAIL;
    def.fileLabel = data::MAIL.label();
    def.list = ClientRows;
    def.sheet = OrderSheet;
    // These are the fields behind the columns of kFormat, left to right. The two telephone numbers
    // are shown but have no tab, key or locator of their own.
    def.columns = { data::MAI_FIRSTNAME, data::MAI_LASTNAME, data::MAI_COMPANYNAME, data::MAI_CITY,
        data::MAI_STATE, data::MAI_ZIP, data::MAI_HOMEPHONE, data::MAI_WORKPHONE };
    // One row per tab, tying it to the key that sorts the list, the field searched and the entry
    // typed into. Choosing tab 4, for example, goes with MAI_KEYCITY and CityLocator. A new tab
    // needs a row here, a caption, a row in the locator table and two control numbers.
    def.orders = {
        { 1, 1, data::MAI_KEYFIRSTNAME, data::MAI_FIRSTNAME, FirstNameLocator, {}, StopKind::Text },
        { 2, 2, data::MAI_KEYLASTNAME, data::MAI_LASTNAME, LastNameLocator, {}, StopKind::Text },
        { 3, 3, data::MAI_KEYCOMPANYNAME, data::MAI_COMPANYNAME, CompanyLocator, {}, StopKind::Text },
        { 4, 4, data::MAI_KEYCITY, data::MAI_CITY, CityLocator, {}, StopKind::Text },
        { 5, 5, data::MAI_KEYSTATE, data::MAI_STATE, StateLocator, {}, StopKind::Text },
        { 6, 6, data::MAI_KEYZIP, data::MAI_ZIP, ZipLocator, {}, StopKind::None },
    };
    // Both buttons are named by control number, so they rely on the enum matching the window's
    // order.
    def.buttons.select = SelectButton;
    def.buttons.close = CloseButton;
    // The definition, window included, is moved into the list; def is spent from here on.
    shared::ListProcedure list(std::move(def));
    list.run();
}

} // namespace contacts
