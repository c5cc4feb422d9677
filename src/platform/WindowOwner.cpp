/*
 * Chooses the window a dialog belongs to by trying, in turn, the active window, the modal stack
 * from its top down, then the first plain top-level window. keepOffTaskBar makes the dialog
 * transient for that window. OwnerActivation looks it up at construction and reactivates it on
 * destruction.
 */
#include "platform/WindowOwner.h"

#include "platform/Form.h"
#include "platform/Modal.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

namespace platform {

namespace {
bool canOwn(const QWidget *window, const QWidget *dialog)
{
    // keepOffTaskBar needs the owner's native handle for setTransientParent.
    return window && window != dialog && window->isVisible() && window->windowHandle();
}
}

QWidget *dialogOwner(const QWidget *dialog)
{
    QWidget *active = QApplication::activeWindow();
    if (canOwn(active, dialog))
        return active;
    const std::vector<Form *> shown = modalStack();
    for (auto it = shown.crbegin(); it != shown.crend(); ++it) {
        if (canOwn(*it, dialog))
            return *it;
    }
    for (QWidget *window : QApplication::topLevelWidgets()) {
        // Only Qt::Window exactly: dialogs, tool windows and popups are passed over.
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

OwnerActivation::OwnerActivation(const QWidget *dialog)
    : m_owner(dialogOwner(dialog))
{
}

OwnerActivation::~OwnerActivation()
{
    if (m_owner && m_owner->isVisible() && !m_owner->isMinimized())
        m_owner->activateWindow();
}

}
