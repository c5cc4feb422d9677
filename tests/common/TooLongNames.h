#pragma once

#include <QFile>
#include <QString>
#include <QStringList>

#include <unistd.h>

// Two ".csv" names one byte longer than the file system of `folder` takes:
// one as long in characters, and one of two-byte characters, shorter in
// characters than in bytes. Empty where the system does not say its limit.
inline QStringList namesOneByteTooLong(const QString &folder)
{
    const long longest = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    if (longest < 14)
        return {};
    const qsizetype stem = longest + 1 - 4;
    return { QString(stem, 'S') + ".csv",
        QString(stem / 2, QChar(0xe9)) + QString(stem % 2, 'S') + ".csv" };
}
