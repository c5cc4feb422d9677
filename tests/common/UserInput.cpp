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

}

void sendMouse(QWidget *widget, QEvent::Type type, QPointF onScreen, quint64 time,
               Qt::MouseButton button)
{
    const Qt::MouseButtons down = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
    QMouseEvent event(type, widget->mapFromGlobal(onScreen), onScreen, button, down,
                      Qt::NoModifier);
    event.setTimestamp(time);
    QCoreApplication::sendEvent(widget, &event);
}

quint64 inputTimeNow()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

QPointF middleOnScreen(const QWidget *widget)
{
    return widget->mapToGlobal(middleOf(widget));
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
    clickMouseAt(widget, middleOnScreen(widget));
}

void clickMouseAt(QWidget *widget, QPointF onScreen)
{
    sendMouse(widget, QEvent::MouseButtonPress, onScreen, inputTimeNow());
    sendMouse(widget, QEvent::MouseButtonRelease, onScreen, inputTimeNow());
}

void waitOutDoubleClick()
{
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    std::this_thread::sleep_for(std::chrono::milliseconds(interval + 50));
}
