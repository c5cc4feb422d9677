#pragma once

#include "platform/printing/StandInPrinters.h"

#include <vector>

namespace platform {

// Puts recorders in place of the installed printers: while any are installed
// they are the only printers, the first one the default, and the choice goes
// back to it. An empty list puts back the system's printers.
void installTestPrinters(const std::vector<Printer *> &printers);

}
