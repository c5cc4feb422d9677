/*
 * Prints page 3 of the results and drives the whole results section. PrintResults makes one
 * ReportWriter and hands it to the page 3, 4 and 5 procedures in that order, so each continues
 * from the position and font the previous one left. Page 3 shows the chemical input, the table
 * relating fugacity, Z values and concentrations for each compartment and phase, and the amounts
 * with the sorbed shares beside them. Values come from ModelState through FormatValue. Only the
 * headings of the fugacity table depend on ChemicalType.
 */
#include "reports/Report_Results.h"

#include "model/ModelState.h"
#include "reports/ReportPage.h"
#include "reports/ReportPages.h"

namespace report {

namespace {

// The two overloads let both float and double ModelState fields reach the matching formatted
// overload.
QString f(float value) { return formatted(value); }
QString f(double value) { return formatted(value); }

// "m" with the superscript three that ModelState carries.
QString cubic(const char *before)
{
    // The prefixes passed here are plain ASCII, so Latin-1 reading is enough. The superscript
    // comes from ModelState's std::string.
    return QString::fromLatin1(before) + QString::fromStdString(ModelState.SuperscriptThree);
}

// The entered values are the only italic texts of the section.
void printChemicalInput(ReportWriter &out)
{
    const ModelStateRecord &s = ModelState;
    out.heading(QStringLiteral("Chemical Input"));
    out.blankLine();
    // All three values share stop 50 and their units stop 60. column() moves down a line whenever
    // the position is already past the stop, so a label running beyond stop 50 would push its
    // value onto the next line.
    out.row({ { 0, QStringLiteral("Emission") }, { 50, f(s.EmissionKg), true },
        { 60, QStringLiteral("kg/year") } });
    out.row({ { 0, QStringLiteral("Chemical Concentration in Inflow Water") },
        { 50, f(s.BulkConcentrationsNg[3]), true }, { 60, QStringLiteral("ng/L") } });
    // BulkConcentrationsNg[4] is printed again as the ng/m³ cell of the Bulk Air row below.
    out.row({ { 0, QStringLiteral("Chemical Concentration in Air") },
        { 50, f(s.BulkConcentrationsNg[4]), true }, { 60, cubic("ng/m") } });
}

// Only the quantity and its two units change with the chemical type; a type
// that is neither leaves those stops out.
void printFugacityHeadings(ReportWriter &out)
{
    const int type = ModelState.ChemicalType;
    // Types 1 and 3 are headed as fugacity in Pa, type 2 as aquivalence in mol/m³ with no Z unit,
    // and any other type gets neither.
    const bool fugacity = type == 1 || type == 3;
    const bool aquivalence = type == 2;

    // These headings are built cell by cell rather than with row(), because some cells are left
    // out depending on the type.
    out.lineStart();
    if (fugacity || aquivalence) {
        out.column(30);
        out.text(fugacity ? QStringLiteral("Fugacity") : QStringLiteral("Aquivalence"));
    }
    out.column(44);
    out.text(QStringLiteral("Z Values"));
    out.column(58);
    out.text(QStringLiteral("Concentrations"));
    out.endLine();

    out.lineStart();
    if (fugacity || aquivalence) {
        out.column(30);
        out.text(fugacity ? QStringLiteral("Pa") : cubic("mol/m"));
        out.column(44);
        // For type 2 the Z column gets an empty text, which draws nothing; only the position moves
        // to 44.
        out.text(fugacity ? cubic(" mol/m") + QStringLiteral("Pa") : QString());
    }
    out.column(58);
    out.text(cubic("kg/m"));
    out.column(72);
    out.text(cubic("mol/m"));
    // The ng column has no header unit, because each row writes its own unit behind the value. The
    // empty text only moves the position.
    out.column(86);
    out.text(QString());
    out.column(105);
    // "mol/m³ of" here and "bulk phase" on the next line together head the sorbed concentrations
    // at stop 105.
    out.text(cubic("mol/m") + QStringLiteral(" of"));
    out.endLine();

    out.row({ { 105, QStringLiteral("bulk phase") } });
}

void printFugacityRows(ReportWriter &out)
{
    const ModelStateRecord &s = ModelState;
    // Rows run air, water, inflow, sediment, then rain. As the labels pair them, the first index
    // is the compartment (4 air, 1 water, 3 inflow, 2 sediment) and the second the phase. Bulk
    // rows fill stops 30 to 86, while phase rows leave the fugacity out.
    out.row({ { 0, QStringLiteral("Bulk Air") }, { 30, f(s.Fugacities[4]) },
        { 44, f(s.BulkZValues[4]) }, { 58, f(s.BulkConcentrationsKg[4]) },
        { 72, f(s.BulkConcentrationsMol[4]) },
        { 86, f(s.BulkConcentrationsNg[4]) + cubic("  ng/m") } });
    out.row({ { 0, QStringLiteral("  Air vapour") }, { 44, f(s.ZValues[4][4]) },
        { 58, f(s.PhaseConcentrationsKg[4][4]) }, { 72, f(s.PhaseConcentrationsMol[4][4]) } });
    out.row({ { 0, QStringLiteral("  Aerosols") }, { 44, f(s.ZValues[4][2]) },
        { 58, f(s.PhaseConcentrationsKg[4][2]) }, { 72, f(s.PhaseConcentrationsMol[4][2]) },
        { 105, f(s.SorbedConcentrations[4]) } });
    out.row({ { 0, QStringLiteral("Bulk Water") }, { 30, f(s.Fugacities[1]) },
        { 44, f(s.BulkZValues[1]) }, { 58, f(s.BulkConcentrationsKg[1]) },
        { 72, f(s.BulkConcentrationsMol[1]) },
        { 86, f(s.BulkConcentrationsNg[1]) + QStringLiteral("  ng/L") } });
    out.row({ { 0, QStringLiteral("  Water Solution") }, { 44, f(s.ZValues[1][1]) },
        { 58, f(s.PhaseConcentrationsKg[1][1]) }, { 72, f(s.PhaseConcentrationsMol[1][1]) } });
    out.row({ { 0, QStringLiteral("  Water Particles") }, { 44, f(s.ZValues[1][2]) },
        { 58, f(s.PhaseConcentrationsKg[1][2]) }, { 72, f(s.PhaseConcentrationsMol[1][2]) },
        { 86, f(s.PhaseConcentrationsNg[1][2]) + QStringLiteral("  ng/g") },
        { 105, f(s.SorbedConcentrations[1]) } });
    out.row({ { 0, QStringLiteral("Bulk Inflow") }, { 30, f(s.Fugacities[3]) },
        { 44, f(s.BulkZValues[3]) }, { 58, f(s.BulkConcentrationsKg[3]) },
        { 72, f(s.BulkConcentrationsMol[3]) },
        { 86, f(s.BulkConcentrationsNg[3]) + QStringLiteral(" ng/L") } });
    // The inflow water row has no Z value cell, only its two concentrations.
    out.row({ { 0, QStringLiteral("  Inflow Water") }, { 58, f(s.PhaseConcentrationsKg[3][1]) },
        { 72, f(s.PhaseConcentrationsMol[3][1]) } });
    out.row({ { 0, QStringLiteral("  Inflow Particles") }, { 44, f(s.ZValues[3][2]) },
        { 58, f(s.PhaseConcentrationsKg[3][2]) }, { 72, f(s.PhaseConcentrationsMol[3][2]) },
        { 105, f(s.SorbedConcentrations[3]) } });
    out.row({ { 0, QStringLiteral("Bulk Sediment") }, { 30, f(s.Fugacities[2]) },
        { 44, f(s.BulkZValues[2]) }, { 58, f(s.BulkConcentrationsKg[2]) },
        { 72, f(s.BulkConcentrationsMol[2]) },
        { 86, f(s.BulkConcentrationsNg[2]) + QStringLiteral(" ng/m\u00B3") } });
    // Pore water likewise has no Z cell, but it does have an ng/L value at 86.
    out.row({ { 0, QStringLiteral("  Sediment Pore Water") },
        { 58, f(s.PhaseConcentrationsKg[2][1]) }, { 72, f(s.PhaseConcentrationsMol[2][1]) },
        { 86, f(s.PhaseConcentrationsNg[2][1]) + QStringLiteral(" ng/L") } });
    out.row({ { 0, QStringLiteral("  Sediment Solids") }, { 44, f(s.ZValues[2][2]) },
        { 58, f(s.PhaseConcentrationsKg[2][2]) }, { 72, f(s.PhaseConcentrationsMol[2][2]) },
        { 86, f(s.PhaseConcentrationsNg[2][2]) + QStringLiteral(" ng/g") },
        { 105, f(s.SorbedConcentrations[2]) } });
    // This row shows only a Z value, indexed [1][5]; it is the one phase row whose first index is
    // not its compartment's.
    out.row({ { 0, QStringLiteral("  Resuspended Solids") }, { 44, f(s.ZValues[1][5]) } });
    // The rain is in equilibrium with the air: it repeats the air's fugacity.
    out.row({ { 0, QStringLiteral("Rain") }, { 30, f(s.Fugacities[4]) },
        { 58, f(s.RainConcentrationKg) }, { 72, f(s.RainConcentrationMol) },
        { 86, f(s.RainConcentrationNg) + QStringLiteral(" ng/L") } });
}

// Beside the amounts, from the second row on, a small table of the share
// sorbed in each compartment; its "%" heading stands on the first row.
void printAmounts(ReportWriter &out)
{
    const ModelStateRecord &s = ModelState;
    out.heading(QStringLiteral("Amounts"));
    out.blankLine();
    // The first header line names both tables: "Amounts" at the line start and "Amount Sorbed" at
    // 86.
    out.row({ { 0, QStringLiteral("Amounts") }, { 86, QStringLiteral("Amount Sorbed") } });
    out.row({ { 30, QStringLiteral("mol") }, { 44, QStringLiteral("kg") },
        { 58, QStringLiteral("%") }, { 86, QStringLiteral(" (% of amount in bulk phase)") } });
    // The empty cell at 86 draws nothing and only moves the position, so the side table's "%"
    // lands at 100.
    out.row({ { 0, QStringLiteral("Bulk Water") }, { 30, f(s.AmountsMol[1]) },
        { 44, f(s.AmountsKg[1]) }, { 58, f(s.AmountsPercent[1]) }, { 86, QString() },
        { 100, QStringLiteral("%") } });
    // From here each row also carries one side-table entry, SorbedPercents 1 to 4 for water,
    // sediment, inflow and air. The side table therefore ends two rows before the amounts do.
    out.row({ { 0, QStringLiteral("  Water Solution") }, { 30, f(s.PhaseAmountsMol[1][1]) },
        { 44, f(s.PhaseAmountsKg[1][1]) }, { 58, f(s.PhaseAmountsPercent[1][1]) },
        { 86, QStringLiteral("Water") }, { 100, f(s.SorbedPercents[1]) } });
    out.row({ { 0, QStringLiteral("  Water Particles") }, { 30, f(s.PhaseAmountsMol[1][2]) },
        { 44, f(s.PhaseAmountsKg[1][2]) }, { 58, f(s.PhaseAmountsPercent[1][2]) },
        { 86, QStringLiteral("Sediment") }, { 100, f(s.SorbedPercents[2]) } });
    out.row({ { 0, QStringLiteral("Bulk Sediment") }, { 30, f(s.AmountsMol[2]) },
        { 44, f(s.AmountsKg[2]) }, { 58, f(s.AmountsPercent[2]) }, { 86, QStringLiteral("Inflow") },
        { 100, f(s.SorbedPercents[3]) } });
    out.row({ { 0, QStringLiteral("  Sediment Pore Water") }, { 30, f(s.PhaseAmountsMol[2][1]) },
        { 44, f(s.PhaseAmountsKg[2][1]) }, { 58, f(s.PhaseAmountsPercent[2][1]) },
        { 86, QStringLiteral("Air") }, { 100, f(s.SorbedPercents[4]) } });
    // The last two rows have no side-table entry.
    out.row({ { 0, QStringLiteral("  Sediment Solids") }, { 30, f(s.PhaseAmountsMol[2][2]) },
        { 44, f(s.PhaseAmountsKg[2][2]) }, { 58, f(s.PhaseAmountsPercent[2][2]) } });
    out.row({ { 0, QStringLiteral("System Total") }, { 30, f(s.TotalAmountMol) },
        { 44, f(s.TotalAmountKg) }, { 58, f(s.TotalAmountPercent) } });
}

}

void printResultsPage3(ReportWriter &out)
{
    // setSize changes only the printer's font size, so RESULTS is printed at 12 points and
    // everything from the following blank line on at 10.
    out.setSize(SectionSize);
    out.row({ { 0, QStringLiteral("RESULTS") } });
    out.setSize(BodySize);
    out.blankLine();
    printChemicalInput(out);
    out.blankLine();
    out.blankLine();
    // The heading states the relation the following table lays out: fugacity times Z value gives
    // the concentration.
    out.heading(QStringLiteral("f Z = C"));
    out.blankLine();
    printFugacityHeadings(out);
    printFugacityRows(out);
    out.blankLine();
    out.blankLine();
    // printAmounts begins with a heading, which moves to a new sheet if the next lines would not
    // fit below it.
    printAmounts(out);
    out.blankLine();
}

}

void PrintResults(platform::Printer &printer)
{
    // One writer serves all three pages. Position and font live in the printer, so each page
    // continues where the previous one stopped.
    report::ReportWriter out(printer);
    report::printResultsPage3(out);
    report::printMassBalancesPage4(out);
    report::printRateDetailsPage5(out);
}
