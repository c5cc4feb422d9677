#pragma once

#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariantList>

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

// Runs statements on a database file; a failing one fails the test.
void execSql(const QString &file, const QStringList &statements);
// The rows a query returns, in its order; each with its column names and values.
std::vector<QSqlRecord> queryRows(const QString &file, const QString &select,
                                  const QVariantList &bindValues = {});

// What the user does picking an entry of a list: its exact text, letter case included.
void pickEntry(QComboBox *combo, const QString &text);
