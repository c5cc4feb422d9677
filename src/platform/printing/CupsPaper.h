#pragma once

#include "platform/printing/CupsQuestions.h"

#include <cups/cups.h>

#include <optional>

namespace platform::cupsquestions {

// The paper of the printer, from what cupsCopyDestInfo() read of it on
// `http`: the one the destination's options name, else the printer's default
// (its media-col-default, else the size its media-default names). Plain
// numbers, read on the thread that asked.
std::optional<PaperMeasures> paperOf(http_t *http, cups_dest_t *dest, cups_dinfo_t *info);

}
