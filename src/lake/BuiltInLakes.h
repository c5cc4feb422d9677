#pragma once

#include <QString>
#include <QStringList>

// The lake record: the six names built into the program, and the value
// columns of table "Table1" after "Name".
namespace lake {

const QStringList &builtInLakeNames();

// Whole text, letter case counting, nothing trimmed: "Lake Erie " and
// "lake erie" are not built in.
bool isBuiltInLake(const QString &name);

// The 25 value columns, in the order of the dialogs' value boxes.
const QStringList &valueColumns();

}
