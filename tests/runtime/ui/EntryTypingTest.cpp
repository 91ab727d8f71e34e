// Entries as a user meets them, by real key and mouse events: a click places the caret and
// typing inserts there up to the field's width in characters, Tab selects the text, a shown
// zero gives way to the first digit typed, a pattern keeps its fixed characters; what is
// stored is padded as the field requires.

#include "runtime/ui/PictureBinding.h"
#include "runtime/ui/Window.h"
#include "runtime/ui/testing/ScriptedUser.h"
#include "runtime/values/Decimal.h"
#include "runtime/values/FixedString.h"

#include <QApplication>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace rt;
using rt::testing::ScriptedUser;
using rt::testing::WindowDriver;

namespace {

const QString kWindow = QStringLiteral("ENTRIES$WINDOW");

// A field of a record buffer, as the storage holds one: a string always padded to its width.
struct Field {
    Value value;
    int width = 0;

    ValueAccess access()
    {
        return { [this] { return value; },
            [this](const Value& v) {
                value
                    = std::holds_alternative<QString>(v) ? Value(fitToWidth(std::get<QString>(v), width)) : v;
            } };
    }
    QString text() const { return std::get<QString>(value); }
    QString number() const { return std::get<Decimal>(value).toText(); }
};

enum Control { Before = 1, TheEntry = 2, After = 3 };

// A window with a button, the entry and another button, so that Tab comes into the entry
// and leaves it.
void runEntry(
    Field& field, const QString& picture, const std::function<void(ScriptedUser&, WindowDriver&)>& script)
{
    WindowDef def;
    def.name = kWindow;
    def.add(ControlDef::button(QStringLiteral("Before")));
    def.add(
        ControlDef::entry(bindPicture(QStringLiteral("FIELD"), picture, field.access())).at(10, 20, 120, 12));
    def.add(ControlDef::button(QStringLiteral("After")));
    ScriptedUser::run(
        [&] {
            Window w(def);
            w.open();
            while (Event ev = w.nextEvent())
                if (ev.kind == EventKind::Rejected)
                    w.display(ev.control);
        },
        [&](ScriptedUser& user) {
            WindowDriver w = user.window(kWindow);
            w.activate();
            script(user, w);
            w.close();
        });
}

QLineEdit* entryOf(WindowDriver& w)
{
    return qobject_cast<QLineEdit*>(w.window().widget(TheEntry));
}

// Keys that put the caret where a case wants it, after a click just past the text.
struct CaretCase {
    const char* name;
    const char* shown; // the field's value
    QList<int> moves; // keys pressed after the click
    const char* typed;
    const char* after; // what the entry shows then
};

class UiEntryTyping : public ::testing::TestWithParam<CaretCase> { };

TEST_P(UiEntryTyping, TypingInsertsAtTheCaretAndTheFieldKeepsItsPadding)
{
    const CaretCase& c = GetParam();
    Field city { fitToWidth(QString::fromUtf8(c.shown), 20), 20 };
    runEntry(city, QStringLiteral("@s20"), [&](ScriptedUser&, WindowDriver& w) {
        QLineEdit* e = entryOf(w);
        EXPECT_EQ(e->text(), QString::fromUtf8(c.shown)) << "shown without its padding blanks";
        w.clickOn(TheEntry);
        ASSERT_EQ(w.focusWidget(), e);
        EXPECT_EQ(e->cursorPosition(), e->text().size())
            << "a click after the text puts the caret at its end";
        for (int key : c.moves)
            w.pressKey(key);
        w.typeKeys(QString::fromUtf8(c.typed));
        EXPECT_EQ(e->text(), QString::fromUtf8(c.after));
        w.pressKey(Qt::Key_Tab);
        EXPECT_NE(w.focusWidget(), e);
    });
    EXPECT_EQ(city.text(), fitToWidth(QString::fromUtf8(c.after), 20)) << "stored padded to the field";
}

INSTANTIATE_TEST_SUITE_P(Caret, UiEntryTyping,
    ::testing::Values(CaretCase { "IntoABlankField", "", {}, "spr", "spr" },
        CaretCase { "AtTheEnd", "Spring", {}, "field", "Springfield" },
        CaretCase { "AtTheStart", "field", { Qt::Key_Home }, "Spring", "Springfield" },
        CaretCase { "InTheMiddle", "Sprfield",
            { Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left }, "ing", "Springfield" },
        CaretCase { "NotAsciiLetters", "Zo", {}, "ë Åsa", "Zoë Åsa" },
        CaretCase { "BackspaceThenType", "Sprinf", { Qt::Key_Backspace }, "gfield", "Springfield" }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UiEntry, AFullFieldRefusesTheNextCharacterCountingCharactersNotUnits)
{
    // A letter outside the basic plane is one character, though two units of UTF-16.
    const QString clef = QString::fromUcs4(U"\U0001D11E");
    Field code { fitToWidth(u"abcd", 5), 5 };
    runEntry(code, QStringLiteral("@s5"), [&](ScriptedUser&, WindowDriver& w) {
        QLineEdit* e = entryOf(w);
        w.clickOn(TheEntry);
        w.typeKeys(clef);
        EXPECT_EQ(e->text(), QStringLiteral("abcd") + clef) << "the fifth character fits";
        w.typeKeys(QStringLiteral("e"));
        EXPECT_EQ(e->text(), QStringLiteral("abcd") + clef) << "a sixth does not";
        w.pressKey(Qt::Key_Home);
        w.typeKeys(QStringLiteral("z"));
        EXPECT_EQ(e->text(), QStringLiteral("abcd") + clef) << "nor anywhere else";
        w.pressKey(Qt::Key_Tab);
    });
    EXPECT_EQ(code.text(), QStringLiteral("abcd") + clef);
}

TEST(UiEntry, TabSelectsTheTextSoThatTypingReplacesIt)
{
    Field city { fitToWidth(u"Springfield", 20), 20 };
    runEntry(city, QStringLiteral("@s20"), [&](ScriptedUser&, WindowDriver& w) {
        QLineEdit* e = entryOf(w);
        w.window().select(Before);
        w.pressKey(Qt::Key_Tab);
        ASSERT_EQ(w.focusWidget(), e);
        EXPECT_EQ(e->selectedText(), QStringLiteral("Springfield"));
        w.typeKeys(QStringLiteral("Salem"));
        EXPECT_EQ(e->text(), QStringLiteral("Salem"));
        w.pressKey(Qt::Key_Tab);
    });
    EXPECT_EQ(city.text().trimmed(), QStringLiteral("Salem"));
}

struct NumberCase {
    const char* name;
    const char* picture;
    const char* start; // the value
    bool byTab; // Tab into the entry, else a click after its text
    const char* typed;
    const char* shownAfterTyping;
    const char* stored;
};

class UiNumberEntry : public ::testing::TestWithParam<NumberCase> { };

TEST_P(UiNumberEntry, ShowsThePicturesTextAndTakesTypingAsThePictureReadsIt)
{
    const NumberCase& c = GetParam();
    Field f { Decimal::fromText(QString::fromUtf8(c.start)), 0 };
    runEntry(f, QLatin1String(c.picture), [&](ScriptedUser&, WindowDriver& w) {
        QLineEdit* e = entryOf(w);
        if (c.byTab) {
            w.window().select(Before);
            w.pressKey(Qt::Key_Tab);
        } else {
            w.clickOn(TheEntry);
        }
        ASSERT_EQ(w.focusWidget(), e);
        w.typeKeys(QString::fromUtf8(c.typed));
        EXPECT_EQ(e->text(), QString::fromUtf8(c.shownAfterTyping));
        w.pressKey(Qt::Key_Tab);
    });
    EXPECT_EQ(f.number(), QString::fromUtf8(c.stored));
}

INSTANTIATE_TEST_SUITE_P(Pictures, UiNumberEntry,
    ::testing::Values(
        // "  0" was the whole width: nothing could be typed. The 0 now gives way to the digits.
        NumberCase { "AreaCodeOverAShownZero", "@n3", "0", false, "512", "512", "512" },
        NumberCase { "AreaCodeTabbedInto", "@n3", "212", true, "415", "415", "415" },
        NumberCase { "AreaCodeNoWiderThanItsPicture", "@n3", "0", false, "5123", "512", "512" },
        NumberCase { "AmountWithItsSignAndPoint", "@n$-10.2", "0", false, "-12.5", "-12.5", "-12.5" },
        NumberCase { "AmountAfterItsShownText", "@n-10.2", "12.5", false, "0", "12.500", "12.5" }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UiEntry, ANumberEntryShowsItsPicturesTextWithoutThePadding)
{
    Field amount { Decimal::fromText(u"1234.5"), 0 };
    runEntry(amount, QStringLiteral("@n$10.2"),
        [&](ScriptedUser&, WindowDriver& w) { EXPECT_EQ(entryOf(w)->text(), QStringLiteral("$1,234.50")); });
}

TEST(UiEntry, APatternKeepsItsFixedCharactersWhileItsDigitsAreTyped)
{
    Field phone { Decimal::fromInt(0), 0 };
    runEntry(phone, QStringLiteral("@P(###)-###-####P"), [&](ScriptedUser&, WindowDriver& w) {
        QLineEdit* e = entryOf(w);
        EXPECT_EQ(e->displayText(), QStringLiteral("(000)-000-0000"));
        w.window().select(Before);
        w.pressKey(Qt::Key_Tab);
        ASSERT_EQ(w.focusWidget(), e);
        EXPECT_EQ(e->selectedText(), e->displayText()) << "Tab selects a pattern entry's text too";
        w.typeKeys(QStringLiteral("2125551234"));
        EXPECT_EQ(e->displayText(), QStringLiteral("(212)-555-1234"));
        w.typeKeys(QStringLiteral("9"));
        EXPECT_EQ(e->displayText(), QStringLiteral("(212)-555-1234")) << "no position is left";
        w.pressKey(Qt::Key_Tab);
    });
    EXPECT_EQ(phone.number(), QStringLiteral("2125551234"));
}

TEST(UiEntry, APatternStringHoldsTheTextAsShown)
{
    Field time { fitToWidth(u"", 5), 5 };
    runEntry(time, QStringLiteral("@P##:##P"), [&](ScriptedUser&, WindowDriver& w) {
        w.window().select(Before);
        w.pressKey(Qt::Key_Tab);
        w.typeKeys(QStringLiteral("0930"));
        EXPECT_EQ(entryOf(w)->displayText(), QStringLiteral("09:30"));
        w.pressKey(Qt::Key_Tab);
    });
    EXPECT_EQ(time.text(), QStringLiteral("09:30"));
}

// The procedure redisplays its window on events of its own; what the user is typing into the
// entry with the focus stays until the entry is left.
TEST(UiEntry, ARedisplayDoesNotTakeAwayWhatIsBeingTyped)
{
    Field city { fitToWidth(u"", 20), 20 };
    runEntry(city, QStringLiteral("@s20"), [&](ScriptedUser&, WindowDriver& w) {
        w.clickOn(TheEntry);
        w.typeKeys(QStringLiteral("spr"));
        w.window().display();
        EXPECT_EQ(entryOf(w)->text(), QStringLiteral("spr"));
        w.pressKey(Qt::Key_Tab);
        w.window().display();
        EXPECT_EQ(entryOf(w)->text(), QStringLiteral("spr"));
    });
    EXPECT_EQ(city.text().trimmed(), QStringLiteral("spr"));
}

} // namespace
