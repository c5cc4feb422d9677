#include "common/TempDataDir.h"

#include "platform/files/AppPath.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {
void copyTree(const QString &from, const QString &to)
{
    QDir().mkpath(to);
    QDirIterator it(
        from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + '/' + QDir(from).relativeFilePath(source);
        if (it.fileInfo().isDir())
            QDir().mkpath(target);
        else
            QFile::copy(source, target);
    }
}
}

TempDataDir::TempDataDir()
{
    // The delivered databases, pictures and help texts, as the build lays
    // them out beside the program.
    const QString delivered = QStringLiteral(TARNO_TEST_DATA_DIR);
    for (const char *folder : { "databases", "images", "HelpFiles" }) {
        const QString source = delivered + '/' + folder;
        if (QFileInfo(source).isDir())
            copyTree(source, m_dir.path() + '/' + folder);
    }
    // Copies are writable even where the build tree is not.
    QDirIterator it(m_dir.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        QFile::setPermissions(it.next(), QFile::ReadOwner | QFile::WriteOwner);
    platform::setAppPath(m_dir.path());
}

TempDataDir::~TempDataDir() { platform::setAppPath(QString()); }
