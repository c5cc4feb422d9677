/*
 * Turns a Qt SQL error into a DatabaseFault pair. The first part is a plain sentence chosen from
 * SQLite's primary result code. The second is the driver's or Qt's own text, or "unknown error"
 * when both are empty.
 */
#include "platform/data/DatabaseFault.h"

#include <QSqlError>

namespace platform {

namespace {

// What SQLite's result code means to the user, before SQLite's own words.
QString plainWords(const QSqlError &error)
{
    bool known = false;
    // The low byte of an extended result code is its primary code, so 261 & 0xff = 5 and falls
    // under busy. A code that is not a number gives the general sentence.
    const int code = error.nativeErrorCode().toInt(&known) & 0xff;
    if (!known)
        return QStringLiteral("The database could not do what was asked.");
    switch (code) {
    case 5: // busy
    case 6: // locked
        return QStringLiteral("The database is locked: another program is using it.");
    case 8:
        return QStringLiteral("The database file is read-only.");
    case 3: // permission
    case 23: // authorisation
        return QStringLiteral("The program may not use the database file.");
    case 14:
        return QStringLiteral("The database file cannot be opened.");
    case 26:
        return QStringLiteral("The file is not a database.");
    case 11:
        return QStringLiteral("The database file is damaged.");
    case 13:
        return QStringLiteral("The disk is full.");
    case 10:
        return QStringLiteral("The database file could not be read or written.");
    case 19:
        return QStringLiteral("The database refused the record.");
    case 1:
        return QStringLiteral("The database does not hold the table that the program expects.");
    default:
        return QStringLiteral("The database could not do what was asked.");
    }
}

QString errorText(const QSqlError &error)
{
    // The database's own text is preferred, with Qt's text used only when it is empty after
    // trimming.
    QString text = error.databaseText().trimmed();
    if (text.isEmpty())
        text = error.text().trimmed();
    return text.isEmpty() ? QStringLiteral("unknown error") : text;
}

}

DatabaseFault databaseFault(const QSqlError &error)
{
    return { plainWords(error), errorText(error) };
}

}
