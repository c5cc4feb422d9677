/*
 * Keeps one process-wide hook that replaceStepFault consults before each step; with none
 * installed, it returns 0.
 */
#include "platform/files/ReplaceStepFaults.h"

namespace platform {

namespace {
std::function<int(ReplaceStep)> g_hook;
}

int replaceStepFault(ReplaceStep step) { return g_hook ? g_hook(step) : 0; }

void setReplaceStepHook(std::function<int(ReplaceStep)> hook) { g_hook = std::move(hook); }

}
