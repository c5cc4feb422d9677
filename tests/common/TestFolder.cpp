/*
 * Makes a unique folder with mkdtemp, which fills in the template buffer in place, and removes it
 * on destruction; an empty path means creation failed.
 */
#include "common/TestFolder.h"

#include "common/RunFolder.h"

#include <QFile>

#include <cstdlib>

TestFolder::TestFolder()
{
    QByteArray name = QFile::encodeName(runFolderTemplate(QStringLiteral("files-test")));
    if (::mkdtemp(name.data()))
        m_folder = QFile::decodeName(name);
}

TestFolder::~TestFolder()
{
    if (!m_folder.isEmpty())
        removeFolder(m_folder);
}
