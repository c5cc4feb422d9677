#pragma once

#include <functional>

namespace platform {

// The steps of a replacement at which a test may step in.
enum class ReplaceStep {
    Rights, // before the old file's owner, mode and access list go to the new file
    FileSync, // the new file's content to the disk
    PutIn, // after the look for an old file, before the new file takes the name
    Rename, // the hidden name over the old file's, after the last look at the name
    FolderSync,
    Close,
};

// Asked on the replacing thread just before each step: a system error number
// makes the step fail with it, 0 lets it run. The installed hook answers; with
// none (the program's own way) every step runs.
int replaceStepFault(ReplaceStep step);
// Puts a hook in that answers for every step from now on; an empty function
// takes it out. Set while no replacement runs: the replacing thread reads it.
void setReplaceStepHook(std::function<int(ReplaceStep)> hook);

}
