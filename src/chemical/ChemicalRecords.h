#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <string>

namespace platform {
class Recordset;
struct DatabaseFault;
}

// The chemical table: its file, name and the fixed list of its columns; the
// walks for a name; how stored values become box texts.
namespace chemical {

QString databaseFile();
inline const QString TableName = QStringLiteral("Table1");
// "ChemName" first: the walks read the name by position 0.
const QStringList &columns();

// A half-life of 1e11 hours means negligible degradation.
constexpr double NegligibleHalfLife = 1e11;
inline const QString NegligibleHalfLifeText = QStringLiteral("1.00E+11");

enum class NameMatch { Exact, IgnoringCase };

// Re-reads the table and walks it from the first record; true with the
// first match current, false with no current record.
bool walkForName(platform::Recordset &data, const QString &name, NameMatch manner);

// A stored number as its box shows it; an empty column gives the empty text.
QString storedText(const QVariant &value);
// A stored half-life as its box shows it: negligible (exactly 1e11) as
// "1.00E+11" whether or not the Negligible box was ticked before, any other
// as its plain text.
QString halfLifeText(const QVariant &value);
// The chemical type that a type label shows, as a whole number.
int typeOf(const QString &typeLabelText);
bool isKnownType(int chemicalType);

// Messages for a database that cannot be used or changed, and for a record
// of an unknown type (code page 1252).
extern const std::string DatabaseTitle;
std::string databaseUnavailableText(const platform::Recordset &data);
std::string databaseEmptyText(const platform::Recordset &data);
std::string databaseNotChangedText(
    const platform::Recordset &data, const platform::DatabaseFault &fault);
extern const std::string UnknownTypeTitle;
extern const std::string UnknownTypeText;

}
