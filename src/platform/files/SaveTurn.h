#pragma once

#include <QByteArray>

#include <cstdint>
#include <functional>

namespace platform {

struct SaveTarget;

// A save's place among this program's saves to one file. A save that the
// user stopped waiting for goes on alone, and may reach the disk after a
// later save to the same file has begun or ended: it must not put its file
// in over the later one. The record of the latest save begun for each file
// is kept in the program (a file's content says nothing of which save came
// last), and the check and the put-in are one step under its lock, so that
// no later save of this program can begin between them.
class SaveTurn
{
public:
    SaveTurn(); // a turn later than every one before
    SaveTurn(const SaveTurn &) = delete;
    SaveTurn &operator=(const SaveTurn &) = delete;

    // This save goes to the file of `target`: from now on, every earlier save
    // to that file gives way. Called again where the name is followed anew.
    void begin(const SaveTarget &target);

    // Runs `putIn` unless a later save to the file has begun; false where it
    // did not run.
    bool putInIfLatest(const std::function<void()> &putIn) const;

    struct Record; // one file's latest turn, with its lock

private:
    const std::uint64_t m_number;
    Record *m_record = nullptr; // of the file begun last; records are kept
};

}
