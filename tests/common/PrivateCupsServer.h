#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <optional>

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
    std::optional<QByteArray> m_before;
};

// A print server of the test's own: cupsd run from a folder of its own, on a
// socket in it, each printer writing what it prints into a file there. The
// machine's print system is neither touched nor used. The server stops with
// this object, and with the test process should that end first.
class PrivateCupsServer
{
public:
    // Starts the server and waits until it answers.
    PrivateCupsServer();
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

    // The configured server for this process from now on, as CUPS_SERVER
    // names it; the one configured before comes back with the destructor.
    void configure();
    // What an administrator does: each returns false, with the reason in
    // lastError(), when the server refused.
    bool addPrinter(const QString &name);
    bool removePrinter(const QString &name);
    bool rejectJobs(const QString &name);
    const QString &lastError() const { return m_lastError; }

    // What the printer printed, once the server has finished its jobs.
    QByteArray printed(const QString &name);

private:
    bool start();
    bool administer(int operation, const QString &name, bool withDevice);
    QString deviceFile(const QString &name) const;

    QTemporaryDir m_folder;
    QString m_socket;
    QProcess m_cupsd;
    QString m_failure;
    QString m_lastError;
    std::optional<ConfiguredServer> m_configured;
};
