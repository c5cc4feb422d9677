/*
 * Writes the chemical and environment parameter sections of the export from ModelState. Each
 * private helper writes one titled table of label cells followed by values formatted through n,
 * while the two public writers set the headings and blank lines between tables. Several tables
 * keep a fixed number of lines whichever branch runs, and leave empty cells so values stay under
 * their column headings.
 */
#include "reports/CsvWriter.h"
#include "reports/SaveCSVSections.h"

#include "model/ModelState.h"

namespace {

const std::string Degree = "°";
const std::string Micro = "µ";

std::string n(float value) { return CsvWriter::num(value); }

void writePhysicalProperties(CsvWriter &out)
{
    const ModelStateRecord &s = ModelState;
    out.line("Physical Properties");
    out.line();
    out.line("Chemical Type," + CsvWriter::num(s.ChemicalType));
    out.line("Molar Mass," + n(s.MolarMass) + ",g/mol");
    out.line("Temperature," + n(s.TemperatureC) + "," + Degree + "C," + n(s.TemperatureK) + ",K");
    out.line();
    // Any ChemicalType but 1 writes seven empty lines in place of the seven property rows below,
    // so the partition table starts on the same line either way.
    if (s.ChemicalType != 1) {
        out.emptyLines(7);
        return;
    }
    out.line("Log Kow," + n(s.LogKow));
    out.line("Solubility," + n(s.Solubility) + ",g/m" + s.SuperscriptThree + ","
        + n(s.SolubilityMol) + ",mol/m" + s.SuperscriptThree);
    out.line("Vapour Pressure," + n(s.VapourPressure) + ",Pa");
    out.line(
        "   Melting Point," + n(s.MeltingPointC) + "," + Degree + "C," + n(s.MeltingPointK) + ",K");
    out.line("   Fugacity Ratio," + n(s.FugacityRatio));
    out.line("   Sub-cooled Liquid V.P.," + n(s.SubCooledVapourPressure) + ",Pa");
    out.line(
        "Henry's Law Constant," + n(s.HenrysLawConstant) + ",Pa m" + s.SuperscriptThree + "/mol");
}

void writePartitionCoefficients(CsvWriter &out)
{
    const ModelStateRecord &s = ModelState;
    out.line("Partition Coefficients");
    out.line(",,L/kg");
    out.line("Air-Water (Kaw)," + n(s.Kaw));
    out.line("Suspended Particles-Water," + n(s.PartitionCoefficients[1][1]) + ","
        + n(s.PartitionCoefficientsLPerKg[1][1]));
    out.line("Sediment-Water," + n(s.PartitionCoefficients[2][1]) + ","
        + n(s.PartitionCoefficientsLPerKg[2][1]));
    out.line("Resuspended Particles-Water," + n(s.PartitionCoefficients[5][1]) + ","
        + n(s.PartitionCoefficientsLPerKg[5][1]));
    // Both branches write two more lines, an aerosol-water row and a blank or the aerosol-air and
    // Koc rows, so the half-lives table keeps its position.
    if (s.ChemicalType == 2) {
        out.line("Aerosol-Water," + n(s.AerosolWaterKQW));
        out.line();
        return;
    }
    out.line("Aerosol-Air," + n(s.PartitionCoefficients[4][2]));
    // The double comma leaves the second column empty so Koc falls under the L/kg heading.
    out.line("Organic Carbon-Water (Koc),," + n(s.Koc));
}

void writeHalfLives(CsvWriter &out)
{
    const ModelStateRecord &s = ModelState;
    out.line("Half-lives");
    out.line(",Half-life,Rate Constant");
    out.line(",hours,1/h");
    out.line("Water," + n(s.HalfLives[1]) + "," + n(s.RateConstants[1]));
    out.line("Sediment," + n(s.HalfLives[2]) + "," + n(s.RateConstants[2]));
}

void writeLakeData(CsvWriter &out)
{
    const ModelStateRecord &s = ModelState;
    const std::string &sq = s.SuperscriptTwo;
    const std::string &cu = s.SuperscriptThree;
    out.line("Lake Data");
    out.line();
    out.line(",Area,Depth,Volume");
    out.line(",m" + sq + ",m,m" + cu);
    out.line("Water," + n(s.Areas[1]) + "," + n(s.Depths[1]) + "," + n(s.Volumes[1]));
    out.line("Sediment," + n(s.Areas[2]) + "," + n(s.Depths[2]) + "," + n(s.Volumes[2]));
    out.line();
    out.line(",Inflow,Outflow");
    out.line(",m" + cu + "/h,m" + cu + "/h");
    // Inflow reads GValues 15 and 16 and outflow 10 and 11, the same indices the rate details
    // label as water and particle inflow and outflow.
    out.line("Water," + n(s.GValues[15]) + "," + n(s.GValues[10]));
    out.line("Suspended Particles," + n(s.GValues[16]) + "," + n(s.GValues[11]));
    out.line();
    out.line("Sediment Subcompartment Volumes,m" + cu);
    out.line("Solids," + n(s.SubcompartmentVolumes[2][2]));
    out.line("Pore-Water," + n(s.SubcompartmentVolumes[2][1]));
}

void writeParticleProperties(CsvWriter &out)
{
    const ModelStateRecord &s = ModelState;
    const std::string &cu = s.SuperscriptThree;
    out.line("Particle Properties");
    out.line();
    // The empty fourth heading is the unit column that only rows with a particle concentration
    // fill with mg/L; rows without one skip it with extra commas to keep the fraction columns
    // aligned.
    out.line(",Density,Conc. of,,Volume,OC");
    out.line(",kg/m" + cu + ",Particles,,Fraction,Fraction");
    out.line("Particles in Water Column," + n(s.Densities[1]) + "," + n(s.SolidsConcentrations[1])
        + ",mg/L," + n(s.VolumeFractions[1]) + "," + n(s.OCFractions[1]));
    out.line("Sediment Solids," + n(s.Densities[2]) + ",,," + n(s.VolumeFractions[2]) + ","
        + n(s.OCFractions[2]));
    out.line("Inflow Particles," + n(s.Densities[3]) + "," + n(s.SolidsConcentrations[3]) + ",mg/L,"
        + n(s.VolumeFractions[3]) + "," + n(s.OCFractions[3]));
    // No concentration and no volume fraction: four commas put the OC fraction in the sixth
    // column.
    out.line("Resuspended Particles," + n(s.Densities[5]) + ",,,," + n(s.OCFractions[5]));
    // The aerosol row stops after its volume fraction, leaving the OC column empty, and its
    // concentration unit differs from the water-column rows.
    out.line("Aerosols in Air," + n(s.Densities[4]) + "," + n(s.SolidsConcentrations[4]) + ","
        + Micro + "g/m" + cu + "," + n(s.VolumeFractions[4]));
}

void writeTransferRates(CsvWriter &out)
{
    const ModelStateRecord &s = ModelState;
    const std::string &sq = s.SuperscriptTwo;
    const std::string &cu = s.SuperscriptThree;
    out.line("Transfer Rates");
    out.line();
    out.line("Mass Transfer Coefficients,m/h");
    out.line("    Volatilization (air side)," + n(s.VolatilizationMTCAir));
    out.line("    Volatilization (water side)," + n(s.VolatilizationMTCWater));
    out.line("    Sediment-water Diffusion," + n(s.RateParameters[4]));
    out.line("Aerosol Dry Deposition Velocity," + n(s.RateParameters[14]));
    out.line();
    out.line("Scavenging Ratio," + n(s.ScavengingRatio));
    out.emptyLines(2);
    // two tables side by side: sediment and rain flows, then from the sixth
    // column the aerosol deposition flows
    out.line(",m" + cu + "/h");
    // Each left row is label, G value, rate parameter and its unit, then an empty fifth cell; the
    // right table's heading and rows follow in columns six and seven.
    out.line("Rain Rate," + n(s.GValues[12]) + "," + n(s.RateParameters[12])
        + ", m / year,, Aerosol Deposition Rate,m" + cu + "/h");
    out.line("Sediment Deposition Rate," + n(s.GValues[6]) + "," + n(s.RateParameters[6]) + ",g/m"
        + sq + ".day,,Wet," + n(s.GValues[13]));
    out.line("Sediment Resuspension Rate," + n(s.GValues[3]) + "," + n(s.RateParameters[3]) + ",g/m"
        + sq + ".day,,Dry," + n(s.GValues[14]));
    // The Total cell reads AerosolDepositionRate rather than a GValues slot.
    out.line("Sediment Burial Rate," + n(s.GValues[1]) + "," + n(s.RateParameters[1]) + ",g/m" + sq
        + ".day,,Total," + n(s.AerosolDepositionRate));
}

}

// Headings and spacing here fix where each table sits in the file; adding or removing a line
// shifts everything after it.
void writeChemicalParameters(CsvWriter &out)
{
    out.line("CHEMICAL PARAMETERS");
    out.line();
    writePhysicalProperties(out);
    out.line();
    writePartitionCoefficients(out);
    out.line();
    writeHalfLives(out);
    out.emptyLines(2);
}

void writeEnvironmentParameters(CsvWriter &out)
{
    out.line("ENVIRONMENT PARAMETERS");
    out.line();
    writeLakeData(out);
    out.emptyLines(2);
    writeParticleProperties(out);
    out.emptyLines(2);
    writeTransferRates(out);
    out.emptyLines(2);
}
