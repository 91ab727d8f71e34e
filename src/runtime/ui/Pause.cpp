#include "runtime/ui/Pause.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QWidget>
#include <algorithm>
#include <utility>

namespace rt {

namespace {

PauseHandler& handler()
{
    static PauseHandler h;
    return h;
}

void wait(int hundredths)
{
    // Painted now: the event loop, which would paint them, does not run until the end.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            w->repaint();
    QElapsedTimer clock; // monotonic
    clock.start();
    const qint64 until = qint64(hundredths) * 10;
    while (clock.elapsed() < until)
        QThread::msleep(static_cast<unsigned long>(std::min<qint64>(10, until - clock.elapsed())));
}

} // namespace

void pauseWithoutEvents(int hundredths)
{
    if (hundredths <= 0)
        return;
    if (handler())
        handler()(hundredths);
    else
        wait(hundredths);
}

PauseHandler setPauseHandler(PauseHandler h)
{
    return std::exchange(handler(), std::move(h));
}

} // namespace rt
