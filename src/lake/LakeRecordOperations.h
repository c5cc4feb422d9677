#pragma once

#include <QString>

#include <string>

namespace platform {
class Recordset;
struct DatabaseFault;
}

// Messages for a lake table that cannot be read or changed (code page 1252);
// the record operations themselves are methods of
// Environment_Database_Operations.
namespace lake {

extern const std::string EnvironmentDatabaseTitle;
std::string databaseUnreadableText(const platform::Recordset &data);
std::string databaseEmptyText(const platform::Recordset &data);
std::string databaseNotChangedText(
    const platform::Recordset &data, const platform::DatabaseFault &fault);

}
