#pragma once

class QWidget;

namespace platform {

// The window that a dialog about to be shown belongs to: the active window,
// else the program's topmost visible window, never the dialog itself; nullptr
// when no other window is shown.
QWidget *dialogOwner(const QWidget *dialog = nullptr);

// Makes the dialog transient for its owner before it is shown, so that the
// window manager keeps it off the task bar and above its owner.
void keepOffTaskBar(QWidget &dialog);

}
