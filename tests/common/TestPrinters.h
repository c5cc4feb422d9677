#pragma once

#include <vector>

namespace platform {

class Printer;

// Puts recorders in place of the installed printers: while any are installed
// they are the only printers, the first one the default, and the choice goes
// back to it. An empty list puts back the system's printers.
void installTestPrinters(const std::vector<Printer *> &printers);

}
