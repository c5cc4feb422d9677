/*
 * Helpers for work on a thread of its own: running it while catching what it throws, and ending a
 * waiting loop.
 */
#include "platform/windows/DetachedWork.h"

#include <QEventLoop>
#include <QMetaObject>

namespace platform {

std::exception_ptr runAndRelease(std::function<void()> &work)
{
    std::exception_ptr thrown;
    try {
        work();
    } catch (...) {
        thrown = std::current_exception();
    }
    // Cleared even when the work threw, so what it captured is let go on this thread.
    work = nullptr;
    return thrown;
}

void quitWhenRunning(QEventLoop &loop)
{
    QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
}

}
