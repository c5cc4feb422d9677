/*
 * Finds a visible stop-waiting window among the top-level widgets. It also runs the event loop in
 * short slices until a condition holds or 20 seconds have passed.
 */
#include "common/ShownOffer.h"

#include "platform/windows/StopWaitingWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>

platform::StopWaitingWindow *shownOffer()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *offer = qobject_cast<platform::StopWaitingWindow *>(window);
            offer && offer->isVisible())
            return offer;
    }
    return nullptr;
}

bool processEventsUntil(const std::function<bool()> &condition)
{
    QElapsedTimer taken;
    taken.start();
    while (!condition() && taken.elapsed() < 20000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    // The condition is asked once more, so a condition met in the last slice still counts.
    return condition();
}
