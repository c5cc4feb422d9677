#pragma once

#include <Qt>

class QWidget;

// Mouse and keyboard input as the windowing system delivers it: through the
// application, so that its event filters see it, with the pointer over the
// middle of the widget.
void turnWheel(QWidget *widget, int delta); // one notch is 120; below 0 turns it towards the user
void pressKey(QWidget *widget, Qt::Key key);
void clickMouse(QWidget *widget);

// Sleeps out the system's double-click interval: a click after it is a click of its own.
void waitOutDoubleClick();
