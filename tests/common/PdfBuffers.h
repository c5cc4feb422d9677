#pragma once

#include "platform/printing/PdfBuffers.h"

#include <functional>

namespace platform {

// Where the jobs' PDF documents are painted from now: a buffer that fails, say.
// An empty function puts the plain buffer back.
void setPdfBufferFactory(std::function<std::unique_ptr<QBuffer>()> factory);

}
