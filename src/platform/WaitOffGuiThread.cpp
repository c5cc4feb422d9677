#include "platform/WaitOffGuiThread.h"

#include "platform/WaitCursor.h"

#include <QEventLoop>
#include <QMetaObject>

#include <exception>
#include <thread>

namespace platform {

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
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker.join();
    if (thrown)
        std::rethrow_exception(thrown);
}

}
