#pragma once

#include <functional>

namespace platform {

// The three help viewers. A window stores its topic code in HelpTopic, then
// asks for one of them; the program registers what opens them at start-up,
// so that windows in every folder reach the viewers without linking them.
enum class HelpViewer { Large, Small, NoScroll };

void setHelpOpener(std::function<void(HelpViewer)> opener);
// Shows the viewer modally and returns when it has closed; does nothing when
// no opener is registered.
void showHelp(HelpViewer viewer);

}
