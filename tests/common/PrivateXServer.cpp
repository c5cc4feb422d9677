/*
 * Starts a private Xvfb with openbox for tests and reads window geometry back through xwininfo and
 * xprop. start launches Xvfb and takes the display number it prints. It then starts openbox on
 * that display, with its configuration folders pointed at the run folder, and waits for the file
 * that openbox's startup command touches. geometryOf, frameExtentsOf and frameOf run the tools on
 * that display and parse their text. pauseWindowManager and resumeWindowManager stop and continue
 * openbox by signals, and the destructor resumes it before stopping both processes.
 */
#include "common/PrivateXServer.h"
#include "common/RunFolder.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>

#include <sys/prctl.h>

#include <csignal>

namespace {

// Generous: only against a server or a manager that never comes up.
constexpr int HangLimitMs = 60000;

QString program(const char *name)
{
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

// The window's own area on the screen in what xwininfo says of it.
std::optional<QRect> geometryIn(const QString &info)
{
    const auto field = [&info](const char *label) {
        // The -? takes negative coordinates, as for a window placed partly off-screen. For
        // example, "Width: 640" gives "640".
        return QRegularExpression(QString::fromLatin1(label) + QStringLiteral(":\\s+(-?\\d+)"))
            .match(info)
            .captured(1);
    };
    // No Width line means xwininfo described no window, as for an unknown id or a tool that did
    // not run.
    if (field("Width").isEmpty())
        return std::nullopt;
    return QRect(field("Absolute upper-left X").toInt(), field("Absolute upper-left Y").toInt(),
        field("Width").toInt(), field("Height").toInt());
}

void stop(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    // The process gets 10 s to end after SIGTERM, then is killed and given 10 s more.
    process.terminate();
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished(10000);
    }
}

}

PrivateXServer::PrivateXServer(QSize screen, Frames frames)
    : m_folder(runFolderTemplate(QStringLiteral("x-server")))
{
    // A missing tool leaves its reason and starts no process. A failed start stops whatever did
    // start, the manager before the server.
    m_failure = notInstalled();
    if (m_failure.isEmpty() && !start(screen, frames)) {
        stop(m_manager);
        stop(m_server);
    }
}

PrivateXServer::~PrivateXServer()
{
    // openbox is continued first: a process stopped by SIGSTOP does not act on the SIGTERM that
    // stop sends until it is continued.
    resumeWindowManager();
    stop(m_manager);
    stop(m_server);
}

QString PrivateXServer::notInstalled()
{
    QStringList missing;
    for (const char *name : { "Xvfb", "openbox", "xwininfo", "xprop" }) {
        if (program(name).isEmpty())
            missing << QString::fromLatin1(name);
    }
    return missing.isEmpty()
        ? QString()
        : QStringLiteral("not installed on this machine: ") + missing.join(QStringLiteral(", "));
}

// openbox's settings and the theme they name, in the folder that openbox is
// given for its settings and its data; the keys left out keep openbox's own.
bool PrivateXServer::writeThickTheme()
{
    const QDir folder(m_folder.path());
    const auto write = [&folder](const QString &name, const QByteArray &text) {
        QFile file(folder.filePath(name));
        return folder.mkpath(QFileInfo(file).path()) && file.open(QIODevice::WriteOnly)
            && file.write(text) == text.size() && file.flush();
    };
    // rc.xml only names the theme, so openbox keeps its defaults for everything else. themerc sets
    // a 24-pixel border, padding of 6 and 18, and no client padding.
    if (write(QStringLiteral("openbox/rc.xml"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<openbox_config xmlns=\"http://openbox.org/3.4/rc\">\n"
            "  <theme><name>Thick</name></theme>\n"
            "</openbox_config>\n")
        && write(QStringLiteral("themes/Thick/openbox-3/themerc"),
            "border.width: 24\n"
            "padding.width: 6\n"
            "padding.height: 18\n"
            "window.client.padding.width: 0\n"
            "window.client.padding.height: 0\n"))
        return true;
    m_failure = QStringLiteral("the window manager's theme could not be written");
    return false;
}

bool PrivateXServer::start(QSize screen, Frames frames)
{
    if (!m_folder.isValid()) {
        m_failure = QStringLiteral("no folder for the X server");
        return false;
    }
    if (frames == Frames::Thick && !writeThickTheme())
        return false;
    // Both processes get SIGKILL when the test process dies, even by a crash.
    const auto endsWithTest = [] { prctl(PR_SET_PDEATHSIG, SIGKILL); };
    // Xvfb picks a free display itself and names it on standard output once
    // it takes connections.
    m_server.setProgram(program("Xvfb"));
    // -displayfd 1 makes Xvfb write its display number to standard output, and -nolisten tcp keeps
    // it off the network. The screen is WxHx24, for example 1280x1024x24 for QSize(1280, 1024).
    m_server.setArguments({ QStringLiteral("-displayfd"), QStringLiteral("1"),
        QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-screen"),
        QStringLiteral("0"), QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height()) });
    m_server.setChildProcessModifier(endsWithTest);
    m_server.start();
    const QDeadlineTimer serverLimit(HangLimitMs);
    // Waits in 20 ms steps for the line with the number. An exit meanwhile fails with Xvfb's
    // standard error as the reason.
    while (!m_server.canReadLine() && !serverLimit.hasExpired()) {
        if (m_server.waitForFinished(20)) {
            m_failure = QStringLiteral("Xvfb ended at once: ")
                + QString::fromLocal8Bit(m_server.readAllStandardError());
            return false;
        }
        m_server.waitForReadyRead(20);
    }
    // After the limit, readLine gives whatever came, and an empty line fails the start.
    const QByteArray number = m_server.readLine().trimmed();
    if (number.isEmpty()) {
        m_failure = QStringLiteral("Xvfb named no display");
        return false;
    }
    // For example, ":1" when Xvfb wrote 1.
    m_display = QStringLiteral(":") + QString::fromLatin1(number);

    // openbox with its own defaults, not the user's settings. It takes the
    // screen early in its start and may drop a window mapped meanwhile; the
    // command it runs once started says when it manages windows.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), m_display);
    // Both XDG folders are the run folder, where writeThickTheme put rc.xml and the theme. Without
    // Thick frames the folder holds neither file, and openbox uses its defaults.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_folder.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), m_folder.path());
    const QString started = m_folder.filePath(QStringLiteral("started"));
    m_manager.setProcessEnvironment(environment);
    m_manager.setProgram(program("openbox"));
    // --startup runs the shell command once openbox has started, and that command creates the file
    // waited for below. --sm-disable keeps openbox from a session manager.
    m_manager.setArguments({ QStringLiteral("--sm-disable"), QStringLiteral("--startup"),
        QStringLiteral("touch '%1'").arg(started) });
    m_manager.setChildProcessModifier(endsWithTest);
    m_manager.start();
    const QDeadlineTimer managerLimit(HangLimitMs);
    // Polls for the file, waiting up to 20 ms each round for openbox to exit. An exit means
    // failure, with openbox's standard error as the reason.
    while (!managerLimit.hasExpired()) {
        if (QFileInfo::exists(started))
            return true;
        if (m_manager.waitForFinished(20)) {
            m_failure = QStringLiteral("openbox ended at once: ")
                + QString::fromLocal8Bit(m_manager.readAllStandardError());
            return false;
        }
    }
    m_failure = QStringLiteral("openbox did not take the screen");
    return false;
}

QString PrivateXServer::x11Output(const QString &name, const QStringList &arguments) const
{
    QProcess tool;
    // The display is given before the caller's arguments. A tool still running at the limit is
    // killed, and whatever it wrote is used.
    tool.start(program(name.toLatin1().constData()),
        QStringList { QStringLiteral("-display"), m_display } + arguments);
    if (!tool.waitForFinished(HangLimitMs))
        tool.kill();
    return QString::fromLocal8Bit(tool.readAllStandardOutput());
}

std::optional<QRect> PrivateXServer::geometryOf(unsigned long window) const
{
    return geometryIn(
        x11Output(QStringLiteral("xwininfo"), { QStringLiteral("-id"), QString::number(window) }));
}

std::optional<QMargins> PrivateXServer::frameExtentsOf(unsigned long window) const
{
    const QString extents = x11Output(QStringLiteral("xprop"),
        { QStringLiteral("-id"), QString::number(window), QStringLiteral("_NET_FRAME_EXTENTS") });
    // For example, "= 24, 24, 42, 24" gives QMargins(24, 42, 24, 24), since QMargins takes left,
    // top, right, bottom.
    const QRegularExpressionMatch frame
        = QRegularExpression(QStringLiteral("= (\\d+), (\\d+), (\\d+), (\\d+)")).match(extents);
    if (!frame.hasMatch())
        return std::nullopt;
    // left, right, top, bottom
    return QMargins(frame.captured(1).toInt(), frame.captured(3).toInt(), frame.captured(2).toInt(),
        frame.captured(4).toInt());
}

std::optional<QRect> PrivateXServer::frameOf(unsigned long window) const
{
    const QString info
        = x11Output(QStringLiteral("xwininfo"), { QStringLiteral("-id"), QString::number(window) });
    // A window that is not viewable is not on screen with a frame, so there is no rectangle to
    // give.
    if (!info.contains(QLatin1String("IsViewable")))
        return std::nullopt;
    const std::optional<QRect> own = geometryIn(info);
    const std::optional<QMargins> frame = frameExtentsOf(window);
    if (!own || !frame)
        return std::nullopt;
    // For example, own (100, 200, 640×480) with margins 24, 42, 24, 24 gives (76, 158, 688×546).
    return own->marginsAdded(*frame);
}

void PrivateXServer::pauseWindowManager()
{
    // While stopped, openbox handles no X events, so windows mapped meanwhile stay unmanaged until
    // resumeWindowManager.
    if (m_manager.state() == QProcess::Running)
        ::kill(static_cast<pid_t>(m_manager.processId()), SIGSTOP);
}

void PrivateXServer::resumeWindowManager()
{
    if (m_manager.state() == QProcess::Running)
        ::kill(static_cast<pid_t>(m_manager.processId()), SIGCONT);
}
