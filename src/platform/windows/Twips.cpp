#include "platform/windows/Twips.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace platform {

namespace {
double screenDpi()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInch() : 96.0;
}
}

int twipsToPixels(int twips, double dpi)
{
    return static_cast<int>(std::lround(twips * dpi / TwipsPerInch));
}

int twips(int value) { return twipsToPixels(value, screenDpi()); }

int pixelsToTwips(int pixels)
{
    return static_cast<int>(std::lround(pixels * TwipsPerInch / screenDpi()));
}

void placeTwips(QWidget *widget, int left, int top, int width, int height)
{
    widget->setGeometry(twips(left), twips(top), twips(width), twips(height));
}

QFont dialogFont(double points, bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    // The windows' captions were sized for a bitmap sans-serif about a tenth
    // narrower than Liberation Sans; condensed to that width they fit their
    // given sizes instead of being cut off.
    font.setStretch(92);
    return font;
}

void setApplicationFont()
{
    // The window manager draws the title bars in the system's face, not in
    // ours: what Qt knows of that face stays, for the width a caption needs.
    const char *titleBar = "QMdiSubWindowTitleBar";
    const QFont titleFont = QApplication::font(titleBar);
    QApplication::setFont(dialogFont());
    QApplication::setFont(titleFont, titleBar);
}

}
