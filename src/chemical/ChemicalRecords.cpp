/*
 * Shared helpers for the chemical table in Chemicals.mdb: its file, the fixed column list, and a
 * linear walk for a chemical name. It also turns stored numbers into box texts, reads the chemical
 * type from a label, and builds the database message texts. The walk moves the current record of a
 * platform::Recordset that the caller owns.
 */
#include "chemical/ChemicalRecords.h"

#include "platform/data/DatabaseMessages.h"
#include "platform/data/Recordset.h"
#include "platform/files/AppPath.h"
#include "platform/text/NumberText.h"

#include <cmath>

namespace chemical {

QString databaseFile() { return platform::appFile(QStringLiteral("/databases/Chemicals.mdb")); }

const QStringList &columns()
{
    static const QStringList list { "ChemName", "Type", "Temperature", "MolecularMass", "HLWater",
        "HLSediment", "VapourPressure", "Solubility", "LKOW", "MeltingPoint", "AirWaterKaw",
        "AerosolWaterKQW", "SedimentWater", "SuspendedSedimentWater", "Resuspended" };
    return list;
}

bool walkForName(platform::Recordset &data, const QString &name, NameMatch manner)
{
    // Refreshed first so the walk sees records added or removed since the last read.
    data.refresh();
    // For IgnoringCase both sides are lowered, so "BENZENE" finds a stored "Benzene"; Exact
    // compares the text as stored.
    const QString wanted = manner == NameMatch::Exact ? name : name.toLower();
    for (data.moveFirst(); !data.eof(); data.moveNext()) {
        const QVariant stored = data.field(0);
        // A record with no name is skipped and can never match.
        if (stored.isNull())
            continue;
        const QString text = stored.toString();
        if ((manner == NameMatch::Exact ? text : text.toLower()) == wanted)
            return true;
    }
    return false;
}

QString storedText(const QVariant &value)
{
    if (value.isNull() || !value.isValid())
        return QString();
    // The text is rebuilt from the double by platform::plainQText, so it shows the stored number,
    // not the text first typed.
    return platform::plainQText(value.toDouble());
}

QString halfLifeText(const QVariant &value)
{
    const QString plain = storedText(value);
    // The plain text is read back to a number, so only a value equal to 1e11 shows as
    // NegligibleHalfLifeText.
    return platform::leadingNumber(plain) == NegligibleHalfLife ? NegligibleHalfLifeText : plain;
}

int typeOf(const QString &typeLabelText)
{
    const double number = platform::leadingNumber(typeLabelText);
    // A non-finite value or one beyond ±32767 gives 0, which isKnownType rejects. Otherwise the
    // value is rounded to nearest, so 1.6 gives 2.
    if (!std::isfinite(number) || std::fabs(number) > 32767)
        return 0;
    return static_cast<int>(std::nearbyint(number));
}

bool isKnownType(int chemicalType) { return chemicalType == 1 || chemicalType == 2; }

const std::string DatabaseTitle = "Chemical Database";
const QString DatabaseName = QStringLiteral("Chemical Database");

std::string databaseUnavailableText(const platform::Recordset &data)
{
    return platform::databaseUnreadableText(DatabaseName, data).toStdString();
}

std::string databaseEmptyText(const platform::Recordset &data)
{
    return platform::databaseEmptyText(DatabaseName, QStringLiteral("chemicals"), data)
        .toStdString();
}

std::string databaseNotChangedText(
    const platform::Recordset &data, const platform::DatabaseFault &fault)
{
    return platform::databaseNotChangedText(DatabaseName, data.databaseFile(), fault).toStdString();
}

const std::string UnknownTypeTitle = "Unknown Chemical Type";
const std::string UnknownTypeText = "The chemical type of this chemical is neither 1 nor 2.\r\n"
                                    "Please select another chemical or enter a new one.";

}
