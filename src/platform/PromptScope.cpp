#include "platform/PromptScope.h"

namespace platform {

PromptScope::PromptScope(const QWidget *prompt)
    : m_ownerBack(prompt)
{
}

}
