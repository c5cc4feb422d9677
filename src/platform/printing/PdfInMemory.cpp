/*
 * Paints a job's PDF through a checking device into a buffer, and gives the bytes out only when
 * every write landed whole and they begin as a PDF. Each open() starts afresh, and take() empties
 * everything, so a second take() without open() returns false.
 */
#include "platform/printing/PdfInMemory.h"

#include "platform/printing/PdfBuffers.h"

#include <algorithm>

namespace platform {

// Passes the document's bytes on to its buffer and keeps whether any write
// fell short.
class CheckedDevice : public QIODevice
{
public:
    explicit CheckedDevice(QIODevice &target)
        : m_target(target)
    {
    }
    bool whole() const { return !m_shortWrite; }
    qint64 written() const { return m_written; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override
    {
        // A failed write yields -1; counting only what was taken keeps written() comparable with
        // the buffer's size.
        const qint64 taken = m_target.write(data, size);
        if (taken != size)
            m_shortWrite = true;
        m_written += std::max<qint64>(taken, 0);
        return taken;
    }

private:
    QIODevice &m_target;
    bool m_shortWrite = false;
    qint64 m_written = 0;
};

PdfInMemory::PdfInMemory() = default;

PdfInMemory::~PdfInMemory() = default;

QPdfWriter *PdfInMemory::open(const PageSetup &setup, const QString &title, const QString &creator)
{
    close();
    m_buffer = makePdfBuffer();
    m_device = std::make_unique<CheckedDevice>(*m_buffer);
    if (!m_buffer->open(QIODevice::WriteOnly) || !m_device->open(QIODevice::WriteOnly))
        return nullptr;
    m_writer = std::make_unique<QPdfWriter>(m_device.get());
    m_writer->setTitle(title);
    m_writer->setCreator(creator);
    m_writer->setResolution(setup.resolution);
    m_writer->setPageLayout(setup.layout);
    return m_writer.get();
}

bool PdfInMemory::take(bool painterEnded, QByteArray &pdf)
{
    if (!m_device)
        return false;
    m_device->close();
    pdf = m_buffer->data();
    // A buffer that took 900 of 1000 bytes marks a short write, so the job is refused even though
    // its bytes begin with %PDF-.
    const bool whole = painterEnded && m_device->whole() && pdf.size() == m_device->written()
        && pdf.startsWith("%PDF-");
    close();
    return whole;
}

void PdfInMemory::close()
{
    // The writer writes into the device and the device into the buffer, so they are released in
    // that order.
    m_writer.reset();
    m_device.reset();
    m_buffer.reset();
}

}
