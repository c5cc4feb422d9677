/*
 * Keeps one shared buffer maker; each makePdfBuffer call asks it anew, so a change takes effect at
 * the next job opened.
 */
#include "platform/printing/PdfBuffers.h"

namespace platform {

namespace {
std::function<std::unique_ptr<QBuffer>()> g_factory;
}

std::unique_ptr<QBuffer> makePdfBuffer()
{
    return g_factory ? g_factory() : std::make_unique<QBuffer>();
}

void setPdfBufferFactory(std::function<std::unique_ptr<QBuffer>()> factory)
{
    g_factory = std::move(factory);
}

}
