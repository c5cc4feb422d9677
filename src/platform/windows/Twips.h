#pragma once

#include <QFont>

class QWidget;

namespace platform {

constexpr int TwipsPerInch = 1440;

// Twips to pixels at the given dots per inch, rounded to the nearest pixel.
int twipsToPixels(int twips, double dpi);
// Twips to pixels at the screen's logical dots per inch (15 twips a pixel at 96).
int twips(int value);
int pixelsToTwips(int pixels);
// Places a control by twips: left, top, width, height.
void placeTwips(QWidget *widget, int left, int top, int width, int height);

// The sans-serif stand-in for the dialogs' 8.25 and 9.75 point fonts.
QFont dialogFont(double points = 8.25, bool bold = false);

// The dialogs' font for every window without a font of its own, those that Qt
// makes too: message boxes, the file dialogs, tooltips, menus.
void setApplicationFont();

}
