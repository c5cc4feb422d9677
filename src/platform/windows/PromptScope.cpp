/*
 * Only the owner activation is told which prompt it serves.
 */
#include "platform/windows/PromptScope.h"

namespace platform {

PromptScope::PromptScope(QWidget *prompt)
    : m_ownerBack(prompt)
{
}

}
