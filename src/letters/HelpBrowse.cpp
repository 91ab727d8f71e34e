// HELPBROWSE: "Help", the list of help topics, and the door to the manual.
#include "letters/Letters.h"

#include "data/Catalogue.h"
#include "letters/HelpPages.h"
#include "runtime/devices/ProgramStart.h"
#include "runtime/ui/Scheduler.h"
#include "shared/lists/ListFormat.h"
#include "shared/lists/ListProcedure.h"
#include "shared/lists/ResizableWindow.h"
#include "shared/procedure/FieldBinding.h"

namespace letters {

namespace {

// The numbers match the order of the add calls in helpListWindow. The locator is added first and
// is 1, while its prompt comes eighth and is 8, although it stands above it on the screen.
enum HelpListControl : int {
    TopicLocator = 1,
    TopicList,
    InsertButton,
    ViewButton,
    DeleteButton,
    OrderSheet,
    OrderTab,
    LocatorPrompt,
    CloseButton,
    ManualButton,
};

const QString kFormat = QStringLiteral("80L(2)|M~Help~L(2)@S40@");

rt::WindowDef helpListWindow()
{
    using rt::ControlDef;
    rt::WindowDef w;
    w.name = QStringLiteral("HELPBROWSE$QUICKWINDOW");
    w.title = QStringLiteral("Help");
    w.icon = QStringLiteral("PC04.ICO");
    w.font = rt::FontDef { QStringLiteral("MS Sans Serif"), 8 };
    w.size = rt::DluSize { 200, 190 };
    w.resizable = true;
    // The locator edits the HEL_HELP field of the record buffer itself, the same field that fills
    // the list's column. That is why HELPBROWSE clears it on opening.
    w.add(ControlDef::entry(shared::bindField(data::HEL_HELP, QStringLiteral("@S40"))).at(12, 34, 176, 12));
    w.add(shared::listControlFor(kFormat).at(12, 50, 176, 100));
    w.add(ControlDef::button(QString()).at(12, 154, 6, 12));
    w.add(ControlDef::button(QStringLiteral("&View")).at(22, 154, 45, 14));
    w.add(ControlDef::button(QString()).at(71, 154, 6, 12));
    // The sheet comes after the buttons here but must come before its tab, which names it by
    // number.
    w.add(ControlDef::sheet().at(6, 4, 188, 166));
    w.add(ControlDef::tab(QStringLiteral("HEL:KeyHelp")).in(OrderSheet));
    w.add(ControlDef::string(QStringLiteral("Enter Selection Then Press Tab")).at(12, 22, 176, 10));
    w.add(ControlDef::button(QStringLiteral("Close")).at(143, 154, 45, 14));
    w.add(ControlDef::button(QStringLiteral("  Print The Manual")).at(6, 174, 188, 12));
    return w;
}

} // namespace

void HELPBROWSE()
{
    // The event hooks below hold this object by reference, so it has to outlive the run of the
    // list.
    shared::ResizableWindow resizing;
    shared::ListDef def;
    def.procedure = QStringLiteral("HELPBROWSE");
    def.window = helpListWindow();
    // The same format string builds the list control in helpListWindow, so both must change
    // together.
    def.format = kFormat;
    def.file = &data::HELP;
    def.fileLabel = QStringLiteral("Help");
    def.list = TopicList;
    def.sheet = OrderSheet;
    def.columns = { data::HEL_HELP };
    def.orders = { { 1, 1, data::HEL_KEYHELP, data::HEL_HELP, TopicLocator, {}, shared::StopKind::Text } };
    def.buttons.insert = InsertButton;
    def.buttons.change = ViewButton;
    def.buttons.remove = DeleteButton;
    def.buttons.close = CloseButton;
    def.recordForm = UPDATEHELP;
    def.onButton = [](shared::ListProcedure& list, int button) {
        if (button != ManualButton)
            return;
        rt::runProgram(QStringLiteral("Write ruzedu.wri"));
        list.window().display();
    };
    def.beforeEvent = [&resizing](shared::ListProcedure& list, const rt::Event& e) {
        // Loading comes in the hook before the event, so that an empty file has its pages by the
        // time the list handles the opening. The field is cleared after loading, which uses the
        // same record buffer.
        if (e.kind == rt::EventKind::OpenWindow) {
            loadHelpPagesWhenEmpty();
            data::HEL_HELP.clear(); // the list starts at the first topic, whoever called it
        } else if (e.kind == rt::EventKind::Sized)
            resizing.sized(list.window());
        // False leaves the event to the list, which still has to open and resize itself.
        return false;
    };
    def.afterEvent = [&resizing](shared::ListProcedure& list, const rt::Event& e) {
        if (e.kind != rt::EventKind::OpenWindow)
            return;
        // The resizing helper is told of the opening first, then of size changes, and of the end
        // once the list has run.
        resizing.opened(list.window());
        list.window().select(TopicLocator);
    };
    // The definition is moved into the list, so nothing may be read from it after this line.
    shared::ListProcedure list(std::move(def));
    list.run();
    resizing.ended();
}

void startHELPBROWSE()
{
    rt::startThread(HELPBROWSE);
}

} // namespace letters
