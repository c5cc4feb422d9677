#pragma once

#include <QBuffer>

#include <memory>

namespace platform {

// Where a job's PDF document is painted: a plain buffer in memory in the
// program (PdfBuffers.cpp); a test library gives one that fails.
std::unique_ptr<QBuffer> makePdfBuffer();

}
