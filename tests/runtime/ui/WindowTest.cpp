// Windows from definitions: controls by number, names for assistive technology, values
// through bindings, the events the procedures react to.

#include "runtime/ui/Window.h"
#include "runtime/ui/testing/ScriptedUser.h"
#include "runtime/ui/testing/TestApplication.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QWidget>
#include <gtest/gtest.h>

using namespace rt;
using rt::testing::ScriptedUser;
using rt::testing::WindowDriver;

namespace {

using Events = std::vector<std::pair<EventKind, int>>;

// Opens the window on the main line and records its events until it closes; `react`
// is the procedure's own handling of each event.
void runWindow(const WindowDef& def, const ScriptedUser::Script& script, Events* events = nullptr,
    const std::function<void(Window&, const Event&)>& react = {})
{
    ScriptedUser::run(
        [&] {
            Window w(def);
            w.open();
            while (Event ev = w.nextEvent()) {
                if (events && ev.kind != EventKind::GainFocus && ev.kind != EventKind::Selected)
                    events->emplace_back(ev.kind, ev.control);
                if (react)
                    react(w, ev);
            }
        },
        script);
}

// A number entry: digits only, shown right-aligned in six places.
BindingPtr numberBinding(int& value)
{
    return bindFunctions({ "LastCheckNumber", [&value] { return QString::number(value).rightJustified(6); },
        [&value](const QString& typed) {
            bool ok = false;
            int v = typed.trimmed().toInt(&ok);
            if (ok)
                value = v;
            return ok;
        },
        6 });
}

QString accessibleName(QWidget* w)
{
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Name) : QString();
}

TEST(UiWindow, ControlsAreNumberedInDefinitionOrderAndNamedForAssistiveTechnology)
{
    QString name, city;
    WindowDef def;
    def.name = "STARTINGCHECKNUMBER$WINDOW";
    def.title = "Enter Last Check Number Used";
    int entry = def.add(ControlDef::entry(bindText(name, "MAI:FIRSTNAME", 15)));
    int prompt = def.add(ControlDef::prompt("Enter &Last Check Number Used:"));
    int ok = def.add(ControlDef::button("&OK"));
    int lonely = def.add(ControlDef::entry(bindText(city, "MAI:CITY", 15)));
    runWindow(def, [&](ScriptedUser& user) {
        WindowDriver w = user.window("STARTINGCHECKNUMBER$WINDOW");
        Window& win = w.window();
        EXPECT_EQ(win.widget()->objectName(), "STARTINGCHECKNUMBER$WINDOW");
        EXPECT_EQ(win.kind(entry), ControlKind::Entry);
        EXPECT_EQ(win.kind(prompt), ControlKind::Prompt);
        EXPECT_EQ(accessibleName(win.widget(ok)), "OK");
        EXPECT_EQ(accessibleName(win.widget(prompt)), "Enter Last Check Number Used:");
        // An entry is named by the prompt that labels it, even one defined after it, else by its field.
        EXPECT_EQ(accessibleName(win.widget(entry)), "Enter Last Check Number Used");
        EXPECT_EQ(accessibleName(win.widget(lonely)), "MAI:CITY");
        w.close();
    });
}

TEST(UiWindow, EntryWritesItsVariableThroughThePictureOrIsRejected)
{
    int number = 41;
    WindowDef def;
    def.name = "ENTERCHECKNUMBER$WINDOW";
    int entry = def.add(ControlDef::entry(numberBinding(number)));
    def.add(ControlDef::prompt("Enter Starting Check Number:"));
    Events events;
    runWindow(
        def,
        [&](ScriptedUser& user) {
            WindowDriver w = user.window("ENTERCHECKNUMBER$WINDOW");
            EXPECT_EQ(w.contents(entry), "    41");
            w.type("Enter Starting Check Number:", "abc");
            EXPECT_EQ(number, 41);
            EXPECT_EQ(w.contents(entry), "    41") << "the procedure redisplays a rejected entry";
            w.type(entry, "1001");
            EXPECT_EQ(number, 1001);
            EXPECT_EQ(w.contents(entry), "  1001") << "an accepted entry shows its value through the picture";
            w.close();
        },
        &events,
        [](Window& w, const Event& ev) {
            if (ev.kind == EventKind::Rejected) {
                w.display(ev.control);
                w.select(ev.control);
            }
        });
    Events expected { { EventKind::OpenWindow, 0 }, { EventKind::Rejected, entry },
        { EventKind::Accepted, entry }, { EventKind::CloseWindow, 0 } };
    EXPECT_EQ(events, expected);
}

TEST(UiWindow, AcceptAllStopsAtTheFirstRefusedEntryElsePostsCompleted)
{
    int first = 1, second = 2;
    WindowDef def;
    def.name = "FORM$FORMWINDOW";
    int a = def.add(ControlDef::entry(numberBinding(first)));
    int b = def.add(ControlDef::entry(numberBinding(second)));
    int ok = def.add(ControlDef::button("OK"));
    Events events;
    runWindow(
        def,
        [&](ScriptedUser& user) {
            WindowDriver w = user.window("FORM$FORMWINDOW");
            auto* edit = static_cast<QLineEdit*>(w.window().widget(b));
            edit->setText("x"); // typed, not yet left
            w.press("OK");
            EXPECT_EQ(w.window().focus(), b);
            w.type(b, "7");
            w.press("OK");
        },
        &events,
        [&](Window& w, const Event& ev) {
            if (ev.is(EventKind::Accepted, ok))
                w.acceptAll();
            if (ev.kind == EventKind::Completed)
                w.post(EventKind::CloseWindow);
        });
    Events expected { { EventKind::OpenWindow, 0 }, { EventKind::Accepted, ok }, { EventKind::Rejected, b },
        { EventKind::Accepted, b }, { EventKind::Accepted, ok }, { EventKind::Completed, 0 },
        { EventKind::CloseWindow, 0 } };
    EXPECT_EQ(events, expected);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 7);
    (void)a;
}

TEST(UiWindow, CheckBoxStoresItsValuesAndShowsTickedUnlessBlankOrZero)
{
    struct Case {
        QString start;
        bool ticked;
    };
    for (const Case& c : { Case { "", false }, Case { "0", false }, Case { " 0.00", false },
             Case { "X", true }, Case { "1", true } }) {
        QString plainValue = c.start, ownValues = "N";
        WindowDef def;
        def.name = "CHECKS$WINDOW";
        int plain = def.add(ControlDef::check("&Done", bindText(plainValue, "CHE:DONE")));
        int own = def.add(ControlDef::check("&Printed", bindText(ownValues, "CHE:PRINTED")).values("Y", "N"));
        runWindow(def, [&](ScriptedUser& user) {
            WindowDriver w = user.window("CHECKS$WINDOW");
            EXPECT_EQ(w.window().isChecked(plain), c.ticked) << c.start.toStdString();
            w.tick(plain, !c.ticked);
            EXPECT_EQ(plainValue, c.ticked ? "" : "1");
            w.tick(own, true);
            EXPECT_EQ(ownValues, "Y");
            w.tick(own, false);
            EXPECT_EQ(ownValues, "N");
            w.close();
        });
    }
}

TEST(UiWindow, OptionGroupDropListAndSheetReportChoices)
{
    QString match = "Begins with this", taxable = "N";
    WindowDef def;
    def.name = "ASKMATCHTYPE_$WINDOW";
    int group = def.add(ControlDef::option("Select match type", bindText(match, "MatchText")));
    def.add(ControlDef::radio("&Equals this").in(group));
    def.add(ControlDef::radio("&Begins with this").in(group));
    int drop = def.add(ControlDef::dropList(bindText(taxable, "ORD:TAXABLE", 1), { "N", "Y" }));
    int sheet = def.add(ControlDef::sheet({ "First Name", "Last Name" }));
    int first = def.add(ControlDef::entry(bindText(match, "MAI:FIRSTNAME")).onTab(sheet, 1));
    int last = def.add(ControlDef::entry(bindText(taxable, "MAI:LASTNAME")).onTab(sheet, 2));
    Events events;
    runWindow(
        def,
        [&](ScriptedUser& user) {
            WindowDriver w = user.window("ASKMATCHTYPE_$WINDOW");
            EXPECT_EQ(w.window().choice(group), 2);
            w.choose(group, "Equals this");
            EXPECT_EQ(match, "Equals this");
            w.choose(drop, "Y");
            EXPECT_EQ(taxable, "Y");
            EXPECT_TRUE(w.isShown(first));
            EXPECT_FALSE(w.isShown(last));
            w.choose(sheet, "Last Name");
            EXPECT_EQ(w.window().choice(sheet), 2);
            EXPECT_FALSE(w.isShown(first));
            EXPECT_TRUE(w.isShown(last));
            w.close();
        },
        &events);
    Events expected { { EventKind::OpenWindow, 0 }, { EventKind::Accepted, group },
        { EventKind::NewSelection, drop }, { EventKind::Accepted, drop }, { EventKind::NewSelection, sheet },
        { EventKind::CloseWindow, 0 } };
    EXPECT_EQ(events, expected);
}

// A user's click in the middle of a check box or radio, and the Down key on a drop list.
void clickOrPressDown(Window& win, int control)
{
    QWidget* w = win.widget(control);
    if (win.kind(control) == ControlKind::DropList) {
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(w, &down);
        return;
    }
    const QPointF mid(w->width() / 2.0, w->height() / 2.0);
    const QPointF global = w->mapToGlobal(mid);
    QMouseEvent press(QEvent::MouseButtonPress, mid, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(
        QEvent::MouseButtonRelease, mid, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
}

TEST(UiWindow, ReadOnlyControlsKeepTheirLookAndRefuseTheUsersChanges)
{
    QString name = "SMITH", memo = "Called", taxable = "N", done = "", match = "Equals this";
    WindowDef def;
    def.name = "READONLY$WINDOW";
    const int entry = def.add(ControlDef::entry(bindText(name, "MAI:LASTNAME", 15)));
    const int text = def.add(ControlDef::text(bindText(memo, "MAI:NOTES3")));
    const int drop = def.add(ControlDef::dropList(bindText(taxable, "ORD:TAXABLE", 1), { "N", "Y" }));
    const int check = def.add(ControlDef::check("&Done", bindText(done, "CHE:DONE")));
    const int group = def.add(ControlDef::option("Select match type", bindText(match, "MatchText")));
    def.add(ControlDef::radio("&Equals this").in(group));
    const int begins = def.add(ControlDef::radio("&Begins with this").in(group));
    runWindow(def, [&](ScriptedUser& user) {
        WindowDriver w = user.window("READONLY$WINDOW");
        Window& win = w.window();
        for (int c : { entry, text, drop, check, group })
            win.setReadOnly(c, true);
        EXPECT_TRUE(win.isReadOnly(entry));
        EXPECT_TRUE(qobject_cast<QLineEdit*>(win.widget(entry))->isReadOnly());
        EXPECT_TRUE(qobject_cast<QPlainTextEdit*>(win.widget(text))->isReadOnly());
        for (int c : { drop, check, begins }) {
            EXPECT_TRUE(win.widget(c)->isEnabled()) << "control " << c << " is greyed";
            clickOrPressDown(win, c);
        }
        EXPECT_EQ(taxable, "N");
        EXPECT_EQ(done, "");
        EXPECT_EQ(match, "Equals this");
        EXPECT_EQ(win.choice(drop), 1);

        // The same input changes them once they are editable again.
        for (int c : { entry, text, drop, check, group })
            win.setReadOnly(c, false);
        EXPECT_FALSE(qobject_cast<QLineEdit*>(win.widget(entry))->isReadOnly());
        for (int c : { drop, check, begins })
            clickOrPressDown(win, c);
        EXPECT_EQ(taxable, "Y");
        EXPECT_EQ(done, "1");
        EXPECT_EQ(match, "Begins with this");
        w.close();
    });
}

// A button in a colour of its own that cannot be pressed is greyed like any other: in its
// colour it would look as if it could be.
TEST(UiWindow, AColouredControlThatIsDisabledIsGreyedLikeAnyOther)
{
    WindowDef def;
    def.name = "COLOURED$WINDOW";
    const QColor darkRed(128, 0, 0);
    const int coloured = def.add(ControlDef::button("&Change").color(darkRed));
    const int plain = def.add(ControlDef::button("&Delete"));
    const int prompt = def.add(ControlDef::prompt("Label Name:").color(darkRed));
    runWindow(def, [&](ScriptedUser& user) {
        WindowDriver w = user.window("COLOURED$WINDOW");
        Window& win = w.window();
        auto shown = [&](int c, QPalette::ColorRole role) {
            QWidget* widget = win.widget(c);
            return widget->palette().color(widget->isEnabled() ? QPalette::Active : QPalette::Disabled, role);
        };
        EXPECT_EQ(shown(coloured, QPalette::ButtonText), darkRed);
        EXPECT_EQ(shown(prompt, QPalette::WindowText), darkRed);
        for (int c : { coloured, plain, prompt })
            win.setEnabled(c, false);
        EXPECT_EQ(shown(coloured, QPalette::ButtonText), shown(plain, QPalette::ButtonText));
        EXPECT_NE(shown(prompt, QPalette::WindowText), darkRed);
        win.setEnabled(coloured, true);
        EXPECT_EQ(shown(coloured, QPalette::ButtonText), darkRed);
        w.close();
    });
}

// A key the procedure sends itself (a toolbar's help button pressing F1) arrives like the
// user's own: at the control with the focus, as its alert key.
TEST(UiWindow, PressKeyReachesTheFocusedControlAsTheUsersKeyWould)
{
    WindowDef def;
    def.name = "PRESSKEY$WINDOW";
    int value = 0;
    def.add(ControlDef::entry(numberBinding(value)));
    const int second = def.add(ControlDef::entry(numberBinding(value)));
    int alertedOn = 0;
    runWindow(
        def,
        [&](ScriptedUser& user) {
            WindowDriver w = user.window("PRESSKEY$WINDOW");
            w.window().select(second);
            user.settle();
            w.window().pressKey(Qt::Key_F1);
            user.settle();
            w.close();
        },
        nullptr,
        [&](Window& w, const Event& ev) {
            if (ev.kind == EventKind::OpenWindow) {
                w.setAlertKeys(1, { Qt::Key_F1 });
                w.setAlertKeys(second, { Qt::Key_F1 });
            }
            if (ev.kind == EventKind::AlertKey && ev.key == Qt::Key_F1)
                alertedOn = ev.control;
        });
    EXPECT_EQ(alertedOn, second);
}

TEST(UiWindow, CloseBoxEndsTheLoopUnlessTheProcedureStays)
{
    WindowDef def;
    def.name = "UPDATEPAYEE$FORMWINDOW";
    int asked = 0;
    runWindow(
        def,
        [&](ScriptedUser& user) {
            WindowDriver w = user.window("UPDATEPAYEE$FORMWINDOW");
            w.close();
            EXPECT_TRUE(user.isOpen("UPDATEPAYEE$FORMWINDOW"));
            w.escape();
        },
        nullptr,
        [&](Window& w, const Event& ev) {
            if (ev.kind == EventKind::CloseWindow && ++asked == 1)
                w.stayOpen();
            if (ev.kind == EventKind::CloseWindow && asked == 2) {
                EXPECT_EQ(lastKeyCode(), Qt::Key_Escape);
            }
        });
    EXPECT_EQ(asked, 2);
}

TEST(UiWindow, ListReportsRowsKeysAndPopupChoices)
{
    WindowDef def;
    def.name = "BROWSEMAIL$QUICKWINDOW";
    int list = def.add(
        ControlDef::list({ ListColumn { "First Name", 60 }, ListColumn { "Last Name", 60 } }).pageAtATime());
    int chosen = -1;
    Events events;
    runWindow(
        def,
        [&](ScriptedUser& user) {
            WindowDriver w = user.window("BROWSEMAIL$QUICKWINDOW");
            EXPECT_GT(w.window().rowsThatFit(list), 3);
            w.pickRow(list, 2);
            EXPECT_EQ(w.window().choice(list), 2);
            w.key(list, Qt::Key_Down);
            w.openRow(list, 1);
            w.rightClickRow(list, 3);
            w.choosePopupItem("&Open");
            w.close();
        },
        &events,
        [&](Window& w, const Event& ev) {
            if (ev.kind == EventKind::OpenWindow) {
                w.setRows(list, { { "Ann", "Lee" }, { "Bob", "Ray" }, { "Zoë", "Nguyễn" } });
                w.setAlertKeys(list, { KeyDoubleClick });
            }
            if (ev.kind == EventKind::NewSelection && ev.key == KeyMouseRight)
                chosen = w.popup("&Add|-|~&Change|&Open");
        });
    EXPECT_EQ(chosen, 3) << "items count without separators";
    Events expected { { EventKind::OpenWindow, 0 }, { EventKind::NewSelection, list },
        { EventKind::ScrollDown, list }, { EventKind::NewSelection, list }, { EventKind::AlertKey, list },
        { EventKind::NewSelection, list }, { EventKind::CloseWindow, 0 } };
    EXPECT_EQ(events, expected);
}

TEST(UiWindow, ControlsPlacedByTheDefinitionKeepTheirDialogUnits)
{
    WindowDef def;
    def.name = "BROWSEPRINTBUSINESSCARDS$QUICKWINDOW";
    def.size = DluSize { 358, 188 };
    int panel = def.add(ControlDef::panel().at(185, 20, 165, 142));
    int button = def.add(ControlDef::button("Print Business Card Style 1").at(189, 28, 156, 14));
    runWindow(def, [&](ScriptedUser& user) {
        Window& w = user.window("BROWSEPRINTBUSINESSCARDS$QUICKWINDOW").window();
        EXPECT_EQ(w.position(panel), (DluRect { 185, 20, 165, 142 }));
        EXPECT_EQ(w.geometry().size(), (DluSize { 358, 188 }));
        // A button stands where its edges fall and is as large as its size, wherever it stands.
        const QSize size = w.scale().toPixels(DluSize { 156, 14 });
        EXPECT_EQ(w.widget(button)->geometry(), QRect(w.scale().toPixels(DluPoint { 189, 28 }), size));
        for (int x = 10; x < 14; ++x) {
            w.setPosition(button, { x, x, 156, 14 });
            EXPECT_EQ(w.widget(button)->geometry(), QRect(w.scale().toPixels(DluPoint { x, x }), size)) << x;
        }
        user.window("BROWSEPRINTBUSINESSCARDS$QUICKWINDOW").close();
    });
}

TEST(UiWindow, RegionReportsTheMouseForPictureButtons)
{
    WindowDef def;
    def.name = "MAINMENU$MENUWINDOW";
    def.size = DluSize { 200, 100 };
    Events events;
    runWindow(
        def,
        [&](ScriptedUser& user) {
            WindowDriver w = user.window("MAINMENU$MENUWINDOW");
            QWidget* region = w.window().widget(15000);
            ASSERT_NE(region, nullptr);
            EXPECT_EQ(accessibleName(region), "Names And Information");
            QMouseEvent press(QEvent::MouseButtonPress, QPointF(3, 3), region->mapToGlobal(QPointF(3, 3)),
                Qt::LeftButton, Qt::LeftButton, {});
            QApplication::sendEvent(region, &press);
            QMouseEvent release(QEvent::MouseButtonRelease, QPointF(3, 3), region->mapToGlobal(QPointF(3, 3)),
                Qt::LeftButton, {}, {});
            QApplication::sendEvent(region, &release);
            user.settle();
            w.close();
        },
        &events,
        [](Window& w, const Event& ev) {
            if (ev.kind == EventKind::OpenWindow)
                w.create(15000, ControlDef::region().at(20, 20, 40, 30).tip("Names And Information"));
            if (ev.kind == EventKind::Accepted || ev.kind == EventKind::MouseUp) {
                EXPECT_TRUE(w.position(15000).contains(ev.mouse));
            }
        });
    Events expected { { EventKind::OpenWindow, 0 }, { EventKind::Accepted, 15000 },
        { EventKind::MouseUp, 15000 }, { EventKind::CloseWindow, 0 } };
    EXPECT_EQ(events, expected);
}

} // namespace
