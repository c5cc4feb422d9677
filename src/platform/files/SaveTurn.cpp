#include "platform/files/SaveTurn.h"

#include "platform/files/SaveTarget.h"

#include <atomic>
#include <map>
#include <mutex>
#include <tuple>

#include <sys/stat.h>

namespace platform {

struct SaveTurn::Record
{
    std::mutex lock; // held for the check and the put-in together
    std::uint64_t latest = 0;
};

namespace {

std::atomic<std::uint64_t> g_lastTurn { 0 };

// A file as its folder and its name there: two paths that lead to the same
// file (a link, another spelling of a folder) are one file.
struct FileKey
{
    dev_t device;
    ino_t folder;
    QByteArray name;
    bool operator<(const FileKey &other) const
    {
        return std::tie(device, folder, name) < std::tie(other.device, other.folder, other.name);
    }
};

std::mutex g_recordsLock;
// One record for each file saved to while the program runs, never dropped:
// a save left running may still look at it.
std::map<FileKey, SaveTurn::Record> g_records;

}

SaveTurn::SaveTurn()
    : m_number(++g_lastTurn)
{
}

void SaveTurn::begin(const SaveTarget &target)
{
    struct stat folder = {};
    if (::fstat(target.folder, &folder) != 0) {
        m_record = nullptr; // an open folder is always known; were it not, no turn is kept
        return;
    }
    {
        const std::lock_guard lock(g_recordsLock);
        m_record = &g_records[FileKey { folder.st_dev, folder.st_ino, target.name }];
    }
    const std::lock_guard lock(m_record->lock);
    if (m_record->latest < m_number)
        m_record->latest = m_number;
}

bool SaveTurn::putInIfLatest(const std::function<void()> &putIn) const
{
    if (!m_record) {
        putIn();
        return true;
    }
    const std::lock_guard lock(m_record->lock);
    if (m_record->latest > m_number)
        return false;
    putIn();
    return true;
}

}
