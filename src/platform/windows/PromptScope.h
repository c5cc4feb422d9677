#pragma once

#include "platform/windows/ClickThroughGuard.h"
#include "platform/windows/WaitCursor.h"
#include "platform/windows/WindowOwner.h"

namespace platform {

// Lives while a prompt (a modal window, a message box, a file dialog) waits
// for the user: the prompt waits under the normal pointer; once it has
// closed, the rest of a double-click that closed it lands nowhere, the
// hourglass of the guards alive before it comes back, and its owner is the
// active window again. The pieces it combines know nothing of it, nor of the
// windows shown through it.
class PromptScope
{
public:
    explicit PromptScope(QWidget *prompt = nullptr);

private:
    // destroyed in reverse: presses held, pointer back, owner activated
    OwnerActivation m_ownerBack;
    PromptPointer m_pointer;
    ClickThroughGuard m_restOfClick;
};

}
