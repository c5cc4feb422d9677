#pragma once

#include <QByteArray>

#include <ctime>
#include <functional>

namespace platform {

// A name for a save's file before it takes the chosen name: ".tarno-save-"
// and a random ending of 1 to 7 digits and small letters.
QByteArray hiddenSaveName();

// Whether `name` is one that hiddenSaveName() gives.
bool isHiddenSaveName(const QByteArray &name);

// Removes from the folder (a descriptor of it) the hidden files that saves
// stopped before their rename left: only a plain file of one name whose
// name is exactly one of ours, that is the saver's own (root's for root),
// that has not been written for ten minutes, that no save holds locked (each
// save locks its file before it has a name) and that no process holds open.
// What cannot be removed stays; nothing is reported.
void removeStoppedSaves(int folder);

// The time a hidden file's age is taken against: the system's, or a test's
// that the test moves on itself. An empty function puts the system's back.
void setStoppedSaveClock(std::function<std::time_t()> now);

}
