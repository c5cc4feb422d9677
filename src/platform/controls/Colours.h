#pragma once

#include <QColor>

#include <cstdint>

class QWidget;

namespace platform {

// Colours as the windows give them: &H00BBGGRR&.
constexpr uint32_t TitleBackColour = 0x00404000; // title labels
constexpr uint32_t HighlightBackColour = 0x00C0C000; // a field that failed its check
constexpr uint32_t GreyedTitleBackColour = 0x00808080; // a title greyed while help is open

QColor fromBgr(uint32_t bgr);

// The back colour of a control: a text box's or an editable list's field,
// a label's face.
void setBackColour(QWidget *widget, uint32_t bgr);
QColor backColour(const QWidget *widget);
// The system colour of a window background, as a text box has by default.
void setWindowBackground(QWidget *widget);

// A title label across the top: the given back colour, white bold text.
void styleTitleLabel(QWidget *label);

}
