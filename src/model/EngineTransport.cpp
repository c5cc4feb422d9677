/*
 * Builds the transport parameters and then the steady state. G values are flows in m³/h, and bulk
 * Z values weight phase Z values by volume or flow. Each D value is a G value times the Z value of
 * what it carries. solveSteadyState then sums D values into the water and sediment balances to get
 * the fugacities. GValues 10 and 15 are read as given, not computed here.
 */
#include "model/EngineStages.h"
#include "model/ModelState.h"

namespace {

void computeGValues()
{
    auto &m = ModelState;
    auto &g = m.GValues;
    // Solids fluxes in g/m² day become m³/h of solids.
    g[1] = storeFloat(double(m.RateParameters[1]) * m.Areas[1] / 24 / m.DensitiesGm3[2]);
    g[2] = storeFloat(double(m.RateConstants[2]) * m.Volumes[2]);
    g[3] = storeFloat(double(m.RateParameters[3]) * m.Areas[1] / 24 / m.DensitiesGm3[2]);
    g[4] = storeFloat(double(m.RateParameters[4]) * m.Areas[2]);
    g[6] = storeFloat(double(m.RateParameters[6]) * m.Areas[1] / 24 / m.DensitiesGm3[1]);
    g[7] = storeFloat(double(m.RateConstants[1]) * m.Volumes[1]);
    g[8] = storeFloat(double(m.RateParameters[8]) * m.Areas[1]);
    // The particle outflow is the water outflow g[10] times the particle volume fraction, just as
    // the inflow particles g[16] are derived from g[15].
    g[11] = storeFloat(double(g[10]) * m.VolumeFractions[1]);
    g[12] = storeFloat(double(m.RateParameters[12]) * m.Areas[1] / 8760);
    // The aerosol scavenged by rain scales with the rain flow, the aerosol fraction and the
    // scavenging ratio.
    g[13] = storeFloat(double(g[12]) * m.VolumeFractions[4] * m.ScavengingRatio);
    g[14] = storeFloat(double(m.RateParameters[14]) * m.Areas[1] * m.VolumeFractions[4]);
    g[16] = storeFloat(double(g[15]) * m.VolumeFractions[3]);
    m.AerosolDepositionRate = storeFloat(double(g[14]) + g[13]);
}

void computeBulkZValues()
{
    auto &m = ModelState;
    const auto &z = m.ZValues;
    const auto &vf = m.VolumeFractions;
    const auto &g = m.GValues;
    m.BulkZValues[1] = (1 - double(vf[1])) * z[1][1] + vf[1] * z[1][2];
    m.BulkZValues[2] = (1 - double(vf[2])) * z[1][1] + vf[2] * z[2][2];
    // The inflow is weighted by the water and particle flows.
    m.BulkZValues[3] = (g[16] * z[3][2] + g[15] * z[1][1]) / (double(g[16]) + g[15]);
    m.BulkZValues[4] = (1 - double(vf[4])) * z[4][4] + vf[4] * z[4][2];
}

void computeDValues()
{
    auto &m = ModelState;
    const auto &z = m.ZValues;
    const auto &g = m.GValues;
    auto &d = m.DValues;
    m.VolatilizationDAir = storeFloat(double(m.VolatilizationMTCAir) * m.Areas[1] * z[4][4]);
    m.VolatilizationDWater = storeFloat(double(m.VolatilizationMTCWater) * m.Areas[1] * z[1][1]);
    d[1] = storeFloat(g[1] * z[2][2]);
    d[2] = storeFloat(g[2] * m.BulkZValues[2]);
    d[3] = storeFloat(g[3] * z[1][5]);
    d[4] = storeFloat(g[4] * z[1][1]);
    d[6] = storeFloat(g[6] * z[1][2]);
    d[7] = storeFloat(g[7] * m.BulkZValues[1]);
    d[8] = storeFloat(g[8] * z[1][1]);
    d[10] = storeFloat(g[10] * z[1][1]);
    d[11] = storeFloat(g[11] * z[1][2]);
    d[12] = storeFloat(g[12] * z[1][1]);
    d[13] = storeFloat(g[13] * z[4][2]);
    d[14] = storeFloat(g[14] * z[4][2]);
    d[15] = storeFloat(g[15] * z[1][1]);
    d[16] = storeFloat(g[16] * z[3][2]);
}

} // namespace

void computeTransport()
{
    computeGValues();
    computeBulkZValues();
    computeDValues();
}

void solveSteadyState()
{
    auto &m = ModelState;
    const auto &d = m.DValues;
    auto &s = m.DValueSums;
    auto &f = m.Fugacities;
    f[3] = storeFloat(m.BulkConcentrationsMol[3] / m.BulkZValues[3]);
    f[4] = storeFloat(m.BulkConcentrationsMol[4] / m.BulkZValues[4]);
    // The sums are: s[0] inflow, s[1] air to water, s[2] water losses, s[3] the sediment's own
    // losses, s[4] water to sediment, and s[5] all sediment losses including the return to water.
    s[0] = storeFloat(double(d[16]) + d[15]);
    s[1] = storeFloat(double(d[14]) + d[8] + d[13] + d[12]);
    s[2] = storeFloat(double(d[8]) + d[7] + d[10] + d[11]);
    s[3] = storeFloat(double(d[2]) + d[1]);
    s[4] = storeFloat(double(d[6]) + d[4]);
    s[5] = storeFloat(double(d[2]) + d[1] + d[3] + d[4]);
    // Closed-form solution of the water and sediment balances; the sediment
    // one, f1 (D4 + D6) = f2 (D1 + D2 + D3 + D4), is substituted into the water one.
    f[1] = storeFloat((double(f[4]) * s[1] + (double(f[3]) * s[0] + m.EmissionMol))
        / (double(s[4]) * s[3] / s[5] + s[2]));
    // With s[4] at 10 and s[5] at 20, the sediment reaches half the water's fugacity.
    f[2] = storeFloat(double(f[1]) * s[4] / s[5]);
}
