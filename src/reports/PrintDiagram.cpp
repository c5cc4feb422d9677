#include "reports/PrintDiagram.h"

#include "platform/printing/Printer.h"
#include "platform/windows/Twips.h"
#include "reports/Diagram_Print.h"
#include "reports/ReportPage.h"

#include <QImage>
#include <QPainter>

#include <algorithm>

namespace {

// The window is drawn at this many dots per inch, so that the labels print
// sharp rather than at the screen's resolution.
constexpr int PrintDpi = 300;

QImage renderForPaper(QWidget &window, int widthTwips, int heightTwips)
{
    QImage image(platform::twipsToPixels(widthTwips, PrintDpi),
        platform::twipsToPixels(heightTwips, PrintDpi), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(double(image.width()) / window.width(), double(image.height()) / window.height());
    window.render(&painter);
    return image;
}

}

void PrintDiagram(platform::Printer &printer, bool stampDateAndTime)
{
    // a fresh load each time, with the values and texts of this moment, laid
    // out for this paper
    Diagram_Print page(printer.pageHeight());
    page.load();
    page.setDateStamp(stampDateAndTime, report::dateText(), report::timeText());

    const int width = platform::pixelsToTwips(page.width());
    const int height = platform::pixelsToTwips(page.height());
    // paper lower than the designed drawing takes it smaller
    const double scale = std::min(1.0, double(printer.pageHeight()) / height);
    const QSize printed(int(width * scale), int(height * scale));
    const int left = std::max(0, (printer.pageWidth() - printed.width()) / 2);
    printer.printImage(renderForPaper(page, width, height), QRect(QPoint(left, 0), printed));
}
