/*
 * Hands each PDF job a buffer from the factory a test set, or a plain QBuffer when none is set.
 */
#include "common/PdfBuffers.h"

namespace platform {

namespace {
std::function<std::unique_ptr<QBuffer>()> g_bufferFactory;
}

void setPdfBufferFactory(std::function<std::unique_ptr<QBuffer>()> factory)
{
    g_bufferFactory = std::move(factory);
}

std::unique_ptr<QBuffer> makePdfBuffer()
{
    return g_bufferFactory ? g_bufferFactory() : std::make_unique<QBuffer>();
}

}
