/*
 * Prints the chemical parameters block of page 1 from the shared ModelState: a section title, then
 * physical properties, partition coefficients and half-lives. Each is drawn through a ReportWriter
 * bound to the caller's printer. Every value goes in a Cell at a column stop, and a cell at stop 0
 * runs on directly behind the previous one. ChemicalType decides how much is printed: only type 1
 * gets the property rows after the temperature, and the partition table has rows only for types 1
 * and 2.
 */
#include "model/ModelState.h"
#include "reports/ReportPage.h"
#include "reports/ReportPages.h"

using report::Cell;
using report::formatted;

namespace {

// Reads the literal as UTF-8, which the labels containing "°C" and "m³" rely on.
QString q(const char *text) { return QString::fromUtf8(text); }

void printPhysicalProperties(report::ReportWriter &out)
{
    const ModelStateRecord &m = ModelState;
    out.heading(q("Physical Properties"));
    // numberText pads a non-negative value with a blank before it and one after, so a value whose
    // plain text is "1" prints as " 1 ", while a negative value's minus sign takes the leading
    // place.
    out.row({ { 0, q("Chemical Type") }, { 35, report::numberText(m.ChemicalType), true } });
    out.row(
        { { 0, q("Molar Mass") }, { 35, report::plainNumber(m.MolarMass) + q("  g/mol"), true } });
    // The entered Celsius value goes at stop 35 and the derived Kelvin value at 53, each followed
    // directly by its unit cell.
    out.row({ { 0, q("Temperature") }, { 35, report::numberText(m.TemperatureC), true },
        { 0, q("  °C") }, { 53, formatted(m.TemperatureK) }, { 0, q("  K") } });
    out.blankLine();
    // Any type other than 1 stops here, so its block ends after the temperature and its blank
    // line.
    if (m.ChemicalType != 1)
        return;
    out.row({ { 0, q("Log Kow") }, { 35, report::numberText(m.LogKow), true } });
    out.blankLine();
    // This unit takes its superscript from ModelState, while the mol/m³ cell in the same row uses
    // a literal.
    out.row({ { 0, q("Solubility") }, { 35, formatted(m.Solubility), true },
        { 0, q("  g/m") + QString::fromStdString(m.SuperscriptThree) },
        { 53, formatted(m.SolubilityMol) }, { 0, q("  mol/m³") } });
    out.row({ { 0, q("Vapour Pressure") }, { 35, formatted(m.VapourPressure), true },
        { 0, q("  Pa") } });
    out.blankLine();
    // The three leading blanks indent these three rows under the vapour pressure row above them.
    out.row({ { 0, q("   Melting Point") }, { 35, report::numberText(m.MeltingPointC), true },
        { 0, q("  °C") }, { 53, formatted(m.MeltingPointK) }, { 0, q("  K") } });
    out.row({ { 0, q("   Fugacity Ratio") }, { 35, formatted(m.FugacityRatio) } });
    out.row({ { 0, q("   Sub-cooled Liquid V.P.") }, { 35, formatted(m.SubCooledVapourPressure) },
        { 0, q("  Pa") } });
    out.row({ { 0, q("Henry's Law Constant") }, { 35, formatted(m.HenrysLawConstant) },
        { 0, q("  Pa m³/mol") } });
    out.blankLine();
}

void printPartitionRowsType1(report::ReportWriter &out)
{
    const ModelStateRecord &m = ModelState;
    const QString none = q("-");
    // Type 1 puts the first values at stop 45 and the L/kg values at 62, under the header unit,
    // and writes "-" where a row has no value of that kind.
    out.row({ { 0, q("Air-Water (Kaw)") }, { 45, formatted(m.Kaw) }, { 62, none } });
    out.row(
        { { 0, q("Suspended Particles-Water") }, { 45, formatted(m.PartitionCoefficients[1][1]) },
            { 62, formatted(m.PartitionCoefficientsLPerKg[1][1]) } });
    out.row({ { 0, q("Sediment-Water") }, { 45, formatted(m.PartitionCoefficients[2][1]) },
        { 62, formatted(m.PartitionCoefficientsLPerKg[2][1]) } });
    out.row(
        { { 0, q("Resuspended Particles-Water") }, { 45, formatted(m.PartitionCoefficients[5][1]) },
            { 62, formatted(m.PartitionCoefficientsLPerKg[5][1]) } });
    out.row({ { 0, q("Aerosol-Air") }, { 45, formatted(m.PartitionCoefficients[4][2]) },
        { 62, none } });
    out.row({ { 0, q("Organic Carbon-Water (Koc)") }, { 45, none }, { 62, formatted(m.Koc) } });
}

void printPartitionRowsType2(report::ReportWriter &out)
{
    const ModelStateRecord &m = ModelState;
    const QString none = q("-");
    const QString perKg = q(" L/kg");
    // Type 2 moves the columns to 60 and 85 and italicizes the L/kg values. It also writes " L/kg"
    // behind each of those values, because the header unit stays at 62.
    out.row({ { 0, q("Air-Water (Kaw)") }, { 60, formatted(m.Kaw), true }, { 85, none } });
    out.row(
        { { 0, q("Suspended Particles-Water") }, { 60, formatted(m.PartitionCoefficients[1][1]) },
            { 85, formatted(m.PartitionCoefficientsLPerKg[1][1]), true }, { 0, perKg } });
    out.row({ { 0, q("Sediment-Water") }, { 60, formatted(m.PartitionCoefficients[2][1]) },
        { 85, formatted(m.PartitionCoefficientsLPerKg[2][1]), true }, { 0, perKg } });
    out.row(
        { { 0, q("Resuspended Particles-Water") }, { 60, formatted(m.PartitionCoefficients[5][1]) },
            { 85, formatted(m.PartitionCoefficientsLPerKg[5][1]), true }, { 0, perKg } });
    out.row(
        { { 0, q("Aerosol-Water") }, { 60, formatted(m.AerosolWaterKQW), true }, { 85, none } });
}

void printPartitionCoefficients(report::ReportWriter &out)
{
    out.heading(q("Partition Coefficients"));
    out.blankLine();
    // The header's unit stands at 62 for both types, as it always has.
    out.row({ { 40, QString() }, { 62, q(" L/kg") } });
    // Types other than 1 and 2 get the heading and the unit header but no rows.
    if (ModelState.ChemicalType == 1)
        printPartitionRowsType1(out);
    else if (ModelState.ChemicalType == 2)
        printPartitionRowsType2(out);
}

void printHalfLives(report::ReportWriter &out)
{
    const ModelStateRecord &m = ModelState;
    out.blankLine();
    out.heading(q("Half-lives"));
    out.blankLine();
    out.row({ { 23, q("Half-life") }, { 42, q("Rate Constant") } });
    out.row({ { 23, q(" hours") }, { 42, q("     1/h") } });
    // HalfLives and RateConstants share their index: 1 for the water row and 2 for the sediment
    // row.
    out.row({ { 0, q("Water") }, { 23, formatted(m.HalfLives[1]), true },
        { 42, formatted(m.RateConstants[1]) } });
    out.row({ { 0, q("Sediment") }, { 23, formatted(m.HalfLives[2]), true },
        { 42, formatted(m.RateConstants[2]) } });
    out.blankLine();
}
}

void PrintChem(platform::Printer &printer)
{
    // The writer keeps no state of its own; position and font live in the printer, so making it
    // here continues from where the caller left off.
    report::ReportWriter out(printer);
    // The title is set at 12 points, and the size returns to 10 before the blank line, so that
    // line has body height.
    out.setSize(report::SectionSize);
    out.row({ { 0, q("CHEMICAL PARAMETERS") } });
    out.setSize(report::BodySize);
    out.blankLine();
    printPhysicalProperties(out);
    printPartitionCoefficients(out);
    printHalfLives(out);
}
