#include "platform/AppPath.h"
#include "platform/Form.h"
#include "platform/Pictures.h"
#include "workflow/HelpViewers.h"
#include "workflow/Splash.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

bool isSet(const char *name)
{
    const char *value = std::getenv(name);
    return value && *value;
}

// The platforms Qt will try: those named by -platform, else by
// QT_QPA_PLATFORM, in the order given ("wayland;xcb").
std::vector<std::string> chosenPlatforms(int argc, char **argv)
{
    std::string chosen;
    if (const char *set = std::getenv("QT_QPA_PLATFORM"))
        chosen = set;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string(argv[i]) == "-platform")
            chosen = argv[i + 1];
    }
    std::vector<std::string> platforms;
    std::size_t start = 0;
    while (start <= chosen.size()) {
        const std::size_t end = std::min(chosen.find(';', start), chosen.size());
        if (end > start)
            platforms.push_back(chosen.substr(start, end - start));
        start = end + 1;
    }
    return platforms;
}

bool lacksItsDisplay(const std::string &platform)
{
    if (platform.starts_with("xcb"))
        return !isSet("DISPLAY");
    if (platform.starts_with("wayland"))
        return !isSet("WAYLAND_DISPLAY");
    return false; // one that needs no display (offscreen for the tests)
}

// Without a display Qt aborts in its constructor with advice to reinstall it;
// say what is missing instead.
bool displayMissing(int argc, char **argv)
{
    const std::vector<std::string> platforms = chosenPlatforms(argc, argv);
    if (platforms.empty())
        return !isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY");
    return std::all_of(platforms.begin(), platforms.end(), lacksItsDisplay);
}

void sayNoDisplay()
{
    std::fputs("TARNO needs a graphical session: no display was found.\n", stderr);
}

// A display that is named but does not answer is only found out by Qt's
// platform plugin, which then aborts: its messages are held while the
// application starts, and that abort is told in the same one line.
struct HeldMessage
{
    QtMsgType type;
    const char *file;
    int line;
    const char *function;
    const char *category;
    QString text;
};

struct StartMessages
{
    QtMessageHandler passOn = nullptr;
    std::vector<HeldMessage> held;
    bool displayRefused = false;

    void release()
    {
        for (const HeldMessage &message : held)
            passOn(message.type,
                QMessageLogContext(message.file, message.line, message.function, message.category),
                message.text);
        held.clear();
    }
};
StartMessages *g_start = nullptr;

void holdStartMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (text.contains(QLatin1String("could not connect to display")))
        g_start->displayRefused = true;
    if (type == QtFatalMsg && g_start->displayRefused) {
        sayNoDisplay();
        std::_Exit(1);
    }
    g_start->held.push_back(
        {type, context.file, context.line, context.function, context.category, text});
    if (type == QtFatalMsg)
        g_start->release();
}

}

int main(int argc, char **argv)
{
    if (displayMissing(argc, argv)) {
        sayNoDisplay();
        return 1;
    }
    StartMessages start;
    g_start = &start;
    start.passOn = qInstallMessageHandler(holdStartMessage);
    QApplication app(argc, argv);
    qInstallMessageHandler(start.passOn);
    start.release();
    g_start = nullptr;
    // the title bar of a dialog that has no caption of its own
    QApplication::setApplicationName(QStringLiteral("TARNO"));
    // the main window ends the program itself, by Quit or by its frame
    app.setQuitOnLastWindowClosed(false);
    app.setWindowIcon(platform::loadIcon(platform::appFile("/images/tarno.ico")));
    registerHelpViewers();

    platform::form<Splash>().show();
    const int result = app.exec();
    platform::unloadAllForms();
    return result;
}
