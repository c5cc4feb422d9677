/*
 * Gives Printer its shared layout on top of the virtual drawing calls; printLine, newPage and
 * endDoc keep the position, page counters and job name.
 */
#include "platform/printing/Printer.h"

#include "platform/windows/Twips.h"

#include <QWidget>

namespace platform {

void Printer::printLine(const std::vector<PrintItem> &items)
{
    int x = m_x;
    for (const PrintItem &item : items) {
        // An item with x -1 follows on: after an item at 1000 twips, 500 wide, it is drawn at
        // 1500.
        if (item.x >= 0)
            x = item.x;
        drawText(x, m_y, item.text);
        x += textWidth(item.text);
    }
    m_x = 0;
    m_y += textHeight();
}

void Printer::newPage()
{
    endPage();
    ++m_page;
    m_x = 0;
    m_y = 0;
}

bool Printer::endDoc()
{
    // Cleared first, so that a finishJob that gives no text leaves none from the previous job.
    m_error.clear();
    m_end = finishJob(m_error);
    m_documentName = defaultDocumentName();
    m_page = 1;
    m_pageCount = 0;
    m_x = 0;
    m_y = 0;
    return m_end == JobEnd::Printed;
}

void Printer::printWindow(QWidget &window)
{
    const QImage image = window.grab().toImage();
    const QRect place(m_x, m_y, pixelsToTwips(window.width()), pixelsToTwips(window.height()));
    printImage(image, place);
}

}
