#pragma once

#include <QString>

class QSqlError;

namespace platform {

// Why a request failed: plain words of ours first, then the database
// engine's own reason (empty when the fault is ours, such as a record gone).
struct DatabaseFault
{
    QString plain;
    QString reason;
};

// The fault of a failed SQLite statement: its result code in plain words,
// and SQLite's own text.
DatabaseFault databaseFault(const QSqlError &error);

}
