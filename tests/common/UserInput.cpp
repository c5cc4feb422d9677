#include "common/UserInput.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleHints>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>

#include <chrono>
#include <thread>

namespace {

QPointF middleOf(const QWidget *widget)
{
    return QRectF(widget->rect()).center();
}

void sendMouse(QWidget *widget, QEvent::Type type, Qt::MouseButtons buttons)
{
    const QPointF at = middleOf(widget);
    QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

}

void turnWheel(QWidget *widget, int delta)
{
    const QPointF at = middleOf(widget);
    QWheelEvent wheel(at, widget->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(widget, &wheel);
}

void pressKey(QWidget *widget, Qt::Key key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &release);
}

void typeKey(QWidget *widget, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    if (text.isEmpty())
        QTest::keyClick(widget, key, modifiers);
    else
        QTest::sendKeyEvent(QTest::Click, widget, key, text, modifiers);
}

void clickMouse(QWidget *widget)
{
    sendMouse(widget, QEvent::MouseButtonPress, Qt::LeftButton);
    sendMouse(widget, QEvent::MouseButtonRelease, Qt::NoButton);
}

void waitOutDoubleClick()
{
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    std::this_thread::sleep_for(std::chrono::milliseconds(interval + 50));
}
