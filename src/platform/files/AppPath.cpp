/*
 * Gives the program's folder, or the one set by setAppPath, and builds paths below it part by
 * part. A part that does not exist as written is matched to an existing entry of other letter
 * case.
 */
#include "platform/files/AppPath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace platform {

namespace {
QString g_override;
}

QString appPath()
{
    // An empty override means the executable's own folder.
    return g_override.isEmpty() ? QCoreApplication::applicationDirPath() : g_override;
}

void setAppPath(const QString &folder) { g_override = folder; }

QString appFile(const QString &relativePath)
{
    QString path = appPath();
    // Backslashes count as separators and empty parts are dropped, so "\images//check.ico" gives
    // images and check.ico.
    const QStringList parts
        = QString(relativePath).replace('\\', '/').split('/', Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        const QString exact = path + '/' + part;
        if (QFileInfo::exists(exact)) {
            path = exact;
            continue;
        }
        QString found;
        const QStringList entries = QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        for (const QString &entry : entries) {
            if (entry.compare(part, Qt::CaseInsensitive) == 0) {
                found = entry;
                break;
            }
        }
        // With no match in any case the part is kept as given, so the path may name a file not yet
        // there.
        path += '/' + (found.isEmpty() ? part : found);
    }
    return path;
}

}
