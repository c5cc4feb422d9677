#pragma once

#include "platform/printing/CupsQuestions.h"

#include <cups/cups.h>

#include <optional>

namespace platform::cupsquestions {

// The paper from the printer's answer to Get-Printer-Attributes: the one the
// destination's options name, else the printer's default (its
// media-col-default, else the size its media-default names). Plain numbers,
// read on the thread that asked.
std::optional<PaperMeasures> paperOf(ipp_t *response, const DestinationOptions &options);

}
