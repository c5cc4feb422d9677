#pragma once

#include "platform/printing/PrintSystem.h"

#include <QBuffer>
#include <QByteArray>
#include <QPdfWriter>

#include <memory>

namespace platform {

class CheckedDevice;

// A PDF document painted into memory, so that nothing of it leaves before it
// is whole, and taken only once it is checked: Qt's PDF engine ends with
// success although its writes failed.
class PdfInMemory
{
public:
    PdfInMemory();
    ~PdfInMemory();

    // A fresh document laid out as `setup`; none where the buffer cannot be
    // opened.
    QPdfWriter *open(const PageSetup &setup, const QString &title, const QString &creator);
    // The document's bytes, once the painter on it has ended (`painterEnded`):
    // false unless every byte the engine wrote is there and the document
    // starts as a PDF document does. The document is closed either way.
    bool take(bool painterEnded, QByteArray &pdf);
    void close();

private:
    std::unique_ptr<QBuffer> m_buffer;
    std::unique_ptr<CheckedDevice> m_device;
    std::unique_ptr<QPdfWriter> m_writer;
};

}
