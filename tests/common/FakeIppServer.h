#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A print server of the test's own making that answers each IPP operation
// as it is told to: as cupsd does, with silence (a server stopped by a
// signal), by dropping the connection (one killed), or by refusing (a
// password asked, a program forbidden, an encrypted connection required). It
// keeps every request whole, and stops with this object.
class FakeIppServer
{
public:
    enum class Reply {
        Answer, // HTTP 200 with the IPP status given
        Silent, // reads no more on that connection and never answers
        Drop, // closes the connection once the request is whole
        Unauthorized, // HTTP 401, asking for a password (Basic)
        Forbidden, // HTTP 403
        UpgradeRequired, // HTTP 426, and then takes no new connection
        // Create-Job only: a job not held for its hold, with the status given;
        // other than successful-ok, the hold is named unsupported
        WithoutHold,
        Late, // as Answer, but only once sendLateAnswers() is called
    };
    // IPP operations, as the server sees them.
    enum Operation : int {
        CreateJob = 0x0005,
        SendDocument = 0x0006,
        CancelJob = 0x0008,
        ReleaseJob = 0x000D,
        CupsGetDefault = 0x4001,
        CupsGetPrinters = 0x4002,
    };
    struct Request
    {
        int operation = 0;
        int connection = 0; // counted from 1 in the order they came
        std::map<std::string, std::string> attributes; // the first value of each
    };

    FakeIppServer();
    ~FakeIppServer();
    FakeIppServer(const FakeIppServer &) = delete;
    FakeIppServer &operator=(const FakeIppServer &) = delete;

    // How each operation is answered from now on; the default is Answer with
    // successful-ok (Create-Job then gives job FakeJobId, held where the
    // request asks it held, as cupsd holds it).
    void reply(int operation, Reply reply, int status = 0);
    // Listens on a local socket, or on 127.0.0.1 at a free port, which it
    // returns (0 when it cannot).
    bool listenAt(const QString &path);
    quint16 listenOnLoopback();

    // A printer that the list names from now on (none: an empty list).
    void addPrinter(const QByteArray &name, const QByteArray &location);
    // The answers held back by Late go out now.
    void sendLateAnswers();

    std::vector<Request> requests() const;
    // Waits until a request for the operation has come, at most `limit`.
    bool waitFor(int operation, std::chrono::milliseconds limit) const;

    static constexpr int FakeJobId = 4711;

private:
    struct Client
    {
        int fd = -1;
        int number = 0;
        QByteArray bytes; // what has come and is not yet answered
        bool continued = false;
        bool done = false; // silent or dropped: nothing more is read
    };
    void start(int socket);
    void serve();
    void take(Client &client);
    void answer(Client &client, const QByteArray &body);
    void stallNewConnections();
    void sendDueAnswers();

    int m_socket = -1;
    std::thread m_thread;
    std::atomic<bool> m_stop = false;
    mutable std::mutex m_mutex;
    std::map<int, std::pair<Reply, int>> m_replies;
    std::vector<Request> m_requests;
    std::vector<Client> m_clients;
    std::vector<std::pair<QByteArray, QByteArray>> m_printers; // name, location
    std::vector<std::pair<int, QByteArray>> m_late; // each connection's answer held back
    std::atomic<bool> m_sendLate = false;
    std::vector<int> m_fillers; // connections that fill the queue of a stalled server
    bool m_stalled = false;
    int m_connections = 0;
};
