/*
 * Checks the model run end to end by editing the one global ModelState record through the
 * reference m, calling ComputeModel with no arguments and reading the results back from that same
 * record. Before each test the fixture resets the record to lindane in Lake Ontario, so a test
 * only states what it changes. Expected values are worked out by hand from the inputs: unit
 * conversions, geometry, partitioning by chemical type, fugacities and response times. Some tests
 * plant sentinel values to show which elements a run leaves alone and that it reaches its end.
 */
#include "model/Engine.h"
#include "EngineTestInputs.h"
#include "model/EngineStages.h"
#include "model/ModelState.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

using namespace engine_test;

namespace {

// Float infinity, the expected result wherever a value overflows float, both in storeFloat and in
// the emission conversion.
constexpr float Infinity = std::numeric_limits<float>::infinity();

// Lake Ontario with lindane, emission, inflow and air all above zero.
class EngineTest : public ::testing::Test
{
protected:
    // Runs before every TEST_F and first assigns a fresh default record, so edits made by one test
    // never reach the next.
    void SetUp() override { setLindaneInLakeOntario(ModelState); }
    // A reference, not a copy, so every write through m is what ComputeModel reads.
    ModelStateRecord &m = ModelState;
};

} // namespace

// Each double is rounded once to the nearest float. 298.15 has no exact float and lands on
// 298.149994, 1e-50 rounds to 0, and NaN stays NaN.
TEST(StoreFloatTest, RoundsOnceAndGivesInfinityBeyondTheFloatRange)
{
    struct Case
    {
        double value;
        float expected;
    } cases[] = {
        { 0, 0 },
        { 298.15, 298.149994f },
        { FLT_MAX, FLT_MAX },
        { -FLT_MAX, -FLT_MAX },
        // Just above FLT_MAX still rounds down to it; from the halfway point to 2^128 it is
        // infinity.
        { std::nextafter(double(FLT_MAX), 1e300), FLT_MAX },
        { 0x1.ffffffp127, Infinity },
        { 1e39, Infinity },
        { -1e39, -Infinity },
        { std::numeric_limits<double>::infinity(), Infinity },
        { -std::numeric_limits<double>::infinity(), -Infinity },
        { 1e-50, 0 },
    };
    for (const Case &c : cases)
        EXPECT_EQ(storeFloat(c.value), c.expected) << c.value;
    EXPECT_TRUE(std::isnan(storeFloat(std::nan(""))));
}

// The expected values fit mol = kg × 1000 / molar mass / 8760 for the emission and ng × 1e-9 /
// molar mass per m³ for the boundaries, with inflow first scaled by 1000 L/m³. So 8760 kg at 1000
// g/mol gives 1, and 1e6 ng/L at 100 g/mol gives 0.01.
TEST_F(EngineTest, ConvertsEmissionAndBoundaryConcentrations)
{
    struct Case
    {
        float emissionKg, molarMass, inflowNgL, airNgM3;
        float emissionMol, inflowMol, airMol;
    } cases[] = {
        { 8760, 1000, 0, 0, 1, 0, 0 },
        { 0, 100, 1e6f, 1e9f, 0, 0.01f, 0.01f },
        { 876, 290.83f, 290.83f, 290.83f, float(100 / 290.83), 1e-6f, 1e-9f },
    };
    for (const Case &c : cases) {
        m.MolarMass = c.molarMass;
        setEmissions(m, c.emissionKg, c.inflowNgL, c.airNgM3);
        ComputeModel();
        EXPECT_FLOAT_EQ(m.EmissionMol, c.emissionMol) << c.molarMass;
        EXPECT_FLOAT_EQ(m.BulkConcentrationsMol[3], c.inflowMol) << c.molarMass;
        EXPECT_FLOAT_EQ(m.BulkConcentrationsMol[4], c.airMol) << c.molarMass;
    }
}

// 1 ng/m³ must come back as 1e-12 kg/m³ at any molar mass, so the mol conversion is undone
// exactly. With no inflow, every element of index 3 stays zero.
TEST_F(EngineTest, AirConcentrationComesBackInKgPerCubicMetreWhateverTheMolarMass)
{
    for (float molarMass : { 78.11f, 290.83f, 1000.0f }) {
        m.MolarMass = molarMass;
        setEmissions(m, 1000, 0, 1);
        ComputeModel();
        EXPECT_NEAR(m.BulkConcentrationsKg[4], 1e-12, 1e-12 * 1e-6) << molarMass;
        EXPECT_EQ(m.PhaseConcentrationsMol[3][1], 0);
        EXPECT_EQ(m.PhaseConcentrationsMol[3][2], 0);
        EXPECT_EQ(m.PhaseConcentrationsKg[3][1], 0);
        EXPECT_EQ(m.PhaseConcentrationsKg[3][2], 0);
        EXPECT_EQ(m.SorbedConcentrations[3], 0);
        EXPECT_EQ(m.BulkConcentrationsKg[3], 0);
    }
}

// Water depth is volume over area, sediment volume is the 0.03 sediment depth times the lake area,
// and the sediment takes the water's area.
TEST_F(EngineTest, LakeGeometryFromTheEnteredLake)
{
    ComputeModel();
    EXPECT_EQ(m.Areas[2], m.Areas[1]);
    EXPECT_FLOAT_EQ(m.Depths[1], 1.64e12f / 1.896e10f);
    EXPECT_FLOAT_EQ(m.Volumes[2], 0.03f * 1.896e10f);
    // 1.5 mg/L of particles of 2400 kg/m³; 25 µg/m³ of aerosol of 1500 kg/m³.
    EXPECT_FLOAT_EQ(m.VolumeFractions[1], 6.25e-7f);
    EXPECT_FLOAT_EQ(m.VolumeFractions[3], 10 / 2.4e6f);
    EXPECT_FLOAT_EQ(m.VolumeFractions[4], float(25 / 1.5e12));
    // The two water-column subcompartments add back to the whole volume.
    EXPECT_FLOAT_EQ(m.SubcompartmentVolumes[1][1] + m.SubcompartmentVolumes[1][2], m.Volumes[1]);
    // 25 °C plus 273.15, stored as float.
    EXPECT_EQ(m.TemperatureK, 298.149994f);
}

// At the bounds the split volumes are exact products, and the sediment's bulk Z value becomes that
// of whichever phase fills it.
TEST_F(EngineTest, SedimentSolidsFractionAtItsBounds)
{
    for (float fraction : { 0.0f, 1.0f }) {
        m.VolumeFractions[2] = fraction;
        ComputeModel();
        EXPECT_EQ(m.SubcompartmentVolumes[2][2], fraction * m.Volumes[2]) << fraction;
        EXPECT_EQ(m.SubcompartmentVolumes[2][1], (1 - fraction) * m.Volumes[2]) << fraction;
        EXPECT_EQ(m.BulkZValues[2], fraction == 0 ? m.ZValues[1][1] : m.ZValues[2][2]);
    }
    // No solids: nothing sorbed, the whole sediment amount in the pore water.
    m.VolumeFractions[2] = 0;
    ComputeModel();
    EXPECT_EQ(m.SorbedPercents[2], 0);
    EXPECT_EQ(m.PhaseAmountsMol[2][2], 0);
    EXPECT_EQ(m.PhaseAmountsMol[2][1], m.AmountsMol[2]);
}

TEST_F(EngineTest, NegligibleDegradationKeepsASmallRateConstant)
{
    m.HalfLives[1] = 1e11f;
    m.HalfLives[2] = 1e11f;
    ComputeModel();
    // 0.693 / 1e11, not ln 2 / 1e11, and never zero.
    EXPECT_FLOAT_EQ(m.RateConstants[1], 6.93e-12f);
    EXPECT_FLOAT_EQ(m.RateConstants[2], 6.93e-12f);
    EXPECT_GT(m.DValues[7], 0);
    EXPECT_GT(m.DValues[2], 0);
}

// The ratio is 1 unless the melting point is above the temperature. Above it, the expected value
// is exp((1 − Tm/T) × 6.79) in kelvin, so 80.26 °C gives about 0.284.
TEST_F(EngineTest, FugacityRatioOnlyForASolid)
{
    struct Case
    {
        float meltingPointC;
        float ratio;
    } cases[] = {
        { 25, 1 }, // the Celsius values are compared: equal means liquid
        { -95, 1 },
        { 80.26f, 0.28409f },
        { 112.5f, float(std::exp((1 - 385.65 / 298.15) * 6.79)) },
    };
    for (const Case &c : cases) {
        m.MeltingPointC = c.meltingPointC;
        ComputeModel();
        // For a liquid, the sub-cooled vapour pressure equals the entered one; for a solid only
        // the ratio is checked.
        if (c.ratio == 1) {
            EXPECT_EQ(m.FugacityRatio, 1.0f) << c.meltingPointC;
            EXPECT_EQ(m.SubCooledVapourPressure, m.VapourPressure) << c.meltingPointC;
        } else {
            EXPECT_NEAR(m.FugacityRatio, c.ratio, 1e-5) << c.meltingPointC;
        }
    }
}

// Setting LogKow to 0 makes Kow 1, so each derived value is a bare factor: Kaw = 1 / (8.314 ×
// 298.15) ≈ 4.034e-4, Koc = 0.41, and 0.41 × 0.15 organic carbon in L/kg.
TEST_F(EngineTest, PropertiesOfATypeOneChemical)
{
    // Henry's law constant of 1 Pa m³/mol: a vapour pressure of 1 Pa and one mole per m³ dissolved.
    m.VapourPressure = 1;
    m.Solubility = m.MolarMass;
    m.LogKow = 0;
    ComputeModel();
    EXPECT_EQ(m.SolubilityMol, 1);
    EXPECT_EQ(m.HenrysLawConstant, 1);
    EXPECT_EQ(m.ZValues[1][1], 1);
    EXPECT_NEAR(m.Kaw, 4.034e-4, 1e-7);
    EXPECT_EQ(m.Kow, 1);
    EXPECT_EQ(m.Koc, 0.41f);
    EXPECT_EQ(m.PartitionCoefficientsLPerKg[1][1], float(0.41f * 0.15f * 1.0));
    EXPECT_DOUBLE_EQ(m.ZValues[4][4], 1 / 8.314 / 298.149994f);
    // The particle coefficient over the water Z value: Koc × OC × density / 1000.
    EXPECT_FLOAT_EQ(m.PartitionCoefficients[1][1], 0.41f * 0.15f * 2.4f);
    EXPECT_FLOAT_EQ(m.PartitionCoefficients[4][2], 6e6f / m.SubCooledVapourPressure);
}

// A type-2 chemical takes Kaw and the aerosol coefficient as entered, with the water Z value at 1.
// L/kg coefficients scale by density / 1000, so 1000 L/kg at 2400 kg/m³ gives 2400 and 500 L/kg at
// 1000 kg/m³ gives 500.
TEST_F(EngineTest, TypeTwoChemicalIsRelativeToWater)
{
    setType2Chemical(m, 0.005f);
    m.PartitionCoefficientsLPerKg[5][1] = 1000;
    m.Densities[1] = m.Densities[3] = 1000;
    m.Densities[2] = m.Densities[5] = 2400;
    ComputeModel();
    EXPECT_EQ(m.ZValues[1][1], 1.0);
    EXPECT_EQ(m.ZValues[4][4], double(0.005f));
    EXPECT_EQ(m.ZValues[4][2], 2e6);
    EXPECT_EQ(m.PartitionCoefficients[5][1], 2400);
    EXPECT_EQ(m.PartitionCoefficients[1][1], 500);
    EXPECT_EQ(m.ZValues[3][2], m.ZValues[1][2]);
    // kw kaw Kaw / (kw + ka Kaw) written as Kaw / (Kaw / kw + 1 / ka)
    EXPECT_FLOAT_EQ(m.RateParameters[8], 0.005f / (0.005f / 0.05f + 1 / 5.0f));
}

// A Kaw of 0 makes every volatilization quantity exactly 0, yet the water fugacity still comes out
// finite.
TEST_F(EngineTest, TypeTwoWithoutVolatilization)
{
    setType2Chemical(m, 0);
    ComputeModel();
    EXPECT_EQ(m.ZValues[4][4], 0);
    EXPECT_EQ(m.RateParameters[8], 0);
    EXPECT_EQ(m.GValues[8], 0);
    EXPECT_EQ(m.DValues[8], 0);
    EXPECT_EQ(m.VolatilizationDAir, 0);
    EXPECT_EQ(m.ProcessRatesMol[8], 0);
    EXPECT_EQ(m.ProcessRatesMol[9], 0);
    EXPECT_EQ(m.WaterToAirKg, 0);
    // The one tested divisor: no volatilization takes "forever".
    EXPECT_EQ(m.ResponseTimesWaterH[8], 1e11f);
    // 1e11 h over 24 is about 4.17e9 days and over 8760 about 1.14e7 years, each worked in double
    // and then stored as float.
    EXPECT_EQ(m.ResponseTimesWaterD[8], float(double(1e11f) / 24));
    EXPECT_EQ(m.ResponseTimesWaterY[8], float(double(1e11f) / 8760));
    EXPECT_NEAR(m.ResponseTimesWaterD[8], 4.17e9, 0.01e9);
    EXPECT_NEAR(m.ResponseTimesWaterY[8], 1.14e7, 0.01e7);
    EXPECT_TRUE(std::isfinite(m.Fugacities[1]));
}

// A type-2 run must leave the type-1-only results exactly as the earlier run left them.
TEST_F(EngineTest, MembersOfTheOtherTypeKeepTheirValues)
{
    ComputeModel();
    const ModelStateRecord typeOne = m;
    setType2Chemical(m, 0.005f);
    ComputeModel();
    EXPECT_EQ(m.FugacityRatio, typeOne.FugacityRatio);
    EXPECT_EQ(m.SubCooledVapourPressure, typeOne.SubCooledVapourPressure);
    EXPECT_EQ(m.SolubilityMol, typeOne.SolubilityMol);
    EXPECT_EQ(m.HenrysLawConstant, typeOne.HenrysLawConstant);
    EXPECT_EQ(m.MeltingPointK, typeOne.MeltingPointK);
    EXPECT_EQ(m.Kow, typeOne.Kow);
    EXPECT_EQ(m.Koc, typeOne.Koc);
    EXPECT_EQ(m.PartitionCoefficients[4][2], typeOne.PartitionCoefficients[4][2]);
    EXPECT_EQ(m.Kaw, 0.005f);
    EXPECT_NE(m.ZValues[1][1], typeOne.ZValues[1][1]);
}

// Type 3 matches neither branch, so the earlier run's partitioning stays in place even though its
// inputs changed.
TEST_F(EngineTest, AnotherChemicalTypeComputesWithTheEarlierPartitioning)
{
    ComputeModel();
    const ModelStateRecord before = m;
    m.ChemicalType = 3;
    m.LogKow = 5; // neither branch may read it now
    m.VapourPressure = 1;
    ComputeModel();
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 7; ++j)
            EXPECT_EQ(m.ZValues[i][j], before.ZValues[i][j]);
    EXPECT_EQ(m.Kaw, before.Kaw);
    EXPECT_EQ(m.RateParameters[8], before.RateParameters[8]);
    EXPECT_EQ(m.PartitionCoefficients[1][1], before.PartitionCoefficients[1][1]);
    // The rest of the run goes on as before.
    EXPECT_EQ(m.TotalAmountMol, before.TotalAmountMol);
    EXPECT_EQ(m.ResidenceTimeSystemH, before.ResidenceTimeSystemH);
}

// Inputs chosen so GValues[12] is exactly 1. GValues[11] is the entered GValues[10] times the
// water particle fraction, and the bulk Z value of index 3 must lie strictly between its two phase
// Z values.
TEST_F(EngineTest, FlowsOfTheTransportStage)
{
    m.Areas[1] = 1;
    m.Volumes[1] = 10;
    m.RateParameters[12] = 8760;
    ComputeModel();
    EXPECT_EQ(m.GValues[12], 1);
    EXPECT_EQ(m.GValues[11], float(2.56e7f * double(m.VolumeFractions[1])));
    EXPECT_EQ(m.AerosolDepositionRate, float(double(m.GValues[14]) + m.GValues[13]));
    const double low = std::min(m.ZValues[1][1], m.ZValues[3][2]);
    const double high = std::max(m.ZValues[1][1], m.ZValues[3][2]);
    EXPECT_GT(m.BulkZValues[3], low);
    EXPECT_LT(m.BulkZValues[3], high);
}

// With no inflow or air, the boundary fugacities are 0. The two unknowns then follow from the
// D-value sums s: f1 = E / (s4 × s3 / s5 + s2) and f2 = f1 × s4 / s5.
TEST_F(EngineTest, EmissionAsTheOnlyInput)
{
    setEmissions(m, 1000, 0, 0);
    ComputeModel();
    const float *s = m.DValueSums;
    EXPECT_EQ(m.Fugacities[3], 0);
    EXPECT_EQ(m.Fugacities[4], 0);
    EXPECT_FLOAT_EQ(m.Fugacities[1], m.EmissionMol / (double(s[4]) * s[3] / s[5] + s[2]));
    EXPECT_FLOAT_EQ(m.Fugacities[2] / m.Fugacities[1], s[4] / s[5]);
    EXPECT_EQ(m.AirToWaterKg, 0);
    EXPECT_EQ(m.InflowKg, 0);
    EXPECT_EQ(m.SystemInputsKg, m.EmissionKg);
}

// With every input at zero, the solved fugacities are exactly zero.
TEST_F(EngineTest, NoInputAtAllGivesZeroFugacities)
{
    setEmissions(m, 0, 0, 0);
    ComputeModel();
    EXPECT_EQ(m.Fugacities[1], 0);
    EXPECT_EQ(m.Fugacities[2], 0);
}

// At 100 g/mol the factor is 100 × 8760 / 1000 = 876. Paired forward and back rates share one D
// value, so their ratio equals their fugacity ratio, and the process loop ends with its index at
// 17.
TEST_F(EngineTest, RatesShareTheDValueOfBothDirections)
{
    m.MolarMass = 100;
    ComputeModel();
    EXPECT_EQ(m.KgPerYearFactor, 876);
    const double f1 = m.Fugacities[1], f2 = m.Fugacities[2], f4 = m.Fugacities[4];
    EXPECT_NEAR(m.ProcessRatesMol[5] / m.ProcessRatesMol[4], f2 / f1, 1e-6 * f2 / f1);
    EXPECT_NEAR(m.ProcessRatesMol[9] / m.ProcessRatesMol[8], f4 / f1, 1e-6 * f4 / f1);
    EXPECT_FLOAT_EQ(m.ProcessRatesKg[7], 876 * m.ProcessRatesMol[7]);
    EXPECT_EQ(m.ProcessLoopIndex, 17);
}

// Each response time is capacity V × bulk Z over one D value, in hours, then over 24 for days and
// 8760 for years. Two times therefore stand in the inverse ratio of their D values.
TEST_F(EngineTest, ResponseTimesAreCapacityOverDValue)
{
    ComputeModel();
    const double water = double(m.Volumes[1]) * m.BulkZValues[1];
    const double sediment = double(m.Volumes[2]) * m.BulkZValues[2];
    for (int k : { 3, 4, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16 }) {
        EXPECT_FLOAT_EQ(m.ResponseTimesWaterH[k], water / m.DValues[k]) << k;
        EXPECT_FLOAT_EQ(m.ResponseTimesWaterD[k] * 24, m.ResponseTimesWaterH[k]) << k;
        EXPECT_FLOAT_EQ(m.ResponseTimesWaterY[k] * 8760, m.ResponseTimesWaterH[k]) << k;
    }
    for (int k : { 1, 2, 3, 4, 6 }) {
        EXPECT_FLOAT_EQ(m.ResponseTimesSedimentH[k], sediment / m.DValues[k]) << k;
        EXPECT_FLOAT_EQ(m.ResponseTimesSedimentY[k] * 8760, m.ResponseTimesSedimentH[k]) << k;
    }
    EXPECT_FLOAT_EQ(
        m.ResponseTimesWaterH[3] / m.ResponseTimesWaterH[10], m.DValues[10] / m.DValues[3]);
}

// Sentinels of 7 planted in elements the run does not compute must survive it unchanged.
TEST_F(EngineTest, ElementsNotComputedKeepWhatTheyHeld)
{
    m.GValues[5] = m.GValues[9] = 7;
    m.DValues[5] = m.DValues[9] = 7;
    m.ProcessRatesMol[0] = m.ProcessRatesMol[17] = 7;
    m.ResponseTimesWaterH[1] = m.ResponseTimesSedimentH[7] = 7;
    m.ZValues[2][1] = 7;
    m.VolumeFractions[5] = 7;
    ComputeModel();
    for (float kept : { m.GValues[5], m.GValues[9], m.DValues[5], m.DValues[9],
             m.ProcessRatesMol[0], m.ProcessRatesMol[17], m.ResponseTimesWaterH[1],
             m.ResponseTimesSedimentH[7], m.VolumeFractions[5] })
        EXPECT_EQ(kept, 7);
    EXPECT_EQ(m.ZValues[2][1], 7);
}

// Each case drives some result past the float range. The -7 sentinels in late outputs must all be
// overwritten, showing the run still reaches its end.
TEST_F(EngineTest, ResultsBeyondTheFloatRangeStillFinishTheRun)
{
    struct Case
    {
        const char *what;
        void (*set)(ModelStateRecord &);
    } cases[] = {
        { "absolute zero", [](ModelStateRecord &s) { s.TemperatureC = -273.15f; } },
        { "melting point far above",
            [](ModelStateRecord &s) {
                s.TemperatureC = -250;
                s.MeltingPointC = 3000;
            } },
        { "extreme emission",
            [](ModelStateRecord &s) {
                s.EmissionKg = 3e38f;
                s.MolarMass = 3e-38f;
            } },
        { "aerosol filling the air",
            [](ModelStateRecord &s) { s.SolidsConcentrations[4] = 3e9f; } },
    };
    for (const Case &c : cases) {
        // Resets to the lindane case between cases, because the framework calls SetUp only once
        // per test.
        SetUp();
        c.set(m);
        m.ResidenceTimeSystemNoExchangeY = m.ResidenceTimeSedimentY = -7;
        m.SedimentLossesMol = m.SorbedPercents[4] = -7;
        ComputeModel();
        EXPECT_NE(m.ResidenceTimeSystemNoExchangeY, -7) << c.what;
        EXPECT_NE(m.ResidenceTimeSedimentY, -7) << c.what;
        EXPECT_NE(m.SedimentLossesMol, -7) << c.what;
        EXPECT_NE(m.SorbedPercents[4], -7) << c.what;
    }
    SetUp();
    m.EmissionKg = 3e38f;
    m.MolarMass = 3e-38f;
    ComputeModel();
    // 3e38 kg × 1000 / 3e-38 g/mol overflows float, so the stored emission is infinity.
    EXPECT_EQ(m.EmissionMol, Infinity);
}
