/*
 * Writes the results half of the export from ModelState: chemical input and concentrations,
 * amounts, mass balances, rate details, and D values with response times, each a public writer
 * called in that file order. Small helpers each format one kind of repeated row, taking their
 * values as arguments or, for rates and D values, an index into the ModelState arrays. Rows pad
 * with empty cells so each value lands under its heading, and ResponseForm picks which
 * response-time blocks follow a D value.
 */
#include "reports/CsvWriter.h"
#include "reports/SaveCSVSections.h"

#include "model/ModelState.h"

namespace {

// The overload is picked by the field's type, so float fields and the double Z values each reach
// the matching CsvWriter::num.
std::string n(float value) { return CsvWriter::num(value); }

// Z values are double precision and keep their fifteen digits.
std::string n(double value) { return CsvWriter::num(value); }

void writeChemicalInput(CsvWriter &out)
{
    const ModelStateRecord &s = ModelState;
    out.line("Chemical Input");
    out.line();
    out.line("Emission," + n(s.EmissionKg) + "," + "kg/year");
    out.line(
        "Chemical Concentration in Inflow Water," + n(s.BulkConcentrationsNg[3]) + "," + "ng/L");
    out.line("Chemical Concentration in Air," + n(s.BulkConcentrationsNg[4]) + "," + "ng/m"
        + s.SuperscriptThree);
}

void writeFugacityHeadings(CsvWriter &out)
{
    const ModelStateRecord &s = ModelState;
    const std::string &cu = s.SuperscriptThree;
    out.line("f Z = C");
    // Starts with a comma and fills columns four to eight: kg/m3, mol/m3, two empty cells, then
    // the sorbed unit.
    const std::string concentrationUnits
        = ",kg/m" + cu + ",mol/m" + cu + ",,,mol/m" + cu + " of bulk phase";
    // ChemicalType 2 heads the second column Aquivalence in mol/m3 and leaves the Z value unit
    // empty; any other type uses Fugacity in Pa and mol/m3Pa.
    if (s.ChemicalType == 2) {
        out.line(",Aquivalence" + std::string(",Z Values,Concentrations"));
        out.line(",mol/m" + cu + "," + concentrationUnits);
    } else {
        out.line(",Fugacity" + std::string(",Z Values,Concentrations"));
        out.line(",Pa,mol/m" + cu + "Pa" + concentrationUnits);
    }
}

// Eight columns a row: label, fugacity, Z value, kg/m3, mol/m3, the
// compartment's own unit and its name, sorbed mol per m3 of bulk phase.
void writeFugacityRows(CsvWriter &out)
{
    const ModelStateRecord &s = ModelState;
    const std::string &cu = s.SuperscriptThree;
    out.line("Bulk Air," + n(s.Fugacities[4]) + "," + n(s.BulkZValues[4]) + ","
        + n(s.BulkConcentrationsKg[4]) + "," + n(s.BulkConcentrationsMol[4]) + ","
        + n(s.BulkConcentrationsNg[4]) + ",ng/m" + cu);
    // Phase rows leave the fugacity cell empty and stop after mol/m3 unless they carry an own-unit
    // or sorbed value.
    out.line("  Air vapour,," + n(s.ZValues[4][4]) + "," + n(s.PhaseConcentrationsKg[4][4]) + ","
        + n(s.PhaseConcentrationsMol[4][4]));
    out.line("  Aerosols,," + n(s.ZValues[4][2]) + "," + n(s.PhaseConcentrationsKg[4][2]) + ","
        + n(s.PhaseConcentrationsMol[4][2]) + ",,," + n(s.SorbedConcentrations[4]));
    out.line("Bulk Water," + n(s.Fugacities[1]) + "," + n(s.BulkZValues[1]) + ","
        + n(s.BulkConcentrationsKg[1]) + "," + n(s.BulkConcentrationsMol[1]) + ","
        + n(s.BulkConcentrationsNg[1]) + ",ng/L");
    out.line("  Water Solution,," + n(s.ZValues[1][1]) + "," + n(s.PhaseConcentrationsKg[1][1])
        + "," + n(s.PhaseConcentrationsMol[1][1]));
    out.line("  Water Particles,," + n(s.ZValues[1][2]) + "," + n(s.PhaseConcentrationsKg[1][2])
        + "," + n(s.PhaseConcentrationsMol[1][2]) + "," + n(s.PhaseConcentrationsNg[1][2])
        + ",ng/g," + n(s.SorbedConcentrations[1]));
    out.line("Bulk Inflow," + n(s.Fugacities[3]) + "," + n(s.BulkZValues[3]) + ","
        + n(s.BulkConcentrationsKg[3]) + "," + n(s.BulkConcentrationsMol[3]) + ","
        + n(s.BulkConcentrationsNg[3]) + ",ng/L");
    // The inflow water row has no Z value: three commas put its kg/m3 concentration in the fourth
    // column.
    out.line("  Inflow Water,," + std::string(",") + n(s.PhaseConcentrationsKg[3][1]) + ","
        + n(s.PhaseConcentrationsMol[3][1]));
    out.line("  Inflow Particles,," + n(s.ZValues[3][2]) + "," + n(s.PhaseConcentrationsKg[3][2])
        + "," + n(s.PhaseConcentrationsMol[3][2]) + ",,," + n(s.SorbedConcentrations[3]));
    out.line("Bulk Sediment," + n(s.Fugacities[2]) + "," + n(s.BulkZValues[2]) + ","
        + n(s.BulkConcentrationsKg[2]) + "," + n(s.BulkConcentrationsMol[2]) + ","
        + n(s.BulkConcentrationsNg[2]) + ",ng/m" + cu);
    out.line("  Sediment Pore Water,," + std::string(",") + n(s.PhaseConcentrationsKg[2][1]) + ","
        + n(s.PhaseConcentrationsMol[2][1]) + "," + n(s.PhaseConcentrationsNg[2][1]) + ",ng/L");
    out.line("  Sediment Solids,," + n(s.ZValues[2][2]) + "," + n(s.PhaseConcentrationsKg[2][2])
        + "," + n(s.PhaseConcentrationsMol[2][2]) + "," + n(s.PhaseConcentrationsNg[2][2]) + ",ng/g"
        + "," + n(s.SorbedConcentrations[2]));
    out.line("  Resuspended Solids,," + n(s.ZValues[1][5]));
    // Rain repeats the bulk air fugacity and leaves the Z value cell empty.
    out.line("Rain," + n(s.Fugacities[4]) + ",," + n(s.RainConcentrationKg) + ","
        + n(s.RainConcentrationMol) + "," + n(s.RainConcentrationNg) + ",ng/L");
}

// The label must end with a comma; columns are mol, kg and percent, in that order, unlike Term
// which holds kg before mol, and the optional sorbed tail is appended as given.
void writeAmountRow(CsvWriter &out, const std::string &label, float mol, float kg, float percent,
    const std::string &sorbed = {})
{
    out.line(label + n(mol) + "," + n(kg) + "," + n(percent) + sorbed);
}

// One mass balance: inputs, then losses, each a total and its terms.
struct Term
{
    const char *label;
    // Written before mol, matching the kg/year and mol/h headings of the balance tables.
    float kg;
    float mol;
};

// Writes the total with its label in the second column and values in the fourth and fifth, then
// one row per term with its label in the third, so all values align under the kg/year and mol/h
// headings; an empty list writes the total alone.
void writeBalanceTerms(
    CsvWriter &out, const char *total, float kg, float mol, std::initializer_list<Term> terms)
{
    out.line(",Total Chemical " + std::string(total) + ",," + n(kg) + "," + n(mol));
    for (const Term &term : terms)
        out.line(",," + std::string(term.label) + "," + n(term.kg) + "," + n(term.mol));
}

// The label carries its trailing comma; values go out hours, days, years, each followed by its
// unit cell.
void writeResidenceTime(CsvWriter &out, const std::string &label, float h, float d, float y)
{
    out.line(label + n(h) + ",hours," + n(d) + ",days," + n(y) + ",years");
}

// k must be a valid index of both process-rate arrays; each call uses the same k as the like-named
// D value row, such as 15 for water inflow.
void writeRate(CsvWriter &out, const char *label, int k)
{
    out.line(std::string(label) + "," + n(ModelState.ProcessRatesKg[k]) + ","
        + n(ModelState.ProcessRatesMol[k]));
}

enum class ResponseForm { Sediment, WaterAndSediment, Water };

// The water and sediment strings each start with a comma and hold years, days and hours. For
// Sediment the three commas plus the sediment string's own leave columns three to five empty, so
// its years land in column six under the sediment heading; Water stops after column five.
void writeDValueRow(CsvWriter &out, const char *label, int k, ResponseForm form)
{
    const ModelStateRecord &s = ModelState;
    const std::string water = "," + n(s.ResponseTimesWaterY[k]) + "," + n(s.ResponseTimesWaterD[k])
        + "," + n(s.ResponseTimesWaterH[k]);
    const std::string sediment = "," + n(s.ResponseTimesSedimentY[k]) + ","
        + n(s.ResponseTimesSedimentD[k]) + "," + n(s.ResponseTimesSedimentH[k]);
    std::string row = std::string(label) + "," + n(s.DValues[k]);
    switch (form) {
    case ResponseForm::Sediment:
        row += ",,," + sediment;
        break;
    case ResponseForm::WaterAndSediment:
        row += water + sediment;
        break;
    case ResponseForm::Water:
        row += water;
        break;
    }
    out.line(row);
}

}

void writeChemicalInputAndConcentrations(CsvWriter &out)
{
    out.line("RESULTS");
    out.line();
    writeChemicalInput(out);
    out.line();
    writeFugacityHeadings(out);
    writeFugacityRows(out);
    out.emptyLines(2);
}

void writeAmounts(CsvWriter &out)
{
    const ModelStateRecord &s = ModelState;
    out.line("Amounts");
    out.line();
    // A second small table sits in columns six and seven: the Amount Sorbed heading, then on the
    // rows below a compartment name and its sorbed percent, independent of the amount row sharing
    // that line.
    out.line("Amounts,,,,,Amount Sorbed");
    out.line(",mol,kg,%,,(% of amount in bulk phase)");
    // The tail puts the % unit in column seven, above the sorbed percents that follow.
    writeAmountRow(
        out, "Bulk Water,", s.AmountsMol[1], s.AmountsKg[1], s.AmountsPercent[1], ",,,%");
    writeAmountRow(out, "  Water Solution,", s.PhaseAmountsMol[1][1], s.PhaseAmountsKg[1][1],
        s.PhaseAmountsPercent[1][1], ",,Water," + n(s.SorbedPercents[1]));
    writeAmountRow(out, "  Water Particles,", s.PhaseAmountsMol[1][2], s.PhaseAmountsKg[1][2],
        s.PhaseAmountsPercent[1][2], ",,Sediment," + n(s.SorbedPercents[2]));
    writeAmountRow(out, "Bulk Sediment,", s.AmountsMol[2], s.AmountsKg[2], s.AmountsPercent[2],
        ",,Inflow," + n(s.SorbedPercents[3]));
    writeAmountRow(out, "  Sediment Pore Water,", s.PhaseAmountsMol[2][1], s.PhaseAmountsKg[2][1],
        s.PhaseAmountsPercent[2][1], ",,Air," + n(s.SorbedPercents[4]));
    writeAmountRow(out, "  Sediment Solids,", s.PhaseAmountsMol[2][2], s.PhaseAmountsKg[2][2],
        s.PhaseAmountsPercent[2][2]);
    // System Total passes no sorbed tail, so its row ends at the percent column.
    writeAmountRow(out, "System Total,", s.TotalAmountMol, s.TotalAmountKg, s.TotalAmountPercent);
    out.line();
}

void writeMassBalances(CsvWriter &out)
{
    const ModelStateRecord &s = ModelState;
    // Each Term is built once and reused: emission, inflow, outflow and the air transfers appear
    // in both system and water lists, burial in system and sediment losses, and the water-sediment
    // transfers on both sides of those two balances.
    const Term emission { "Emission", s.EmissionKg, s.EmissionMol };
    const Term inflow { "Inflow", s.InflowKg, s.InflowMol };
    const Term airToWater { "Air to water transfer", s.AirToWaterKg, s.AirToWaterMol };
    const Term outflow { "Outflow", s.OutflowKg, s.OutflowMol };
    const Term waterToAir { "Water to air transfer", s.WaterToAirKg, s.WaterToAirMol };
    const Term burial { "Sediment Burial", s.ProcessRatesKg[1], s.ProcessRatesMol[1] };
    const Term sedimentToWater { "Sediment to water transfer", s.SedimentToWaterKg,
        s.SedimentToWaterMol };
    const Term waterToSediment { "Water to sediment transfer", s.WaterToSedimentKg,
        s.WaterToSedimentMol };

    out.line("Mass Balances");
    out.emptyLines(2);
    out.line("In the System,,,kg/year,mol/h");
    writeBalanceTerms(
        out, "Inputs", s.SystemInputsKg, s.SystemInputsMol, { emission, inflow, airToWater });
    out.line();
    writeBalanceTerms(out, "Losses", s.SystemLossesKg, s.SystemLossesMol,
        { outflow, waterToAir,
            { "Total Transformation", s.TotalTransformationKg, s.TotalTransformationMol },
            burial });
    out.line();
    // Leading commas put the residence-time labels in the second column, beside the Total Chemical
    // rows.
    out.line(",Residence Time (not including water-sediment exchange as a loss)");
    writeResidenceTime(out, ",   Water,", s.ResidenceTimeWaterNoExchangeH,
        s.ResidenceTimeWaterNoExchangeD, s.ResidenceTimeWaterNoExchangeY);
    writeResidenceTime(out, ",   Sediment,", s.ResidenceTimeSedimentNoExchangeH,
        s.ResidenceTimeSedimentNoExchangeD, s.ResidenceTimeSedimentNoExchangeY);
    writeResidenceTime(out, ",   System,", s.ResidenceTimeSystemNoExchangeH,
        s.ResidenceTimeSystemNoExchangeD, s.ResidenceTimeSystemNoExchangeY);
    out.line();

    out.line("In the Water,,,kg/year,mol/h");
    writeBalanceTerms(out, "Inputs", s.WaterInputsKg, s.WaterInputsMol,
        { emission, inflow, airToWater, sedimentToWater });
    out.line();
    writeBalanceTerms(out, "Losses", s.WaterLossesKg, s.WaterLossesMol,
        { outflow, waterToAir, waterToSediment,
            { "Transformation in water", s.ProcessRatesKg[7], s.ProcessRatesMol[7] } });
    out.line();
    writeResidenceTime(out, ",Residence Time,", s.ResidenceTimeWaterH, s.ResidenceTimeWaterD,
        s.ResidenceTimeWaterY);
    out.line();

    out.line("In the Sediment,,,kg/year,mol/h");
    writeBalanceTerms(out, "Inputs", s.SedimentInputsKg, s.SedimentInputsMol, { waterToSediment });
    out.line();
    writeBalanceTerms(out, "Losses", s.SedimentLossesKg, s.SedimentLossesMol,
        { sedimentToWater,
            { "Transformation in sediment", s.ProcessRatesKg[2], s.ProcessRatesMol[2] }, burial });
    out.line();
    writeResidenceTime(out, ",Residence Time,", s.ResidenceTimeSedimentH, s.ResidenceTimeSedimentD,
        s.ResidenceTimeSedimentY);
    out.emptyLines(2);
}

void writeRateDetails(CsvWriter &out)
{
    const ModelStateRecord &s = ModelState;
    out.line("Rate Details");
    out.line();
    out.line(",kg/year,mol/h");
    // Emission comes from its own fields; every later row indexes the process-rate arrays,
    // covering indices 1 to 16 once each.
    out.line("Emission to Water," + n(s.EmissionKg) + "," + n(s.EmissionMol));
    writeRate(out, "Water Inflow", 15);
    writeRate(out, "Particle Inflow", 16);
    out.line();
    writeRate(out, "Rain Dissolution", 12);
    writeRate(out, "Aerosol Deposition - Wet", 13);
    writeRate(out, "Aerosol Deposition - Dry", 14);
    out.line();
    writeRate(out, "Absorption", 9);
    writeRate(out, "Volatilization", 8);
    out.line();
    writeRate(out, "Sediment Deposition", 6);
    writeRate(out, "Sediment Resuspension", 3);
    out.line();
    writeRate(out, "Water to Sediment Diffusion", 4);
    writeRate(out, "Sediment to Water Diffusion", 5);
    out.line();
    writeRate(out, "Water Transformation", 7);
    writeRate(out, "Sediment Transformation", 2);
    out.line();
    writeRate(out, "Sediment Burial", 1);
    out.line();
    writeRate(out, "Water Outflow", 10);
    writeRate(out, "Particle Outflow", 11);
    out.emptyLines(2);
}

void writeDValuesAndResponseTimes(CsvWriter &out)
{
    const ModelStateRecord &s = ModelState;
    using enum ResponseForm;
    out.line("D Values & Response Times");
    out.line();
    out.line(",D Value,Response Time,,,Response Time");
    out.line(",,of Water,,,of Sediment");
    const std::string units = ",years,days,hours,years,days,hours";
    // As in the fugacity headings, ChemicalType 2 gets D values in m3/h and any other type
    // mol/Pa.h.
    if (s.ChemicalType == 2)
        out.line(",m" + s.SuperscriptThree + "/h" + units);
    else
        out.line(",mol/Pa.h" + units);
    // The D value table skips indices 5 and 9, which Rate Details lists as sediment-to-water
    // diffusion and absorption.
    writeDValueRow(out, "Burial", 1, Sediment);
    writeDValueRow(out, "Sediment Transformation", 2, Sediment);
    writeDValueRow(out, "Sediment Resuspension", 3, WaterAndSediment);
    writeDValueRow(out, "Water to Sediment Diffusion", 4, WaterAndSediment);
    writeDValueRow(out, "Sediment Deposition", 6, WaterAndSediment);
    writeDValueRow(out, "Water Transformation", 7, Water);
    writeDValueRow(out, "Volatilization", 8, Water);
    // The air-side and water-side volatilization rows give a D value only, with no response times.
    out.line("   Volat. (air side)," + n(s.VolatilizationDAir));
    out.line("   Volat. (water side)," + n(s.VolatilizationDWater));
    writeDValueRow(out, "Water Outflow", 10, Water);
    writeDValueRow(out, "Water Particle Outflow", 11, Water);
    writeDValueRow(out, "Rain Dissolution", 12, Water);
    writeDValueRow(out, "Wet Particle Deposition", 13, Water);
    writeDValueRow(out, "Dry Particle Deposition", 14, Water);
    writeDValueRow(out, "Water Inflow", 15, Water);
    writeDValueRow(out, "Water Particle Inflow", 16, Water);
}
