/*
 * Keeps windows out of the minimised, maximised and full-screen states that their flags give no
 * button for. keepOnScreen hangs a StateKeeper on the window; it watches each state change and,
 * when the window has entered a refused state, queues bringBack. bringBack clears only the refused
 * states. After a refused minimise it first restores the minimised windows the window is transient
 * for, outermost first, then raises and activates the window.
 */
#include "platform/windows/KeepOnScreen.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <vector>

namespace platform {

namespace {

// Gives only the refused states the window is in now, or none at all: a maximised window without a
// maximise hint gives WindowMaximized.
Qt::WindowStates refusedStates(const QWidget &window)
{
    Qt::WindowStates refused;
    if (!(window.windowFlags() & Qt::WindowMinimizeButtonHint))
        refused |= Qt::WindowMinimized;
    if (!(window.windowFlags() & Qt::WindowMaximizeButtonHint))
        refused |= Qt::WindowMaximized | Qt::WindowFullScreen;
    return window.windowState() & refused;
}

// Searches the top-level widgets; a native window that no widget owns gives nullptr, and owners()
// skips it.
QWidget *widgetOf(const QWindow *window)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->windowHandle() == window)
            return widget;
    }
    return nullptr;
}

// The windows that `window` is transient for, the outermost first: a window
// manager minimises them together with it.
std::vector<QWidget *> owners(const QWidget &window)
{
    std::vector<QWidget *> chain;
    const QWindow *handle = window.windowHandle();
    for (const QWindow *up = handle ? handle->transientParent() : nullptr; up;
         up = up->transientParent()) {
        if (QWidget *owner = widgetOf(up))
            chain.insert(chain.begin(), owner);
    }
    return chain;
}

void bringBack(QWidget &window)
{
    const Qt::WindowStates refused = refusedStates(window);
    // A hidden window is left as it is.
    if (!refused || !window.isVisible())
        return;
    if (refused & Qt::WindowMinimized) {
        // The owners come back before the window, so the window's raise below leaves it above
        // them.
        for (QWidget *owner : owners(window)) {
            if (owner->isVisible() && owner->isMinimized())
                owner->setWindowState(owner->windowState() & ~Qt::WindowMinimized);
        }
    }
    // Any state that is not refused, such as an allowed maximise, is kept.
    window.setWindowState(window.windowState() & ~refused);
    window.raise();
    window.activateWindow();
}

class StateKeeper : public QObject
{
public:
    // The keeper is a child of the window, so it is deleted with it and needs no owner of its own.
    explicit StateKeeper(QWidget &window)
        : QObject(&window)
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::WindowStateChange)
            return false;
        auto *window = static_cast<QWidget *>(watched);
        // Later, not inside the window manager's change: this keeper dies
        // with the window, and the queued call with it.
        if (refusedStates(*window))
            QMetaObject::invokeMethod(
                this, [window] { bringBack(*window); }, Qt::QueuedConnection);
        // Returning false lets the window handle the change as usual.
        return false;
    }
};

}

void keepOnScreen(QWidget &window) { new StateKeeper(window); }

}
