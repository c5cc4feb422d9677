#include "platform/WaitOffGuiThread.h"

#include "platform/WaitCursor.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QMetaObject>

#include <exception>
#include <thread>

namespace platform {

namespace {

// The keys, clicks and window-manager closes that come while the program
// waits are dropped, not held for later: a click on Print made again in
// impatience would otherwise act once the wait is over, on whatever window
// lies under the pointer by then.
class DropInput : public QObject
{
public:
    DropInput() { QCoreApplication::instance()->installEventFilter(this); }
    ~DropInput() override { QCoreApplication::instance()->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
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
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::TabletMove:
            return true;
        case QEvent::Close:
            return event->spontaneous();
        default:
            return false;
        }
    }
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
