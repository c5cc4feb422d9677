#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace {

struct StartCase
{
    const char *name;
    const char *platform; // QT_QPA_PLATFORM, nullptr for unset
    const char *display;
    const char *waylandDisplay;
};

QProcessEnvironment environmentFor(const StartCase &start)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(name));
    const std::pair<const char *, const char *> given[] = {{"QT_QPA_PLATFORM", start.platform},
        {"DISPLAY", start.display}, {"WAYLAND_DISPLAY", start.waylandDisplay}};
    for (const auto &[name, value] : given) {
        if (value)
            environment.insert(QString::fromLatin1(name), QString::fromLatin1(value));
    }
    return environment;
}

}

// Started outside a graphical session the program says so in one line and
// fails, instead of Qt's abort with its advice to reinstall.
TEST(StartWithoutDisplayTest, saysInOneLineThatNoDisplayWasFound)
{
    const StartCase cases[] = {
        {"nothing set", nullptr, nullptr, nullptr},
        {"empty display names", nullptr, "", ""},
        {"X chosen, no X display", "xcb", nullptr, "wayland-0"},
        {"Wayland chosen, no Wayland display", "wayland", ":0", nullptr},
        {"an X display that does not answer", nullptr, ":987", nullptr},
        {"X chosen, its display does not answer", "xcb", ":987", nullptr},
        {"either chosen, neither display set", "wayland;xcb", nullptr, nullptr},
    };
    for (const StartCase &start : cases) {
        SCOPED_TRACE(start.name);
        QProcess program;
        program.setProcessEnvironment(environmentFor(start));
        program.start(QStringLiteral(TARNO_PROGRAM), {});
        ASSERT_TRUE(program.waitForFinished(20000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 1);
        EXPECT_EQ(program.readAllStandardError().toStdString(),
            "TARNO needs a graphical session: no display was found.\n");
        EXPECT_TRUE(program.readAllStandardOutput().isEmpty());
    }
}

// A platform that needs no display (the tests' offscreen one) still starts.
TEST(StartWithoutDisplayTest, offscreenStartsWithoutADisplay)
{
    const struct
    {
        StartCase start;
        QStringList arguments;
    } cases[] = {
        {{"offscreen set", "offscreen", nullptr, nullptr}, {}},
        {{"offscreen given as an argument", nullptr, nullptr, nullptr},
         {"-platform", "offscreen"}},
    };
    for (const auto &[start, arguments] : cases) {
        SCOPED_TRACE(start.name);
        QProcess program;
        program.setProcessEnvironment(environmentFor(start));
        program.start(QStringLiteral(TARNO_PROGRAM), arguments);
        ASSERT_TRUE(program.waitForStarted(20000));
        const bool ended = program.waitForFinished(1500);
        const QByteArray errors = program.readAllStandardError();
        if (!ended) {
            program.kill();
            program.waitForFinished(5000);
        }
        EXPECT_FALSE(ended) << errors.toStdString();
        EXPECT_FALSE(errors.contains("no display was found"));
    }
}
