#pragma once

#include <QBuffer>

#include <algorithm>

// A buffer that takes this many bytes and fails every write after, as a full
// disk does.
class FullBuffer : public QBuffer
{
public:
    explicit FullBuffer(qint64 room)
        : m_room(room)
    {
    }

protected:
    qint64 writeData(const char *data, qint64 size) override
    {
        const qint64 taken = std::min(size, m_room);
        if (taken <= 0)
            return -1;
        m_room -= taken;
        return QBuffer::writeData(data, taken);
    }

private:
    qint64 m_room;
};
