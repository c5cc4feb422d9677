#pragma once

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

// Walks every label, push button, check box, option button, frame caption
// and grid cell that the window shows, each tab page in turn, and measures
// its text with the control's own font against the room the control draws it
// in, as clipped by the controls around it. Labels are measured line by line
// as they break and wrap; grid cells against the column less the text margins.
// The window is shown while it is walked; the page in front is kept.
std::vector<UnfitText> unfitTexts(QWidget &window);

// One line for each text: the window, the control, the text and the sizes.
std::string describeUnfit(const std::string &window, const std::vector<UnfitText> &unfit);
