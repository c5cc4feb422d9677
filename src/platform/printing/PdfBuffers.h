#pragma once

#include <QBuffer>

#include <functional>
#include <memory>

namespace platform {

// Where a job's PDF document is painted: a plain buffer in memory, unless a
// maker of another is installed (a test's buffer that fails, say).
std::unique_ptr<QBuffer> makePdfBuffer();
// Installs the maker of the buffers from now on; an empty function puts the
// plain buffer back.
void setPdfBufferFactory(std::function<std::unique_ptr<QBuffer>()> factory);

}
