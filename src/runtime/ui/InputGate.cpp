#include "runtime/ui/InputGate.h"

#include "runtime/ui/OpenWindows.h"
#include "runtime/ui/Window.h"
#include "runtime/ui/WindowFrame.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace rt {

namespace {

bool isInput(QEvent::Type t)
{
    switch (t) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::ToolTip:
    case QEvent::WhatsThis:
    case QEvent::Enter: // no hover look on a window that waits; Leave still clears one
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
        return true;
    default:
        return false;
    }
}

bool isPress(QEvent::Type t)
{
    return t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick || t == QEvent::KeyPress
        || t == QEvent::TouchBegin || t == QEvent::TabletPress;
}

class Gate : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!isInput(event->type()) || !watched->isWidgetType())
            return false;
        auto* frame = dynamic_cast<WindowFrame*>(static_cast<QWidget*>(watched)->window());
        Window* owner = frame ? frame->owner() : nullptr;
        Window* front = owner ? windowInFrontOf(*owner) : nullptr;
        if (!front)
            return false;
        if (isPress(event->type()))
            bringForward(*front);
        return true;
    }
};

} // namespace

Window* windowInFrontOf(const Window& window)
{
    if (!window.isOpen())
        return nullptr;
    Window* top = topWindowOf(window.fiber());
    return top && top != &window ? top : nullptr;
}

void installInputGate()
{
    static QPointer<Gate> gate;
    if (gate || !qApp)
        return;
    gate = new Gate(qApp);
    qApp->installEventFilter(gate);
}

void bringForward(Window& window)
{
    QWidget* w = window.widget();
    if (!w || !w->isVisible())
        return;
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        w->raise();
    w->activateWindow();
}

} // namespace rt
