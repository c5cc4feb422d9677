#pragma once

#include "platform/PrintSystem.h"

#include <QHash>
#include <QTemporaryDir>

#include <vector>

// A print server for tests, put in place of the system's while it lives: its
// printers print into PDF files of a folder of its own, it counts how often
// it is asked for its list, and it refuses jobs as a real server would.
class FakePrintSystem : public platform::PrintSystem
{
public:
    // The printers in the server's order, the first the default.
    explicit FakePrintSystem(const QStringList &printers);
    ~FakePrintSystem() override;

    // As a printer removed by its administrator: gone from the list, and a
    // job for it is refused.
    void remove(const QString &printer);
    // Every later job for the printer is refused in these words.
    void refuseJobs(const QString &printer, const QString &reason);
    // What the next look-ups get: nothing, as from a server that does not answer.
    void stopAnswering() { m_answering = false; }

    struct Job
    {
        QString printer;
        bool taken = false;
        qint64 bytes = 0; // of what the device wrote
    };
    const std::vector<Job> &jobs() const { return m_jobs; }
    int jobsTaken(const QString &printer) const;
    int lookUps() const { return m_lookUps; }

    platform::PrinterList listPrinters() override;
    std::unique_ptr<QPrinter> openPrinter(const QString &name) override;
    QString jobRefusal(const QString &name) override;

private:
    QStringList m_printers;
    QHash<QString, QString> m_refusals;
    std::vector<Job> m_jobs;
    int m_lookUps = 0;
    bool m_answering = true;
    QTemporaryDir m_folder;
};
