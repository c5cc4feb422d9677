#pragma once

#include "platform/printing/Printer.h"

#include <QSize>

#include <memory>
#include <vector>

namespace platform {

// A printer for tests: keeps every text with its position and font, every
// picture and every document, page by page. Only jobs that endDoc() has
// finished count as printed.
class PrinterRecorder : public Printer
{
public:
    struct Text
    {
        int x = 0;
        int y = 0;
        QString text;
        PrintFont font;
    };
    struct Image
    {
        QRect rect; // twips
        QSize size; // of the image, in pixels
        QImage picture; // what was printed, for tests that look at it
    };
    struct Page
    {
        int job = 0; // 1 for the first finished job
        std::vector<Text> texts;
        std::vector<Image> images;
        std::vector<std::shared_ptr<QTextDocument>> documents; // copies
        bool empty() const { return texts.empty() && images.empty() && documents.empty(); }
    };

    explicit PrinterRecorder(const QString &name = QStringLiteral("Recorder"),
        const QString &port = QStringLiteral("TEST:"));

    // The pages of the finished jobs, in order.
    const std::vector<Page> &pages() const { return m_pages; }
    int jobs() const { return m_jobs; }
    // The document name of each finished job, in order.
    const QStringList &jobNames() const { return m_jobNames; }
    // The next endDoc() fails with this reason and its pages are lost; with
    // a count, that many jobs end as usual first.
    void failNextJob(const QString &reason, int jobsFirst = 0)
    {
        m_failNext = reason;
        m_failAfter = jobsFirst;
    }
    // The next endDoc() ends a job that the user cancelled: its pages are lost.
    void cancelNextJob() { m_cancelNext = true; }

    QString deviceName() const override { return m_name; }
    QString port() const override { return m_port; }
    // A Letter page with quarter-inch margins.
    int pageWidth() const override { return 11520; }
    int pageHeight() const override { return 15120; }
    // Half an em a character, and 1.15 em a line: fixed, so tests can
    // compute positions.
    int textWidth(const QString &text) const override;
    int textHeight() const override;
    void printImage(const QImage &image, const QRect &twipsRect) override;
    void printDocument(const QTextDocument &document) override;

protected:
    void drawText(int x, int y, const QString &text) override;
    void endPage() override;
    JobEnd finishJob(QString &error) override;

private:
    Page &page();

    QString m_name;
    QString m_port;
    std::vector<Page> m_pages;
    QStringList m_jobNames;
    std::vector<Page> m_open; // the job under way
    bool m_pageEnded = false; // the next drawing starts a new page
    int m_jobs = 0;
    QString m_failNext;
    int m_failAfter = 0;
    bool m_cancelNext = false;
};

}
