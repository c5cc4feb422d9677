/*
 * Prints the environment parameters section of page 2 from ModelState through one ReportWriter on
 * the caller's printer. The section covers lake dimensions, flows, sediment subcompartments,
 * particle properties, mass transfer coefficients, and the rain, sediment and aerosol deposition
 * rates. Each helper prints its own headings and trailing blank lines, so PrintLake only fixes
 * their order. Units for areas and volumes join "m" with the superscript strings ModelState
 * carries. Italic cells mark the entered values and upright cells the derived ones.
 */
#include "model/ModelState.h"
#include "reports/ReportPage.h"
#include "reports/ReportPages.h"

using report::formatted;

namespace {

QString q(const char *text) { return QString::fromUtf8(text); }

// squared and cubed are read from ModelState at each call; every unit cell on this page that shows
// m² or m³ goes through them.
QString squared() { return q("m") + QString::fromStdString(ModelState.SuperscriptTwo); }

QString cubed() { return q("m") + QString::fromStdString(ModelState.SuperscriptThree); }

void printLakeData(report::ReportWriter &out)
{
    const ModelStateRecord &m = ModelState;
    out.heading(q("Lake Data"));
    out.blankLine();
    // Two header lines, names and then units, stand over the same stops as the data, so stops 25,
    // 40 and 55 must change together in all four rows.
    out.row({ { 25, q("Area") }, { 40, q("Depth") }, { 55, q("Volume") } });
    out.row({ { 25, squared() }, { 40, q("m") }, { 55, cubed() } });
    // Index 1 is the water row and 2 the sediment row in every array here. The italic flags differ
    // between the two rows and mark which of area, depth and volume was entered for each.
    out.row({ { 0, q("Water") }, { 25, formatted(m.Areas[1]), true },
        { 40, formatted(m.Depths[1]) }, { 55, formatted(m.Volumes[1]), true } });
    out.row({ { 0, q("Sediment") }, { 25, formatted(m.Areas[2]) },
        { 40, formatted(m.Depths[2]), true }, { 55, formatted(m.Volumes[2]) } });
    out.blankLine();
}

void printFlows(report::ReportWriter &out)
{
    const ModelStateRecord &m = ModelState;
    // One unit string heads both the inflow and the outflow column.
    const QString flowUnit = cubed() + q("/h");
    out.row({ { 35, q("Inflow") }, { 50, q("Outflow") } });
    out.row({ { 35, flowUnit }, { 50, flowUnit } });
    // GValues are indexed by the process numbers of the Rate Details table on page 5: 15 and 16
    // are the inflows, 10 and 11 the outflows.
    out.row({ { 0, q("Water") }, { 35, formatted(m.GValues[15]), true },
        { 50, formatted(m.GValues[10]), true } });
    out.row({ { 0, q("Suspended Particles") }, { 35, formatted(m.GValues[16]) },
        { 50, formatted(m.GValues[11]) } });
    out.blankLine();
}

void printSubcompartments(report::ReportWriter &out)
{
    const ModelStateRecord &m = ModelState;
    out.row({ { 0, q("Sediment Subcompartment Volumes    ") + cubed() } });
    // The second index picks the part of the sediment: 2 for solids, 1 for pore water.
    out.row({ { 0, q("Solids") }, { 30, formatted(m.SubcompartmentVolumes[2][2]) } });
    out.row({ { 0, q("Pore-Water") }, { 30, formatted(m.SubcompartmentVolumes[2][1]) } });
    out.blankLine();
    out.blankLine();
}

void printParticleProperties(report::ReportWriter &out)
{
    const ModelStateRecord &m = ModelState;
    const QString perLitre = q(" mg/L");
    out.heading(q("Particle Properties"));
    out.row({ { 40, q("Density") }, { 55, q("Conc. of") }, { 70, q("Volume") }, { 85, q("OC") } });
    out.row({ { 40, q("kg/") + cubed() }, { 55, q("Particles") }, { 70, q("Fraction") },
        { 85, q("Fraction") } });
    // A stop-0 cell follows the previous cell directly, so " mg/L" sits behind the concentration
    // and moves x on. If that ran past stop 70, column() would put the volume fraction on the next
    // line.
    out.row({ { 0, q("Particles in Water Column") }, { 40, formatted(m.Densities[1]), true },
        { 55, formatted(m.SolidsConcentrations[1]), true }, { 0, perLitre },
        { 70, formatted(m.VolumeFractions[1]) },
        { 85, report::numberText(m.OCFractions[1]), true } });
    // A row leaves out any stop it has no value for; row() simply goes on to the next cell that is
    // given.
    out.row({ { 0, q("Sediment Solids") }, { 40, formatted(m.Densities[2]), true },
        { 70, formatted(m.VolumeFractions[2]), true },
        { 85, report::numberText(m.OCFractions[2]), true } });
    out.row({ { 0, q("Inflow Particles") }, { 40, formatted(m.Densities[3]) },
        { 55, formatted(m.SolidsConcentrations[3]), true }, { 0, perLitre },
        { 70, formatted(m.VolumeFractions[3]) },
        { 85, report::numberText(m.OCFractions[3]), true } });
    // Resuspended particles use index 5 and aerosols index 4 in every array on this page, the same
    // pairing as the partition table of page 1.
    out.row({ { 0, q("Resuspended Particles") }, { 40, formatted(m.Densities[5]) },
        { 85, report::numberText(m.OCFractions[5]), true } });
    // The aerosol concentration is given per cubic metre of air, unlike the mg/L of the water
    // rows.
    out.row({ { 0, q("Aerosols in Air") }, { 40, formatted(m.Densities[4]), true },
        { 55, formatted(m.SolidsConcentrations[4]), true }, { 0, q(" µg/") + cubed() },
        { 70, formatted(m.VolumeFractions[4]) } });
    out.blankLine();
    out.blankLine();
}

void printTransferRates(report::ReportWriter &out)
{
    const ModelStateRecord &m = ModelState;
    out.heading(q("Transfer Rates"));
    out.blankLine();
    // "  m/h" at 48 heads the value column for the four coefficient rows below. The scavenging
    // ratio also sits at 48, without a unit.
    out.row({ { 0, q("Mass Transfer Coefficients") }, { 48, q("  m/h") } });
    out.row({ { 0, q("    Volatilization (air side)") },
        { 48, formatted(m.VolatilizationMTCAir), true } });
    out.row({ { 0, q("    Volatilization (water side)") },
        { 48, formatted(m.VolatilizationMTCWater), true } });
    out.row(
        { { 0, q("    Sediment-water Diffusion") }, { 48, formatted(m.RateParameters[4]), true } });
    out.row({ { 0, q("Aerosol Dry Deposition Velocity") },
        { 48, formatted(m.RateParameters[14]), true } });
    out.blankLine();
    out.row({ { 0, q("Aerosol Scavenging Ratio") }, { 48, formatted(m.ScavengingRatio), true } });
    out.blankLine();
    out.blankLine();
}

// Two tables side by side: the rates at 38 to 63, the aerosol deposition at 85 and 100.
void printSedimentAndRainRates(report::ReportWriter &out)
{
    const ModelStateRecord &m = ModelState;
    const QString flowUnit = cubed() + q("/h");
    const QString depositionUnit = q("g/") + squared() + q("day");
    // Only the flow unit heads column 38; each row writes the units of its other stops itself.
    out.row({ { 38, flowUnit } });
    // Each row carries two tables. The first has the flow at 38, the entered parameter at 53 and
    // its unit at 63. From stop 85 on comes the aerosol deposition part, whose title shares this
    // rain row.
    out.row({ { 0, q("Rain Rate") }, { 38, formatted(m.GValues[12]) },
        { 53, formatted(m.RateParameters[12]), true }, { 63, q("m/year") },
        { 85, q("Aerosol Deposition Rate  ") + flowUnit } });
    // GValues and RateParameters share the process number: 12 for rain, 6 for deposition, 3 for
    // resuspension and 1 for burial.
    out.row({ { 0, q("Sediment Deposition Rate") }, { 38, formatted(m.GValues[6]) },
        { 53, formatted(m.RateParameters[6]), true }, { 63, depositionUnit }, { 85, q("Wet") },
        { 100, formatted(m.GValues[13]) } });
    out.row({ { 0, q("Sediment Resuspension Rate") }, { 38, formatted(m.GValues[3]) },
        { 53, formatted(m.RateParameters[3]), true }, { 63, depositionUnit }, { 85, q("Dry") },
        { 100, formatted(m.GValues[14]) } });
    out.row({ { 0, q("Sediment Burial Rate") }, { 38, formatted(m.GValues[1]) },
        { 53, formatted(m.RateParameters[1]), true }, { 63, depositionUnit }, { 85, q("Total") },
        { 100, formatted(m.AerosolDepositionRate) } });
    out.blankLine();
    out.blankLine();
}
}

void PrintLake(platform::Printer &printer)
{
    // Starts below the page line of page 2. The first blank line is already at the 12-point height
    // set just before it, so the title sits one section line lower.
    report::ReportWriter out(printer);
    out.setSize(report::SectionSize);
    out.blankLine();
    out.row({ { 0, q("ENVIRONMENT PARAMETERS") } });
    out.setSize(report::BodySize);
    out.blankLine();
    printLakeData(out);
    printFlows(out);
    printSubcompartments(out);
    printParticleProperties(out);
    printTransferRates(out);
    printSedimentAndRainRates(out);
}
