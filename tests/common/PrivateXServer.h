#pragma once

#include <QMargins>
#include <QProcess>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

#include <optional>

// An X server of the test's own with a real window manager on it: Xvfb on a
// free display, of the size asked, and openbox over it with its default
// settings, or with a theme of the test's own. The machine's own display and
// window manager are neither touched nor used. Both stop with this object,
// and with the test process should that end first.
class PrivateXServer
{
public:
    enum class Frames {
        Default,
        // a border of 24 pixels round each window and a title bar padded with
        // 18 above and below: wider than any a window could guess
        Thick,
    };

    // Starts both and waits until the window manager has taken the screen.
    explicit PrivateXServer(QSize screen, Frames frames = Frames::Default);
    ~PrivateXServer();
    PrivateXServer(const PrivateXServer &) = delete;
    PrivateXServer &operator=(const PrivateXServer &) = delete;

    // Why a test cannot have one: empty when Xvfb, openbox, xwininfo and
    // xprop are installed.
    static QString notInstalled();
    // Empty once the window manager runs, else why it does not.
    const QString &startFailure() const { return m_failure; }
    // ":N", as DISPLAY names it.
    const QString &display() const { return m_display; }

    // The window's frame on the screen as the window manager has drawn it
    // (its _NET_FRAME_EXTENTS round the window), read from the X server;
    // none before the manager has framed and mapped it.
    std::optional<QRect> frameOf(unsigned long window) const;
    // The frame's width on each side (its _NET_FRAME_EXTENTS); none before the
    // manager has framed the window.
    std::optional<QMargins> frameExtentsOf(unsigned long window) const;
    // The window's own area on the screen as the X server has it now, mapped
    // or not; none where there is no such window.
    std::optional<QRect> geometryOf(unsigned long window) const;

    // A window manager that is slow to answer: while paused, it takes no
    // request and frames no window.
    void pauseWindowManager();
    void resumeWindowManager();

private:
    bool start(QSize screen, Frames frames);
    bool writeThickTheme();
    QString x11Output(const QString &program, const QStringList &arguments) const;

    QTemporaryDir m_folder;
    QProcess m_server;
    QProcess m_manager;
    QString m_display;
    QString m_failure;
};
