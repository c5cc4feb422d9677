/*
 * Finds the window a dialog belongs to, and gives the activation back to it once the dialog
 * closes. OwnerActivation pushes its dialog onto g_waiting, and dialogOwner() searches that stack
 * from the top when no usable window is active. The destructor pops the last entry, so activations
 * must end in the reverse order of their making.
 */
#include "platform/windows/WindowOwner.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

#include <vector>

namespace platform {

namespace {
// An owner must be shown and have a native window, since keepOffTaskBar uses its handle.
bool canOwn(const QWidget *window, const QWidget *dialog)
{
    return window && window != dialog && window->isVisible() && window->windowHandle();
}

// The dialogs waiting now, each under an activation, the one on top last.
std::vector<QPointer<QWidget>> g_waiting;
}

QWidget *dialogOwner(const QWidget *dialog)
{
    QWidget *active = QApplication::activeWindow();
    if (canOwn(active, dialog))
        return active;
    // A waiting dialog already deleted reads as null through its QPointer, and canOwn skips it.
    for (auto it = g_waiting.crbegin(); it != g_waiting.crend(); ++it) {
        if (canOwn(*it, dialog))
            return it->data();
    }
    // Only plain windows qualify here, so other dialogs and tool windows are passed over.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->windowType() == Qt::Window && canOwn(window, dialog))
            return window;
    }
    return nullptr;
}

void keepOffTaskBar(QWidget &dialog)
{
    QWidget *owner = dialogOwner(&dialog);
    if (!owner)
        return;
    dialog.winId(); // the native window, to carry the hint before it is mapped
    dialog.windowHandle()->setTransientParent(owner->windowHandle());
}

OwnerActivation::OwnerActivation(QWidget *dialog)
    : m_owner(dialogOwner(dialog))
{
    g_waiting.emplace_back(dialog);
}

OwnerActivation::~OwnerActivation()
{
    g_waiting.pop_back();
    if (m_owner && m_owner->isVisible() && !m_owner->isMinimized())
        m_owner->activateWindow();
}

}
