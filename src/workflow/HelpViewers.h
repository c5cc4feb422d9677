#pragma once

// Makes platform::showHelp open the program's three help viewers.
void registerHelpViewers();
