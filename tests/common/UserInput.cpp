/*
 * Simulates user input for tests. Wheel and key events are sent straight to the widget. Mouse
 * presses and releases go to the top-level window's handle with explicit time stamps, so Qt itself
 * decides from the stamps whether two presses make a double-click. QTest::lastMouseTimestamp is
 * the one clock they share: sendMouse raises it, clickMouseAt stamps each new press past the
 * double-click interval after it, and clickAgainAt stamps a press 150 ms after the previous
 * click's press. pickFromOpenList builds on these to choose a combo box entry by keys or by
 * clicks.
 */
#include "common/UserInput.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleHints>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// The centre goes through QRectF so it may fall between pixels: a widget 101 pixels wide has its
// middle at x = 50.5, not 50.
QPointF middleOf(const QWidget *widget) { return QRectF(widget->rect()).center(); }

// Written by every click through pressAndRelease and read only by clickAgainAt; with no earlier
// click it is 0, so that second press is stamped 150.
quint64 g_lastClickPress = 0;

void pressAndRelease(QWidget *widget, QPointF onScreen, quint64 press)
{
    // The press stamp is kept before sending, so that clickAgainAt can be timed from the press
    // rather than the release.
    g_lastClickPress = press;
    sendMouse(widget, QEvent::MouseButtonPress, onScreen, press);
    // The release is stamped 60 ms after the press, so one click moves the shared clock to press +
    // 60.
    sendMouse(widget, QEvent::MouseButtonRelease, onScreen, press + 60);
}
}

void sendMouse(
    QWidget *widget, QEvent::Type type, QPointF onScreen, quint64 time, Qt::MouseButton button)
{
    // the system makes no double-click: Qt makes it of a press, by the stamps
    ASSERT_NE(type, QEvent::MouseButtonDblClick);
    QWidget *top = widget->window();
    QWindow *window = top->windowHandle();
    ASSERT_NE(window, nullptr) << "a window never shown gets no mouse input";
    // A release reports no button held, while a press or move reports `button` held; a move
    // changes no button.
    const Qt::MouseButtons down
        = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    const Qt::MouseButton changed = type == QEvent::MouseMove ? Qt::NoButton : button;
    // handled before it returns, as QTest's clicks on a window are
    qt_handleMouseEvent(window, top->mapFromGlobal(onScreen), onScreen, down, changed, type,
        Qt::NoModifier, static_cast<int>(time));
    // The clock only ever rises: an older stamp leaves it unchanged, so the next clickMouseAt
    // still lands past the interval from the latest event.
    QTest::lastMouseTimestamp = std::max(QTest::lastMouseTimestamp, static_cast<int>(time));
}

QPointF middleOnScreen(const QWidget *widget) { return widget->mapToGlobal(middleOf(widget)); }

void turnWheel(QWidget *widget, int delta)
{
    const QPointF at = middleOf(widget);
    // The wheel event carries no pixel delta, only an angle delta on the vertical axis.
    QWheelEvent wheel(at, widget->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(widget, &wheel);
}

void pressKey(QWidget *widget, Qt::Key key)
{
    // The key press and release carry no text and no modifiers.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &release);
}

void typeKey(QWidget *widget, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    // Without text, QTest derives the text from the key; otherwise the given text is sent with the
    // key.
    if (text.isEmpty())
        QTest::keyClick(widget, key, modifiers);
    else
        QTest::sendKeyEvent(QTest::Click, widget, key, text, modifiers);
}

void clickMouse(QWidget *widget) { clickMouseAt(widget, middleOnScreen(widget)); }

void clickMouseAt(QWidget *widget, QPointF onScreen)
{
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    // For example, with an interval of 400 and the clock at 1000, the press is stamped 1401 and
    // the release 1461, and the clock ends at 1461.
    pressAndRelease(widget, onScreen, QTest::lastMouseTimestamp + interval + 1);
}

void clickAgainAt(QWidget *widget, QPointF onScreen)
{
    // Following the example above, a first press at 1401 puts this press at 1551 and its release
    // at 1611.
    pressAndRelease(widget, onScreen, g_lastClickPress + 150);
}

void pickFromOpenList(QComboBox *list, int entry, const char *how)
{
    const std::string way(how);
    if (way == "keys") {
        // Alt+Down opens the list from the keyboard. After that, the arrow keys go to the popup's
        // view, not to the combo box.
        typeKey(list, Qt::Key_Down, Qt::AltModifier);
        QAbstractItemView *view = list->view();
        // With no current entry (index -1), the walk starts from entry 0. From entry 2 to entry 5
        // it sends three Down keys; from 5 to 2 it sends three Up keys.
        const int from = std::max(0, list->currentIndex());
        for (int i = from; i != entry; i += entry > from ? 1 : -1)
            typeKey(view, entry > from ? Qt::Key_Down : Qt::Key_Up);
        typeKey(view, Qt::Key_Return);
        return;
    }
    list->showPopup();
    QAbstractItemView *view = list->view();
    // The entry is scrolled into view first, so its visual rectangle lies inside the viewport and
    // the click lands on it.
    view->scrollTo(view->model()->index(entry, 0));
    const QRect place = view->visualRect(view->model()->index(entry, 0));
    const QPointF at = view->viewport()->mapToGlobal(place.center());
    clickMouseAt(view->viewport(), at);
    if (way == "double-click")
        clickAgainAt(list->window(), at);
}
