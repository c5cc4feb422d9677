#include "common/DatabaseFiles.h"

#include <QComboBox>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

const QString Connection = QStringLiteral("test-database-files");

}

bool setImmutable(const QString &path, bool on)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0)
        return false;
    int flags = 0;
    bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    done = done && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    return done;
}

bool setWriteProtected(const QString &file, bool on)
{
    QFile::setPermissions(file, on ? QFileDevice::ReadOwner
                                   : QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (on && access(QFile::encodeName(file).constData(), W_OK) != 0)
        return true;
    return setImmutable(file, on) || !on;
}

void execSql(const QString &file, const QStringList &statements)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", Connection);
        db.setDatabaseName(file);
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        for (const QString &statement : statements)
            ASSERT_TRUE(query.exec(statement)) << statement.toStdString();
    }
    QSqlDatabase::removeDatabase(Connection);
}

std::vector<QSqlRecord> queryRows(const QString &file, const QString &select,
                                  const QVariantList &bindValues)
{
    std::vector<QSqlRecord> rows;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", Connection);
        db.setDatabaseName(file);
        EXPECT_TRUE(db.open());
        QSqlQuery query(db);
        query.prepare(select);
        for (const QVariant &value : bindValues)
            query.addBindValue(value);
        EXPECT_TRUE(query.exec()) << select.toStdString();
        while (query.next())
            rows.push_back(query.record());
    }
    QSqlDatabase::removeDatabase(Connection);
    return rows;
}

void pickEntry(QComboBox *combo, const QString &text)
{
    const int index = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    ASSERT_GE(index, 0) << text.toStdString();
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}
