// The progress windows of the tag clearing and counting: when they show, what they show,
// and what Cancel leaves behind.

#include "shared/tags/Tagging.h"

#include "shared/LeastWorkPerTick.h"
#include "shared/tags/TagFixture.h"

#include "runtime/ui/testing/ScriptedUser.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QRegularExpression>
#include <QWidget>
#include <functional>

namespace {

using namespace shared;
using rt::testing::ScriptedUser;

const QString clearingWindow = QStringLiteral("NEWTAG_$PROGRESSWINDOW");
const QString countingWindow = QStringLiteral("CNTTAG_$PROGRESSWINDOW");

// Counts how often a window of each name is shown, however briefly.
class ShownWindows : public QObject {
public:
    ShownWindows()
    {
        rt::testing::ensureApplication();
        qApp->installEventFilter(this);
    }
    ~ShownWindows() override { qApp->removeEventFilter(this); }
    int count(const QString& name) const { return int(shown_.count(name)); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->isWindow())
            shown_.append(watched->objectName());
        return false;
    }

private:
    QStringList shown_;
};

// Lets the program run (its timers too) until the condition holds, for ten seconds at most.
void waitUntil(const std::function<bool()>& condition)
{
    rt::Scheduler& s = rt::Scheduler::instance();
    QElapsedTimer clock;
    clock.start();
    while (!condition() && clock.elapsed() < 10000) {
        s.wake(s.currentFiber());
        s.suspend();
    }
}

class TagWindows : public testing_shared::TagFixture {
protected:
    // Runs the procedure on a runtime thread of its own, with the scripted user at the screen.
    void runWithUser(
        const rt::Procedure& procedure, const ScriptedUser::Script& script = [](ScriptedUser&) {})
    {
        ScriptedUser::run(procedure, script);
    }
    ShownWindows shown;
    testing_shared::LeastWorkPerTick ticks;
};

struct ThresholdCase {
    const char* name;
    bool clearing; // NEWTAG_, else CNTTAG_
    int tags;
    bool windowShown;
};

void PrintTo(const ThresholdCase& c, std::ostream* os)
{
    *os << c.name;
}

class TagWindowThreshold : public TagWindows, public testing::WithParamInterface<ThresholdCase> { };

TEST_P(TagWindowThreshold, OnlyLongWorkShowsTheWindow)
{
    const ThresholdCase& c = GetParam();
    tagMany(1, 1, c.tags);
    tagMany(2, 1, 1); // so the clearing cannot just empty the file
    std::int32_t counted = -1;
    runWithUser([&] {
        if (c.clearing)
            NEWTAG_(1);
        else
            counted = CNTTAG_(1);
    });
    const QString name = c.clearing ? clearingWindow : countingWindow;
    EXPECT_EQ(shown.count(name), c.windowShown ? 1 : 0);
    if (c.clearing) {
        EXPECT_EQ(tagsOnDisk(1), 0);
        EXPECT_EQ(tagsOnDisk(2), 1);
        EXPECT_EQ(shown.count(countingWindow), 0);
    } else {
        EXPECT_EQ(counted, c.tags);
    }
    EXPECT_EQ(tagFileUses(), 0);
}

INSTANTIATE_TEST_SUITE_P(Tags, TagWindowThreshold,
    testing::Values(ThresholdCase { "clear49", true, 49, false }, ThresholdCase { "clear50", true, 50, true },
        ThresholdCase { "count100", false, 100, false }, ThresholdCase { "count101", false, 101, true }));

TEST_F(TagWindows, CancelledClearingLeavesTheRestAndTheNextCountCountsThem)
{
    tagMany(1, 1, 300);
    tagMany(2, 1, 1);
    runWithUser([] { NEWTAG_(1); },
        [](ScriptedUser& user) {
            rt::testing::WindowDriver w = user.window(clearingWindow);
            EXPECT_EQ(w.title(), QStringLiteral("Progress..."));
            EXPECT_EQ(w.contents(2), QStringLiteral("Clearing Tags"));
            waitUntil([&] { return !w.contents(3).isEmpty(); });
            EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{1,2}%$")).match(w.contents(3)).hasMatch())
                << w.contents(3).toStdString();
            w.press(QStringLiteral("Cancel"));
        });
    const int left = tagsOnDisk(1);
    EXPECT_GT(left, 0);
    EXPECT_LE(left, 300 - 50);
    EXPECT_EQ(tagCountCache().CachedTagTable, 0);
    std::int32_t counted = 0;
    runWithUser([&] { counted = CNTTAG_(1); });
    EXPECT_EQ(counted, left);
    EXPECT_EQ(tagsOnDisk(2), 1);
    EXPECT_EQ(tagFileUses(), 0);
}

// While a long clearing shows its window, another runtime thread of the program tags a
// record: it must neither wait on the clearing nor fail.
TEST_F(TagWindows, AnotherThreadTagsWhileALongClearingRuns)
{
    tagMany(1, 1, 300);
    tagMany(2, 1, 1);
    bool tagged = false;
    bool whileClearing = false;
    runWithUser([] { NEWTAG_(1); },
        [&](ScriptedUser& user) {
            user.window(clearingWindow);
            rt::startThread([&] {
                SetTag_(2, 7, QStringLiteral("Other"));
                tagged = true;
                // Looked at from the thread itself: waiting for the program to settle would
                // wait as long as the clearing's timer keeps it busy.
                whileClearing = user.openWindowNames().contains(clearingWindow);
            });
            waitUntil([&] { return tagged; });
            waitUntil([&] { return !user.isOpen(clearingWindow); });
        });
    EXPECT_TRUE(tagged);
    EXPECT_TRUE(whileClearing);
    EXPECT_EQ(tagsOnDisk(1), 0);
    EXPECT_EQ(tagsOnDisk(2), 2);
    EXPECT_EQ(tagFileUses(), 0);
}

TEST_F(TagWindows, CountingShowsTheRunningCountAndOffersNoCancel)
{
    tagMany(1, 1, 3000);
    std::int32_t counted = 0;
    runWithUser([&] { counted = CNTTAG_(1); },
        [](ScriptedUser& user) {
            rt::testing::WindowDriver w = user.window(countingWindow);
            EXPECT_EQ(w.title(), QStringLiteral("Progress..."));
            EXPECT_EQ(w.contents(2), QStringLiteral("Counting Tags"));
            EXPECT_FALSE(w.isShown(4));
            EXPECT_TRUE(w.isShown(1));
        });
    EXPECT_EQ(counted, 3000);
    EXPECT_EQ(tagCountCache().CachedTagTable, 1);
}

} // namespace
