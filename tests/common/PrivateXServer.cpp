#include "common/PrivateXServer.h"
#include "common/RunFolder.h"

#include <QDeadlineTimer>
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

void stop(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished(10000);
    }
}

}

PrivateXServer::PrivateXServer(QSize screen)
    : m_folder(runFolderTemplate(QStringLiteral("x-server")))
{
    m_failure = notInstalled();
    if (m_failure.isEmpty() && !start(screen)) {
        stop(m_manager);
        stop(m_server);
    }
}

PrivateXServer::~PrivateXServer()
{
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

bool PrivateXServer::start(QSize screen)
{
    if (!m_folder.isValid()) {
        m_failure = QStringLiteral("no folder for the X server");
        return false;
    }
    const auto endsWithTest = [] { prctl(PR_SET_PDEATHSIG, SIGKILL); };
    // Xvfb picks a free display itself and names it on standard output once
    // it takes connections.
    m_server.setProgram(program("Xvfb"));
    m_server.setArguments({ QStringLiteral("-displayfd"), QStringLiteral("1"),
        QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-screen"),
        QStringLiteral("0"), QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height()) });
    m_server.setChildProcessModifier(endsWithTest);
    m_server.start();
    const QDeadlineTimer serverLimit(HangLimitMs);
    while (!m_server.canReadLine() && !serverLimit.hasExpired()) {
        if (m_server.waitForFinished(20)) {
            m_failure = QStringLiteral("Xvfb ended at once: ")
                + QString::fromLocal8Bit(m_server.readAllStandardError());
            return false;
        }
        m_server.waitForReadyRead(20);
    }
    const QByteArray number = m_server.readLine().trimmed();
    if (number.isEmpty()) {
        m_failure = QStringLiteral("Xvfb named no display");
        return false;
    }
    m_display = QStringLiteral(":") + QString::fromLatin1(number);

    // openbox with its own defaults, not the user's settings. It takes the
    // screen early in its start and may drop a window mapped meanwhile; the
    // command it runs once started says when it manages windows.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), m_display);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_folder.path());
    const QString started = m_folder.filePath(QStringLiteral("started"));
    m_manager.setProcessEnvironment(environment);
    m_manager.setProgram(program("openbox"));
    m_manager.setArguments({ QStringLiteral("--sm-disable"), QStringLiteral("--startup"),
        QStringLiteral("touch '%1'").arg(started) });
    m_manager.setChildProcessModifier(endsWithTest);
    m_manager.start();
    const QDeadlineTimer managerLimit(HangLimitMs);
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
    tool.start(program(name.toLatin1().constData()),
        QStringList { QStringLiteral("-display"), m_display } + arguments);
    if (!tool.waitForFinished(HangLimitMs))
        tool.kill();
    return QString::fromLocal8Bit(tool.readAllStandardOutput());
}

std::optional<QRect> PrivateXServer::frameOf(unsigned long window) const
{
    const QString id = QString::number(window);
    const QString info = x11Output(QStringLiteral("xwininfo"), { QStringLiteral("-id"), id });
    if (!info.contains(QLatin1String("IsViewable")))
        return std::nullopt;
    const QString extents = x11Output(QStringLiteral("xprop"),
        { QStringLiteral("-id"), id, QStringLiteral("_NET_FRAME_EXTENTS") });
    const QRegularExpressionMatch frame
        = QRegularExpression(QStringLiteral("= (\\d+), (\\d+), (\\d+), (\\d+)")).match(extents);
    if (!frame.hasMatch())
        return std::nullopt;
    const auto field = [&info](const char *label) {
        return QRegularExpression(QString::fromLatin1(label) + QStringLiteral(":\\s+(-?\\d+)"))
            .match(info)
            .captured(1)
            .toInt();
    };
    const int left = frame.captured(1).toInt();
    const int right = frame.captured(2).toInt();
    const int top = frame.captured(3).toInt();
    const int bottom = frame.captured(4).toInt();
    return QRect(field("Absolute upper-left X") - left, field("Absolute upper-left Y") - top,
        field("Width") + left + right, field("Height") + top + bottom);
}

void PrivateXServer::pauseWindowManager()
{
    if (m_manager.state() == QProcess::Running)
        ::kill(static_cast<pid_t>(m_manager.processId()), SIGSTOP);
}

void PrivateXServer::resumeWindowManager()
{
    if (m_manager.state() == QProcess::Running)
        ::kill(static_cast<pid_t>(m_manager.processId()), SIGCONT);
}
