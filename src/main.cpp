#include "platform/controls/Pictures.h"
#include "platform/files/AppPath.h"
#include "platform/windows/Form.h"
#include "workflow/HelpViewers.h"
#include "workflow/Splash.h"
#include "workflow/StartUp.h"

#include <QApplication>

#include <memory>

int main(int argc, char **argv)
{
    StartUp start(argc, argv);
    if (!start.foundAPlatform())
        return start.sayNoDisplay();
    const std::unique_ptr<QApplication> app = start.makeApplication();
    // the title bar of a dialog that has no caption of its own
    QApplication::setApplicationName(QStringLiteral("TARNO"));
    // the main window ends the program itself, by Quit or by its frame
    app->setQuitOnLastWindowClosed(false);
    app->setWindowIcon(platform::loadIcon(platform::appFile("/images/tarno.ico")));
    registerHelpViewers();

    platform::form<Splash>().show();
    const int result = app->exec();
    platform::unloadAllForms();
    return result;
}
