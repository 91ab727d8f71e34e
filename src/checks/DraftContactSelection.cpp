// POSTMONTHLYDRAFTS: "Monthly Draft Information", the contacts with a draft day, from which
// the check form fills a new check.
#include "checks/Checks.h"

#include "data/Catalogue.h"
#include "shared/lists/ListFormat.h"
#include "shared/lists/ListProcedure.h"
#include "shared/procedure/FieldBinding.h"

namespace checks {

namespace {

enum DraftContactControl : int {
    ContactRows = 1,
    OrderSheet,
    SelectButton,
    InsertButton,
    CloseButton,
    FirstTabControl, // then a prompt and an entry for each tab
};

const QString kFormat = QStringLiteral(
    "35L|M~Draft Day~@n2.0@55L|M~Monthly Amount~@n$-10.2@60L|M~First Name~@s15@?60L|M~Last Name~@s15@"
    "77L|M~Company Name~@s30@60L|M~City~@s15@18L|M~State~@s2@21R(1)|M~Zip~@s12@"
    "60R(1)|M~Home Phone~@P(###)-###-####P@60R(1)|M~Work Phone~@P(###)-###-####P@");

// Only contacts with a draft day, compared as a number.
const QString kFilter = QStringLiteral("(Mai:DraftDay > 0)");

struct Tab {
    QString text;
    rt::KeyRef key;
    rt::FieldRef field;
    QString picture;
    QString prompt;
    shared::StopKind stops;
};

std::vector<Tab> tabs()
{
    using namespace data;
    using shared::StopKind;
    return {
        { QStringLiteral("Draft Day"), MAI_KEYDRAFTDAY, MAI_DRAFTDAY, QStringLiteral("@n2.0"),
            QStringLiteral("&Enter Draft Day:"), StopKind::Number },
        { QStringLiteral("Draft Amount"), MAI_KEYAMOUNT, MAI_MONTHLYAMOUNT, QStringLiteral("@n$-10.2"),
            QStringLiteral("&Enter Draft Amount:"), StopKind::Number },
        { QStringLiteral("First Name"), MAI_KEYFIRSTNAME, MAI_FIRSTNAME, QStringLiteral("@s15"),
            QStringLiteral("&Enter First Name:"), StopKind::Text },
        { QStringLiteral("Last Name"), MAI_KEYLASTNAME, MAI_LASTNAME, QStringLiteral("@s15"),
            QStringLiteral("Enter Last Name:"), StopKind::Text },
        { QStringLiteral("Company Name"), MAI_KEYCOMPANYNAME, MAI_COMPANYNAME, QStringLiteral("@s30"),
            QStringLiteral("&Enter Company Name:"), StopKind::Text },
        { QStringLiteral("City Name"), MAI_KEYCITY, MAI_CITY, QStringLiteral("@s15"),
            QStringLiteral("&Enter City Name:"), StopKind::Text },
    };
}

constexpr int locatorOf(int tab)
{
    return FirstTabControl + (tab - 1) * 2 + 1;
}

rt::WindowDef draftContactWindow()
{
    using rt::ControlDef;
    rt::WindowDef w;
    w.name = QStringLiteral("POSTMONTHLYDRAFTS$QUICKWINDOW");
    w.title = QStringLiteral("Monthly Draft Information");
    w.icon = QStringLiteral("CHECK.ICO");
    w.font = rt::FontDef { QStringLiteral("MS Sans Serif"), 8 };
    w.size = rt::DluSize { 500, 226 };
    w.add(shared::listControlFor(kFormat).at(7, 7, 486, 140));
    QStringList texts;
    for (const Tab& t : tabs())
        texts << t.text;
    w.add(ControlDef::sheet(texts).at(7, 172, 330, 46));
    w.add(ControlDef::button(QStringLiteral("&Select")).at(7, 152, 330, 16).isDefault());
    w.add(ControlDef::button(QStringLiteral("&Insert")).hidden().disabled().at(343, 152, 70, 16));
    w.add(ControlDef::button(QStringLiteral("Close")).at(423, 152, 70, 16));
    int tab = 1;
    for (const Tab& t : tabs()) {
        w.add(ControlDef::prompt(t.prompt).onTab(OrderSheet, tab).at(14, 191, 84, 10));
        w.add(ControlDef::entry(shared::bindField(t.field, t.picture)).onTab(OrderSheet, tab).at(100, 190, 124, 12));
        ++tab;
    }
    return w;
}

} // namespace

void POSTMONTHLYDRAFTS()
{
    shared::ListDef def;
    def.procedure = QStringLiteral("POSTMONTHLYDRAFTS");
    def.window = draftContactWindow();
    def.format = kFormat;
    def.file = &data::MAIL;
    def.fileLabel = data::MAIL.label();
    def.list = ContactRows;
    def.sheet = OrderSheet;
    def.columns = { data::MAI_DRAFTDAY, data::MAI_MONTHLYAMOUNT, data::MAI_FIRSTNAME, data::MAI_LASTNAME,
        data::MAI_COMPANYNAME, data::MAI_CITY, data::MAI_STATE, data::MAI_ZIP, data::MAI_HOMEPHONE,
        data::MAI_WORKPHONE };
    int tab = 1;
    for (const Tab& t : tabs()) {
        def.orders.push_back({ std::uint8_t(tab), tab, t.key, t.field, locatorOf(tab), kFilter, t.stops });
        ++tab;
    }
    def.buttons.select = SelectButton;
    def.buttons.close = CloseButton;
    shared::ListProcedure list(std::move(def));
    list.run();
}

} // namespace checks
