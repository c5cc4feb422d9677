/*
 * PrintTo lets googletest print a ReplaceResult by its name in failure messages. ReplaceStepHook
 * sets the one hook for as long as it lives. Since there is just one, an inner hook replaces an
 * outer one, and its end leaves none at all.
 */
#pragma once

#include "platform/files/ReplaceFile.h"

#include <functional>
#include <ostream>

namespace platform {
inline void PrintTo(ReplaceResult result, std::ostream *out)
{
    *out << (result == ReplaceResult::Written     ? "Written"
            : result == ReplaceResult::NotWritten ? "NotWritten"
            : result == ReplaceResult::Left       ? "Left"
            : result == ReplaceResult::Superseded ? "Superseded"
                                                  : "WrittenUnsynced");
}
}

// A hook on the steps of every replacement while it lives.
class ReplaceStepHook
{
public:
    explicit ReplaceStepHook(std::function<int(platform::ReplaceStep)> hook)
    {
        platform::setReplaceStepHook(std::move(hook));
    }
    // Cleared, not put back to a hook set before.
    ~ReplaceStepHook() { platform::setReplaceStepHook({}); }
    ReplaceStepHook(const ReplaceStepHook &) = delete;
    ReplaceStepHook &operator=(const ReplaceStepHook &) = delete;
};
