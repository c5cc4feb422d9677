#include "platform/AppPath.h"
#include "platform/Form.h"
#include "platform/Pictures.h"
#include "workflow/HelpViewers.h"
#include "workflow/Splash.h"

#include <QApplication>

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

// Without a display Qt aborts in its constructor with advice to reinstall it;
// say what is missing instead. Platforms without a display (offscreen for the
// tests) are left to Qt.
bool displayMissing()
{
    const char *set = std::getenv("QT_QPA_PLATFORM");
    const std::string chosen = set ? set : "";
    if (chosen.empty())
        return !isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY");
    if (chosen.starts_with("xcb"))
        return !isSet("DISPLAY");
    if (chosen.starts_with("wayland"))
        return !isSet("WAYLAND_DISPLAY");
    return false;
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
    if (displayMissing()) {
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
