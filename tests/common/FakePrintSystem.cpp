/*
 * Puts a fake print system in place of the platform's while the object lives. Each of
 * listPrinters(), openPrinter() and submitJob() opens a Call, which counts the question as running
 * and blocks it while the test holds answers. release() wakes the blocked calls, and the
 * destructor waits until no call is running before it uninstalls the fake. m_mutex guards the hold
 * flags, the counts and the cancelled jobs.
 */
#include "common/FakePrintSystem.h"

#include "platform/printing/PrinterRegistry.h"

#include "platform/windows/WaitOffGuiThread.h"

#include <chrono>

FakePrintSystem::FakePrintSystem(const QStringList &printers)
    : m_printers(printers)
{
    platform::installPrintSystem(this);
}

FakePrintSystem::~FakePrintSystem()
{
    // Held calls are let go first; otherwise the wait below could only end when their 30-second
    // bound ran out.
    release();
    {
        std::unique_lock lock(m_mutex);
        m_idle.wait(lock, [this] { return m_running == 0; });
    }
    platform::installPrintSystem(nullptr);
}

void FakePrintSystem::remove(const QString &printer) { m_printers.removeAll(printer); }

void FakePrintSystem::rejectJobs(const QString &printer) { m_rejecting.insert(printer); }

void FakePrintSystem::hold()
{
    std::lock_guard lock(m_mutex);
    m_held = true;
}

void FakePrintSystem::holdJobs()
{
    std::lock_guard lock(m_mutex);
    m_jobsHeld = true;
}

void FakePrintSystem::release()
{
    std::lock_guard lock(m_mutex);
    m_held = false;
    m_jobsHeld = false;
    m_released.notify_all();
}

int FakePrintSystem::waiting()
{
    std::lock_guard lock(m_mutex);
    return m_waiting;
}

FakePrintSystem::Call::Call(FakePrintSystem &fake, bool job)
    : m_fake(fake)
{
    std::unique_lock lock(fake.m_mutex);
    // A call counts as running before it may block, so the destructor and cancelledJobs() also
    // wait for calls that are held. m_waiting counts only the time spent blocked.
    ++fake.m_running;
    ++fake.m_waiting;
    // bounded only against a test whose GUI thread never lets it go
    fake.m_released.wait_for(lock, std::chrono::seconds(30),
        [&fake, job] { return !fake.m_held && !(job && fake.m_jobsHeld); });
    --fake.m_waiting;
}

FakePrintSystem::Call::~Call()
{
    std::lock_guard lock(m_fake.m_mutex);
    // The last call to end wakes the destructor or cancelledJobs().
    if (--m_fake.m_running == 0)
        m_fake.m_idle.notify_all();
}

std::vector<FakePrintSystem::Job> FakePrintSystem::cancelledJobs()
{
    std::unique_lock lock(m_mutex);
    // a question given up on ends on its own
    m_idle.wait_for(lock, std::chrono::seconds(30), [this] { return m_running == 0; });
    return m_cancelled;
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
    const Call call(*this, false);
    // Every look-up is counted, including those that end in trouble.
    ++m_lookUps;
    platform::PrinterList list;
    if (m_trouble != platform::ServerTrouble::None) {
        list.trouble = m_trouble;
        return list;
    }
    list.names = m_printers;
    list.defaultName = m_printers.value(0);
    for (const QString &name : m_printers)
        list.locations.insert(name, "ipp://localhost/printers/" + name);
    return list;
}

platform::PrinterPaper FakePrintSystem::openPrinter(const QString &name)
{
    const Call call(*this, false);
    using Kind = platform::PrinterPaper::Kind;
    if (m_trouble != platform::ServerTrouble::None)
        return { Kind::Trouble, std::nullopt, m_trouble };
    if (!m_printers.contains(name))
        return { Kind::Gone, std::nullopt };
    // Letter paper (215.9 by 279.4 mm) with margins of 18 points, at 600
    // dots an inch, unlike a PDF file's
    return { Kind::Found, platform::PaperMeasures { 215.9, 279.4, 6.35, 6.35, 6.35, 6.35, 600 } };
}

platform::JobAnswer FakePrintSystem::submitJob(
    const QString &name, const QByteArray &pdf, const QString &title)
{
    const Call call(*this, true);
    // Counted before any check, so jobs that are refused, gone or in trouble count as handed too.
    ++m_handed;
    using Kind = platform::JobAnswer::Kind;
    if (m_trouble != platform::ServerTrouble::None)
        return { Kind::Trouble, QString(), m_trouble };
    // the answers of the system's print server
    if (!m_printers.contains(name))
        return { Kind::PrinterGone, QString() };
    if (m_rejecting.contains(name))
        return { Kind::Refused,
            QStringLiteral("Destination \"%1\" is not accepting jobs.").arg(name) };
    // held until this claim, as the system's own holds it
    if (!platform::claimAnswerInTime(std::chrono::seconds(1))) {
        const std::lock_guard lock(m_mutex);
        m_cancelled.push_back({ name, title, pdf });
        return platform::silentAnswer<platform::JobAnswer>();
    }
    m_jobs.push_back({ name, title, pdf });
    // A default-built JobAnswer is what a taken job gets.
    return {};
}
