// HELPBROWSE and INFORMATION: the list of a book's page titles, and the door to the manual.
#include "letters/Letters.h"

#include "letters/PageBook.h"
#include "runtime/devices/ProgramStart.h"
#include "runtime/ui/Scheduler.h"
#include "shared/lists/ListFormat.h"
#include "shared/lists/ListProcedure.h"
#include "shared/lists/ResizableWindow.h"
#include "shared/procedure/FieldBinding.h"

#include <map>

namespace letters {

namespace {

// The definition's controls by number; a number the window does not use holds an empty,
// hidden text, so that every control keeps its number.
rt::WindowDef inNumberOrder(rt::WindowDef w, std::map<int, rt::ControlDef> controls)
{
    // The map must hold at least one control, as there is no last entry to read otherwise.
    // pageListWindow puts in its list and buttons whatever the book.
    const int last = controls.rbegin()->first;
    for (int n = 1; n <= last; ++n) {
        const auto it = controls.find(n);
        // In the information book 7 to 16 have no control, so ten hidden texts go in and Close
        // still gets number 17.
        w.add(it != controls.end() ? it->second : rt::ControlDef::string(QString()).hidden());
    }
    return w;
}

rt::WindowDef pageListWindow(const PageBook& book)
{
    using rt::ControlDef;
    const PageListControls& c = book.list;
    rt::WindowDef w;
    w.name = book.listProcedure + QStringLiteral("$QUICKWINDOW");
    w.title = book.listTitle;
    w.icon = QStringLiteral("PC04.ICO");
    w.font = rt::FontDef { QStringLiteral("MS Sans Serif"), 8 };
    w.size = rt::DluSize { 200, 190 };
    w.resizable = true;
    std::map<int, ControlDef> controls;
    // Without a locator the list takes over its space, starting at 22 instead of 50. It is 128
    // high instead of 100, so it ends at 150 either way, just above the buttons.
    if (c.locator) {
        controls.emplace(c.locator,
            ControlDef::entry(shared::bindField(book.title, book.titlePicture)).at(12, 34, 176, 12));
        controls.emplace(c.locatorPrompt,
            ControlDef::string(QStringLiteral("Enter Selection Then Press Tab")).at(12, 22, 176, 10));
        controls.emplace(c.list, shared::listControlFor(book.columnFormat).at(12, 50, 176, 100));
    } else {
        controls.emplace(c.list, shared::listControlFor(book.columnFormat).at(12, 22, 176, 128));
    }
    const int width = book.insertDeleteWidth;
    // The buttons stand in a row with gaps of 4. For the help book, insert is 6 wide at 12, view
    // 45 wide at 22 and delete at 71. For the information book the widths are 9 and 60, which puts
    // view at 25 and delete at 89.
    const int viewX = 12 + width + 4;
    controls.emplace(c.insert, ControlDef::button(QString()).at(12, 154, width, 12));
    ControlDef view = ControlDef::button(book.viewText).at(viewX, 154, book.viewWidth, 14);
    if (!book.viewIcon.isEmpty())
        view.icon(book.viewIcon);
    controls.emplace(c.view, std::move(view));
    controls.emplace(c.remove, ControlDef::button(QString()).at(viewX + book.viewWidth + 4, 154, width, 12));
    controls.emplace(c.sheet, ControlDef::sheet().at(6, 4, 188, 166));
    controls.emplace(c.tab, ControlDef::tab(book.tabText).in(c.sheet));
    // Close is placed from its right edge at 188, so it starts at 143 when 45 wide and at 128 when
    // 60 wide.
    controls.emplace(
        c.close, ControlDef::button(book.closeText).at(188 - book.closeWidth, 154, book.closeWidth, 14));
    controls.emplace(c.manual, ControlDef::button(QStringLiteral("  Print The Manual")).at(6, 174, 188, 12));
    return inNumberOrder(std::move(w), std::move(controls));
}

// Keys on the list that press a button; every other key would move a locator.
bool pressesAButton(int key)
{
    // Ctrl+Enter comes as one number, the key combined with its modifier, so plain Enter does not
    // match.
    return key == Qt::Key_Insert || key == Qt::Key_Delete || key == rt::KeyDoubleClick
        || key == (int(Qt::Key_Return) | int(Qt::ControlModifier));
}

} // namespace

void runPageList(const PageBook& book)
{
    const PageListControls& c = book.list;
    // Declared before the list because the hooks refer to it for as long as the list runs.
    shared::ResizableWindow resizing;
    shared::ListDef def;
    def.procedure = book.listProcedure;
    def.window = pageListWindow(book);
    def.format = book.columnFormat;
    def.file = book.file;
    def.fileLabel = book.fileLabel;
    def.list = c.list;
    def.sheet = c.sheet;
    def.columns = { book.title };
    // For a book without a locator, 0 is passed on here, and the hook before events then holds
    // back the keys that would move one.
    def.orders = { { 1, 1, book.key, book.title, c.locator, {}, shared::StopKind::Text } };
    def.buttons.insert = c.insert;
    def.buttons.change = c.view;
    def.buttons.remove = c.remove;
    def.buttons.close = c.close;
    def.recordForm = book.recordForm;
    // The captured reference leads to the book's own controls, which outlast this call.
    def.onButton = [&c](shared::ListProcedure& list, int button) {
        if (button != c.manual)
            return;
        rt::runProgram(QStringLiteral("Write ruzedu.wri"));
        list.window().display();
    };
    def.beforeEvent = [&book, &resizing](shared::ListProcedure& list, const rt::Event& e) {
        if (e.kind == rt::EventKind::OpenWindow) {
            // The pages go in before the list handles the opening, so a file that was empty has
            // titles to show. The title is cleared afterwards, because loading works in the same
            // record buffer.
            loadShippedPagesWhenEmpty(book);
            book.title.clear(); // the list starts at the first title, whoever called it
        } else if (e.kind == rt::EventKind::Sized) {
            resizing.sized(list.window());
        } else if (e.kind == rt::EventKind::AlertKey && e.control == book.list.list && !book.list.locator) {
            // True keeps the key from the list. In the information list a typed letter gives true
            // and is dropped, while Insert gives false and still presses its button.
            return !pressesAButton(e.key);
        }
        return false;
    };
    def.afterEvent = [&c, &resizing](shared::ListProcedure& list, const rt::Event& e) {
        if (e.kind != rt::EventKind::OpenWindow)
            return;
        resizing.opened(list.window());
        // Number 0 is no control, so without a locator the focus is left where the list puts it.
        if (c.locator)
            list.window().select(c.locator);
    };
    // The definition is moved away here, so the code after the run uses the book and the resizing
    // helper, not the definition.
    shared::ListProcedure list(std::move(def));
    list.run();
    resizing.ended();
}

void HELPBROWSE()
{
    runPageList(helpBook());
}

void startHELPBROWSE()
{
    // A thread starts from a procedure without parameters, so it is given HELPBROWSE, which finds
    // its book itself.
    rt::startThread(HELPBROWSE);
}

void INFORMATION()
{
    // The list gets its file, texts and control numbers from the book, so a change in runPageList
    // reaches the help list as well.
    runPageList(informationBook());
}

} // namespace letters
