#pragma once

#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QComboBox;

// What tests do to a database copy or its folder behind the program's back,
// each through a connection of the test's own.

// Sets or clears the immutable attribute of a file or folder, which holds
// even against root. False where the file system refuses it.
bool setImmutable(const QString &path, bool on);
// Write-protects a file; where the user ignores permissions (root), the
// immutable attribute does it. False when neither works here.
bool setWriteProtected(const QString &file, bool on);

// Holds an exclusive lock on a database file, as another program would,
// until released or destroyed.
class DatabaseLock
{
public:
    explicit DatabaseLock(const QString &file);
    ~DatabaseLock();
    DatabaseLock(const DatabaseLock &) = delete;
    DatabaseLock &operator=(const DatabaseLock &) = delete;
    void release();

private:
    QString m_connection;
};

// A fault that makes a write to a database file fail, put on behind the
// program's back, with its mend and the plain words and SQLite reason that
// the program gives for it. A read-only file is made so before the program
// opens it: a file already open stays writable.
struct WriteFault
{
    std::string what;
    bool beforeOpening = false;
    std::function<bool(const QString &file)> spoil; // false: cannot be done here
    std::function<void(const QString &file)> mend;
    QString plain;
    QString reason; // empty: no reason of SQLite's
};
// Read-only, locked, vanished.
std::vector<WriteFault> writeFaults();

// Runs statements on a database file; a failing one fails the test.
void execSql(const QString &file, const QStringList &statements);
// The rows a query returns, in its order; each with its column names and values.
std::vector<QSqlRecord> queryRows(
    const QString &file, const QString &select, const QVariantList &bindValues = {});

// What the user does picking an entry of a list: its exact text, letter case included.
void pickEntry(QComboBox *combo, const QString &text);
