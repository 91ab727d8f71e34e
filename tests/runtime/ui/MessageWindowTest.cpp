#include "runtime/ui/MessageWindow.h"
#include "runtime/ui/Window.h"
#include "runtime/ui/testing/ScriptedUser.h"
#include "runtime/ui/testing/TestApplication.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>

using namespace rt;
using rt::testing::ScriptedUser;

namespace {

MessageRequest request(int buttons, int defaultButton = 0)
{
    MessageRequest r;
    r.caption = "Update Cancelled";
    r.text = "Do you want to save the changes to this record?";
    r.icon = MessageIcon::Question;
    r.buttons = buttons;
    r.defaultButton = defaultButton;
    return r;
}

TEST(UiMessageBox, ShowsItsButtonsInTheUsualOrderAndAnswersThePressedOne)
{
    int answer = 0;
    ScriptedUser::run([&] { answer = showMessage(request(ButtonCancel | ButtonNo | ButtonYes, ButtonNo)); },
        [&](ScriptedUser& user) {
            auto box = user.message();
            EXPECT_EQ(box.caption(), "Update Cancelled");
            Window& w = user.window(kMessageBoxName).window();
            EXPECT_EQ(w.title(), "Update Cancelled");
            QStringList shown;
            for (int n = 1; n <= w.controlCount(); ++n)
                if (w.kind(n) == ControlKind::Button)
                    shown << w.text(n);
            EXPECT_EQ(shown, (QStringList { "&Yes", "&No", "Cancel" }));
            EXPECT_EQ(w.focus(), messageButtonControl(w, ButtonNo)) << "the default button has the focus";
            box.answer(ButtonCancel);
        });
    EXPECT_EQ(answer, ButtonCancel);
}

TEST(UiMessageBox, EscapeAnswersCancelOrTheOnlyOkAndIsIgnoredOtherwise)
{
    struct Case {
        int buttons;
        int afterEscape; // 0: the box is still up
    };
    for (Case c : { Case { ButtonOk | ButtonCancel, ButtonCancel }, Case { ButtonOk, ButtonOk },
             Case { ButtonYes | ButtonNo, 0 } }) {
        int answer = 0;
        ScriptedUser::run([&] { answer = showMessage(request(c.buttons)); },
            [&](ScriptedUser& user) {
                user.window(kMessageBoxName).escape();
                EXPECT_EQ(user.isOpen(kMessageBoxName), c.afterEscape == 0) << c.buttons;
                if (c.afterEscape == 0)
                    user.message().answer(ButtonNo);
            });
        EXPECT_EQ(answer, c.afterEscape ? c.afterEscape : ButtonNo) << c.buttons;
    }
}

TEST(UiMessageBox, EnterPressesTheDefaultButton)
{
    int answer = 0;
    ScriptedUser::run([&] { answer = showMessage(request(ButtonRetry | ButtonCancel, ButtonCancel)); },
        [&](ScriptedUser& user) {
            Window& w = user.window(kMessageBoxName).window();
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(w.widget(), &enter);
            user.settle();
        });
    EXPECT_EQ(answer, ButtonCancel);
}

TEST(UiMessageBox, OffARuntimeThreadTheBoxAnswersUnattended)
{
    rt::testing::ensureApplication();
    EXPECT_EQ(runMessageBox(request(ButtonYes | ButtonNo, ButtonNo)), ButtonNo);
    EXPECT_EQ(runMessageBox(request(ButtonRetry | ButtonCancel)), ButtonRetry);
}

} // namespace
