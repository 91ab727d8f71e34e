#include "runtime/ui/BusyCursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace rt {

BusyCursor::BusyCursor()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyCursor::~BusyCursor()
{
    QGuiApplication::restoreOverrideCursor();
}

} // namespace rt
