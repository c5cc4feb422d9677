#pragma once

#include "platform/printing/PrintSystem.h"

#include <QHash>
#include <QSet>

#include <condition_variable>
#include <mutex>
#include <vector>

// A print server for tests, put in place of the system's while it lives. It
// answers as the system's own does: its words for a refused job, a printer
// removed since named as gone, a job held until the windows claim its
// answer, and cancelled when they had given up. It keeps every job it takes
// with the bytes handed over, counts how often it is asked for its list, and
// can hold its answers as a server that has gone silent does. It outlives
// the questions put to it.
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
    // What every later question gets: no answer, for that reason (None: the
    // server answers again).
    void answerWith(platform::ServerTrouble trouble) { m_trouble = trouble; }
    void stopAnswering() { answerWith(platform::ServerTrouble::Silent); }
    // Look-ups and jobs from now on wait until release(), each counted in
    // waiting() while it waits.
    void hold();
    // Only jobs from now on wait until release().
    void holdJobs();
    void release();
    int waiting();

    struct Job
    {
        QString printer;
        QString title;
        QByteArray pdf; // the bytes handed over
    };
    // The jobs taken, in order.
    const std::vector<Job> &jobs() const { return m_jobs; }
    // The jobs answered after the windows gave up: held, then cancelled.
    std::vector<Job> cancelledJobs();
    int jobsTaken(const QString &printer) const;
    // Jobs handed over, the refused ones too.
    int jobsHanded() const { return m_handed; }
    int lookUps() const { return m_lookUps; }

    platform::PrinterList listPrinters() override;
    platform::PrinterPaper openPrinter(const QString &name) override;
    platform::JobAnswer submitJob(
        const QString &name, const QByteArray &pdf, const QString &title) override;

private:
    // A question while it runs: it waits if held, and the fake, once it is
    // being destroyed, waits for it, as a question given up on runs on.
    class Call
    {
    public:
        Call(FakePrintSystem &fake, bool job);
        ~Call();

    private:
        FakePrintSystem &m_fake;
    };

    QStringList m_printers;
    QSet<QString> m_rejecting;
    std::vector<Job> m_jobs;
    std::vector<Job> m_cancelled;
    int m_lookUps = 0;
    int m_handed = 0;
    platform::ServerTrouble m_trouble = platform::ServerTrouble::None;
    std::mutex m_mutex;
    std::condition_variable m_released;
    std::condition_variable m_idle;
    bool m_held = false;
    bool m_jobsHeld = false;
    int m_waiting = 0;
    int m_running = 0; // questions not yet returned
};
