#pragma once

#include <gtest/gtest.h>

#include <QRect>
#include <QString>
#include <Qt>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QWidget;

// A text that is cut off: it needs more room than its control gives it.
struct UnfitText
{
    std::string control; // which control, where: for the failure message
    std::string text; // the line that does not fit, or the whole text
    int neededWidth = 0; // pixels
    int neededHeight = 0;
    int roomWidth = 0;
    int roomHeight = 0;
};

// Where a control of a kind of the caller's own draws its text, as the caller
// measures it: the text, the rect it is drawn in, and the room it may take.
struct DrawnText
{
    QString text;
    QRect needed;
    QRect room;
};
// The caller's measure of a control of its own kind; nothing for any other.
using OwnControlText = std::function<std::optional<DrawnText>(const QWidget &control)>;

// Walks every label, push button, check box, option button, frame caption,
// grid cell and rich-text area that the window shows, each tab page in turn,
// and measures its text with the control's own font against the room the
// control draws it in, as clipped by the controls around it. Labels are
// measured line by line as they break and wrap; a label that elides fits when
// its tooltip holds the whole text; grid cells against the column less the
// text margins; rich text against its area where no scroll bar reaches the
// rest; a control that `own` measures where it says. The window is shown
// while it is walked; the page in front is kept.
std::vector<UnfitText> unfitTexts(QWidget &window, const OwnControlText &own = {});

// One line for each text: the window, the control, the text and the sizes.
std::string describeUnfit(const std::string &window, const std::vector<UnfitText> &unfit);

// Whether the label paints exactly `text` in its text room, with its font and
// the given alignment: the pixels it covers when it paints itself are those
// that the text drawn so covers. This is what shows, whatever text() holds.
testing::AssertionResult drawsText(QWidget *label, const QString &text, Qt::Alignment alignment);

// Whether the control is a label that shows `text` cut: its beginning and
// "…" painted inside the label, the whole text as its tooltip, and text()
// still the whole text.
testing::AssertionResult showsCut(QWidget *control, const QString &text);

// The text and the alignment of a label of either kind, a QLabel or a
// platform::FittedLabel; an empty text and no alignment for another control.
QString labelText(const QWidget *label);
Qt::Alignment labelAlignment(const QWidget *label);
