#pragma once

#include <QEvent>
#include <QList>
#include <QPointF>
#include <QString>
#include <QWidget>
#include <Qt>

#include <vector>

// Keyboard and wheel input as the windowing system delivers it: through the
// application, so that its event filters see it, with the pointer over the
// middle of the widget.
void turnWheel(QWidget *widget, int delta); // one notch is 120; below 0 turns it towards the user
void pressKey(QWidget *widget, Qt::Key key);
// A key typed at the keyboard into the widget (its press and release): the
// shortcuts first, as the system delivers it, then the widget. The text is
// what the key types, where the key alone does not say (AltGr).
void typeKey(QWidget *widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
    const QString &text = QString());

// Mouse input goes as the windowing system delivers it: to the window the
// widget lies in, which hands it on to the widget under the pointer. Its time
// stamps come from a clock of the tests' own, shared with QTest's, that never
// waits: a click is a click of its own, pressed past the double-click
// interval after every earlier mouse event.
void clickMouse(QWidget *widget);
void clickMouseAt(QWidget *widget, QPointF onScreen);
// The second click of a double-click: pressed 150 ms after the last click's press.
void clickAgainAt(QWidget *widget, QPointF onScreen);

// One event of a mouse button at a point of the screen, delivered to the
// window of `widget` as to the one that lies there, with the time stamp in ms
// that the windowing system gives it. Qt makes the double-click of a press
// itself, by the stamps.
void sendMouse(QWidget *widget, QEvent::Type type, QPointF onScreen, quint64 time,
    Qt::MouseButton button = Qt::LeftButton);
// Where clickMouse() clicks: the middle of the widget, on the screen.
QPointF middleOnScreen(const QWidget *widget);

// A script for a modal window: the user clicks its `button`, and `at` keeps
// where on the screen, for the rest of a double-click there.
template <class Window, class Button> auto clickKeepingWhere(Button *Window::*button, QPointF &at)
{
    return [button, &at](Window &window) {
        at = middleOnScreen(window.*button);
        clickMouse(window.*button);
    };
}

// A window that keeps every mouse event that reaches it, in order. A vector,
// as Qt 6.4's QList compares two empty lists by a memcmp of a null pointer.
class MouseLog : public QWidget
{
public:
    std::vector<QEvent::Type> seen;

protected:
    void mousePressEvent(QMouseEvent *) override { seen.push_back(QEvent::MouseButtonPress); }
    void mouseReleaseEvent(QMouseEvent *) override { seen.push_back(QEvent::MouseButtonRelease); }
    void mouseDoubleClickEvent(QMouseEvent *) override
    {
        seen.push_back(QEvent::MouseButtonDblClick);
    }
};

class QComboBox;
// Picks `entry` of the open list of `list` as the user does: `how` is
// "click" (a click on the entry), "keys" (Alt+Down, Down or Up to the entry,
// Enter) or "double-click" (both clicks on the entry, the second after it
// closed). The list's window must be active.
void pickFromOpenList(QComboBox *list, int entry, const char *how);
