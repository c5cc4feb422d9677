/*
 * Runs a private cupsd for tests and drives it through libcups over a Unix socket in a temporary
 * folder. start writes cups-files.conf, cupsd.conf and one PPD per paper there, launches cupsd and
 * polls the socket until a connection succeeds. administer then sends IPP administration requests
 * that add printers writing into files under out/. printed and lastJob wait for a printer's active
 * jobs to drain before reading its device file or its job attributes. ScopedEnvironment and
 * ConfiguredServer point libcups at the server, or HOME at the server's folder, and put the
 * earlier values back on destruction.
 */
#include "common/PrivateCupsServer.h"
#include "common/RunFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

#include <arpa/inet.h>
#include <cups/cups.h>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>

namespace {

// Generous: only against a server that never comes up or never finishes.
constexpr auto HangLimit = std::chrono::seconds(60);

// Looks in PATH first, then in sbin folders that PATH may leave out; empty when neither has cupsd.
QString cupsdProgram()
{
    const QString inPath = QStandardPaths::findExecutable(QStringLiteral("cupsd"));
    if (!inPath.isEmpty())
        return inPath;
    return QStandardPaths::findExecutable(QStringLiteral("cupsd"),
        { QStringLiteral("/usr/sbin"), QStringLiteral("/sbin"),
            QStringLiteral("/usr/local/sbin") });
}

// Where cupsd finds its filters, as installed.
QString serverBin()
{
    // The first of these folders that holds a filter folder is used. When none does, the result is
    // empty, cups-files.conf names no ServerBin, and cupsd keeps its own.
    for (const char *folder : { "/usr/lib/cups", "/usr/libexec/cups", "/usr/local/lib/cups" }) {
        if (QFileInfo(QString::fromLatin1(folder) + QStringLiteral("/filter")).isDir())
            return QString::fromLatin1(folder);
    }
    return QString();
}

// cannotPrint checks for this filter and the PPD's cupsFilter line names it, so the two must
// agree.
const char *const PassThroughFilter = "gziptoany";

bool writeFile(const QString &path, const QByteArray &text)
{
    QFile file(path);
    // False when the file cannot be opened or when fewer bytes are written than the text holds.
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// A PDF printer whose one filter (PassThroughFilter) passes the job through
// unchanged, so that its device file holds what the program sent; %1 is its
// default paper.
const char *const FilePrinterPpd = R"ppd(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "FILEPRN.PPD"
*Manufacturer: "Test"
*Product: "(File Printer)"
*ModelName: "File Printer"
*ShortNickName: "File Printer"
*NickName: "File Printer"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: False
*DefaultColorSpace: Gray
*cupsFilter: "application/pdf 0 gziptoany"
*OpenUI *PageSize/Page Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: %1
*PageSize A4/A4: "<</PageSize[595 842]>>setpagedevice"
*PageSize A5/A5: "<</PageSize[420 595]>>setpagedevice"
*PageSize Letter/Letter: "<</PageSize[612 792]>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: %1
*PageRegion A4/A4: "<</PageSize[595 842]>>setpagedevice"
*PageRegion A5/A5: "<</PageSize[420 595]>>setpagedevice"
*PageRegion Letter/Letter: "<</PageSize[612 792]>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: %1
*ImageableArea A4/A4: "18 36 577 806"
*ImageableArea A5/A5: "12 20 404 581"
*ImageableArea Letter/Letter: "11 23 595 771"
*DefaultPaperDimension: %1
*PaperDimension A4/A4: "595 842"
*PaperDimension A5/A5: "420 595"
*PaperDimension Letter/Letter: "612 792"
*OpenUI *Duplex/2-Sided Printing: PickOne
*OrderDependency: 10 AnySetup *Duplex
*DefaultDuplex: None
*Duplex None/Off: "<</Duplex false>>setpagedevice"
*Duplex DuplexNoTumble/Long Edge: "<</Duplex true/Tumble false>>setpagedevice"
*CloseUI: *Duplex
)ppd";

// A port on the loopback that nothing listens on now.
quint16 freePort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    // sin_port stays 0 from the zero initialisation, so bind lets the kernel choose the port, and
    // getsockname reads it back.
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr *>(&address), length) == 0
        && ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) == 0;
    if (fd >= 0)
        ::close(fd);
    // 0 when the socket could not be made, bound or read back.
    return bound ? ntohs(address.sin_port) : 0;
}

http_t *connectTo(const QString &socket)
{
    const QByteArray path = QFile::encodeName(socket);
    // With AF_LOCAL the host is the socket's path and the port is unused. The call is blocking
    // with a 5000 ms timeout and gives null when nothing accepts.
    return httpConnect2(
        path.constData(), 0, nullptr, AF_LOCAL, HTTP_ENCRYPTION_NEVER, 1, 5000, nullptr);
}

}

// Only a variable that was set is remembered, so a variable unset before is unset again afterwards
// rather than left empty.
ScopedEnvironment::ScopedEnvironment(const char *name, const QByteArray &value)
    : m_name(name)
{
    if (qEnvironmentVariableIsSet(name))
        m_before = qgetenv(name);
    qputenv(name, value);
}

ScopedEnvironment::~ScopedEnvironment()
{
    if (m_before)
        qputenv(m_name, *m_before);
    else
        qunsetenv(m_name);
}

// The variable is set in the initialiser, before the body makes libcups drop the server it holds.
ConfiguredServer::ConfiguredServer(const QString &address)
    : m_variable(std::in_place, "CUPS_SERVER", QFile::encodeName(address))
{
    cupsSetServer(nullptr); // libcups reads CUPS_SERVER afresh
}

ConfiguredServer::~ConfiguredServer()
{
    // The variable goes back first, so the following cupsSetServer(nullptr) makes libcups read the
    // earlier value.
    m_variable.reset();
    cupsSetServer(nullptr);
}

PrivateCupsServer::PrivateCupsServer(const Setup &setup)
    : m_folder(runFolderTemplate(QStringLiteral("print-server")))
{
    // Without cupsd there is a reason and no process. A failed start kills whatever cupsd was
    // launched, and m_failure keeps the reason start gave.
    if (!notInstalled().isEmpty())
        m_failure = notInstalled();
    else if (!start(setup))
        m_cupsd.kill();
}

PrivateCupsServer::~PrivateCupsServer()
{
    // The environment is restored before cupsd stops. cupsd gets 10 s after terminate, then is
    // killed. The folder, a member, is removed only after this body ends.
    m_configured.reset();
    m_home.reset();
    if (m_cupsd.state() != QProcess::NotRunning) {
        m_cupsd.terminate();
        if (!m_cupsd.waitForFinished(10000)) {
            m_cupsd.kill();
            m_cupsd.waitForFinished(10000);
        }
    }
}

QString PrivateCupsServer::notInstalled()
{
    return cupsdProgram().isEmpty() ? QStringLiteral("cupsd is not installed on this machine")
                                    : QString();
}

QString PrivateCupsServer::cannotPrint()
{
    // Empty only when cupsd is found and ServerBin/filter/gziptoany is executable.
    if (!notInstalled().isEmpty())
        return notInstalled();
    // For example, with /usr/lib/cups this is /usr/lib/cups/filter/gziptoany.
    const QString filter = serverBin() + QStringLiteral("/filter/") + PassThroughFilter;
    if (serverBin().isEmpty() || !QFileInfo(filter).isExecutable())
        return QStringLiteral("cupsd's filter %1 is not installed (%2), so no job can print")
            .arg(QString::fromLatin1(PassThroughFilter), filter);
    return QString();
}

bool PrivateCupsServer::start(const Setup &setup)
{
    // QTemporaryDir may have failed to create the folder, and every file below depends on it.
    if (!m_folder.isValid()) {
        m_failure = QStringLiteral("no folder for the server");
        return false;
    }
    const QDir root(m_folder.path());
    for (const char *folder : { "spool", "cache", "state", "tmp", "log", "out" })
        root.mkdir(QString::fromLatin1(folder));
    // cupsd, run as root, hands jobs to its filters as another user
    QFile::setPermissions(root.path(),
        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
            | QFile::ReadOther | QFile::ExeOther);
    // The socket lies inside the folder, so each server gets a path of its own.
    m_socket = root.filePath(QStringLiteral("cups.sock"));
    const QByteArray dir = QFile::encodeName(root.path());
    QByteArray files = "ServerRoot " + dir + "\nRequestRoot " + dir + "/spool\nCacheDir " + dir
        + "/cache\nStateDir " + dir + "/state\nTempDir " + dir + "/tmp\nErrorLog " + dir
        + "/log/error_log\nAccessLog " + dir + "/log/access_log\nPageLog " + dir
        + "/log/page_log\nPrintcap " + dir + "/printcap\nFileDevice Yes\n";
    if (!serverBin().isEmpty())
        files += "ServerBin " + QFile::encodeName(serverBin()) + "\n";
    // no sharing, nothing but the socket (and the loopback where asked); a
    // password only where asked, which root on the socket gives by its
    // credentials
    QByteArray server = "Listen " + QFile::encodeName(m_socket)
        + "\nLogLevel warn\nBrowsing No\nWebInterface No\nDefaultAuthType None\n";
    // Only with onLoopback does the port get chosen, so loopbackAddress stays empty otherwise.
    if (setup.onLoopback) {
        m_port = freePort();
        server += "Listen 127.0.0.1:" + QByteArray::number(m_port) + "\n";
    }
    // With asksPassword, every request under / needs Basic authentication as root or as
    // cupsUser(). Without it, any client is allowed.
    server += setup.asksPassword ? "<Location />\nAuthType Basic\nRequire user root "
            + QByteArray(cupsUser()) + "\nOrder allow,deny\nAllow all\n</Location>\n"
                                 : "<Location />\nOrder allow,deny\nAllow all\n</Location>\n";
    // Order deny,allow with no Deny line lets every operation through the default policy.
    server += "<Policy default>\n<Limit All>\nOrder deny,allow\n</Limit>\n</Policy>\n";
    bool written = writeFile(root.filePath(QStringLiteral("cups-files.conf")), files)
        && writeFile(root.filePath(QStringLiteral("cupsd.conf")), server);
    // One PPD per paper, with the paper name filled into each %1. addPrinter picks a PPD by this
    // name, so its paper must be A4, A5 or Letter.
    for (const char *paper : { "A4", "A5", "Letter" }) {
        // Because of the &&, no file is written after the first one that fails.
        written = written
            && writeFile(root.filePath(QStringLiteral("file-printer-%1.ppd").arg(paper)),
                QString::fromLatin1(FilePrinterPpd).arg(QLatin1String(paper)).toLatin1());
    }
    if (!written) {
        m_failure = QStringLiteral("the server's configuration could not be written");
        return false;
    }

    m_cupsd.setProgram(cupsdProgram());
    // -f keeps cupsd in the foreground so QProcess tracks and stops the process itself; -c and -s
    // name the two files written above.
    m_cupsd.setArguments(
        { QStringLiteral("-f"), QStringLiteral("-c"), root.filePath(QStringLiteral("cupsd.conf")),
            QStringLiteral("-s"), root.filePath(QStringLiteral("cups-files.conf")) });
    // cupsd's standard error goes to the test's own, while its log goes to log/error_log.
    m_cupsd.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // the server ends with the test, even one that crashes
    m_cupsd.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    m_cupsd.start();
    if (!m_cupsd.waitForStarted(10000)) {
        m_failure = QStringLiteral("cupsd did not start: ") + m_cupsd.errorString();
        return false;
    }
    // Each round tries to connect, then waits up to 20 ms for cupsd to exit. An exit in that time
    // means cupsd could not start, and its log holds the reason.
    const auto until = std::chrono::steady_clock::now() + HangLimit;
    while (std::chrono::steady_clock::now() < until) {
        if (http_t *http = connectTo(m_socket)) {
            httpClose(http);
            return true;
        }
        if (m_cupsd.waitForFinished(20)) {
            m_failure
                = QStringLiteral("cupsd ended at once; see ") + root.filePath("log/error_log");
            return false;
        }
    }
    m_failure = QStringLiteral("cupsd did not answer on its socket");
    return false;
}

// A second call first destroys the earlier ConfiguredServer, which restores CUPS_SERVER, and then
// sets it again.
void PrivateCupsServer::configure() { m_configured.emplace(m_socket); }

QString PrivateCupsServer::deviceFile(const QString &name) const
{
    // For example, printer "Office" writes to <folder>/out/Office.prn.
    return m_folder.filePath(QStringLiteral("out/") + name + QStringLiteral(".prn"));
}

QString PrivateCupsServer::loopbackAddress() const
{
    // m_port stays 0 unless start chose a loopback port; freePort also gives 0 when it fails.
    return m_port ? QStringLiteral("127.0.0.1:%1").arg(m_port) : QString();
}

bool PrivateCupsServer::administer(
    int operation, const QString &name, bool withDevice, const QString &paper)
{
    // Each request opens a fresh connection and closes it at the end.
    http_t *http = connectTo(m_socket);
    if (!http) {
        m_lastError = QStringLiteral("the server does not answer");
        return false;
    }
    ipp_t *request = ippNewRequest(static_cast<ipp_op_t>(operation));
    // The URI names localhost, but the request itself goes over the socket.
    const QByteArray uri = "ipp://localhost/printers/" + name.toUtf8();
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
    ippAddString(
        request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    QByteArray ppd;
    if (withDevice) {
        const QByteArray device = "file://" + QFile::encodeName(deviceFile(name));
        ippAddString(
            request, IPP_TAG_PRINTER, IPP_TAG_URI, "device-uri", nullptr, device.constData());
        ippAddBoolean(request, IPP_TAG_PRINTER, "printer-is-accepting-jobs", 1);
        ippAddInteger(request, IPP_TAG_PRINTER, IPP_TAG_ENUM, "printer-state", IPP_PSTATE_IDLE);
        ppd = QFile::encodeName(
            m_folder.filePath(QStringLiteral("file-printer-%1.ppd").arg(paper)));
    }
    // The response is freed at once. Success is read from cupsLastError, where statuses up to
    // IPP_STATUS_OK_CONFLICTING are the successful ones.
    ippDelete(
        cupsDoFileRequest(http, request, "/admin/", ppd.isEmpty() ? nullptr : ppd.constData()));
    const bool done = cupsLastError() <= IPP_STATUS_OK_CONFLICTING;
    m_lastError = done ? QString() : QString::fromUtf8(cupsLastErrorString());
    httpClose(http);
    return done;
}

bool PrivateCupsServer::addPrinter(const QString &name, const QString &paper)
{
    return administer(IPP_OP_CUPS_ADD_MODIFY_PRINTER, name, true, paper);
}

bool PrivateCupsServer::removePrinter(const QString &name)
{
    return administer(IPP_OP_CUPS_DELETE_PRINTER, name, false, QString());
}

bool PrivateCupsServer::rejectJobs(const QString &name)
{
    return administer(IPP_OP_CUPS_REJECT_JOBS, name, false, QString());
}

QByteArray PrivateCupsServer::printed(const QString &name)
{
    const QByteArray printer = name.toUtf8();
    // Polls every 20 ms for up to HangLimit. The loop stops once the server answers with no active
    // job, or with an error (-1), as for a removed printer. While the server does not answer, it
    // polls to the limit and then reads the file anyway.
    const auto until = std::chrono::steady_clock::now() + HangLimit;
    while (std::chrono::steady_clock::now() < until) {
        http_t *http = connectTo(m_socket);
        cups_job_t *jobs = nullptr;
        const int active
            = http ? cupsGetJobs2(http, &jobs, printer.constData(), 0, CUPS_WHICHJOBS_ACTIVE) : -1;
        // For a failed call the count is -1, so it is clamped to 0.
        cupsFreeJobs(std::max(active, 0), jobs);
        if (http)
            httpClose(http);
        if (http && active <= 0) // none under way, or the printer is gone
            break;
        QThread::msleep(20);
    }
    QFile file(deviceFile(name));
    // Empty when the device file was never written or cannot be read.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::map<QString, QString> PrivateCupsServer::lastJob(const QString &name)
{
    printed(name); // its jobs finished
    std::map<QString, QString> last;
    http_t *http = connectTo(m_socket);
    if (!http)
        return last;
    // which-jobs all includes completed jobs, which are the ones a finished printer has.
    ipp_t *request = ippNewRequest(IPP_OP_GET_JOBS);
    const QByteArray uri = "ipp://localhost/printers/" + name.toUtf8();
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "which-jobs", nullptr, "all");
    ippAddString(
        request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "all");
    ipp_t *response = cupsDoRequest(http, request, "/");
    int lastId = 0;
    std::map<QString, QString> job;
    int id = 0;
    // keep takes the job just read when its id is the highest so far. A group without job-id stays
    // at id 0 and is never kept.
    auto keep = [&] {
        if (id > lastId) {
            lastId = id;
            last = job;
        }
    };
    for (ipp_attribute_t *attribute = ippFirstAttribute(response); attribute;
         attribute = ippNextAttribute(response)) {
        // In the response, an attribute without a name separates one job's group from the next.
        if (!ippGetName(attribute)) { // between two jobs
            keep();
            job.clear();
            id = 0;
            continue;
        }
        // Operation attributes and any other group than a job's are skipped.
        if (ippGetGroupTag(attribute) != IPP_TAG_JOB)
            continue;
        char value[1024];
        // The value is written as text into 1024 bytes.
        ippAttributeString(attribute, value, sizeof value);
        const QString attributeName = QString::fromUtf8(ippGetName(attribute));
        job[attributeName] = QString::fromUtf8(value);
        if (attributeName == QLatin1String("job-id"))
            id = ippGetInteger(attribute, 0);
    }
    // The last job has no separator after it, so it is weighed here.
    keep();
    ippDelete(response);
    httpClose(http);
    return last;
}

void PrivateCupsServer::setUserOptions(const QByteArray &lpoptions)
{
    // The same folder at every call, so a later call overwrites the lpoptions file; HOME keeps
    // pointing there until the server is destroyed.
    const QDir home(m_folder.filePath(QStringLiteral("home")));
    home.mkpath(QStringLiteral(".cups"));
    writeFile(home.filePath(QStringLiteral(".cups/lpoptions")), lpoptions);
    if (!m_home) // the same folder at every call
        m_home.emplace("HOME", QFile::encodeName(home.path()));
}
