// POSTCHECKS: "Post Checks To Print", the checks entered and not yet printed, with their
// total, tagging for the single-check layouts and the forms to add, change and delete them.
#include "checks/Checks.h"

#include "checks/PostChecks.h"

#include "data/Catalogue.h"
#include "letters/Letters.h"
#include "runtime/ui/PictureBinding.h"
#include "shared/lists/ListFormat.h"
#include "shared/lists/ListProcedure.h"
#include "shared/procedure/FieldBinding.h"
#include "shared/reports/LabelDefinitionChooser.h"
#include "shared/tags/Tagging.h"

namespace checks {

namespace {

enum PostChecksControl : int {
    CheckRows = 1,
    OrderSheet,
    PrintTaggedButton,
    PrintAllButton,
    TagButton,
    UntagButton,
    TagAllButton,
    UntagAllButton,
    AddButton,
    OpenButton,
    DeleteButton,
    HelpButton,
    CloseButton,
    TotalPrompt,
    TotalEntry,
    Caption,
    FirstTabControl, // then each tab's controls
};

constexpr shared::TagTableNumber kPostingTags = 25;

const QString kFormat = QStringLiteral(
    "10L|M@s10@60L|M~First Name~@S15@60L|M~Last Name~@S15@77L|M~Company Name~@S30@"
    "36R(1)|M~Check ID~@n_7.0@50R(1)|M~Amount~@n$*10.2@44R(1)|M~Check #~@S10@19L|M~State~@s2@"
    "40L|M~Zip~@s12@");

const QString kFilter = QStringLiteral("(Che:Done <> 'Y')");

struct Tab {
    QString text;
    rt::KeyRef key;
    rt::FieldRef field; // the locator's field; none on the "ID #" tab
    QString picture;
    QString prompt;
};

std::vector<Tab> tabs()
{
    using namespace data;
    return {
        { QStringLiteral("First Name"), CHE_KEYFIRSTNAME, CHE_FIRSTNAME, QStringLiteral("@S15"),
            QStringLiteral("&Enter First Name:") },
        { QStringLiteral("Last Name"), CHE_KEYLASTNAME, CHE_LASTNAME, QStringLiteral("@S15"),
            QStringLiteral("Enter Last Name:") },
        { QStringLiteral("Company Name"), CHE_KEYCOMPANYNAME, CHE_COMPANYNAME, QStringLiteral("@S30"),
            QStringLiteral("&Enter Company Name:") },
        // Named for the check id, it lists the checks by city and has no locator.
        { QStringLiteral("ID #"), CHE_KEYCITY, {}, {}, {} },
        { QStringLiteral("State"), CHE_KEYSTATE, CHE_STATE, QStringLiteral("@s2"),
            QStringLiteral("&Enter State:") },
        { QStringLiteral("Zip Code"), CHE_KEYZIP, CHE_ZIP, QStringLiteral("@s12"),
            QStringLiteral("&Enter Zip Code:") },
        { QStringLiteral("Check Number"), CHE_KEYCHECKNUMBER, CHE_CHECKNUMBER, QStringLiteral("@S10"),
            QStringLiteral("&Check Number:") },
    };
}

struct Window {
    rt::WindowDef def;
    std::vector<int> locators; // per tab; 0 where none
};

Window postChecksWindow(rt::Value& total)
{
    using rt::ControlDef;
    Window result;
    rt::WindowDef& w = result.def;
    w.name = QStringLiteral("POSTCHECKS$QUICKWINDOW");
    w.title = QStringLiteral("Post Checks To Print");
    w.font = rt::FontDef { QStringLiteral("MS Sans Serif"), 8 };
    w.size = rt::DluSize { 420, 270 };
    w.statusFields = 1;
    w.add(shared::listControlFor(kFormat).at(7, 20, 406, 140));
    QStringList tabTexts;
    for (const Tab& t : tabs())
        tabTexts << t.text;
    w.add(ControlDef::sheet(tabTexts).at(7, 188, 300, 50));
    w.add(ControlDef::button(QStringLiteral("Print Taged Checks")).at(313, 188, 100, 16));
    w.add(ControlDef::button(QStringLiteral("Print All Checks")).at(313, 208, 100, 16));
    w.add(ControlDef::button(QStringLiteral("&Tag")).at(7, 246, 44, 14));
    w.add(ControlDef::button(QStringLiteral("&Untag")).at(55, 246, 44, 14));
    w.add(ControlDef::button(QStringLiteral("Tag &All")).at(103, 246, 44, 14));
    w.add(ControlDef::button(QStringLiteral("Unta&g All")).at(151, 246, 44, 14));
    w.add(ControlDef::button(QStringLiteral("&Add")).at(7, 166, 44, 14));
    w.add(ControlDef::button(QStringLiteral("&Open")).at(55, 166, 44, 14).isDefault());
    w.add(ControlDef::button(QStringLiteral("&Delete")).at(103, 166, 44, 14));
    w.add(ControlDef::button(QStringLiteral("Help")).at(313, 246, 48, 14));
    w.add(ControlDef::button(QStringLiteral("Close")).at(365, 246, 48, 14));
    w.add(ControlDef::prompt(QStringLiteral("Checks To Print Total:")).at(230, 167, 84, 10));
    w.add(ControlDef::entry(rt::bindPicture(total, QStringLiteral("Total"), QStringLiteral("@n$10.2")))
              .readOnly()
              .at(316, 166, 97, 12));
    w.add(ControlDef::string(QStringLiteral("Rovuza Va Vez")).at(7, 5, 160, 10));
    int tab = 1;
    for (const Tab& t : tabs()) {
        int locator = 0;
        if (t.field.file) {
            w.add(ControlDef::prompt(t.prompt).onTab(OrderSheet, tab).at(14, 206, 84, 10));
            locator = w.add(ControlDef::entry(shared::bindField(t.field, t.picture))
                                .onTab(OrderSheet, tab)
                                .at(100, 205, 130, 12));
        }
        if (tab == 1) {
            w.add(ControlDef::string(QStringLiteral("Sort And Locate By First Name"))
                      .onTab(OrderSheet, tab)
                      .at(14, 221, 120, 10));
            w.add(ControlDef::string(QStringLiteral("Enter Selection And Press Tab"))
                      .onTab(OrderSheet, tab)
                      .at(140, 221, 120, 10));
        }
        result.locators.push_back(locator);
        ++tab;
    }
    return result;
}

} // namespace

shared::ListDef postChecksDefinition(rt::Value& total)
{
    using shared::StopKind;
    Window window = postChecksWindow(total);
    shared::ListDef def;
    def.procedure = QStringLiteral("POSTCHECKS");
    def.window = std::move(window.def);
    def.format = kFormat;
    def.file = &data::CHECKS;
    def.fileLabel = QStringLiteral("Checks");
    def.list = CheckRows;
    def.sheet = OrderSheet;
    def.columns = { data::CHE_FIRSTNAME, data::CHE_LASTNAME, data::CHE_COMPANYNAME, data::CHE_CHECKID,
        data::CHE_AMOUNT, data::CHE_CHECKNUMBER, data::CHE_STATE, data::CHE_ZIP };
    def.tagTable = kPostingTags;
    def.showsTagMarks = true;
    std::uint8_t number = 1;
    const std::vector<Tab> sortTabs = tabs();
    for (std::size_t i = 0; i < sortTabs.size(); ++i) {
        const Tab& t = sortTabs[i];
        def.orders.push_back({ number, int(number), t.key,
            t.field.file ? t.field : rt::FieldRef { &data::CHECKS, data::CHE_CITY.index }, window.locators[i],
            kFilter, StopKind::None });
        ++number;
    }
    shared::ListButtons& b = def.buttons;
    b.insert = AddButton;
    b.change = OpenButton;
    b.remove = DeleteButton;
    b.close = CloseButton;
    b.tag = TagButton;
    b.untag = UntagButton;
    b.tagAll = TagAllButton;
    b.untagAll = UntagAllButton;
    def.recordForm = UPDATECHECKS;
    // Every unprinted check, whatever the tab; kept whole, so a sum too wide for its picture
    // shows as such rather than as a smaller figure.
    def.total = shared::ListTotal { data::CHE_AMOUNT, false, data::CHE_KEYFIRSTNAME,
        [&total](const rt::Decimal& sum) { total = sum; }, std::nullopt, 0 };
    def.beforeEvent = [](shared::ListProcedure&, const rt::Event& e) {
        // A visit starts with no check tagged.
        if (e.kind == rt::EventKind::OpenWindow)
            shared::NEWTAG_(kPostingTags);
        return false;
    };
    def.afterEvent = [](shared::ListProcedure& list, const rt::Event& e) {
        if (e.kind != rt::EventKind::OpenWindow)
            return;
        rt::Window& w = list.window();
        // The tagged checks print on the stock of a label definition, chosen in a list that
        // comes with the labels.
        w.setEnabled(PrintTaggedButton, shared::hasLabelDefinitionChooser());
    };
    // The list has read the highlighted check into the buffer: the single-check styles
    // print that account holder's tagged checks.
    def.onButton = [](shared::ListProcedure& list, int button) {
        if (button == PrintTaggedButton)
            CHECKSTYLE();
        else if (button == PrintAllButton)
            PRINTCHECKSALLSFORM();
        else if (button == HelpButton)
            letters::HELPBROWSE();
        else
            return;
        list.frame().EntryRequest = list.KeptRequest;
        // The checks just printed leave the list and its total.
        list.forceRefresh();
        list.RefreshList();
    };
    return def;
}

void POSTCHECKS()
{
    rt::Value total = rt::Decimal();
    shared::ListProcedure list(postChecksDefinition(total));
    list.run();
}

} // namespace checks
