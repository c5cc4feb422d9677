/*
 * Keeps one hook for the whole process, which replaceStepFault asks at each step; with none set,
 * it gives 0.
 */
#include "common/ReplaceSteps.h"

namespace platform {

namespace {
std::function<int(ReplaceStep)> g_stepHook;
}

void setReplaceStepHook(std::function<int(ReplaceStep)> hook) { g_stepHook = std::move(hook); }

int replaceStepFault(ReplaceStep step) { return g_stepHook ? g_stepHook(step) : 0; }

}
