#pragma once

#include "platform/windows/HelpService.h"

#include <string>
#include <vector>

// What a viewer's Close does after the topic, besides clearing HelpTopic.
enum class HelpCloseAction {
    Nothing,
    RestoreTitle, // the opener's title label gets its colour back
    FocusQuit, // Main's Quit button; Main moves it when help returns
    FocusAboutClose, // the About box's Close button
};

// One help topic: its code, the viewer that shows it, the title, the file
// after the application path, and what Close does.
struct HelpTopicEntry
{
    const char *code;
    platform::HelpViewer viewer;
    const char *title;
    const char *file;
    HelpCloseAction onClose;
};

// Every topic, in the order the viewers test them.
const std::vector<HelpTopicEntry> &helpTopics();
// The topic of this code that the viewer knows, or nullptr.
const HelpTopicEntry *findHelpTopic(platform::HelpViewer viewer, const std::string &code);

// Makes platform::showHelp open the program's three help viewers.
void registerHelpViewers();
