#include "platform/AppPath.h"
#include "platform/Form.h"
#include "platform/Pictures.h"
#include "workflow/HelpViewers.h"
#include "workflow/Splash.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <string>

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

}

int main(int argc, char **argv)
{
    if (displayMissing()) {
        std::fputs("TARNO needs a graphical session: no display was found.\n", stderr);
        return 1;
    }
    QApplication app(argc, argv);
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
