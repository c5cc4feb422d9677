#pragma once

#include "platform/printing/PrintSystem.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <chrono>
#include <map>
#include <optional>

// The environment variable set while it lives, as it was afterwards.
class ScopedEnvironment
{
public:
    ScopedEnvironment(const char *name, const QByteArray &value);
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment &) = delete;
    ScopedEnvironment &operator=(const ScopedEnvironment &) = delete;

private:
    const char *m_name;
    std::optional<QByteArray> m_before;
};

// The print server this process is configured for, as CUPS_SERVER names it,
// while it lives; the one configured before comes back with the destructor.
class ConfiguredServer
{
public:
    explicit ConfiguredServer(const QString &address);
    ~ConfiguredServer();
    ConfiguredServer(const ConfiguredServer &) = delete;
    ConfiguredServer &operator=(const ConfiguredServer &) = delete;

private:
    std::optional<ScopedEnvironment> m_variable;
};

// While it lives, the print server may take longer than the program's bound
// to answer: a real cupsd on a loaded machine can be slower than that, and the
// tests that use it check its answers, not the bound.
class PatientPrintServer
{
public:
    PatientPrintServer() { platform::setPrintServerAnswerTime(std::chrono::seconds(30)); }
    ~PatientPrintServer() { platform::setPrintServerAnswerTime({}); }
    PatientPrintServer(const PatientPrintServer &) = delete;
    PatientPrintServer &operator=(const PatientPrintServer &) = delete;
};

// A print server of the test's own: cupsd run from a folder of its own, on a
// socket in it, each printer writing what it prints into a file there. The
// machine's print system is neither touched nor used. The server stops with
// this object, and with the test process should that end first.
class PrivateCupsServer
{
public:
    struct Setup
    {
        bool onLoopback = false; // also listens on 127.0.0.1, at a free port
        bool asksPassword = false; // of all but root on its socket (an administrator)
    };
    // Starts the server and waits until it answers.
    explicit PrivateCupsServer(const Setup &setup);
    PrivateCupsServer()
        : PrivateCupsServer(Setup {})
    {
    }
    ~PrivateCupsServer();
    PrivateCupsServer(const PrivateCupsServer &) = delete;
    PrivateCupsServer &operator=(const PrivateCupsServer &) = delete;

    // Why a test cannot have a server: empty when cupsd is installed.
    static QString notInstalled();
    // Why its printers cannot print: empty when cupsd and the filter that
    // passes a PDF job through are installed.
    static QString cannotPrint();
    // Empty once the server answers, else why it does not.
    const QString &startFailure() const { return m_failure; }
    const QString &socketPath() const { return m_socket; }
    // "127.0.0.1:port" where it listens on the loopback, else empty.
    QString loopbackAddress() const;

    // The configured server for this process from now on, as CUPS_SERVER
    // names it; the one configured before comes back with the destructor.
    void configure();
    // What an administrator does: each returns false, with the reason in
    // lastError(), when the server refused.
    // A printer whose default paper is `paper` (A4, A5 or Letter), each
    // with its own margins: A4 18, 36, 18, 36 points (left, top, right,
    // bottom), A5 12, 14, 16, 20, Letter 11, 21, 17, 23.
    bool addPrinter(const QString &name, const QString &paper = QStringLiteral("A4"));
    bool removePrinter(const QString &name);
    bool rejectJobs(const QString &name);
    const QString &lastError() const { return m_lastError; }

    // What the printer printed, once the server has finished its jobs.
    QByteArray printed(const QString &name);
    // The attributes of the printer's last job (the first value of each, as
    // text); empty when it has none.
    std::map<QString, QString> lastJob(const QString &name);

    // The user's own printer settings, an lpoptions file's text, as libcups
    // reads them for this process while the server lives (from a home folder
    // of the server's: the user's own file is never read nor touched).
    void setUserOptions(const QByteArray &lpoptions);

private:
    bool start(const Setup &setup);
    bool administer(int operation, const QString &name, bool withDevice, const QString &paper);
    QString deviceFile(const QString &name) const;

    QTemporaryDir m_folder;
    QString m_socket;
    quint16 m_port = 0;
    QProcess m_cupsd;
    QString m_failure;
    QString m_lastError;
    std::optional<ConfiguredServer> m_configured;
    std::optional<ScopedEnvironment> m_home; // set: HOME was changed
};
