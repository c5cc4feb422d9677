/*
 * Checks that PdfInMemory hands over a PDF only when all its bytes reached the buffer: each case
 * paints one line through the writer that open() returns, ends the painter, then asks take() for
 * the bytes.
 */
#include "platform/printing/PdfInMemory.h"
#include "platform/printing/PdfBuffers.h"

#include "common/FullBuffer.h"

#include <QPainter>

#include <gtest/gtest.h>

// Only a document whose every byte reached memory is taken: Qt's engine
// reports success either way.
TEST(PdfInMemoryTest, TakesOnlyADocumentWrittenWhole)
{
    const struct
    {
        const char *name;
        qint64 room; // -1: no limit
        bool taken;
    } cases[] = {
        { "written whole", -1, true },
        { "no room at all", 0, false },
        { "room for its start only", 700, false },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A room of -1 sets no factory, so the whole-document case runs with whatever buffer
        // PdfInMemory makes on its own.
        if (c.room >= 0)
            platform::setPdfBufferFactory([&] { return std::make_unique<FullBuffer>(c.room); });
        platform::PdfInMemory document;
        QPdfWriter *writer = document.open(platform::PageSetup(), "Report", "TARNO");
        ASSERT_NE(writer, nullptr);
        QPainter painter(writer);
        painter.drawText(100, 100, QStringLiteral("Lake Superior"));
        const bool ended = painter.end();
        QByteArray pdf;
        EXPECT_TRUE(ended);
        // The painter ends well even when the buffer filled, so take() alone decides.
        EXPECT_EQ(document.take(ended, pdf), c.taken);
        if (c.taken) {
            EXPECT_TRUE(pdf.startsWith("%PDF-"));
            EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
        }
        // Cleared after each case, so a limit never carries into the next.
        platform::setPdfBufferFactory({});
    }
}
