#include "common/HeldDisk.h"

#include <chrono>

HeldDisk::HeldDisk(int reason)
    : m_hook([this, reason](platform::ReplaceStep step) {
        if (step != platform::ReplaceStep::PutIn)
            return 0;
        std::unique_lock lock(m_mutex);
        m_opened.wait_for(lock, std::chrono::seconds(30), [this] { return m_open; });
        return reason;
    })
{
}

void HeldDisk::let()
{
    const std::lock_guard lock(m_mutex);
    m_open = true;
    m_opened.notify_all();
}
