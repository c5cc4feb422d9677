#include "platform/startup/RuntimeFolder.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QtGlobal>

#include <pwd.h>
#include <unistd.h>

namespace platform {

void nameRuntimeFolder()
{
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    // the user's name as Qt finds it; without one Qt is left to say so
    const passwd *user = ::getpwuid(::geteuid());
    if (!user || !user->pw_name || !*user->pw_name)
        return;
    const QString folder
        = QDir::tempPath() + QStringLiteral("/runtime-") + QString::fromLocal8Bit(user->pw_name);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder));
}

}
