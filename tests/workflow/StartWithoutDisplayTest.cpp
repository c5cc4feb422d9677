#include "common/TempDataDir.h"
#include "platform/startup/PlatformChoice.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Long enough for a loaded machine; only a hang ever reaches it.
constexpr int HangGuardMs = 60000;

struct StartCase
{
    const char *name;
    const char *platform; // QT_QPA_PLATFORM, nullptr for unset
    const char *display;
    const char *waylandDisplay;
    QStringList arguments;
};

// The program with its data folders in a folder of its own, so that no start
// touches the databases beside the built program.
class StartWithoutDisplayTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_data.isValid());
        ASSERT_TRUE(QFile::copy(QStringLiteral(TARNO_PROGRAM), program()));
    }

    QString program() const { return m_data.file(QStringLiteral("tarno")); }
    QString folder() const { return m_data.path(); }

    // `changed`: variables set (a value) or unset (none) over the case's
    std::unique_ptr<QProcess> start(
        const StartCase &start, const std::map<QString, std::optional<QString>> &changed = {}) const
    {
        QProcessEnvironment environment = environmentFor(start);
        for (const auto &[name, value] : changed) {
            if (value)
                environment.insert(name, *value);
            else
                environment.remove(name);
        }
        auto running = std::make_unique<QProcess>();
        running->setProcessEnvironment(environment);
        running->setWorkingDirectory(m_data.path());
        running->start(program(), start.arguments);
        return running;
    }

private:
    QProcessEnvironment environmentFor(const StartCase &start) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *name : { "QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY" })
            environment.remove(QString::fromLatin1(name));
        const std::pair<const char *, const char *> given[]
            = { { "QT_QPA_PLATFORM", start.platform }, { "DISPLAY", start.display },
                  { "WAYLAND_DISPLAY", start.waylandDisplay } };
        for (const auto &[name, value] : given) {
            if (value)
                environment.insert(QString::fromLatin1(name), QString::fromLatin1(value));
        }
        // as in any session; a Wayland client without it complains on its own
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_data.path());
        // Qt loads the test's plugin, which ends the program at its main window
        environment.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(TARNO_TEST_PLUGINS));
        environment.insert(
            QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("tarnoendatmainwindow"));
        return environment;
    }

    TempDataDir m_data;
};

}

// Started where no platform can show its windows, the program says so in one
// line and fails, never with Qt's abort and its advice to reinstall. A display
// that is named but does not answer is told the same way.
TEST_F(StartWithoutDisplayTest, saysInOneLineThatNoDisplayWasFound)
{
    const StartCase cases[] = {
        { "nothing set", nullptr, nullptr, nullptr, {} },
        { "empty display names", nullptr, "", "", {} },
        { "X chosen, no X display", "xcb", nullptr, "tarno-no-such-display", {} },
        { "Wayland chosen, no display", "wayland", nullptr, nullptr, {} },
        { "Wayland chosen, its display does not answer", "wayland", nullptr,
            "tarno-no-such-display", {} },
        { "Wayland chosen, neither display answers", "wayland", ":987", "tarno-no-such-display",
            {} },
        { "an X display that does not answer", nullptr, ":987", nullptr, {} },
        { "X chosen, its display does not answer", "xcb", ":987", nullptr, {} },
        { "either chosen, neither display set", "wayland;xcb", nullptr, nullptr, {} },
        { "Wayland given as an argument, no display", nullptr, nullptr, nullptr,
            { "-platform", "wayland" } },
        { "X given as an argument over offscreen, no display", "offscreen", nullptr, nullptr,
            { "-platform", "xcb" } },
    };
    // Wayland asked for with no X display to go to, where its plugin is not
    // installed (Debian's Qt without qt6-wayland), is named as missing instead
    const bool waylandThere = platform::installedPlatforms().contains("wayland");
    const std::set<std::string> onlyWayland = { "Wayland chosen, no display",
        "Wayland chosen, its display does not answer", "Wayland given as an argument, no display" };
    for (const StartCase &start : cases) {
        SCOPED_TRACE(start.name);
        const std::unique_ptr<QProcess> program = this->start(start);
        ASSERT_TRUE(program->waitForFinished(HangGuardMs));
        EXPECT_EQ(program->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program->exitCode(), 1);
        EXPECT_EQ(program->readAllStandardError().toStdString(),
            onlyWayland.contains(start.name) && !waylandThere
                ? "TARNO cannot start: the display system \"wayland\" is not installed.\n"
                : "TARNO needs a graphical session: no display was found.\n");
        EXPECT_TRUE(program->readAllStandardOutput().isEmpty());
    }
}

// A display system that is not installed is named, the variable's or the
// argument's, in one line with status 1.
TEST_F(StartWithoutDisplayTest, namesTheDisplaySystemThatIsNotInstalled)
{
    const struct
    {
        StartCase start;
        const char *line;
    } cases[] = {
        { { "an argument", nullptr, ":987", nullptr, { "-platform", "nosuch" } },
            "TARNO cannot start: the display system \"nosuch\" is not installed.\n" },
        { { "the variable, two of them", "nosuch;Other:arg", nullptr, nullptr, {} },
            "TARNO cannot start: the display systems \"nosuch\", \"Other\" are not "
            "installed.\n" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.start.name);
        const std::unique_ptr<QProcess> program = start(c.start);
        ASSERT_TRUE(program->waitForFinished(HangGuardMs));
        EXPECT_EQ(program->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program->exitCode(), 1);
        EXPECT_EQ(program->readAllStandardError().toStdString(), c.line);
        EXPECT_TRUE(program->readAllStandardOutput().isEmpty());
    }
}

// A platform that needs no display (the tests' offscreen one) starts, and the
// start gets as far as the main window, where the test's setting ends it.
TEST_F(StartWithoutDisplayTest, aPlatformThatNeedsNoDisplayStartsToTheMainWindow)
{
    const StartCase cases[] = {
        { "offscreen set", "offscreen", nullptr, nullptr, {} },
        { "offscreen given as an argument", nullptr, nullptr, nullptr,
            { "-platform", "offscreen" } },
        { "offscreen given as an argument over X", "xcb", nullptr, nullptr,
            { "-platform", "offscreen" } },
        { "offscreen after an X display that does not answer", "xcb;offscreen", ":987", nullptr,
            {} },
    };
    // the splash shows for its three seconds in all of them at once
    std::vector<std::unique_ptr<QProcess>> programs;
    for (const StartCase &start : cases)
        programs.push_back(this->start(start));
    for (std::size_t i = 0; i < programs.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        QProcess &program = *programs[i];
        ASSERT_TRUE(program.waitForFinished(HangGuardMs));
        const QByteArray errors = program.readAllStandardError();
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << errors.toStdString();
        EXPECT_EQ(program.exitCode(), 0) << errors.toStdString();
        EXPECT_EQ(program.readAllStandardOutput().toStdString(), "main window shown\n");
        EXPECT_FALSE(errors.contains("no display was found"));
    }
}

// Started where XDG_RUNTIME_DIR is unset or empty (root, or a user started
// through su), the program says nothing on the terminal, and Qt's own folder
// in the temporary folder serves, private to the user; a runtime folder that
// is no folder is still told.
TEST_F(StartWithoutDisplayTest, aStartWithoutARuntimeFolderIsQuiet)
{
    const StartCase offscreen = { "offscreen", "offscreen", nullptr, nullptr, {} };
    const QString temporary = folder() + QStringLiteral("/tmp");
    ASSERT_TRUE(QDir().mkpath(temporary));
    const QString qtsOwn = temporary + QStringLiteral("/runtime-")
        + QString::fromLocal8Bit(::getpwuid(::geteuid())->pw_name);
    const QString notAFolder = folder() + QStringLiteral("/runtime-file");
    QFile file(notAFolder);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const struct
    {
        const char *name;
        std::optional<QString> runtimeFolder;
        bool warned;
    } cases[] = {
        { "unset", std::nullopt, false },
        { "empty", QString(), false },
        { "a file", notAFolder, true },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<QProcess> program = start(offscreen,
            { { QStringLiteral("XDG_RUNTIME_DIR"), c.runtimeFolder },
                { QStringLiteral("TMPDIR"), temporary } });
        ASSERT_TRUE(program->waitForFinished(HangGuardMs));
        const QByteArray errors = program->readAllStandardError();
        EXPECT_EQ(program->exitCode(), 0) << errors.toStdString();
        EXPECT_EQ(program->readAllStandardOutput().toStdString(), "main window shown\n");
        if (c.warned)
            EXPECT_TRUE(errors.contains(QFile::encodeName(notAFolder))) << errors.toStdString();
        else
            EXPECT_EQ(errors.toStdString(), "");
    }
    struct stat made = {};
    ASSERT_EQ(::stat(QFile::encodeName(qtsOwn).constData(), &made), 0) << qtsOwn.toStdString();
    EXPECT_TRUE(S_ISDIR(made.st_mode));
    EXPECT_EQ(made.st_mode & 07777, 0700u);
    EXPECT_EQ(made.st_uid, ::geteuid());
}
