/*
 * Holds one opener that the program may replace; showHelp hands it the viewer, and does nothing
 * while no opener is set.
 */
#include "platform/windows/HelpService.h"

namespace platform {

namespace {
std::function<void(HelpViewer)> &helpOpener()
{
    static std::function<void(HelpViewer)> opener;
    return opener;
}
}

void setHelpOpener(std::function<void(HelpViewer)> opener) { helpOpener() = std::move(opener); }

void showHelp(HelpViewer viewer)
{
    if (helpOpener())
        helpOpener()(viewer);
}

}
