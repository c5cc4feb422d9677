/*
 * Stores the given widget in m_ownerBack and does nothing else.
 */
#include "platform/PromptScope.h"

namespace platform {

PromptScope::PromptScope(QWidget *prompt)
    : m_ownerBack(prompt)
{
}

}
