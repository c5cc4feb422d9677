/*
 * Converts the steady state into process rates and mass balances. Each rate is a source fugacity
 * times a D value in mol/h, rescaled to kg/year. The balances sum those kg terms per compartment
 * and for the whole system, then divide back to mol/h. It must follow solveSteadyState, and
 * computeResidenceTimes reads the mol balances it leaves.
 */
#include "model/EngineStages.h"
#include "model/ModelState.h"

namespace {

void computeProcessRates()
{
    auto &m = ModelState;
    const auto &f = m.Fugacities;
    const auto &d = m.DValues;
    auto &r = m.ProcessRatesMol;
    // Diffusion (4, 5) shares DValues(4) and volatilization and absorption (8, 9) share
    // DValues(8), each direction driven by the fugacity of its source.
    r[1] = storeFloat(double(f[2]) * d[1]);
    r[2] = storeFloat(double(f[2]) * d[2]);
    r[3] = storeFloat(double(f[2]) * d[3]);
    r[4] = storeFloat(double(f[1]) * d[4]);
    r[5] = storeFloat(double(f[2]) * d[4]);
    r[6] = storeFloat(double(f[1]) * d[6]);
    r[7] = storeFloat(double(f[1]) * d[7]);
    r[8] = storeFloat(double(f[1]) * d[8]);
    r[9] = storeFloat(double(f[4]) * d[8]);
    r[10] = storeFloat(double(f[1]) * d[10]);
    r[11] = storeFloat(double(f[1]) * d[11]);
    r[12] = storeFloat(double(f[4]) * d[12]);
    r[13] = storeFloat(double(f[4]) * d[13]);
    r[14] = storeFloat(double(f[4]) * d[14]);
    r[15] = storeFloat(double(f[3]) * d[15]);
    r[16] = storeFloat(double(f[3]) * d[16]);

    // This converts mol/h to kg/year: at 100 g/mol, one mol/h is 876 kg/year.
    m.KgPerYearFactor = storeFloat(double(m.MolarMass) * 8760 / 1000);
    // The counter lives in ModelState and is left at 17 afterwards.
    for (m.ProcessLoopIndex = 1; m.ProcessLoopIndex <= 16; ++m.ProcessLoopIndex)
        m.ProcessRatesKg[m.ProcessLoopIndex]
            = storeFloat(double(m.KgPerYearFactor) * r[m.ProcessLoopIndex]);
}

void computeMassBalances()
{
    auto &m = ModelState;
    const auto &r = m.ProcessRatesKg;
    // Each sum reads the terms already stored; the emission enters as entered, in kg/year.
    m.AirToWaterKg = storeFloat(double(r[12]) + r[9] + r[13] + r[14]);
    // Only volatilization counts here; absorption from air, r[9], is part of the air-to-water sum.
    m.WaterToAirKg = r[8];
    // Water-to-sediment adds diffusion r[4] to r[6]; the reverse adds diffusion r[5] to r[3].
    m.WaterToSedimentKg = storeFloat(double(r[6]) + r[4]);
    m.SedimentToWaterKg = storeFloat(double(r[5]) + r[3]);
    m.InflowKg = storeFloat(double(r[16]) + r[15]);
    m.OutflowKg = storeFloat(double(r[11]) + r[10]);
    m.TotalTransformationKg = storeFloat(double(r[7]) + r[2]);
    m.SystemInputsKg = storeFloat(double(m.InflowKg) + m.EmissionKg + m.AirToWaterKg);
    // Exchange between water and sediment stays inside the system, so only transformation,
    // outflow, r[1] and volatilization leave it.
    m.SystemLossesKg
        = storeFloat(double(m.TotalTransformationKg) + m.OutflowKg + r[1] + m.WaterToAirKg);
    m.WaterInputsKg
        = storeFloat(double(m.InflowKg) + m.EmissionKg + m.AirToWaterKg + m.SedimentToWaterKg);
    m.WaterLossesKg = storeFloat(double(m.WaterToAirKg) + m.OutflowKg + m.WaterToSedimentKg + r[7]);
    m.SedimentInputsKg = m.WaterToSedimentKg;
    m.SedimentLossesKg = storeFloat(double(m.SedimentToWaterKg) + r[2] + r[1]);

    const double factor = m.KgPerYearFactor;
    // Dividing by the same factor returns mol/h: 876 kg/year at 100 g/mol is 1 mol/h.
    m.AirToWaterMol = storeFloat(m.AirToWaterKg / factor);
    m.WaterToAirMol = storeFloat(m.WaterToAirKg / factor);
    m.WaterToSedimentMol = storeFloat(m.WaterToSedimentKg / factor);
    m.SedimentToWaterMol = storeFloat(m.SedimentToWaterKg / factor);
    m.InflowMol = storeFloat(m.InflowKg / factor);
    m.OutflowMol = storeFloat(m.OutflowKg / factor);
    m.TotalTransformationMol = storeFloat(m.TotalTransformationKg / factor);
    m.SystemInputsMol = storeFloat(m.SystemInputsKg / factor);
    m.SystemLossesMol = storeFloat(m.SystemLossesKg / factor);
    m.WaterInputsMol = storeFloat(m.WaterInputsKg / factor);
    m.WaterLossesMol = storeFloat(m.WaterLossesKg / factor);
    // SedimentInputsKg equals WaterToSedimentKg, so either source gives the same value.
    m.SedimentInputsMol = storeFloat(m.WaterToSedimentKg / factor);
    m.SedimentLossesMol = storeFloat(m.SedimentLossesKg / factor);
}

} // namespace

void computeRatesAndMassBalances()
{
    computeProcessRates();
    computeMassBalances();
}
