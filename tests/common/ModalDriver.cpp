#include "common/ModalDriver.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>

ModalDriver::ModalDriver(std::function<void(QWidget &)> step)
    : m_step(std::move(step))
{
    // Queued: a timer does not fire again while its own handler waits in
    // a window that the step opens, as Save does the question.
    QObject::connect(&m_tick, &QTimer::timeout, [this] {
        QMetaObject::invokeMethod(
            &m_tick,
            [this] {
                QWidget *top = QApplication::activeModalWidget();
                if (!top
                    || std::find(m_stepping.begin(), m_stepping.end(), top) != m_stepping.end())
                    return;
                m_stepping.push_back(top);
                m_step(*top);
                m_stepping.pop_back();
            },
            Qt::QueuedConnection);
    });
    m_tick.start(20);
    m_giveUp.setSingleShot(true);
    QObject::connect(&m_giveUp, &QTimer::timeout, [] {
        if (QWidget *open = QApplication::activeModalWidget())
            open->close();
    });
    m_giveUp.start(20000);
}
