#include "common/FakePrintSystem.h"

#include "platform/Printer.h"

#include <QFile>
#include <QFileInfo>
#include <QPrinter>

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

void FakePrintSystem::refuseJobs(const QString &printer, const QString &reason)
{
    m_refusals.insert(printer, reason);
}

int FakePrintSystem::jobsTaken(const QString &printer) const
{
    int count = 0;
    for (const Job &job : m_jobs)
        count += job.printer == printer && job.taken ? 1 : 0;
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
    auto device = std::make_unique<QPrinter>(QPrinter::HighResolution);
    device->setOutputFormat(QPrinter::PdfFormat);
    device->setOutputFileName(m_folder.filePath(name + ".pdf"));
    QFile::remove(device->outputFileName());
    return device;
}

QString FakePrintSystem::jobRefusal(const QString &name)
{
    // the words of the print server's answers
    QString reason = m_refusals.value(name);
    if (!m_printers.contains(name))
        reason = QStringLiteral("The printer or class does not exist.");
    const QString file = m_folder.filePath(name + ".pdf");
    m_jobs.push_back({name, reason.isEmpty(), QFileInfo(file).size()});
    QFile::remove(file);
    return reason;
}
