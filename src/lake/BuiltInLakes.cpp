/*
 * Keeps two fixed lists, the six lake names built into the program and the 25 value column names.
 * Each list is built once as a function-local static and returned by const reference.
 * isBuiltInLake tests a name for exact membership in the first list.
 */
#include "lake/BuiltInLakes.h"

namespace lake {

const QStringList &builtInLakeNames()
{
    // Initialised once on the first call, with thread-safe initialisation under C++11. The
    // reference stays valid until program exit.
    static const QStringList names = {
        QStringLiteral("Lake Superior"),
        QStringLiteral("Lake Michigan"),
        QStringLiteral("Lake Huron (excluding Georgian Bay)"),
        QStringLiteral("Georgian Bay"),
        QStringLiteral("Lake Erie"),
        QStringLiteral("Lake Ontario"),
    };
    return names;
}

bool isBuiltInLake(const QString &name)
{
    // "Georgian Bay" matches, but "Lake Huron" alone does not, since that entry includes its
    // parenthesis.
    return builtInLakeNames().contains(name, Qt::CaseSensitive);
}

const QStringList &valueColumns()
{
    // The position of each column is what pairs it with a value box, so reordering this list
    // shifts every later value.
    static const QStringList columns = {
        QStringLiteral("Water_Surface_Area"),
        QStringLiteral("Water_Volume"),
        QStringLiteral("Sediment"),
        QStringLiteral("Particles_Water_Column"),
        QStringLiteral("Particles_Inflow"),
        QStringLiteral("Aerosol_Particles"),
        QStringLiteral("Volume_Fraction_Particles_Surface"),
        QStringLiteral("Density_Particles_Water"),
        QStringLiteral("Density_Sediment_Particles"),
        QStringLiteral("Density_Aerosol_Particles"),
        QStringLiteral("Fraction_OC_Water"),
        QStringLiteral("Fraction_OC_Sediment"),
        QStringLiteral("Fraction_OC_Inflow"),
        QStringLiteral("Fraction_OC_Resuspended"),
        QStringLiteral("River_Water_Inflow"),
        QStringLiteral("Water_Outflow_Rate"),
        QStringLiteral("Deposition_Rate"),
        QStringLiteral("Burial_Rate_Solids"),
        QStringLiteral("Resuspension_Rate"),
        QStringLiteral("Aerosol_Dry_Deposition"),
        QStringLiteral("Scavenging_Ratio"),
        QStringLiteral("Rain_Rate"),
        QStringLiteral("Vol_Mass_Trans_Coeff_Air"),
        QStringLiteral("Vol_Mass_Transfer_Coeff_Water"),
        QStringLiteral("Sediment-Water_Diffusion"),
    };
    return columns;
}

}
