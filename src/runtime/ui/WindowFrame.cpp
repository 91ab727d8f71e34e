#include "runtime/ui/WindowFrame.h"

#include <QCloseEvent>
#include <QKeyEvent>

namespace rt {

WindowFrame::WindowFrame(Hooks hooks)
    : hooks_(std::move(hooks))
{
    setAttribute(Qt::WA_DeleteOnClose, false);
}

void WindowFrame::closeEvent(QCloseEvent* event)
{
    if (closing_) {
        event->accept();
        return;
    }
    event->ignore();
    if (hooks_.closeRequested)
        hooks_.closeRequested(0);
}

void WindowFrame::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (hooks_.closeRequested)
            hooks_.closeRequested(Qt::Key_Escape);
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        if (hooks_.enterPressed)
            hooks_.enterPressed();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void WindowFrame::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && hooks_.activated)
        hooks_.activated();
}

} // namespace rt
