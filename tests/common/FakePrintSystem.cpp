#include "common/FakePrintSystem.h"

#include "platform/Printer.h"

#include <QFile>
#include <QPrinter>

namespace {

// A device whose new pages fail once it has taken its share.
class FailingPrinter : public QPrinter
{
public:
    FailingPrinter(int pagesBeforeFailure, int &asked, QString &failedFile)
        : QPrinter(QPrinter::HighResolution)
        , m_left(pagesBeforeFailure)
        , m_asked(asked)
        , m_failedFile(failedFile)
    {
    }
    bool newPage() override
    {
        ++m_asked;
        if (m_left-- > 0)
            return QPrinter::newPage();
        m_failedFile = outputFileName();
        return false;
    }

private:
    int m_left;
    int &m_asked;
    QString &m_failedFile;
};

}

FakePrintSystem::FakePrintSystem(const QStringList &printers)
    : m_printers(printers)
{
    platform::installPrintSystem(this);
}

FakePrintSystem::~FakePrintSystem()
{
    platform::installPrintSystem(nullptr);
}

void FakePrintSystem::remove(const QString &printer)
{
    m_printers.removeAll(printer);
}

void FakePrintSystem::rejectJobs(const QString &printer) { m_rejecting.insert(printer); }

void FakePrintSystem::failNewPageAfter(const QString &printer, int pages)
{
    m_pagesBeforeFailure.insert(printer, pages);
}

int FakePrintSystem::jobsTaken(const QString &printer) const
{
    int count = 0;
    for (const Job &job : m_jobs)
        count += job.printer == printer ? 1 : 0;
    return count;
}

platform::PrinterList FakePrintSystem::listPrinters()
{
    ++m_lookUps;
    platform::PrinterList list;
    if (!m_answering) {
        list.answered = false;
        return list;
    }
    list.names = m_printers;
    list.defaultName = m_printers.value(0);
    for (const QString &name : m_printers)
        list.locations.insert(name, "ipp://localhost/printers/" + name);
    return list;
}

std::unique_ptr<QPrinter> FakePrintSystem::openPrinter(const QString &name)
{
    if (!m_answering || !m_printers.contains(name))
        return nullptr;
    std::unique_ptr<QPrinter> device;
    if (m_pagesBeforeFailure.contains(name))
        device = std::make_unique<FailingPrinter>(
            m_pagesBeforeFailure.value(name), m_newPagesAsked, m_failedJobFile);
    else
        device = std::make_unique<QPrinter>(QPrinter::HighResolution);
    device->setOutputFormat(QPrinter::PdfFormat);
    return device;
}

platform::JobAnswer FakePrintSystem::submitJob(
    const QString &name, const QString &pdfFile, const QString &title)
{
    using Kind = platform::JobAnswer::Kind;
    // the answers of the system's print server
    if (!m_printers.contains(name))
        return { Kind::PrinterGone, QString() };
    if (m_rejecting.contains(name))
        return { Kind::Refused,
            QStringLiteral("Destination \"%1\" is not accepting jobs.").arg(name) };
    QFile file(pdfFile);
    file.open(QIODevice::ReadOnly);
    m_jobs.push_back({ name, title, file.readAll() });
    return {};
}
