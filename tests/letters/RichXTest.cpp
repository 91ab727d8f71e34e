// The rich-text wrapper over the letter control: flags as OLE booleans, the persistence name,
// the refusal without a control, and letters moved between the control and a blob.
#include "letters/RichX.h"

#include "data/Catalogue.h"
#include "runtime/devices/RichTextControl.h"
#include "runtime/ui/Window.h"
#include "shared/ScriptedUser.h"
#include "shared/TempDataFolder.h"

#include <QFile>
#include <QTextDocument>
#include <QTextEdit>

namespace {

using letters::RichX;

// The panel is the only control that SetUp puts on the window, and it goes by number 1; the letter
// control is created inside its widget and keeps the number in FEQ.
constexpr int kHost = 1;
// Has to be the number of the blob that data::MAI_LETTERS stands for, because the tests fill and
// read that memo directly while the wrapper is given only the file and this number.
constexpr int kLetterBlob = 7;

class LettersRichX : public testing_shared::TempDataFolder {
protected:
    // The base class comes first because MAIL is created in the folder it provides. The control
    // itself is not created here, so that a test can look at the wrapper without one.
    void SetUp() override
    {
        TempDataFolder::SetUp();
        rt::WindowDef def;
        def.name = QStringLiteral("RICHXTEST$WINDOW");
        def.add(rt::ControlDef::panel().at(4, 4, 200, 120));
        window.emplace(def);
        ASSERT_TRUE(data::MAIL.create() && data::MAIL.open());
    }
    // Undone in reverse: the letter control sits inside the window's panel and goes before the
    // window does, and MAIL is closed before the base class ends the folder. Destroy does nothing
    // when no control is left, so tests that have destroyed it already need no special case.
    void TearDown() override
    {
        letter.Destroy();
        window.reset();
        data::MAIL.close();
        TempDataFolder::TearDown();
    }

    // Usable only between CreateControl and Destroy; without a control, control() is null and this
    // would dereference it.
    QTextEdit* editor() { return letter.control()->editor(); }

    std::optional<rt::Window> window;
    RichX letter;
};

// The flag handed to a setter, and the number read back from the control's property afterwards.
struct FlagCase {
    std::int16_t flag;
    short reaches;
};

TEST_F(LettersRichX, FlagsReachTheControlAsOleBooleans)
{
    letter.CreateControl(kHost, *window);
    ASSERT_TRUE(letter.Created);
    using Setter = void (RichX::*)(std::int16_t);
    const std::pair<Setter, const char*> setters[] = {
        { &RichX::SetCoolBars, "CoolBars" },
        { &RichX::SetShowToolBar, "ShowToolBar" },
        { &RichX::SetShowFormatBar, "ShowFormatBar" },
        { &RichX::SetShowRuler, "ShowRuler" },
        { &RichX::SetShowStatusBar, "ShowStatusBar" },
        { &RichX::SetSpellChecker, "SpellChecker" },
    };
    // Each nonzero flag must arrive as -1, the OLE true with all bits set: 2 and 5 become -1, -1
    // stays as it is, and 0 stays 0. A plain C++ true would read back as 1 and fail.
    for (const FlagCase c :
        { FlagCase { 2, -1 }, FlagCase { 5, -1 }, FlagCase { -1, -1 }, FlagCase { 0, 0 } })
        for (const auto& [set, property] : setters) {
            (letter.*set)(c.flag);
            EXPECT_EQ(letter.control()->controlProperty(QString::fromLatin1(property)).toInt(), c.reaches)
                << property << " set to " << c.flag;
        }
    // The conversion works in place on its argument, so the variable itself changes from 7 to -1.
    std::int16_t flag = 7;
    RichX::BoolToOle(flag);
    EXPECT_EQ(flag, -1);
}

TEST_F(LettersRichX, BarsShowAsTheirFlagsSay)
{
    letter.CreateControl(kHost, *window);
    // Qt calls a child visible only when its parents are shown too, so without this the checks for
    // a visible bar could not succeed.
    window->widget()->show();
    letter.SetShowRuler(0);
    letter.SetShowToolBar(1);
    EXPECT_FALSE(letter.control()->findChild<QWidget*>(QStringLiteral("ruler"))->isVisible());
    EXPECT_TRUE(letter.control()->findChild<QWidget*>(QStringLiteral("toolBar"))->isVisible());
    letter.SetShowRuler(1);
    EXPECT_TRUE(letter.control()->findChild<QWidget*>(QStringLiteral("ruler"))->isVisible());
}

TEST_F(LettersRichX, TheMenuPersistenceNameLosesItsTrailingBlanksAndStopsAt255)
{
    letter.CreateControl(kHost, *window);
    letter.SetMenuPersistanceName(QStringLiteral("RichXBlob   "));
    EXPECT_EQ(letter.control()->controlProperty(QStringLiteral("MenuPersistanceName")).toString(),
        QStringLiteral("RichXBlob"));
    // No blanks to trim here, so just the limit acts: 300 characters go in and 255 come back.
    letter.SetMenuPersistanceName(QString(300, u'x'));
    EXPECT_EQ(letter.control()->controlProperty(QStringLiteral("MenuPersistanceName")).toString(),
        QString(255, u'x'));
}

TEST_F(LettersRichX, WithoutAControlNumberNothingIsCreatedAndAbortEndsTheProgram)
{
    testing_shared::ScriptedUser user;
    // The answer has to be waiting before CreateControl runs, since the box is answered during
    // that call. Ignore lets the call return without a control; Abort, further down, leaves it by
    // an exception.
    user.answers = { rt::ButtonIgnore };
    letter.CreateControl(0, *window);
    ASSERT_EQ(user.shown.size(), 1u);
    const rt::MessageRequest& box = user.shown.front();
    EXPECT_EQ(box.caption, QStringLiteral("Stop"));
    EXPECT_EQ(box.text,
        QStringLiteral("RichX: The FEQ was not passed into constructor, the control will not be created!"));
    EXPECT_EQ(box.icon, rt::MessageIcon::Stop);
    EXPECT_EQ(box.buttons, rt::ButtonAbort | rt::ButtonIgnore);
    EXPECT_EQ(box.defaultButton, int(rt::ButtonAbort));
    EXPECT_FALSE(letter.Created);
    EXPECT_EQ(letter.control(), nullptr);
    letter.LoadBlob(data::MAIL, kLetterBlob); // acts on nothing
    letter.Destroy();

    user.answers = { rt::ButtonAbort };
    EXPECT_THROW(letter.CreateControl(0, *window), testing_shared::ProgramEnded);
}

// What the blob holds comes back as it was while the letter is not edited; an edited letter
// goes back as the control's HTML and reads the same again.
TEST_F(LettersRichX, LettersMoveBetweenTheBlobAndTheControl)
{
    letter.CreateControl(kHost, *window);
    struct Case {
        QByteArray bytes;
        QString shown;
    };
    // An empty blob, a letter in HTML, and bytes that are no markup, shown as Latin-1. The length
    // 6 counts c, a, f, the byte E9, the blank and the byte 01.
    const Case cases[] = {
        { {}, QString() },
        { "<p>Dear <b>Ann</b></p>", QStringLiteral("Dear Ann") },
        { QByteArray("caf\xe9 \x01", 6), QString::fromLatin1(QByteArray("caf\xe9 \x01", 6)) },
    };
    for (const Case& c : cases) {
        data::MAI_LETTERS.setBytes(c.bytes);
        letter.LoadBlob(data::MAIL, kLetterBlob);
        EXPECT_EQ(editor()->toPlainText(), c.shown);
        EXPECT_FALSE(letter.isModified());
        // Overwritten so that the comparison below can succeed only if SaveBlob really wrote the
        // blob.
        data::MAI_LETTERS.setBytes("something else");
        letter.SaveBlob(data::MAIL, kLetterBlob);
        EXPECT_EQ(data::MAI_LETTERS.bytes(), c.bytes);
    }

    // The control still holds the third case from the loop, so the text is added to that one and
    // the expected text starts with cases[2].
    editor()->moveCursor(QTextCursor::End);
    editor()->insertPlainText(QStringLiteral(" and Bob"));
    EXPECT_TRUE(letter.isModified());
    letter.SaveBlob(data::MAIL, kLetterBlob);
    const QByteArray saved = data::MAI_LETTERS.bytes();
    letter.LoadBlob(data::MAIL, kLetterBlob);
    EXPECT_EQ(editor()->toPlainText(), cases[2].shown + QStringLiteral(" and Bob"));
    // Loading cleared the edited state, so this save must give back the very bytes of the first
    // one.
    letter.SaveBlob(data::MAIL, kLetterBlob);
    EXPECT_EQ(data::MAI_LETTERS.bytes(), saved);
}

TEST_F(LettersRichX, IsCreatedAgainAfterItWasDestroyed)
{
    letter.CreateControl(kHost, *window);
    letter.Destroy();
    EXPECT_FALSE(letter.Created);
    // Looks in the panel's widget tree, so the control must be gone from the window and not just
    // forgotten by the wrapper.
    EXPECT_EQ(window->widget(kHost)->findChild<rt::RichTextControl*>(), nullptr);
    letter.Destroy(); // again: nothing
    letter.CreateControl(kHost, *window);
    EXPECT_TRUE(letter.Created);
    EXPECT_EQ(letter.FEQ, kHost);
    EXPECT_EQ(letter.control()->controlProperty(QStringLiteral("ObjectClass")).toString(),
        QStringLiteral("XGENRE16.XGenRE16Ctrl"));
}

TEST_F(LettersRichX, SaveAsWritesTheLetterToTheNamedFile)
{
    letter.CreateControl(kHost, *window);
    data::MAI_LETTERS.setBytes("<p>Dear Ann</p>");
    letter.LoadBlob(data::MAIL, kLetterBlob);
    QString name = folder.filePath(QStringLiteral("letter.htm"));
    letter.SaveAs(name);
    QFile written(name);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    QTextDocument back;
    // Parsed and compared as plain text, which leaves the control free to put its own HTML around
    // the words.
    back.setHtml(QString::fromUtf8(written.readAll()));
    EXPECT_EQ(back.toPlainText(), QStringLiteral("Dear Ann"));
}

} // namespace
