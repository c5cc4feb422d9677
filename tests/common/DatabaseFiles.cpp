/*
 * Helpers that tamper with a SQLite database file from outside the program under test: write
 * protection through permissions or the immutable attribute, an exclusive lock held by a second
 * connection, and renaming the file away. writeFaults bundles each tamper with its undo and the
 * texts the program is expected to give. execSql and queryRows open one named connection for a
 * single call and remove it afterwards; they share that name, so their calls must not overlap.
 */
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
    // If reading the flags failed, done is already false and the && below skips the set call, so a
    // zeroed flags value is never written.
    flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    done = done && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    return done;
}

bool setWriteProtected(const QString &file, bool on)
{
    QFile::setPermissions(
        file, on ? QFileDevice::ReadOwner : QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // If the permission bits alone deny writing, the immutable attribute is not touched; for root,
    // access still reports the file writable, so the attribute is tried.
    if (on && access(QFile::encodeName(file).constData(), W_OK) != 0)
        return true;
    // Clearing counts as done even when the attribute cannot be cleared, since the permissions
    // were already restored above.
    return setImmutable(file, on) || !on;
}

DatabaseLock::DatabaseLock(const QString &file)
    : m_connection(QStringLiteral("test-database-lock"))
{
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", m_connection);
    db.setDatabaseName(file);
    EXPECT_TRUE(db.open());
    // BEGIN EXCLUSIVE takes SQLite's exclusive lock at once and keeps it until the rollback in
    // release, so the program's own reads and writes meet "database is locked".
    EXPECT_TRUE(QSqlQuery(db).exec("BEGIN EXCLUSIVE")) << file.toStdString();
}

DatabaseLock::~DatabaseLock() { release(); }

void DatabaseLock::release()
{
    // The destructor calls release again after an explicit release; without this check the
    // connection would be looked up after it was removed.
    if (!QSqlDatabase::contains(m_connection))
        return;
    {
        // The handle is scoped so that no copy of the connection is alive when removeDatabase
        // runs.
        QSqlDatabase db = QSqlDatabase::database(m_connection);
        QSqlQuery(db).exec("ROLLBACK");
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
}

std::vector<WriteFault> writeFaults()
{
    // The shared slot is captured by both lambdas of the locked fault, so spoil can create the
    // lock and a later mend, run from any copy of the vector, destroys that same lock.
    auto lock = std::make_shared<std::unique_ptr<DatabaseLock>>();
    return {
        { "read-only", true, [](const QString &file) { return setWriteProtected(file, true); },
            [](const QString &file) { setWriteProtected(file, false); },
            "The database file is read-only.", "attempt to write a readonly database" },
        { "locked", false,
            [lock](const QString &file) {
                *lock = std::make_unique<DatabaseLock>(file);
                // A lock that cannot be taken shows as failed expectations inside DatabaseLock,
                // not as false here.
                return true;
            },
            [lock](const QString &) { lock->reset(); },
            "The database is locked: another program is using it.", "database is locked" },
        { "vanished", false,
            [](const QString &file) { return QFile::rename(file, file + ".away"); },
            [](const QString &file) { QFile::rename(file + ".away", file); },
            "The database file was not found.", "" },
    };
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

std::vector<QSqlRecord> queryRows(
    const QString &file, const QString &select, const QVariantList &bindValues)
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
    // setCurrentIndex alone does not emit activated, which Qt sends only for user interaction;
    // emitting it runs the handlers a real pick would.
    emit combo->activated(index);
}
