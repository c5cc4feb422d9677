#pragma once

#include "platform/PrintSystem.h"

#include <QHash>
#include <QSet>

#include <vector>

// A print server for tests, put in place of the system's while it lives. It
// answers as the system's own does: its words for a refused job, a printer
// removed since named as gone. It keeps every job it takes, counts how often
// it is asked for its list, and its devices can fail part-way.
class FakePrintSystem : public platform::PrintSystem
{
public:
    // The printers in the server's order, the first the default.
    explicit FakePrintSystem(const QStringList &printers);
    ~FakePrintSystem() override;

    // As a printer removed by its administrator: gone from the list, and a
    // job for it finds it gone.
    void remove(const QString &printer);
    // As a printer set to reject jobs: every later job for it is refused.
    void rejectJobs(const QString &printer);
    // The printer's devices take this many new pages in a job; the next one fails.
    void failNewPageAfter(const QString &printer, int pages);
    // What the next look-ups get: nothing, as from a server that does not answer.
    void stopAnswering() { m_answering = false; }

    struct Job
    {
        QString printer;
        QString title;
        QByteArray pdf; // what the job's file held
    };
    // The jobs taken, in order.
    const std::vector<Job> &jobs() const { return m_jobs; }
    int jobsTaken(const QString &printer) const;
    int lookUps() const { return m_lookUps; }
    // The new pages asked of the failing devices, the failed one included,
    // and the file that the device was painting when its new page failed.
    int newPagesAsked() const { return m_newPagesAsked; }
    const QString &failedJobFile() const { return m_failedJobFile; }

    platform::PrinterList listPrinters() override;
    std::unique_ptr<QPrinter> openPrinter(const QString &name) override;
    platform::JobAnswer submitJob(
        const QString &name, const QString &pdfFile, const QString &title) override;

private:
    QStringList m_printers;
    QSet<QString> m_rejecting;
    QHash<QString, int> m_pagesBeforeFailure;
    std::vector<Job> m_jobs;
    int m_lookUps = 0;
    int m_newPagesAsked = 0;
    QString m_failedJobFile;
    bool m_answering = true;
};
