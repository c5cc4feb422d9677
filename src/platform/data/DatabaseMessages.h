#pragma once

#include "platform/data/Recordset.h"

#include <QString>

// The texts of a database that cannot be used, the same for every database
// of the program: what could not be done and why in plain words, then the
// file, then SQLite's own reason where there is one. Lines end in CR LF.
namespace platform {

// `database` is the name the dialogs give it ("Chemical Database").
QString databaseUnreadableText(const QString &database, const Recordset &data);
QString databaseNotChangedText(
    const QString &database, const QString &file, const DatabaseFault &fault);
// A record confirmed by the user that is gone from the table since.
DatabaseFault recordGone(const QString &name);
// `records` names what the table holds ("chemicals").
QString databaseEmptyText(const QString &database, const QString &records, const Recordset &data);

}
