#pragma once

#include "chemical/Chemical_Properties_Form.h"
#include "chemical/New_Chemical_Form.h"

#include <QLineEdit>
#include <QString>

#include <map>

// The numeric columns of the chemical table with the box of each, written
// out from the record's description: a box carries the same name in the
// Chemical Properties and the New Chemical dialog. type 0: both types.
struct ChemicalColumn
{
    const char *name;
    int type;
    QLineEdit *Chemical_Properties_Form::*box;
    QLineEdit *New_Chemical_Form::*newBox;
};

#define CHEMICAL_BOX(control) &Chemical_Properties_Form::control, &New_Chemical_Form::control
inline const ChemicalColumn ChemicalColumns[] = {
    { "Temperature", 0, CHEMICAL_BOX(Temperature_TxtBox) },
    { "MolecularMass", 0, CHEMICAL_BOX(Molecular_Mass_TxtBox) },
    { "HLWater", 0, CHEMICAL_BOX(Degradation_Water_TxtBox) },
    { "HLSediment", 0, CHEMICAL_BOX(Degradation_Sediment_TxtBox) },
    { "VapourPressure", 1, CHEMICAL_BOX(Vapour_Pressure_TxtBox) },
    { "Solubility", 1, CHEMICAL_BOX(Water_Solubility_TxtBox) },
    { "LKOW", 1, CHEMICAL_BOX(Log_Octanol_TxtBox) },
    { "MeltingPoint", 1, CHEMICAL_BOX(Melting_Point_TxtBox) },
    { "AirWaterKaw", 2, CHEMICAL_BOX(AirWaterKaw_TxtBox) },
    { "AerosolWaterKQW", 2, CHEMICAL_BOX(AerosolWater_TxtBox) },
    { "SedimentWater", 2, CHEMICAL_BOX(SedimentWater_TxtBox) },
    { "SuspendedSedimentWater", 2, CHEMICAL_BOX(SuspendedSedWater_TxtBox) },
    { "Resuspended", 2, CHEMICAL_BOX(Resuspended_TxtBox) },
};
#undef CHEMICAL_BOX

// Column name to value text; a column left out is empty.
using ChemicalValues = std::map<QString, QString>;

// Values typed by the user, one set per type. No two fields alike, and none
// equal to a stored value below, so a value in the wrong column or a value
// not written shows.
inline const ChemicalValues TypedType1 = { { "Temperature", "23.5" }, { "MolecularMass", "166.3" },
    { "HLWater", "455" }, { "HLSediment", "3820" }, { "VapourPressure", "0.275" },
    { "Solubility", "14.6" }, { "LKOW", "4.42" }, { "MeltingPoint", "38.9" } };
inline const ChemicalValues TypedType2 = { { "Temperature", "8.25" }, { "MolecularMass", "312.7" },
    { "HLWater", "1260" }, { "HLSediment", "5480" }, { "AirWaterKaw", "0.0093" },
    { "AerosolWaterKQW", "36000" }, { "SedimentWater", "690" },
    { "SuspendedSedimentWater", "1420" }, { "Resuspended", "2875" } };

// Stored records with every column filled, the other type's too, so that a
// box loaded from the wrong column shows.
inline const ChemicalValues StoredType1 = { { "Temperature", "11.5" }, { "MolecularMass", "131.4" },
    { "HLWater", "610" }, { "HLSediment", "7300" }, { "VapourPressure", "0.0482" },
    { "Solubility", "27.9" }, { "LKOW", "3.61" }, { "MeltingPoint", "-18.2" },
    { "AirWaterKaw", "0.0057" }, { "AerosolWaterKQW", "52000" }, { "SedimentWater", "846" },
    { "SuspendedSedimentWater", "2270" }, { "Resuspended", "3950" } };
inline const ChemicalValues StoredType2 = { { "Temperature", "16.75" },
    { "MolecularMass", "244.6" }, { "HLWater", "930" }, { "HLSediment", "8150" },
    { "VapourPressure", "0.0139" }, { "Solubility", "63.2" }, { "LKOW", "5.08" },
    { "MeltingPoint", "71.4" }, { "AirWaterKaw", "0.0214" }, { "AerosolWaterKQW", "87000" },
    { "SedimentWater", "512" }, { "SuspendedSedimentWater", "1685" }, { "Resuspended", "4420" } };

// The values of one type's columns (and the common ones) out of a set.
inline ChemicalValues valuesOfType(const ChemicalValues &values, int type)
{
    ChemicalValues result;
    for (const ChemicalColumn &c : ChemicalColumns) {
        if ((c.type == 0 || c.type == type) && values.count(c.name))
            result[c.name] = values.at(c.name);
    }
    return result;
}

// The first set with the second written over it, as a change leaves a record.
inline ChemicalValues overwritten(ChemicalValues values, const ChemicalValues &over)
{
    for (const auto &[column, text] : over)
        values[column] = text;
    return values;
}

inline QLineEdit *boxOf(const ChemicalColumn &c, const Chemical_Properties_Form &f)
{
    return f.*c.box;
}
inline QLineEdit *boxOf(const ChemicalColumn &c, const New_Chemical_Form &n) { return n.*c.newBox; }

// Types the values into the boxes of their columns, in either dialog.
template <class Dialog> void typeValues(Dialog &d, const ChemicalValues &values)
{
    for (const ChemicalColumn &c : ChemicalColumns) {
        if (values.count(c.name))
            boxOf(c, d)->setText(values.at(c.name));
    }
}
