#pragma once

#include <QString>
#include <QTemporaryDir>

// A private copy of the program's data folders (databases, images, help
// texts) in a temporary folder, made the program's folder for one test.
class TempDataDir
{
public:
    TempDataDir();
    ~TempDataDir();

    QString path() const { return m_dir.path(); }
    QString file(const QString &relative) const { return m_dir.path() + '/' + relative; }
    bool isValid() const { return m_dir.isValid(); }

private:
    QTemporaryDir m_dir;
};
