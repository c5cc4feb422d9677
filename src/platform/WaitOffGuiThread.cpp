#include "platform/WaitOffGuiThread.h"

#include "platform/WaitCursor.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <exception>
#include <thread>

namespace platform {

namespace {

// The keys, clicks and window-manager closes that come while the program
// waits are dropped, not held for later: a click on Print made again in
// impatience would otherwise act once the wait is over, on whatever window
// lies under the pointer by then. Only the windows on the screen as the wait
// began are kept from input: a dialog that a timer opens meanwhile takes it.
class DropInput : public QObject
{
public:
    DropInput()
    {
        for (QWindow *window : QGuiApplication::topLevelWindows()) {
            if (window->isVisible())
                m_shown.append(window);
        }
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~DropInput() override { QCoreApplication::instance()->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWindowType())
            m_shown.removeAll(static_cast<QWindow *>(watched)); // shown anew meanwhile
        if (!isInput(*event))
            return false;
        QWindow *window = windowOf(*watched);
        if (!window || !m_shown.contains(window))
            return false;
        return event->type() != QEvent::Close || event->spontaneous();
    }

private:
    static bool isInput(const QEvent &event)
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
    static QWindow *windowOf(QObject &target)
    {
        if (target.isWindowType())
            return static_cast<QWindow *>(&target);
        if (target.isWidgetType())
            return static_cast<QWidget &>(target).window()->windowHandle();
        return QGuiApplication::focusWindow();
    }

    QList<QPointer<QWindow>> m_shown;
};

}

void waitOffGuiThread(const std::function<void()> &work)
{
    WaitCursor wait;
    QEventLoop loop;
    std::exception_ptr thrown;
    std::thread worker([&] {
        try {
            work();
        } catch (...) {
            thrown = std::current_exception();
        }
        // queued: the loop may not be running yet, and quits once it is
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    {
        const DropInput dropped;
        loop.exec();
    }
    worker.join();
    if (thrown)
        std::rethrow_exception(thrown);
}

}
