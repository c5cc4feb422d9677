/*
 * Builds the texts shown for a database that cannot be used. Each function gives one sentence
 * naming the database, then calls details(). details() adds the plain fault, the file with native
 * separators and SQLite's reason, each on its own line that starts with CR LF. Any part that is
 * empty is left out.
 */
#include "platform/data/DatabaseMessages.h"

#include <QDir>

namespace platform {

namespace {

const QString LineBreak = QStringLiteral("\r\n");

// With an empty file and an empty fault the result is an empty string, so the caller's sentence
// stands alone.
QString details(const QString &file, const DatabaseFault &fault)
{
    QString text;
    if (!fault.plain.isEmpty())
        text += LineBreak + fault.plain;
    if (!file.isEmpty())
        text += LineBreak + QStringLiteral("File: ") + QDir::toNativeSeparators(file);
    if (!fault.reason.isEmpty())
        text += LineBreak + QStringLiteral("(SQLite: ") + fault.reason + QLatin1Char(')');
    return text;
}

}

QString databaseUnreadableText(const QString &database, const Recordset &data)
{
    return QStringLiteral("The %1 cannot be read.").arg(database)
        + details(data.databaseFile(), data.lastFault());
}

QString databaseNotChangedText(
    const QString &database, const QString &file, const DatabaseFault &fault)
{
    return QStringLiteral("The %1 could not be changed. Nothing has been written.").arg(database)
        + details(file, fault);
}

DatabaseFault recordGone(const QString &name)
{
    return { QStringLiteral("\"%1\" is no longer in the database.").arg(name), {} };
}

QString databaseEmptyText(const QString &database, const QString &records, const Recordset &data)
{
    // The empty fault adds no plain line and no SQLite reason, so only the file line follows the
    // sentence.
    return QStringLiteral("The %1 holds no %2.").arg(database, records)
        + details(data.databaseFile(), {});
}

}
