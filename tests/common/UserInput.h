#pragma once

#include <QEvent>
#include <QList>
#include <QPointF>
#include <QString>
#include <QWidget>
#include <Qt>

// Mouse and keyboard input as the windowing system delivers it: through the
// application, so that its event filters see it, with the pointer over the
// middle of the widget.
void turnWheel(QWidget *widget, int delta); // one notch is 120; below 0 turns it towards the user
void pressKey(QWidget *widget, Qt::Key key);
// A key typed at the keyboard into the widget (its press and release): the
// shortcuts first, as the system delivers it, then the widget. The text is
// what the key types, where the key alone does not say (AltGr).
void typeKey(QWidget *widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
             const QString &text = QString());
void clickMouse(QWidget *widget);
// A click made now at a point of the screen, delivered to `widget` as to the one that lies there.
void clickMouseAt(QWidget *widget, QPointF onScreen);

// One event of a mouse button at a point of the screen, delivered to `widget`
// as to the one that lies there, with the time stamp in ms that the windowing
// system gives it.
void sendMouse(QWidget *widget, QEvent::Type type, QPointF onScreen, quint64 time,
               Qt::MouseButton button = Qt::LeftButton);
// The time stamp of an event made now, as clickMouse() gives it.
quint64 inputTimeNow();
// Where clickMouse() clicks: the middle of the widget, on the screen.
QPointF middleOnScreen(const QWidget *widget);

// Sleeps out the system's double-click interval: a click after it is a click of its own.
void waitOutDoubleClick();

// A window that keeps every mouse event that reaches it, in order.
class MouseLog : public QWidget
{
public:
    QList<QEvent::Type> seen;

protected:
    void mousePressEvent(QMouseEvent *) override { seen << QEvent::MouseButtonPress; }
    void mouseReleaseEvent(QMouseEvent *) override { seen << QEvent::MouseButtonRelease; }
    void mouseDoubleClickEvent(QMouseEvent *) override { seen << QEvent::MouseButtonDblClick; }
};
