/*
 * Checks ComputeModel against a second, independent writing of its formulas for four lake and
 * chemical scenarios. In SetUp, each parameterised test resets the global ModelState and applies
 * one scenario. referenceRun works on a copy of that input state and returns the expected results,
 * and memberTable pairs each numeric member of the computed state with the reference value for a
 * relative comparison. Two further tests check properties that must hold whatever the formulas:
 * mass balances that close, and residence times consistent with amounts and losses.
 */
#include "EngineTestInputs.h"
#include "model/Engine.h"
#include "model/ModelState.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace engine_test;

namespace {

// The whole calculation written out once more from its formulas, each
// assignment evaluated in double and rounded once to the member's width.
// The scenarios stay well inside the float range, so a plain cast will do.
ModelStateRecord referenceRun(ModelStateRecord r)
{
    // F narrows to float once. Each stored member therefore carries a single rounding of a double
    // expression, and later steps read the rounded float values back.
    auto F = [](double v) { return static_cast<float>(v); };
    const double M = r.MolarMass;

    // Converts the yearly kg figure to mol per hour. For example, EmissionKg 1000 with M 290 gives
    // 1000*1000/8760/290, about 0.3936.
    r.EmissionMol = F(double(r.EmissionKg) * 1000 / 8760 / M);
    // Only compartments 3 and 4 take their concentrations as input; compartments 1 and 2 are
    // solved for further down.
    r.BulkConcentrationsMol[3] = F(r.BulkConcentrationsNg[3] / M / 1e6);
    r.BulkConcentrationsMol[4] = F(r.BulkConcentrationsNg[4] / M / 1e9);
    for (int k = 1; k <= 5; ++k)
        r.DensitiesGm3[k] = F(r.Densities[k] * 1000.0);
    float *vf = r.VolumeFractions;
    // Each volume fraction is a solids concentration over a density; compartment 4 carries an
    // extra factor of 1e6. vf[2] is an input and is not derived here.
    vf[1] = F(double(r.SolidsConcentrations[1]) / r.DensitiesGm3[1]);
    vf[3] = F(double(r.SolidsConcentrations[3]) / r.DensitiesGm3[3]);
    vf[4] = F(r.SolidsConcentrations[4] / (r.DensitiesGm3[4] * 1e6));

    // The sediment area copies the water area, so the water depth follows from the water volume
    // and the sediment volume from the sediment depth.
    r.Areas[2] = r.Areas[1];
    r.Depths[1] = F(double(r.Volumes[1]) / r.Areas[1]);
    r.Volumes[2] = F(double(r.Depths[2]) * r.Areas[2]);
    auto &sv = r.SubcompartmentVolumes;
    // Each compartment is split into a solids part [i][2] and the remainder [i][1].
    sv[1][2] = F(double(r.Volumes[1]) * vf[1]);
    sv[1][1] = F(double(r.Volumes[1]) - sv[1][2]);
    sv[2][2] = F(double(r.Volumes[2]) * vf[2]);
    sv[2][1] = F(double(r.Volumes[2]) - sv[2][2]);
    r.TemperatureK = F(r.TemperatureC + 273.15);

    auto &z = r.ZValues;
    auto &pc = r.PartitionCoefficients;
    const double T = r.TemperatureK;
    // Type 1 derives partitioning from physical properties, and type 2 takes partition
    // coefficients as given. Any other type skips both branches, which leaves z, pc and
    // RateParameters[8] as they came in.
    if (r.ChemicalType == 1) {
        r.MeltingPointK = F(r.MeltingPointC + 273.15);
        // The ratio applies only when the melting point is above the temperature. For example,
        // 112.5 C against 25 C gives exp(6.79*(1-385.65/298.15)), about 0.136; otherwise it is 1.
        r.FugacityRatio = r.MeltingPointC > r.TemperatureC
            ? F(std::exp((1 - r.MeltingPointK / T) * 6.79))
            : 1.0f;
        r.SubCooledVapourPressure = F(double(r.VapourPressure) / r.FugacityRatio);
        r.SolubilityMol = F(r.Solubility / M);
        r.HenrysLawConstant = F(double(r.VapourPressure) / r.SolubilityMol);
        r.Kow = F(std::pow(10.0, double(r.LogKow)));
        // Kaw is H/(R*T) with R = 8.314, and Koc is taken as 0.41*Kow.
        r.Kaw = F(r.HenrysLawConstant / (T * 8.314));
        r.Koc = F(r.Kow * 0.41);
        for (int k : { 1, 2, 5 })
            r.PartitionCoefficientsLPerKg[k][1] = F(double(r.Koc) * r.OCFractions[k]);
        // Air Z is 1/(R*T) and water Z is 1/H; the sorbed and aerosol Z values are scaled from
        // these.
        z[4][4] = 1 / 8.314 / T;
        z[1][1] = 1.0 / r.HenrysLawConstant;
        const double koc = r.Koc;
        z[1][2] = koc * r.OCFractions[1] * r.DensitiesGm3[1] * z[1][1] / 1e6;
        z[3][2] = koc * r.OCFractions[3] * r.DensitiesGm3[1] * z[1][1] / 1e6;
        z[2][2] = koc * r.OCFractions[2] * r.DensitiesGm3[2] * z[1][1] / 1e6;
        z[1][5] = koc * r.OCFractions[5] * r.DensitiesGm3[5] * z[1][1] / 1e6;
        z[4][2] = 6e6 / r.SubCooledVapourPressure * z[4][4];
        pc[1][1] = F(z[1][2] / z[1][1]);
        pc[2][1] = F(z[2][2] / z[1][1]);
        pc[5][1] = F(z[1][5] / z[1][1]);
        pc[4][2] = F(z[4][2] / z[4][4]);
        // Overall volatilization coefficient as two resistances in series: 1/(1/(kAir*Kaw) +
        // 1/kWater).
        r.RateParameters[8] = F(1
            / (1 / (double(r.VolatilizationMTCAir) * r.Kaw)
                + 1 / double(r.VolatilizationMTCWater)));
    } else if (r.ChemicalType == 2) {
        // Type 2 turns the L/kg coefficients into dimensionless ones using density/1000 and takes
        // water Z as 1, so every other Z is relative to water.
        for (int k : { 1, 2, 5 })
            pc[k][1] = F(double(r.PartitionCoefficientsLPerKg[k][1]) * r.Densities[k] / 1000);
        z[1][1] = 1;
        z[4][4] = r.Kaw * z[1][1];
        z[4][2] = r.AerosolWaterKQW * z[1][1];
        z[1][2] = pc[1][1] * z[1][1];
        z[2][2] = pc[2][1] * z[1][1];
        z[3][2] = pc[1][1] * z[1][1];
        z[1][5] = pc[5][1] * z[1][1];
        // Algebraically the same series sum as in type 1, written with Kaw taken as given.
        r.RateParameters[8]
            = F(r.Kaw / (double(r.Kaw) / r.VolatilizationMTCWater + 1.0 / r.VolatilizationMTCAir));
    }
    // First-order rate constant 0.693/half-life; for example, a half-life of 693 gives 0.001.
    r.RateConstants[2] = F(0.693 / r.HalfLives[2]);
    r.RateConstants[1] = F(0.693 / r.HalfLives[1]);

    // G[5] and G[9] are not set here and their D values are skipped below. G[10] and G[15] are
    // inputs that are only read.
    float *G = r.GValues;
    const float *P = r.RateParameters;
    const double A = r.Areas[1];
    G[1] = F(P[1] * A / 24 / r.DensitiesGm3[2]);
    G[2] = F(double(r.RateConstants[2]) * r.Volumes[2]);
    G[3] = F(P[3] * A / 24 / r.DensitiesGm3[2]);
    G[4] = F(double(P[4]) * r.Areas[2]);
    G[6] = F(P[6] * A / 24 / r.DensitiesGm3[1]);
    G[7] = F(double(r.RateConstants[1]) * r.Volumes[1]);
    G[8] = F(P[8] * A);
    G[11] = F(double(G[10]) * vf[1]);
    G[12] = F(P[12] * A / 8760);
    G[13] = F(double(G[12]) * vf[4] * r.ScavengingRatio);
    G[14] = F(P[14] * A * vf[4]);
    G[16] = F(double(G[15]) * vf[3]);
    r.AerosolDepositionRate = F(double(G[14]) + G[13]);
    double *bz = r.BulkZValues;
    bz[1] = (1.0 - vf[1]) * z[1][1] + vf[1] * z[1][2];
    bz[2] = (1.0 - vf[2]) * z[1][1] + vf[2] * z[2][2];
    // The Z of the incoming flow, weighted by its two flows G[16] and G[15].
    bz[3] = (G[16] * z[3][2] + G[15] * z[1][1]) / (double(G[16]) + G[15]);
    bz[4] = (1.0 - vf[4]) * z[4][4] + vf[4] * z[4][2];
    r.VolatilizationDAir = F(r.VolatilizationMTCAir * A * z[4][4]);
    r.VolatilizationDWater = F(r.VolatilizationMTCWater * A * z[1][1]);
    float *D = r.DValues;
    // For each process index, the Z of the phase its G carries. Entries 5 and 9 are zero and are
    // not used.
    const double carrierZ[17] = { 0, z[2][2], bz[2], z[1][5], z[1][1], 0, z[1][2], bz[1], z[1][1],
        0, z[1][1], z[1][2], z[1][1], z[4][2], z[4][2], z[1][1], z[3][2] };
    for (int k = 1; k <= 16; ++k)
        if (k != 5 && k != 9)
            D[k] = F(G[k] * carrierZ[k]);

    // Capacities V*Z. Each response time is capacity divided by a D value.
    const double cw = r.Volumes[1] * bz[1];
    const double cs = r.Volumes[2] * bz[2];
    for (int k : { 3, 4, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16 }) {
        // Only water process 8 is guarded: a zero D[8] gives the value 1e11 instead of a division
        // by zero.
        r.ResponseTimesWaterH[k] = (k == 8 && D[8] == 0) ? 1e11f : F(cw / D[k]);
        r.ResponseTimesWaterD[k] = F(r.ResponseTimesWaterH[k] / 24.0);
        r.ResponseTimesWaterY[k] = F(r.ResponseTimesWaterH[k] / 8760.0);
    }
    for (int k : { 1, 2, 3, 4, 6 }) {
        r.ResponseTimesSedimentH[k] = F(cs / D[k]);
        r.ResponseTimesSedimentD[k] = F(r.ResponseTimesSedimentH[k] / 24.0);
        r.ResponseTimesSedimentY[k] = F(r.ResponseTimesSedimentH[k] / 8760.0);
    }

    float *f = r.Fugacities;
    float *S = r.DValueSums;
    // Fugacities of the inflow and air compartments come straight from their given concentrations.
    f[3] = F(r.BulkConcentrationsMol[3] / bz[3]);
    f[4] = F(r.BulkConcentrationsMol[4] / bz[4]);
    S[0] = F(double(D[16]) + D[15]);
    S[1] = F(double(D[14]) + D[8] + D[13] + D[12]);
    S[2] = F(double(D[8]) + D[7] + D[10] + D[11]);
    S[3] = F(double(D[2]) + D[1]);
    S[4] = F(double(D[6]) + D[4]);
    S[5] = F(double(D[2]) + D[1] + D[3] + D[4]);
    // Water fugacity is f1 = (f4*S1 + f3*S0 + emission) / (S4*S3/S5 + S2). Sediment fugacity is
    // then f1 scaled by S4/S5.
    f[1] = F((double(f[4]) * S[1] + (double(f[3]) * S[0] + r.EmissionMol))
        / (double(S[4]) * S[3] / S[5] + S[2]));
    f[2] = F(double(f[1]) * S[4] / S[5]);

    r.BulkConcentrationsMol[1] = F(f[1] * bz[1]);
    r.BulkConcentrationsMol[2] = F(f[2] * bz[2]);
    for (int k = 1; k <= 4; ++k)
        r.BulkConcentrationsKg[k] = F(M * r.BulkConcentrationsMol[k] / 1000);
    r.BulkConcentrationsNg[1] = F(M * r.BulkConcentrationsMol[1] * 1e6);
    r.BulkConcentrationsNg[2] = F(M * r.BulkConcentrationsMol[2] * 1e9);
    auto &c = r.PhaseConcentrationsMol;
    c[1][1] = F(f[1] * z[1][1]);
    c[1][2] = F(f[1] * z[1][2]);
    c[2][1] = F(f[2] * z[1][1]);
    c[2][2] = F(f[2] * z[2][2]);
    c[3][1] = F(f[3] * z[1][1]);
    c[3][2] = F(f[3] * z[3][2]);
    c[4][2] = F(f[4] * z[4][2]);
    c[4][4] = F(f[4] * z[4][4]);
    // Only nonzero phase concentrations are converted; the other entries keep whatever the input
    // state held.
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 4; ++j)
            if (c[i][j] != 0)
                r.PhaseConcentrationsKg[i][j] = F(M * c[i][j] / 1000);
    // The solids phases are divided by their density, while the water phase of sediment is not.
    r.PhaseConcentrationsNg[1][2] = F(M * c[1][2] * 1e9 / r.DensitiesGm3[1]);
    r.PhaseConcentrationsNg[2][1] = F(M * c[2][1] * 1e6);
    r.PhaseConcentrationsNg[2][2] = F(M * c[2][2] * 1e9 / r.DensitiesGm3[2]);
    for (int k = 1; k <= 4; ++k)
        r.SorbedConcentrations[k] = F(double(c[k][2]) * vf[k]);
    r.RainConcentrationMol = F((double(r.ScavengingRatio) * vf[4] * z[4][2] + z[1][1]) * f[4]);
    r.RainConcentrationKg = F(r.RainConcentrationMol * M / 1000);
    r.RainConcentrationNg = F(r.RainConcentrationMol * M * 1e6);

    // Phase amount is subcompartment volume times phase concentration.
    for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 2; ++j) {
            r.PhaseAmountsMol[i][j] = F(double(sv[i][j]) * c[i][j]);
            r.PhaseAmountsKg[i][j] = F(M * r.PhaseAmountsMol[i][j] / 1000);
        }
    for (int i = 1; i <= 2; ++i) {
        r.AmountsMol[i] = F(double(r.Volumes[i]) * r.BulkConcentrationsMol[i]);
        r.AmountsKg[i] = F(M * r.AmountsMol[i] / 1000);
    }
    r.TotalAmountMol = F(double(r.AmountsMol[2]) + r.AmountsMol[1]);
    r.TotalAmountKg = F(r.TotalAmountMol * M / 1000);
    // Every percentage is of TotalAmountKg, which is why the water and sediment percents should
    // sum to 100.
    auto percent = [&](float kg) { return F(kg * 100.0 / r.TotalAmountKg); };
    for (int i = 1; i <= 2; ++i) {
        r.AmountsPercent[i] = percent(r.AmountsKg[i]);
        r.PhaseAmountsPercent[i][1] = percent(r.PhaseAmountsKg[i][1]);
        r.PhaseAmountsPercent[i][2] = percent(r.PhaseAmountsKg[i][2]);
    }
    r.TotalAmountPercent = F(double(r.AmountsPercent[1]) + r.AmountsPercent[2]);
    for (int k = 1; k <= 4; ++k)
        r.SorbedPercents[k] = F(vf[k] * 100.0 * z[k][2] / bz[k]);

    float *R = r.ProcessRatesMol;
    // Process k's rate is the fugacity of compartment source[k] times D[dOf[k]]. Process 5 reuses
    // D[4] with the sediment fugacity, and process 9 reuses D[8] with the air fugacity, so the
    // unset D[5] and D[9] are never read.
    const int source[17] = { 0, 2, 2, 2, 1, 2, 1, 1, 1, 4, 1, 1, 4, 4, 4, 3, 3 };
    const int dOf[17] = { 0, 1, 2, 3, 4, 4, 6, 7, 8, 8, 10, 11, 12, 13, 14, 15, 16 };
    for (int k = 1; k <= 16; ++k)
        R[k] = F(double(f[source[k]]) * D[dOf[k]]);
    // M*8760/1000 turns a mol-per-hour rate into kg per year, the reverse of the emission
    // conversion at the top.
    r.KgPerYearFactor = F(M * 8760 / 1000);
    float *K = r.ProcessRatesKg;
    for (int k = 1; k <= 16; ++k)
        K[k] = F(double(r.KgPerYearFactor) * R[k]);
    // Set to 17, one past the last process index; memberTable compares it like any other member.
    r.ProcessLoopIndex = 17;

    const double E = r.EmissionKg;
    // Kg process rates grouped into transfers, then into the input and loss totals of the system,
    // the water and the sediment.
    r.AirToWaterKg = F(double(K[12]) + K[9] + K[13] + K[14]);
    r.WaterToAirKg = K[8];
    r.WaterToSedimentKg = F(double(K[6]) + K[4]);
    r.SedimentToWaterKg = F(double(K[5]) + K[3]);
    r.InflowKg = F(double(K[16]) + K[15]);
    r.OutflowKg = F(double(K[11]) + K[10]);
    r.TotalTransformationKg = F(double(K[7]) + K[2]);
    r.SystemInputsKg = F(r.InflowKg + E + r.AirToWaterKg);
    r.SystemLossesKg = F(double(r.TotalTransformationKg) + r.OutflowKg + K[1] + r.WaterToAirKg);
    r.WaterInputsKg = F(r.InflowKg + E + r.AirToWaterKg + r.SedimentToWaterKg);
    r.WaterLossesKg = F(double(r.WaterToAirKg) + r.OutflowKg + r.WaterToSedimentKg + K[7]);
    r.SedimentInputsKg = r.WaterToSedimentKg;
    r.SedimentLossesKg = F(double(r.SedimentToWaterKg) + K[2] + K[1]);
    const double kf = r.KgPerYearFactor;
    r.AirToWaterMol = F(r.AirToWaterKg / kf);
    r.WaterToAirMol = F(r.WaterToAirKg / kf);
    r.WaterToSedimentMol = F(r.WaterToSedimentKg / kf);
    r.SedimentToWaterMol = F(r.SedimentToWaterKg / kf);
    r.InflowMol = F(r.InflowKg / kf);
    r.OutflowMol = F(r.OutflowKg / kf);
    r.TotalTransformationMol = F(r.TotalTransformationKg / kf);
    r.SystemInputsMol = F(r.SystemInputsKg / kf);
    r.SystemLossesMol = F(r.SystemLossesKg / kf);
    r.WaterInputsMol = F(r.WaterInputsKg / kf);
    r.WaterLossesMol = F(r.WaterLossesKg / kf);
    // Derived from WaterToSedimentKg, the same source as SedimentInputsKg.
    r.SedimentInputsMol = F(r.WaterToSedimentKg / kf);
    r.SedimentLossesMol = F(r.SedimentLossesKg / kf);

    // Residence time is amount over loss rate, in hours; the D and Y values divide by 24 and 8760.
    r.ResidenceTimeWaterH = F(double(r.AmountsMol[1]) / r.WaterLossesMol);
    r.ResidenceTimeSedimentH = F(double(r.AmountsMol[2]) / r.SedimentLossesMol);
    r.ResidenceTimeSystemH = F(double(r.TotalAmountMol) / r.SystemLossesMol);
    r.ResidenceTimeWaterD = F(r.ResidenceTimeWaterH / 24.0);
    r.ResidenceTimeSedimentD = F(r.ResidenceTimeSedimentH / 24.0);
    r.ResidenceTimeWaterY = F(r.ResidenceTimeWaterH / 8760.0);
    r.ResidenceTimeSedimentY = F(r.ResidenceTimeSedimentH / 8760.0);
    r.ResidenceTimeSystemY = F(r.ResidenceTimeSystemH / 8760.0);
    // Without exchange, water loses only by outflow, volatilization and transformation, and
    // sediment only by R[2] and R[1]. The system value is a percent-weighted harmonic mean; for
    // example, 50% each with 10 and 30 gives 100/(50/30 + 50/10) = 15.
    const float wNo = F(double(r.AmountsMol[1]) / (double(r.OutflowMol) + r.WaterToAirMol + R[7]));
    const float sNo = F(double(r.AmountsMol[2]) / (double(R[2]) + R[1]));
    const float tNo
        = F(100 / (r.AmountsPercent[2] / double(sNo) + r.AmountsPercent[1] / double(wNo)));
    r.ResidenceTimeWaterNoExchangeH = wNo;
    r.ResidenceTimeSedimentNoExchangeH = sNo;
    r.ResidenceTimeSystemNoExchangeH = tNo;
    r.ResidenceTimeWaterNoExchangeD = F(wNo / 24.0);
    r.ResidenceTimeSedimentNoExchangeD = F(sNo / 24.0);
    r.ResidenceTimeSystemNoExchangeD = F(tNo / 24.0);
    r.ResidenceTimeWaterNoExchangeY = F(wNo / 8760.0);
    r.ResidenceTimeSedimentNoExchangeY = F(sNo / 8760.0);
    r.ResidenceTimeSystemNoExchangeY = F(tNo / 8760.0);
    return r;
}

struct Row
{
    std::string member;
    double engine;
    double expected;
};

// Every numeric member, each element of every array, engine against reference.
std::vector<Row> memberTable(const ModelStateRecord &e, const ModelStateRecord &x)
{
    std::vector<Row> rows;
    auto add = [&](const std::string &name, double a, double b) { rows.push_back({ name, a, b }); };
    // Each element is named with its index in parentheses, such as Areas(1). Index 0 is included,
    // so unused slots are compared too.
    auto addArray = [&](const std::string &name, const auto &a, const auto &b) {
        for (size_t i = 0; i < std::size(a); ++i)
            add(name + "(" + std::to_string(i) + ")", a[i], b[i]);
    };
    auto addMatrix = [&](const std::string &name, const auto &a, const auto &b) {
        for (size_t i = 0; i < std::size(a); ++i)
            for (size_t j = 0; j < std::size(a[i]); ++j)
                add(name + "(" + std::to_string(i) + "," + std::to_string(j) + ")", a[i][j],
                    b[i][j]);
    };
// Stringising keeps each row name equal to the field it reads.
#define SCALAR(m) add(#m, e.m, x.m)
#define ARRAY(m) addArray(#m, e.m, x.m)
#define MATRIX(m) addMatrix(#m, e.m, x.m)
    SCALAR(EmissionMol);
    SCALAR(TemperatureK);
    SCALAR(MeltingPointK);
    SCALAR(FugacityRatio);
    SCALAR(SubCooledVapourPressure);
    SCALAR(SolubilityMol);
    SCALAR(HenrysLawConstant);
    SCALAR(Kow);
    SCALAR(Kaw);
    SCALAR(Koc);
    SCALAR(KgPerYearFactor);
    SCALAR(ProcessLoopIndex);
    SCALAR(AerosolDepositionRate);
    SCALAR(VolatilizationDAir);
    SCALAR(VolatilizationDWater);
    SCALAR(RainConcentrationMol);
    SCALAR(RainConcentrationKg);
    SCALAR(RainConcentrationNg);
    SCALAR(TotalAmountMol);
    SCALAR(TotalAmountKg);
    SCALAR(TotalAmountPercent);
    SCALAR(AirToWaterKg);
    SCALAR(AirToWaterMol);
    SCALAR(WaterToAirKg);
    SCALAR(WaterToAirMol);
    SCALAR(WaterToSedimentKg);
    SCALAR(WaterToSedimentMol);
    SCALAR(SedimentToWaterKg);
    SCALAR(SedimentToWaterMol);
    SCALAR(InflowKg);
    SCALAR(InflowMol);
    SCALAR(OutflowKg);
    SCALAR(OutflowMol);
    SCALAR(TotalTransformationKg);
    SCALAR(TotalTransformationMol);
    SCALAR(SystemInputsKg);
    SCALAR(SystemInputsMol);
    SCALAR(SystemLossesKg);
    SCALAR(SystemLossesMol);
    SCALAR(WaterInputsKg);
    SCALAR(WaterInputsMol);
    SCALAR(WaterLossesKg);
    SCALAR(WaterLossesMol);
    SCALAR(SedimentInputsKg);
    SCALAR(SedimentInputsMol);
    SCALAR(SedimentLossesKg);
    SCALAR(SedimentLossesMol);
    SCALAR(ResidenceTimeSystemH);
    SCALAR(ResidenceTimeSystemY);
    SCALAR(ResidenceTimeWaterH);
    SCALAR(ResidenceTimeWaterD);
    SCALAR(ResidenceTimeWaterY);
    SCALAR(ResidenceTimeSedimentH);
    SCALAR(ResidenceTimeSedimentD);
    SCALAR(ResidenceTimeSedimentY);
    SCALAR(ResidenceTimeWaterNoExchangeH);
    SCALAR(ResidenceTimeWaterNoExchangeD);
    SCALAR(ResidenceTimeWaterNoExchangeY);
    SCALAR(ResidenceTimeSedimentNoExchangeH);
    SCALAR(ResidenceTimeSedimentNoExchangeD);
    SCALAR(ResidenceTimeSedimentNoExchangeY);
    SCALAR(ResidenceTimeSystemNoExchangeH);
    SCALAR(ResidenceTimeSystemNoExchangeD);
    SCALAR(ResidenceTimeSystemNoExchangeY);
    MATRIX(PartitionCoefficientsLPerKg);
    ARRAY(Areas);
    ARRAY(Volumes);
    ARRAY(Depths);
    ARRAY(VolumeFractions);
    ARRAY(GValues);
    ARRAY(RateParameters);
    ARRAY(BulkConcentrationsNg);
    MATRIX(PartitionCoefficients);
    ARRAY(RateConstants);
    MATRIX(SubcompartmentVolumes);
    ARRAY(DensitiesGm3);
    MATRIX(ZValues);
    ARRAY(BulkZValues);
    ARRAY(DValues);
    ARRAY(DValueSums);
    ARRAY(Fugacities);
    ARRAY(BulkConcentrationsMol);
    ARRAY(BulkConcentrationsKg);
    MATRIX(PhaseConcentrationsMol);
    MATRIX(PhaseConcentrationsKg);
    MATRIX(PhaseConcentrationsNg);
    ARRAY(SorbedConcentrations);
    ARRAY(AmountsMol);
    ARRAY(AmountsKg);
    ARRAY(AmountsPercent);
    MATRIX(PhaseAmountsMol);
    MATRIX(PhaseAmountsKg);
    MATRIX(PhaseAmountsPercent);
    ARRAY(SorbedPercents);
    ARRAY(ProcessRatesMol);
    ARRAY(ProcessRatesKg);
    ARRAY(ResponseTimesWaterH);
    ARRAY(ResponseTimesWaterD);
    ARRAY(ResponseTimesWaterY);
    ARRAY(ResponseTimesSedimentH);
    ARRAY(ResponseTimesSedimentD);
    ARRAY(ResponseTimesSedimentY);
#undef SCALAR
#undef ARRAY
#undef MATRIX
    return rows;
}

struct Scenario
{
    const char *name;
    std::function<void(ModelStateRecord &)> set;
};

// Two lakes, chemicals of types 1 and 2, and emission settings that differ in each case; the last
// scenario passes zeros to setType2Chemical and for the first and third emission arguments.
const Scenario Scenarios[] = {
    { "OntarioLindane",
        [](ModelStateRecord &m) {
            setLakeOntario(m);
            setLindane(m);
            setEmissions(m, 1000, 2, 0.1f);
        } },
    { "OntarioToluene",
        [](ModelStateRecord &m) {
            setLakeOntario(m);
            setToluene(m);
            setEmissions(m, 50000, 0, 0);
        } },
    { "ErieType2",
        [](ModelStateRecord &m) {
            setLakeErie(m);
            setType2Chemical(m, 0.005f);
            setEmissions(m, 200, 1, 0.05f);
        } },
    { "ErieType2NoVolatilizationInflowOnly",
        [](ModelStateRecord &m) {
            setLakeErie(m);
            setType2Chemical(m, 0);
            setEmissions(m, 0, 3, 0);
        } },
};

class EngineReferenceTest : public ::testing::TestWithParam<Scenario>
{
protected:
    // The whole global state is reset first, so no value from the previous scenario leaks into the
    // comparison.
    void SetUp() override
    {
        ModelState = ModelStateRecord {};
        GetParam().set(ModelState);
    }
};

// NaN matches only NaN. Exact equality covers zeros and infinities. Otherwise the error may be up
// to relative times |expected|; for example, 2e-6 on 100 allows 0.0002.
bool closeEnough(double engine, double expected, double relative)
{
    if (std::isnan(expected))
        return std::isnan(engine);
    return engine == expected || std::fabs(engine - expected) <= relative * std::fabs(expected);
}

} // namespace

TEST_P(EngineReferenceTest, EveryMemberMatchesTheFormulasRoundedAtEachStore)
{
    // The reference takes its copy before ComputeModel changes the global state.
    const ModelStateRecord expected = referenceRun(ModelState);
    ComputeModel();
    // 2e-6 is about 17 float epsilons, which leaves room for the engine to round in a different
    // order than the reference.
    for (const Row &row : memberTable(ModelState, expected))
        EXPECT_TRUE(closeEnough(row.engine, row.expected, 2e-6))
            << row.member << ": engine " << row.engine << ", expected " << row.expected;
}

TEST_P(EngineReferenceTest, MassBalancesCloseAtSteadyState)
{
    ComputeModel();
    const auto &m = ModelState;
    struct Balance
    {
        const char *name;
        float inputs, losses;
    } balances[] = {
        { "system kg/year", m.SystemInputsKg, m.SystemLossesKg },
        { "water kg/year", m.WaterInputsKg, m.WaterLossesKg },
        { "sediment kg/year", m.SedimentInputsKg, m.SedimentLossesKg },
        { "system mol/h", m.SystemInputsMol, m.SystemLossesMol },
        { "water mol/h", m.WaterInputsMol, m.WaterLossesMol },
        { "sediment mol/h", m.SedimentInputsMol, m.SedimentLossesMol },
    };
    for (const Balance &b : balances) {
        // Positive inputs rule out a balance that closes only because both sides are zero.
        EXPECT_GT(b.inputs, 0) << b.name;
        // A few roundings of single precision in the terms and their sums.
        EXPECT_NEAR(b.inputs, b.losses, 1e-5 * b.losses) << b.name;
    }
}

TEST_P(EngineReferenceTest, ResidenceTimesAgreeWithAmountsAndLosses)
{
    ComputeModel();
    const auto &m = ModelState;
    // Residence time times loss rate must give back the total amount.
    EXPECT_NEAR(double(m.ResidenceTimeSystemH) * m.SystemLossesMol, m.TotalAmountMol,
        1e-6 * m.TotalAmountMol);
    // With fewer loss paths, the no-exchange times can only be as long or longer.
    EXPECT_GE(m.ResidenceTimeWaterNoExchangeH, m.ResidenceTimeWaterH);
    EXPECT_GE(m.ResidenceTimeSedimentNoExchangeH, m.ResidenceTimeSedimentH);
    EXPECT_NEAR(m.TotalAmountPercent, 100, 1e-4);
    EXPECT_NEAR(double(m.PhaseAmountsPercent[1][1]) + m.PhaseAmountsPercent[1][2],
        m.AmountsPercent[1], 1e-4);
    EXPECT_NEAR(double(m.PhaseAmountsPercent[2][1]) + m.PhaseAmountsPercent[2][2],
        m.AmountsPercent[2], 1e-4);
}

// Each instance is named after its scenario, so failures show for example OntarioLindane rather
// than an index.
INSTANTIATE_TEST_SUITE_P(Scenarios, EngineReferenceTest, ::testing::ValuesIn(Scenarios),
    [](const auto &info) { return std::string(info.param.name); });
