#pragma once

#include "platform/printing/PrintMessages.h"

namespace report {

// What the user is told of a chosen printer that cannot be used: another is
// chosen in the Print Simulation dialog, for the calculation notes too.
platform::MissingPrinterTexts missingPrinterTexts();

}
