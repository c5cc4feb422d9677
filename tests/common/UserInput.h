#pragma once

#include <QString>
#include <Qt>

class QWidget;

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

// Sleeps out the system's double-click interval: a click after it is a click of its own.
void waitOutDoubleClick();
