#pragma once

namespace platform {
class Printer;
}

// Prints the lake diagram as one page on the printer, from a fresh load of the
// printed diagram window, with the date and time of printing when asked. It
// does not end the print document: the caller ends it (platform::endPrintJob).
void PrintDiagram(platform::Printer &printer, bool stampDateAndTime);
