/*
 * Drops input meant for the windows that were visible when the filter was made, while any window
 * shown later works as usual. The constructor records the visible top-level windows and installs
 * the filter on the application. Each event is then checked in turn: a Show strikes its window
 * from the list, isInput picks out the input events, and windowOf finds the window they are for.
 */
#include "platform/windows/DropInput.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace platform {

DropInput::DropInput()
{
    // Only windows visible at this moment are recorded; hidden ones keep their input.
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        if (window->isVisible())
            m_shown.append(window);
    }
    QCoreApplication::instance()->installEventFilter(this);
}

DropInput::~DropInput() { QCoreApplication::instance()->removeEventFilter(this); }

bool DropInput::eventFilter(QObject *watched, QEvent *event)
{
    // Checked before the input test, so a recorded window that hides and shows again takes its
    // input from then on.
    if (event->type() == QEvent::Show && watched->isWindowType())
        m_shown.removeAll(static_cast<QWindow *>(watched)); // shown anew meanwhile
    if (!isInput(*event))
        return false;
    QWindow *window = windowOf(*watched);
    // A destroyed window's entry turns null and matches nothing, and input with no window found
    // passes.
    if (!window || !m_shown.contains(window))
        return false;
    // Returning true drops the event, and a non-spontaneous Close passes, so the program itself
    // can still close a recorded window.
    return event->type() != QEvent::Close || event->spontaneous();
}

bool DropInput::isInput(const QEvent &event)
{
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod: // text composed or dictated, as keys typed
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::Gesture:
    case QEvent::GestureOverride:
    case QEvent::NativeGesture:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}

// The window the event is for; a shortcut or an action goes to no widget,
// and acts in the window that has the focus.
QWindow *DropInput::windowOf(QObject &target)
{
    if (target.isWindowType())
        return static_cast<QWindow *>(&target);
    if (target.isWidgetType())
        return static_cast<QWidget &>(target).window()->windowHandle();
    // Events for any other object count against the window with the focus; with none focused they
    // pass.
    return QGuiApplication::focusWindow();
}

}
