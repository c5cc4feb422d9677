/*
 * Fills the global ModelState with a recognisable value in each member the export writes, after
 * first resetting it to a default-constructed record. Most values are written directly; the rest
 * come from small loops over tables that pair array indices with the integer part each value
 * should carry. The chemical type passed in is stored, and it also switches the chemical name and
 * one Z value, so one call serves both types.
 */
#pragma once

#include "model/ModelState.h"

// A computed simulation with a recognisable value in every member the export
// writes: most values read "L.c", L being the line of the file where the
// member first appears and c its cell, so a misplaced value shows at once.
// A few members carry the forms worth seeing: a negative, a zero, exponents,
// seven-digit rounding and fifteen-digit Z values.
inline void fillExportValues(int16_t chemicalType)
{
    // A reference, so every assignment below lands in the shared ModelState that the export reads.
    ModelStateRecord &s = ModelState;
    // Resetting first means any member not assigned here keeps its default rather than a value
    // left by an earlier test. Members skipped below, such as the D values of processes 5 and 9,
    // rely on this.
    s = ModelStateRecord();
    s.VersionText = "Version 3.10";
    // Non-ASCII texts here and in the comment and lake name show whether the export keeps
    // characters outside ASCII intact.
    s.SuperscriptTwo = "²";
    s.SuperscriptThree = "³";
    s.SaveCount = 1;
    s.SimulationID = "Run 7";
    s.SimulationComments = "Spring survey near the café";
    // Only type 2 gets the second name; any other value gives Lindane.
    s.ChemicalName = chemicalType == 2 ? "Perfluorooctanoic acid" : "Lindane";
    s.LakeName = "Lac Léman";

    s.ChemicalType = chemicalType;
    s.MolarMass = 17.1f;
    s.TemperatureC = 18.1f;
    s.TemperatureK = 18.2f;
    s.LogKow = 20.1f;
    s.Solubility = 21.1f;
    s.SolubilityMol = 21.2f;
    s.VapourPressure = 22.1f;
    // The one negative among the directly written values, so the form of a negative number can be
    // checked.
    s.MeltingPointC = -23.1f;
    s.MeltingPointK = 23.2f;
    s.FugacityRatio = 24.1f;
    s.SubCooledVapourPressure = 25.1f;
    s.HenrysLawConstant = 26.1f;
    s.Kaw = 30.1f;
    s.PartitionCoefficients[1][1] = 31.1f;
    s.PartitionCoefficientsLPerKg[1][1] = 31.2f;
    s.PartitionCoefficients[2][1] = 32.1f;
    s.PartitionCoefficientsLPerKg[2][1] = 32.2f;
    s.PartitionCoefficients[5][1] = 33.1f;
    s.PartitionCoefficientsLPerKg[5][1] = 33.2f;
    s.PartitionCoefficients[4][2] = 34.1f;
    s.AerosolWaterKQW = 34.2f;
    s.Koc = 35.1f;
    s.HalfLives[1] = 40.1f;
    s.RateConstants[1] = 40.2f;
    // The rate constant is ln 2 / 1e11 = 6.931472e-12, so the half-life and rate pair stay
    // consistent while both need exponent form.
    s.HalfLives[2] = 1e11f; // negligible degradation
    s.RateConstants[2] = 6.931472e-12f;

    // The float holds 1234.56787..., so the printed digits show the export's seven-digit rounding:
    // 1234.568.
    s.Areas[1] = 1234.56789f; // more digits than a float keeps
    s.Depths[1] = 50.2f;
    // Eleven digits before the point, to show how a large value is written.
    s.Volumes[1] = 1.234567e10f;
    s.Areas[2] = 51.1f;
    s.Depths[2] = 51.2f;
    s.Volumes[2] = 51.3f;
    // The integer part follows where the member appears in the export, not the index, so
    // GValues[15] and GValues[10] share 55 as .1 and .2.
    s.GValues[15] = 55.1f;
    s.GValues[10] = 55.2f;
    s.GValues[16] = 56.1f;
    s.GValues[11] = 56.2f;
    s.SubcompartmentVolumes[2][2] = 59.1f;
    s.SubcompartmentVolumes[2][1] = 60.1f;
    s.Densities[1] = 67.1f;
    s.SolidsConcentrations[1] = 67.2f;
    s.VolumeFractions[1] = 67.3f;
    s.OCFractions[1] = 67.4f;
    s.Densities[2] = 68.1f;
    s.VolumeFractions[2] = 68.2f;
    s.OCFractions[2] = 68.3f;
    s.Densities[3] = 69.1f;
    s.SolidsConcentrations[3] = 69.2f;
    s.VolumeFractions[3] = 69.3f;
    s.OCFractions[3] = 69.4f;
    s.Densities[5] = 70.1f;
    s.OCFractions[5] = 70.2f;
    s.Densities[4] = 71.1f;
    s.SolidsConcentrations[4] = 71.2f;
    s.VolumeFractions[4] = 71.3f;
    s.VolatilizationMTCAir = 77.1f;
    s.VolatilizationMTCWater = 78.1f;
    s.RateParameters[4] = 79.1f;
    s.RateParameters[14] = 80.1f;
    s.ScavengingRatio = 82.1f;
    s.GValues[12] = 86.1f;
    s.RateParameters[12] = 86.2f;
    s.GValues[6] = 87.1f;
    s.RateParameters[6] = 87.2f;
    s.GValues[13] = 87.3f;
    s.GValues[3] = 88.1f;
    s.RateParameters[3] = 88.2f;
    s.GValues[14] = 88.3f;
    s.GValues[1] = 89.1f;
    s.RateParameters[1] = 89.2f;
    s.AerosolDepositionRate = 89.3f;

    s.EmissionKg = 96.1f;
    s.BulkConcentrationsNg[3] = 97.1f;
    s.BulkConcentrationsNg[4] = 98.1f;

    // f Z = C rows: compartment, phase and the row's line
    struct Row
    {
        // compartment and phase index the two-dimensional arrays, and line is the integer part
        // every value in the row gets. Phase 0 marks tables indexed by compartment alone.
        int compartment, phase, line;
    };
    // Each row sets both unit forms of one phase concentration. Row { 4, 4, 104 } gives
    // PhaseConcentrationsKg[4][4] = 104.3 and PhaseConcentrationsMol[4][4] = 104.4.
    for (const Row r : { Row { 4, 4, 104 }, Row { 4, 2, 105 }, Row { 1, 1, 107 }, Row { 1, 2, 108 },
             Row { 3, 1, 110 }, Row { 3, 2, 111 }, Row { 2, 1, 113 }, Row { 2, 2, 114 } }) {
        s.PhaseConcentrationsKg[r.compartment][r.phase] = r.line + 0.3f;
        s.PhaseConcentrationsMol[r.compartment][r.phase] = r.line + 0.4f;
    }
    // Double literals with fifteen significant digits, so the fifteen-digit Z form can be checked
    // against them.
    s.ZValues[4][4] = 104.123456789012;
    s.ZValues[4][2] = 105.123456789012;
    // For type 2 this cell is exactly 1.0, so that type's Z value here breaks the pattern on
    // purpose.
    s.ZValues[1][1] = chemicalType == 2 ? 1.0 : 107.123456789012;
    // A very small Z value, to show the exponent form at fifteen digits.
    s.ZValues[1][2] = 1.08123456789012e-20;
    s.ZValues[3][2] = 111.123456789012;
    s.ZValues[2][2] = 114.123456789012;
    s.ZValues[1][5] = 115.123456789012;
    s.PhaseConcentrationsNg[1][2] = 108.5f;
    s.PhaseConcentrationsNg[2][1] = 113.5f;
    s.PhaseConcentrationsNg[2][2] = 114.5f;
    s.SorbedConcentrations[4] = 105.5f;
    s.SorbedConcentrations[1] = 108.6f;
    s.SorbedConcentrations[3] = 111.5f;
    s.SorbedConcentrations[2] = 114.6f;
    // Bulk values are indexed by compartment alone, and the phase field goes unused. Row { 4, 0,
    // 103 } gives Fugacities[4] = 103.1, BulkZValues[4] = 103.123456789012 and bulk concentrations
    // of 103.3 kg and 103.4 mol.
    for (const Row r :
        { Row { 4, 0, 103 }, Row { 1, 0, 106 }, Row { 3, 0, 109 }, Row { 2, 0, 112 } }) {
        s.Fugacities[r.compartment] = r.line + 0.1f;
        // The double literal makes this sum a double, so all twelve decimals reach the member at
        // whatever precision it stores.
        s.BulkZValues[r.compartment] = r.line + 0.123456789012;
        s.BulkConcentrationsKg[r.compartment] = r.line + 0.3f;
        s.BulkConcentrationsMol[r.compartment] = r.line + 0.4f;
    }
    s.BulkConcentrationsNg[1] = 106.5f;
    s.BulkConcentrationsNg[2] = 112.5f;
    s.RainConcentrationKg = 116.3f;
    s.RainConcentrationMol = 116.4f;
    s.RainConcentrationNg = 116.5f;

    // Compartment totals: Row { 1, 0, 123 } gives AmountsMol[1] = 123.1, AmountsKg[1] = 123.2 and
    // AmountsPercent[1] = 123.3.
    for (const Row r : { Row { 1, 0, 123 }, Row { 2, 0, 126 } }) {
        s.AmountsMol[r.compartment] = r.line + 0.1f;
        s.AmountsKg[r.compartment] = r.line + 0.2f;
        s.AmountsPercent[r.compartment] = r.line + 0.3f;
    }
    // Per-phase amounts follow the same pattern. Row { 2, 2, 128 } gives 128.1 mol, 128.2 kg and
    // 128.3 percent in PhaseAmounts*[2][2].
    for (const Row r :
        { Row { 1, 1, 124 }, Row { 1, 2, 125 }, Row { 2, 1, 127 }, Row { 2, 2, 128 } }) {
        s.PhaseAmountsMol[r.compartment][r.phase] = r.line + 0.1f;
        s.PhaseAmountsKg[r.compartment][r.phase] = r.line + 0.2f;
        s.PhaseAmountsPercent[r.compartment][r.phase] = r.line + 0.3f;
    }
    s.SorbedPercents[1] = 124.4f;
    s.SorbedPercents[2] = 125.4f;
    s.SorbedPercents[3] = 126.4f;
    s.SorbedPercents[4] = 127.4f;
    s.TotalAmountMol = 129.1f;
    s.TotalAmountKg = 129.2f;
    s.TotalAmountPercent = 129.3f;

    s.SystemInputsKg = 135.1f;
    s.SystemInputsMol = 135.2f;
    s.EmissionMol = 136.2f;
    s.InflowKg = 137.1f;
    s.InflowMol = 137.2f;
    s.AirToWaterKg = 138.1f;
    s.AirToWaterMol = 138.2f;
    s.SystemLossesKg = 140.1f;
    s.SystemLossesMol = 140.2f;
    s.OutflowKg = 141.1f;
    s.OutflowMol = 141.2f;
    s.WaterToAirKg = 142.1f;
    s.WaterToAirMol = 142.2f;
    s.TotalTransformationKg = 143.1f;
    s.TotalTransformationMol = 143.2f;
    s.ResidenceTimeWaterNoExchangeH = 147.1f;
    s.ResidenceTimeWaterNoExchangeD = 147.2f;
    s.ResidenceTimeWaterNoExchangeY = 147.3f;
    s.ResidenceTimeSedimentNoExchangeH = 148.1f;
    s.ResidenceTimeSedimentNoExchangeD = 148.2f;
    s.ResidenceTimeSedimentNoExchangeY = 148.3f;
    s.ResidenceTimeSystemNoExchangeH = 149.1f;
    s.ResidenceTimeSystemNoExchangeD = 149.2f;
    s.ResidenceTimeSystemNoExchangeY = 149.3f;
    s.WaterInputsKg = 152.1f;
    s.WaterInputsMol = 152.2f;
    s.SedimentToWaterKg = 156.1f;
    s.SedimentToWaterMol = 156.2f;
    s.WaterLossesKg = 158.1f;
    s.WaterLossesMol = 158.2f;
    s.WaterToSedimentKg = 161.1f;
    s.WaterToSedimentMol = 161.2f;
    s.ResidenceTimeWaterH = 164.1f;
    s.ResidenceTimeWaterD = 164.2f;
    s.ResidenceTimeWaterY = 164.3f;
    s.SedimentInputsKg = 167.1f;
    s.SedimentInputsMol = 167.2f;
    s.SedimentLossesKg = 170.1f;
    s.SedimentLossesMol = 170.2f;
    s.ResidenceTimeSedimentH = 175.1f;
    s.ResidenceTimeSedimentD = 175.2f;
    s.ResidenceTimeSedimentY = 175.3f;

    // process rates by the line where each first appears; 16 is zero and 5
    // negative
    struct Process
    {
        // k indexes the rate arrays, here 1 to 16. A negative line asks for a negative value, and
        // a zero line asks for an exact zero.
        int k, line;
    };
    for (const Process p :
        { Process { 1, 144 }, Process { 2, 172 }, Process { 3, 193 }, Process { 4, 195 },
            Process { 5, -196 }, Process { 6, 192 }, Process { 7, 162 }, Process { 8, 190 },
            Process { 9, 189 }, Process { 10, 203 }, Process { 11, 204 }, Process { 12, 185 },
            Process { 13, 186 }, Process { 14, 187 }, Process { 15, 182 }, Process { 16, 0 } }) {
        // For a negative line the fraction is subtracted, so { 5, -196 } gives -196.1 and -196.2
        // instead of -195.9 and -195.8.
        const float sign = p.line < 0 ? -1.0f : 1.0f;
        // A zero line gives 0.0 rather than 0.1, so process 16 is an exact zero in both units.
        s.ProcessRatesKg[p.k] = p.line == 0 ? 0.0f : p.line + sign * 0.1f;
        s.ProcessRatesMol[p.k] = p.line == 0 ? 0.0f : p.line + sign * 0.2f;
    }

    // D values and both response times for every process, by its D-value
    // line, so that a row of the wrong form shows extra or missing cells
    for (const Process p : { Process { 1, 212 }, Process { 2, 213 }, Process { 3, 214 },
             Process { 4, 215 }, Process { 6, 216 }, Process { 7, 217 }, Process { 8, 218 },
             Process { 10, 221 }, Process { 11, 222 }, Process { 12, 223 }, Process { 13, 224 },
             Process { 14, 225 }, Process { 15, 226 }, Process { 16, 227 } }) {
        // Processes 5 and 9 have no entry in this table, so their D values and response times keep
        // the defaults from the reset. For { 1, 212 } the seven members run from 212.1 to 212.7.
        s.DValues[p.k] = p.line + 0.1f;
        s.ResponseTimesWaterY[p.k] = p.line + 0.2f;
        s.ResponseTimesWaterD[p.k] = p.line + 0.3f;
        s.ResponseTimesWaterH[p.k] = p.line + 0.4f;
        s.ResponseTimesSedimentY[p.k] = p.line + 0.5f;
        s.ResponseTimesSedimentD[p.k] = p.line + 0.6f;
        s.ResponseTimesSedimentH[p.k] = p.line + 0.7f;
    }
    s.VolatilizationDAir = 219.1f;
    s.VolatilizationDWater = 220.1f;
}
