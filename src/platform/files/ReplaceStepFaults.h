#pragma once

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
// makes the step fail with it, 0 lets it run. The program puts in none
// (ReplaceStepFaults.cpp); a test library gives its own.
int replaceStepFault(ReplaceStep step);

}
