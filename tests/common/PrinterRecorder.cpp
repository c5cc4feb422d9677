/*
 * Collects what the printing base class draws into the pages of the job under way and moves them
 * to the finished pages only when finishJob ends that job as printed. page() opens a new page on
 * the first drawing of a job or after endPage. printDocument starts a page of its own unless the
 * open one is still empty. finishJob stamps each page with the job's number.
 */
#include "common/PrinterRecorder.h"

#include <QTextDocument>

#include <cmath>

namespace platform {

PrinterRecorder::PrinterRecorder(const QString &name, const QString &port)
    : m_name(name)
    , m_port(port)
{
}

int PrinterRecorder::textWidth(const QString &text) const
{
    // For example, "abc" in a 12-point font is 3 × 12 × 10 = 360 twips wide.
    return static_cast<int>(std::lround(text.size() * font().size * 10.0));
}

int PrinterRecorder::textHeight() const
{
    return static_cast<int>(std::lround(font().size * 23.0));
}

PrinterRecorder::Page &PrinterRecorder::page()
{
    if (m_open.empty() || m_pageEnded) {
        m_open.emplace_back();
        m_pageEnded = false;
    }
    return m_open.back();
}

void PrinterRecorder::drawText(int x, int y, const QString &text)
{
    page().texts.push_back({ x, y, text, font() });
}

void PrinterRecorder::printImage(const QImage &image, const QRect &twipsRect)
{
    page().images.push_back({ twipsRect, image.size(), image });
}

void PrinterRecorder::printDocument(const QTextDocument &document)
{
    if (!m_open.empty() && !m_pageEnded && !m_open.back().empty())
        endPage();
    page().documents.emplace_back(document.clone());
}

void PrinterRecorder::endPage()
{
    page(); // a new page on a fresh job leaves a blank first page
    m_pageEnded = true;
}

JobEnd PrinterRecorder::finishJob(QString &error)
{
    std::vector<Page> job;
    job.swap(m_open);
    m_pageEnded = false;
    if (m_cancelNext) {
        m_cancelNext = false;
        return JobEnd::Cancelled;
    }
    // m_failAfter only counts down while a reason is set, and cancelled jobs return before it.
    // With jobsFirst 2 the count runs 2, 1, 0, so the third call fails.
    if (!m_failNext.isEmpty() && m_failAfter-- == 0) {
        error = m_failNext;
        m_failNext.clear();
        return JobEnd::Failed;
    }
    // A job with no page ends as printed but does not count among jobs or jobNames.
    if (job.empty())
        return JobEnd::Printed;
    ++m_jobs;
    m_jobNames.append(documentName());
    for (Page &p : job) {
        p.job = m_jobs;
        m_pages.push_back(std::move(p));
    }
    return JobEnd::Printed;
}

}
