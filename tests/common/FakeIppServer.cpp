/*
 * Runs a small HTTP and IPP server on its own thread, started by listenAt() or listenOnLoopback().
 * serve() polls the listening socket and every connection, collects the bytes of each connection,
 * and hands them to take(). take() cuts them into whole requests with wholeBody() and passes each
 * body to answer(). answer() records the parsed request and builds a reply from the way reply()
 * set for that operation. m_mutex guards what the test thread shares with the server thread: the
 * replies, the requests, the printers and the held-back answers. The connections and the stalled
 * flag are used only on the server thread.
 */
#include "common/FakeIppServer.h"

#include <QFile>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <optional>

namespace {

// Writes the low `bytes` bytes of value, most significant first: bigEndian(0x0102, 2) gives 0x01
// 0x02.
QByteArray bigEndian(quint32 value, int bytes)
{
    QByteArray out;
    for (int i = bytes - 1; i >= 0; --i)
        out += char((value >> (8 * i)) & 0xff);
    return out;
}

// Reads `count` bytes from `at`, most significant first; the caller keeps at + count within bytes.
quint32 readBigEndian(const QByteArray &bytes, qsizetype at, int count)
{
    quint32 value = 0;
    for (int i = 0; i < count; ++i)
        value = (value << 8) | quint8(bytes.at(at + i));
    return value;
}

QByteArray attribute(char tag, const QByteArray &name, const QByteArray &value)
{
    // An IPP attribute as it goes on the wire: the value tag, a two-byte name length, the name, a
    // two-byte value length, then the value.
    return QByteArray(1, tag) + bigEndian(quint32(name.size()), 2) + name
        + bigEndian(quint32(value.size()), 2) + value;
}

// The body of a whole request, or nothing while it is still coming: chunked,
// as libcups sends a document, or of a stated length.
std::optional<QByteArray> wholeBody(const QByteArray &head, const QByteArray &rest, qsizetype &used)
{
    if (head.contains("transfer-encoding: chunked")) {
        QByteArray body;
        qsizetype at = 0;
        for (;;) {
            // Each chunk is a hex size line, CRLF, the data, then CRLF. For
            // "5\r\nhello\r\n0\r\n\r\n" (15 bytes), the first pass reads size 5, needs 10 bytes,
            // takes "hello" and moves to 10. The next pass reads size 0, needs 15, and returns
            // with used = 15.
            const qsizetype line = rest.indexOf("\r\n", at);
            if (line < 0)
                return std::nullopt;
            const qsizetype size = rest.mid(at, line - at).trimmed().toLongLong(nullptr, 16);
            if (rest.size() < line + 2 + size + 2)
                return std::nullopt;
            body += rest.mid(line + 2, size);
            at = line + 2 + size + 2;
            if (size == 0) {
                used = at;
                return body;
            }
        }
    }
    // take() passes the head in lower case, so the header is matched in lower case; 15 is the
    // length of "content-length:". With neither header, the body is empty and nothing is used.
    const qsizetype at = head.indexOf("content-length:");
    const qsizetype length
        = at < 0 ? 0 : head.mid(at + 15).split('\r').front().trimmed().toLongLong();
    if (rest.size() < length)
        return std::nullopt;
    used = length;
    return rest.left(length);
}

FakeIppServer::Request parseRequest(const QByteArray &body)
{
    FakeIppServer::Request request;
    // An IPP request starts with two version bytes, two operation bytes and four request-id bytes.
    // A body shorter than that gives operation 0 and no attributes.
    if (body.size() < 8)
        return request;
    request.operation = int(readBigEndian(body, 2, 2));
    qsizetype at = 8;
    while (at < body.size()) {
        const quint8 tag = quint8(body.at(at++));
        // Tag 0x03 ends the attributes. Other tags below 0x10 begin a group and carry no name or
        // value, so only the tag byte is skipped.
        if (tag == 0x03)
            break;
        if (tag < 0x10 || at + 2 > body.size())
            continue;
        const qsizetype nameLength = readBigEndian(body, at, 2);
        const QByteArray name = body.mid(at + 2, nameLength);
        at += 2 + nameLength;
        if (at + 2 > body.size())
            break;
        const qsizetype valueLength = readBigEndian(body, at, 2);
        const QByteArray value = body.mid(at + 2, valueLength);
        at += 2 + valueLength;
        // An empty name marks a further value of the attribute before, and a repeated name is
        // ignored, so each attribute keeps its first value.
        if (name.isEmpty() || request.attributes.count(name.toStdString()))
            continue;
        // Integer (0x21) and enum (0x23) values of four bytes are kept as signed decimal text: 00
        // 00 12 67 gives "4711", and ff ff ff ff gives "-1".
        const bool integer = (tag == 0x21 || tag == 0x23) && value.size() == 4;
        request.attributes[name.toStdString()]
            = integer ? std::to_string(qint32(readBigEndian(value, 0, 4))) : value.toStdString();
    }
    return request;
}

void sendAll(int fd, const QByteArray &bytes)
{
    // send() may take only part of the bytes, so it is called again until all are out. An error or
    // a zero return ends the attempt without notice. MSG_NOSIGNAL turns a closed peer into an
    // error instead of a SIGPIPE that would end the test process.
    for (qsizetype sent = 0; sent < bytes.size();) {
        const ssize_t step
            = ::send(fd, bytes.constData() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (step <= 0)
            return;
        sent += step;
    }
}

}

FakeIppServer::FakeIppServer() = default;

FakeIppServer::~FakeIppServer()
{
    // The server thread is stopped and joined before any descriptor is closed, so serve() never
    // polls or reads a descriptor being closed here.
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    for (const Client &client : m_clients)
        ::close(client.fd);
    for (int fd : m_fillers)
        ::close(fd);
    if (m_socket >= 0)
        ::close(m_socket);
}

void FakeIppServer::reply(int operation, Reply reply, int status)
{
    const std::lock_guard lock(m_mutex);
    // A later call for the same operation replaces the earlier way of answering.
    m_replies[operation] = { reply, status };
}

bool FakeIppServer::listenAt(const QString &path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    // The path must fit in sun_path with room left for its terminating zero, hence `>=`.
    if (fd < 0 || size_t(name.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, name.constData(), name.size());
    if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0
        || ::listen(fd, 16) != 0) {
        ::close(fd);
        return false;
    }
    start(fd);
    return true;
}

quint16 FakeIppServer::listenOnLoopback()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    // The port is left at zero, so bind() lets the system pick a free one, which getsockname()
    // then reads back.
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // a short queue, so that a stalled server's is soon full
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0
        || ::listen(fd, 1) != 0
        || ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) != 0) {
        if (fd >= 0)
            ::close(fd);
        return 0;
    }
    start(fd);
    return ntohs(address.sin_port);
}

void FakeIppServer::start(int socket)
{
    // m_socket is set before the thread starts, and from then on it is used on the server thread.
    m_socket = socket;
    m_thread = std::thread([this] { serve(); });
}

std::vector<FakeIppServer::Request> FakeIppServer::requests() const
{
    const std::lock_guard lock(m_mutex);
    // A copy is taken under the lock, so the caller can look through it while the server thread
    // goes on adding requests.
    return m_requests;
}

bool FakeIppServer::waitFor(int operation, std::chrono::milliseconds limit) const
{
    const auto until = std::chrono::steady_clock::now() + limit;
    // The do-while checks at least once, even with a zero limit, then looks again every 10 ms.
    do {
        for (const Request &request : requests()) {
            if (request.operation == operation)
                return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    } while (std::chrono::steady_clock::now() < until);
    return false;
}

void FakeIppServer::serve()
{
    while (!m_stop) {
        // Late answers go out from this thread, at most one poll timeout after sendLateAnswers().
        sendDueAnswers();
        std::vector<pollfd> polled;
        // While stalled, the listening socket is not polled, so new connections stay in its queue
        // unaccepted.
        if (!m_stalled)
            polled.push_back({ m_socket, POLLIN, 0 });
        for (const Client &client : m_clients)
            polled.push_back({ client.done ? -1 : client.fd, POLLIN, 0 });
        if (::poll(polled.data(), polled.size(), 20) <= 0) // 20 ms: only to see m_stop
            continue;
        size_t first = 0;
        if (!m_stalled) {
            first = 1;
            if (polled[0].revents & POLLIN) {
                const int fd = ::accept(m_socket, nullptr, nullptr);
                // A connection accepted here is added after `polled` was built; the loop below
                // runs only to polled.size(), so it is first read on the next pass.
                if (fd >= 0)
                    m_clients.push_back({ fd, ++m_connections, QByteArray(), false, false });
            }
        }
        for (size_t i = first; i < polled.size(); ++i) {
            Client &client = m_clients[i - first];
            // POLLHUP is taken too, so a connection the peer closed gets read, returns 0 and is
            // marked done. Its descriptor stays open until the destructor.
            if (client.done || !(polled[i].revents & (POLLIN | POLLHUP)))
                continue;
            char bytes[65536];
            const ssize_t got = ::read(client.fd, bytes, sizeof bytes);
            if (got <= 0) {
                client.done = true;
                continue;
            }
            client.bytes += QByteArray(bytes, got);
            take(client);
        }
    }
}

// Answers each request of the connection that has come whole.
void FakeIppServer::take(Client &client)
{
    // Several requests in the buffer are answered in turn. The loop stops once a Silent or Drop
    // reply marks the connection done.
    while (!client.done) {
        const qsizetype end = client.bytes.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QByteArray head = client.bytes.left(end).toLower();
        // The 100 Continue goes out at most once per request: `continued` is cleared once that
        // request's body is taken.
        if (!client.continued && head.contains("expect: 100-continue")) {
            sendAll(client.fd, "HTTP/1.1 100 Continue\r\n\r\n");
            client.continued = true;
        }
        qsizetype used = 0;
        const std::optional<QByteArray> body = wholeBody(head, client.bytes.mid(end + 4), used);
        if (!body)
            return;
        client.bytes.remove(0, end + 4 + used);
        client.continued = false;
        answer(client, *body);
    }
}

void FakeIppServer::answer(Client &client, const QByteArray &body)
{
    Request request = parseRequest(body);
    request.connection = client.number;
    std::pair<Reply, int> reply { Reply::Answer, 0 };
    {
        // The request is recorded, and its reply is looked up, under one lock, so a test that sees
        // the request also sees whichever reply was set before it came.
        const std::lock_guard lock(m_mutex);
        m_requests.push_back(request);
        if (const auto found = m_replies.find(request.operation); found != m_replies.end())
            reply = found->second;
    }
    switch (reply.first) {
    case Reply::Silent:
        // The descriptor stays open, so the client waits with no answer and no end of the
        // connection.
        client.done = true;
        return;
    case Reply::Drop:
        ::shutdown(client.fd, SHUT_RDWR);
        client.done = true;
        return;
    case Reply::Unauthorized:
        sendAll(client.fd,
            "HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Basic realm=\"CUPS\"\r\n"
            "Content-Length: 0\r\n\r\n");
        return;
    case Reply::Forbidden:
        sendAll(client.fd, "HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\n\r\n");
        return;
    case Reply::UpgradeRequired:
        sendAll(client.fd,
            "HTTP/1.1 426 Upgrade Required\r\nConnection: Upgrade\r\n"
            "Upgrade: TLS/1.2,HTTP/1.1\r\nContent-Length: 0\r\n\r\n");
        // A 426 also makes the server take no new connections, as described in
        // stallNewConnections().
        stallNewConnections();
        return;
    case Reply::Answer:
    case Reply::WithoutHold:
    case Reply::Late:
        break;
    }
    const int status = reply.second;
    // The reply starts with version 2.0, the status, and the request-id copied from bytes 4 to 7
    // of the request (a request-id of 1 comes back as 00 00 00 01). Then comes the
    // operation-attributes group (0x01) with the charset and the language.
    QByteArray ipp = QByteArray::fromHex("0200") + bigEndian(quint32(status), 2) + body.mid(4, 4)
        + QByteArray(1, 0x01) + attribute(0x47, "attributes-charset", "utf-8")
        + attribute(0x48, "attributes-natural-language", "en");
    const bool withoutHold = reply.first == Reply::WithoutHold;
    if (request.operation == CreateJob && withoutHold && status != 0) // the hold named unsupported
        ipp += QByteArray(1, 0x05) + attribute(0x44, "job-hold-until", "indefinite");
    // Statuses below 0x0100 are the successful ones, and only those give a job its attributes
    // (group 0x02).
    if (request.operation == CreateJob && status < 0x0100) {
        // as cupsd: every new job waits for its document, held for its hold only where asked
        const auto hold = request.attributes.find("job-hold-until");
        // A request with job-hold-until "indefinite" gets job-hold-until-specified; one with
        // "no-hold", or with no hold at all, gets job-incoming.
        const bool held
            = !withoutHold && hold != request.attributes.end() && hold->second != "no-hold";
        ipp += QByteArray(1, 0x02) + attribute(0x21, "job-id", bigEndian(FakeJobId, 4))
            + attribute(0x23, "job-state", bigEndian(4, 4))
            + attribute(
                0x44, "job-state-reasons", held ? "job-hold-until-specified" : "job-incoming");
    }
    if (request.operation == CupsGetPrinters && status == 0) {
        const std::lock_guard lock(m_mutex);
        // Each printer gets its own printer-attributes group (0x04), in the order addPrinter() was
        // called.
        for (const auto &[name, location] : m_printers)
            ipp += QByteArray(1, 0x04) + attribute(0x42, "printer-name", name)
                + attribute(0x41, "printer-location", location);
    }
    // Tag 0x03 ends the attributes of the reply.
    ipp += QByteArray(1, 0x03);
    const QByteArray http = "HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\nContent-Length: "
        + QByteArray::number(ipp.size()) + "\r\n\r\n" + ipp;
    if (reply.first == Reply::Late) {
        const std::lock_guard lock(m_mutex);
        // The whole HTTP answer is kept with its descriptor; sendDueAnswers() sends it from the
        // server thread.
        m_late.push_back({ client.fd, http });
        return;
    }
    sendAll(client.fd, http);
}

void FakeIppServer::addPrinter(const QByteArray &name, const QByteArray &location)
{
    const std::lock_guard lock(m_mutex);
    m_printers.emplace_back(name, location);
}

void FakeIppServer::sendLateAnswers() { m_sendLate = true; }

void FakeIppServer::sendDueAnswers()
{
    // exchange() clears the flag, so each call sends what is held at that moment. Answers held
    // after this point wait for the next call.
    if (!m_sendLate.exchange(false))
        return;
    std::vector<std::pair<int, QByteArray>> due;
    {
        const std::lock_guard lock(m_mutex);
        // The held answers are swapped out under the lock and sent without it, so the test thread
        // is not blocked while the sends run.
        due.swap(m_late);
    }
    for (const auto &[fd, bytes] : due)
        sendAll(fd, bytes);
}

// New connections then wait as on a loaded machine's full queue: their
// connect has no answer until the client gives up.
void FakeIppServer::stallNewConnections()
{
    m_stalled = true;
    sockaddr_in address {};
    socklen_t length = sizeof address;
    // Only a TCP listener can be filled by connecting to it. For a local socket, the server just
    // stops accepting.
    if (::getsockname(m_socket, reinterpret_cast<sockaddr *>(&address), &length) != 0
        || address.sin_family != AF_INET)
        return;
    // These four connections are never accepted, beyond the backlog of 1 that listenOnLoopback()
    // gave, so they fill the queue for later connects. Their connect() is non-blocking, and its
    // result is not needed.
    for (int i = 0; i < 4; ++i) {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        ::connect(fd, reinterpret_cast<sockaddr *>(&address), length);
        m_fillers.push_back(fd);
    }
}
