#include "platform/printing/PdfBuffers.h"

namespace platform {

std::unique_ptr<QBuffer> makePdfBuffer() { return std::make_unique<QBuffer>(); }

}
