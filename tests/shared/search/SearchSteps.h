#pragma once
// The scripted user's recurring steps in a search window: giving a field a match type through
// "&Search Type", and "&Begin Search" answered with a task.

#include "runtime/ui/Window.h"
#include "runtime/ui/testing/ScriptedUser.h"

#include <QString>

namespace testing_search {

// "&Search Type" on the current search field, then `option` and "OK" in the match-type dialog.
inline void chooseMatchType(
    rt::testing::WindowDriver& w, rt::testing::ScriptedUser& user, const QString& option)
{
    w.press(QStringLiteral("&Search Type"));
    rt::testing::WindowDriver ask = user.window(QStringLiteral("ASKMATCHTYPE_$WINDOW"));
    ask.choose(1, option);
    ask.press(QStringLiteral("OK"));
}

// The same after clicking into `field`.
inline void chooseMatchType(
    rt::testing::WindowDriver& w, rt::testing::ScriptedUser& user, int field, const QString& option)
{
    w.window().select(field);
    user.settle();
    chooseMatchType(w, user, option);
}

// "&Begin Search" and the task's button ("&Edit", "&Select", "&Unselect", "&Cancel").
inline void beginSearch(rt::testing::WindowDriver& w, rt::testing::ScriptedUser& user, const QString& task)
{
    w.press(QStringLiteral("&Begin Search"));
    user.window(QStringLiteral("QBETASK_$WINDOW")).press(task);
}

} // namespace testing_search
