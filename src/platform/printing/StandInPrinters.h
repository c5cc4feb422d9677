#pragma once

#include <vector>

namespace platform {

class Printer;

// Printers that stand in for the print server's: while there are any they
// are the only printers, the first one the default. The program has none
// (StandInPrinters.cpp); a test library puts its recorders here.
const std::vector<Printer *> &standInPrinters();

}
