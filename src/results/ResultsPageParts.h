#pragma once

#include "platform/controls/Controls.h"

#include <QString>

#include <string>

class QGroupBox;
class QLabel;
class QRadioButton;
class QWidget;

// What the pages of the Results window build their controls and texts from.
namespace results {

using platform::TabStripTwips;
// The tab control's height; grids are centred on it.
constexpr int TabHeightTwips = 4935;

// The display text of a computed member; the overload keeps its precision.
QString value(float member);
QString value(double member);

// A plain-text label; parentTop as for the grids (TabStripTwips on a page).
QLabel *label(QWidget *parent, const QString &text, int left, int top, int width, int height,
    int parentTop = TabStripTwips);
QGroupBox *frame(QWidget *page, const QString &caption, int left, int top, int width, int height);
// An option button inside a frame.
QRadioButton *option(
    QWidget *frame, const QString &caption, int left, int top, int width, int height);

}
