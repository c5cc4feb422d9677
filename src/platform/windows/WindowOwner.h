#pragma once

#include <QPointer>
#include <QWidget>

namespace platform {

// The window that a dialog about to be shown belongs to: the active window,
// else the dialog on top of those waiting under an OwnerActivation, else the
// program's first visible window; never the dialog itself; nullptr when no
// other window is shown.
QWidget *dialogOwner(const QWidget *dialog = nullptr);

// Makes the dialog transient for its owner before it is shown, so that the
// window manager keeps it off the task bar and above its owner.
void keepOffTaskBar(QWidget &dialog);

// Taken before a dialog is shown modally; while it lives, a dialog shown over
// it belongs to it, and once it has closed, its owner gets the activation
// back. A window manager may otherwise leave it on the closed dialog, and keys
// would go nowhere until a click.
class OwnerActivation
{
public:
    explicit OwnerActivation(QWidget *dialog = nullptr);
    ~OwnerActivation();
    OwnerActivation(const OwnerActivation &) = delete;
    OwnerActivation &operator=(const OwnerActivation &) = delete;

private:
    QPointer<QWidget> m_owner;
};

}
