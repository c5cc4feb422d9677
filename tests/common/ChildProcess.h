#pragma once

#include <functional>
#include <string>

// What a piece of work run in a child process gave back.
struct ChildOutcome
{
    std::string output; // what the work returned
    bool finished = false; // false: the child ended before the work returned
    int signal = 0; // the signal that ended it, or 0
};

// Runs `work` in a forked copy of the test process and returns what it gave
// back. With `withoutRoot`, a child of root first takes the rights of the user
// "nobody", so that folder and file permissions bind it as they bind a user;
// a child of another user keeps that user's rights, which bind already.
ChildOutcome runInChild(const std::function<std::string()> &work, bool withoutRoot = false);
