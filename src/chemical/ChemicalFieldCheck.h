#pragma once

class QLineEdit;
class QWidget;

// The field check of the two chemical dialogs, which differ only in the name
// control, where the type comes from and whether a log Kow out of its range
// keeps its text.
struct ChemicalFieldControls
{
    QWidget *name = nullptr;
    QLineEdit *molarMass = nullptr;
    QLineEdit *temperature = nullptr;
    QLineEdit *sedimentHalfLife = nullptr;
    QLineEdit *waterHalfLife = nullptr;
    QLineEdit *vapourPressure = nullptr;
    QLineEdit *solubility = nullptr;
    QLineEdit *logKow = nullptr;
    QLineEdit *meltingPoint = nullptr;
    QLineEdit *kaw = nullptr;
    QLineEdit *aerosolWater = nullptr;
    QLineEdit *sedimentWater = nullptr;
    QLineEdit *suspendedWater = nullptr;
    QLineEdit *resuspendedWater = nullptr;
    int chemicalType = 0;
    bool keepLogKowText = false;
};

// Tests the fields in their order and reports the first that fails (text
// cleared where due, highlight, message, focus; the answer in
// ModelState.MessageAnswer). True when a field failed.
bool checkChemicalFields(const ChemicalFieldControls &controls);
