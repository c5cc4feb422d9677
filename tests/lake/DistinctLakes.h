#pragma once

#include "lake/Environmental_Properties_Form.h"
#include "lake/New_Environment_Form.h"

#include <QLineEdit>

// The 25 value columns of the lake table with the box of each, written out
// from the record's description (a box bears the same name in the
// Environmental Properties and the New Lake dialog), and two sets of values:
// one stored by the test, one typed by the user. No two values alike, so a
// value in the wrong column, box or label shows.
struct LakeColumn
{
    const char *name;
    QLineEdit *Environmental_Properties_Form::*box;
    QLineEdit *New_Environment_Form::*newBox;
    const char *stored;
    const char *typed;
};

#define LAKE_BOX(control) &Environmental_Properties_Form::control, &New_Environment_Form::control
inline const LakeColumn LakeColumns[] = {
    { "Water_Surface_Area", LAKE_BOX(Water_Surface_TxtBox), "31500000", "48200000" },
    { "Water_Volume", LAKE_BOX(Water_Volume_TxtBox), "927000000", "653000000" },
    { "Sediment", LAKE_BOX(Sediment_TxtBox), "0.045", "0.0375" },
    { "Particles_Water_Column", LAKE_BOX(Conc_Water_TxtBox), "6.5", "8.75" },
    { "Particles_Inflow", LAKE_BOX(Conc_Inflow_TxtBox), "17.5", "23.25" },
    { "Aerosol_Particles", LAKE_BOX(Conc_Aerosol_TxtBox), "41", "33" },
    { "Volume_Fraction_Particles_Surface", LAKE_BOX(Volume_Fraction_TxtBox), "0.185", "0.265" },
    { "Density_Particles_Water", LAKE_BOX(Density_Particles_Water_TxtBox), "2350", "2475" },
    { "Density_Sediment_Particles", LAKE_BOX(Density_Sediment_Particles_TxtBox), "2620", "2710" },
    { "Density_Aerosol_Particles", LAKE_BOX(Density_Aerosol_Particles_TxtBox), "1430", "1580" },
    { "Fraction_OC_Water", LAKE_BOX(Fraction_OC_Water_TxtBox), "0.072", "0.094" },
    { "Fraction_OC_Sediment", LAKE_BOX(Fraction_OC_Sediment_TxtBox), "0.031", "0.046" },
    { "Fraction_OC_Inflow", LAKE_BOX(Fraction_OC_Inflow_TxtBox), "0.158", "0.127" },
    { "Fraction_OC_Resuspended", LAKE_BOX(Fraction_OC_Resuspended_TxtBox), "0.213", "0.384" },
    { "River_Water_Inflow", LAKE_BOX(River_Water_TxtBox), "3400000", "5100000" },
    { "Water_Outflow_Rate", LAKE_BOX(Water_Outflow_TxtBox), "3650000", "5420000" },
    { "Deposition_Rate", LAKE_BOX(Deposition_Rate_Solids_TxtBox), "1.35", "2.85" },
    { "Burial_Rate_Solids", LAKE_BOX(Burial_Rate_Solids_TxtBox), "0.62", "0.77" },
    { "Resuspension_Rate", LAKE_BOX(Resuspension_Rate_Solids_TxtBox), "0.48", "0.59" },
    { "Aerosol_Dry_Deposition", LAKE_BOX(Aerosol_Dry_Deposition_Velocity_TxtBox), "11.5", "13.5" },
    { "Scavenging_Ratio", LAKE_BOX(Scavenging_Ratio_TxtBox), "180000", "240000" },
    { "Rain_Rate", LAKE_BOX(Rain_Rate_TxtBox), "0.86", "0.69" },
    { "Vol_Mass_Trans_Coeff_Air", LAKE_BOX(Volatilization_Air_TxtBox), "4.75", "6.25" },
    { "Vol_Mass_Transfer_Coeff_Water", LAKE_BOX(Volatilization_Water_TxtBox), "0.034", "0.057" },
    { "Sediment-Water_Diffusion", LAKE_BOX(Sediment_Water_Diffusion_TxtBox), "0.00018", "0.00043" },
};
#undef LAKE_BOX

// Which of the two sets.
using LakeValues = const char *LakeColumn::*;
inline constexpr LakeValues StoredLake = &LakeColumn::stored;
inline constexpr LakeValues TypedLake = &LakeColumn::typed;

inline QLineEdit *boxOf(const LakeColumn &c, const Environmental_Properties_Form &f)
{
    return f.*c.box;
}
inline QLineEdit *boxOf(const LakeColumn &c, const New_Environment_Form &n) { return n.*c.newBox; }

// Types one set into the 25 boxes of either dialog.
template <class Dialog> void typeValues(Dialog &d, LakeValues values)
{
    for (const LakeColumn &c : LakeColumns)
        boxOf(c, d)->setText(QString::fromLatin1(c.*values));
}
