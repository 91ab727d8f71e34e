// BROWSEDYNALBLS: "Available Label Definitions...", the label definitions by name or by type,
// kept here and chosen here by every report that prints on label or check stock.
#include "labels/Labels.h"

#include "data/Catalogue.h"
#include "labels/LabelProcedures.h"
#include "letters/Letters.h"
#include "shared/lists/ListFormat.h"
#include "shared/lists/ListProcedure.h"
#include "shared/reports/LabelDefinitionChooser.h"

namespace labels {

namespace {

// Numbers follow the order in which definitionListWindow adds the controls; the sheet counts as
// one control, whatever its number of tabs.
enum DefinitionListControl : int {
    DefinitionRows = 1,
    InsertButton,
    ChangeButton,
    DeleteButton,
    OrderSheet,
    // The two empty hidden strings added after the sheet take 6 and 7. Without them Print would be
    // control 6, and the Print, Close and Help numbers here would all be off by two.
    PrintButton = 8,
    CloseButton,
    HelpButton,
};

// Nine columns, each with its width, heading between tildes and picture between at signs. They
// must stay in the order of def.columns, which supplies their values. Type has a text picture
// because def.shown replaces the number with a name of up to 13 characters.
const QString kFormat = QStringLiteral("80L(2)|M~Label Name~@s33@64L(2)|M~Type~@s15@55L(2)|M~Paper Name~@s20@"
                                       "48D(17)|M~Paper Width~C(0)@n-7.3@52D(17)|M~Paper Height~C(0)@n-7.3@"
                                       "48D(17)|M~Label Width~C(0)@n-7.3@52D(17)|M~Label Height~C(0)@n-7.3@"
                                       "44D(17)|M~Top Margin~C(0)@n-7.3@48D(17)|M~Left Margin~C(0)@n-7.3@");

// Counted from 0 in def.columns, so 1 is DYN_LABELTYPE; it has to change if the columns are
// reordered.
constexpr std::size_t kTypeColumn = 1;

// The Type column's text for a label type; the form gives no other type than these two.
QString typeName(std::int64_t type)
{
    switch (type) {
    case 1:
        return QStringLiteral("DotMtx");
    case 2:
        return QStringLiteral("Laser/Ink Jet");
    default:
        return QString();
    }
}

rt::WindowDef definitionListWindow()
{
    using rt::ControlDef;
    const rt::FontDef sheetButtons { QStringLiteral("Arial"), 10, true };
    const QColor darkRed(128, 0, 0), blue(0, 0, 255);
    rt::WindowDef w;
    w.name = QStringLiteral("BROWSEDYNALBLS$QUICKWINDOW");
    w.title = QStringLiteral("Available Label Definitions...");
    w.font = rt::FontDef { QStringLiteral("MS Sans Serif"), 8 };
    w.size = rt::DluSize { 373, 188 };
    w.centred = true;
    w.add(shared::listControlFor(kFormat).at(8, 20, 357, 124));
    w.add(
        ControlDef::button(QStringLiteral("&Insert")).at(177, 149, 60, 14).font(sheetButtons).color(darkRed));
    w.add(
        ControlDef::button(QStringLiteral("&Change")).at(240, 149, 60, 14).font(sheetButtons).color(darkRed));
    w.add(
        ControlDef::button(QStringLiteral("&Delete")).at(305, 149, 60, 14).font(sheetButtons).color(darkRed));
    // The three tabs correspond in order to the three entries of def.orders.
    w.add(ControlDef::sheet(
        { QStringLiteral("Label &Name"), QStringLiteral("&Dot Matrix"), QStringLiteral("&Laser/Ink Jet") })
              .at(4, 4, 365, 162));
    // Two numbers the list's definition leaves unused.
    w.add(ControlDef::string(QString()).hidden());
    w.add(ControlDef::string(QString()).hidden());
    w.add(ControlDef::button(QStringLiteral("&Print")).at(4, 166, 192, 20).font(sheetButtons).color(blue));
    w.add(ControlDef::button(QStringLiteral("Close")).at(261, 170, 52, 14).font(sheetButtons).color(blue));
    w.add(ControlDef::button(QStringLiteral("Help")).at(317, 170, 50, 14).font(sheetButtons).color(blue));
    return w;
}

} // namespace

void BROWSEDYNALBLS()
{
    using shared::StopKind;
    shared::ListDef def;
    def.procedure = QStringLiteral("BROWSEDYNALBLS");
    def.window = definitionListWindow();
    def.format = kFormat;
    def.file = &data::DYNALBLS;
    def.fileLabel = QStringLiteral("DynaLbls");
    def.list = DefinitionRows;
    def.sheet = OrderSheet;
    def.columns = { data::DYN_LABELNAME, data::DYN_LABELTYPE, data::DYN_PAPERNAME, data::DYN_PAPERWIDTH,
        data::DYN_PAPERHEIGHT, data::DYN_LABELWIDTH, data::DYN_LABELHEIGHT, data::DYN_TOPMARGIN,
        data::DYN_LEFTMARGIN };
    // Changes only what the list displays; the record keeps its number. A type of 2 shows as
    // Laser/Ink Jet, and the other columns pass through unchanged.
    def.shown = [](std::size_t column, const rt::Value& value) {
        if (column != kTypeColumn)
            return value;
        // Null when the value is not a decimal. It then counts as type 0, for which typeName gives
        // an empty text.
        const rt::Decimal* type = std::get_if<rt::Decimal>(&value);
        return rt::Value(typeName(type ? type->truncated() : 0));
    };
    // The first tab lists all definitions by name. The other two share one key and differ in their
    // filter, whose 1 and 2 are the values of the form's radio buttons.
    def.orders = {
        { 1, 1, data::DYN_LABELNAMEKEY, data::DYN_LABELNAME, 0, {}, StopKind::Text },
        { 2, 2, data::DYN_LABELTYPENAMEKEY, data::DYN_LABELTYPE, 0, QStringLiteral("(DYN:LabelType=1)"),
            StopKind::Number },
        { 3, 3, data::DYN_LABELTYPENAMEKEY, data::DYN_LABELTYPE, 0, QStringLiteral("(DYN:LabelType=2)"),
            StopKind::None },
    };
    // Refers into def, so the buttons must be set before def is moved into the list below.
    shared::ListButtons& b = def.buttons;
    b.insert = InsertButton;
    b.change = ChangeButton;
    b.remove = DeleteButton;
    // Print is the list's select button: it picks the definition for the report that opened the
    // list and prints nothing itself.
    b.select = PrintButton;
    b.close = CloseButton;
    def.connectsToolbar = false;
    def.popupEndsWithSelect = true;
    def.recordForm = UPDATEDYNALBLS;
    // Worked out again after events, since inserting or deleting can fill or empty the list while
    // it is open. Outside select mode Print stays disabled even with rows to choose from.
    def.afterEvent = [](shared::ListProcedure& list, const rt::Event&) {
        // An empty list has no definition to print on.
        list.window().setEnabled(PrintButton, list.isSelectMode() && !list.page().empty());
    };
    // Help is the only button handled here; the others are assigned through def.buttons.
    def.onButton = [](shared::ListProcedure& list, int button) {
        if (button != HelpButton)
            return;
        letters::HELPBROWSE();
        // Help is called directly, not through a form's call, so this handler itself restores the
        // frame's request from the one the list kept, and then has the rows read again.
        list.frame().EntryRequest = list.KeptRequest;
        list.forceRefresh();
        list.RefreshList();
    };
    shared::ListProcedure list(std::move(def));
    list.run();
}

// Passes the list as a function, so the report frame can open it without depending on the labels
// code.
void installLabelDefinitionChooser()
{
    shared::setLabelDefinitionChooser(BROWSEDYNALBLS);
}

} // namespace labels
