/*
 * Derives the model's results by running a fixed chain of stages over the shared ModelState. Each
 * stage reads members that earlier stages wrote and writes members for later ones. Every
 * intermediate is computed in double and rounded once by storeFloat into its float member.
 * Reordering the calls in ComputeModel would make a stage read values left from a previous run, or
 * still unset.
 */
#include "model/Engine.h"

#include "model/EngineStages.h"
#include "model/ModelState.h"

#include <cfloat>
#include <cmath>
#include <limits>

float storeFloat(double value)
{
    // Halfway between FLT_MAX and 2^128: from there round-to-nearest gives
    // infinity, below it FLT_MAX.
    constexpr double OverflowThreshold = 0x1.ffffffp127;
    const double magnitude = std::fabs(value);
    // A tie rounds to even, and FLT_MAX ends in an odd bit, so the halfway value itself already
    // becomes infinity; hence >= rather than >.
    if (magnitude >= OverflowThreshold)
        return std::signbit(value) ? -std::numeric_limits<float>::infinity()
                                   : std::numeric_limits<float>::infinity();
    // Between FLT_MAX and the threshold the result rounds down, so it is clamped here without an
    // out-of-range conversion.
    if (magnitude > FLT_MAX)
        return std::signbit(value) ? -FLT_MAX : FLT_MAX;
    return static_cast<float>(value); // also NaN, which stays NaN
}

void convertInputs()
{
    auto &m = ModelState;
    // This converts kg/year to mol/h: times 1000 for grams, then over 8760 hours and over the
    // molar mass. For example, 8760 kg/year at 100 g/mol gives 10 mol/h.
    m.EmissionMol = storeFloat(double(m.EmissionKg) * 1000 / 8760 / m.MolarMass);
    m.BulkConcentrationsMol[3] = storeFloat(double(m.BulkConcentrationsNg[3]) / m.MolarMass / 1e6);
    m.BulkConcentrationsMol[4] = storeFloat(double(m.BulkConcentrationsNg[4]) / m.MolarMass / 1e9);
}

void computeParticleVolumeFractions()
{
    auto &m = ModelState;
    for (int k = 1; k <= 5; ++k)
        m.DensitiesGm3[k] = storeFloat(double(m.Densities[k]) * 1000);
    m.VolumeFractions[1] = storeFloat(double(m.SolidsConcentrations[1]) / m.DensitiesGm3[1]);
    m.VolumeFractions[3] = storeFloat(double(m.SolidsConcentrations[3]) / m.DensitiesGm3[3]);
    // Aerosol is given in µg/m³ against a density in g/m³.
    m.VolumeFractions[4]
        = storeFloat(double(m.SolidsConcentrations[4]) / (double(m.DensitiesGm3[4]) * 1e6));
}

void computeLakeGeometry()
{
    auto &m = ModelState;
    m.Areas[2] = m.Areas[1];
    m.Depths[1] = storeFloat(double(m.Volumes[1]) / m.Areas[1]);
    m.Volumes[2] = storeFloat(double(m.Depths[2]) * m.Areas[2]);
    // The particle volume is a fraction of the whole and the water phase takes the rest, so the
    // two sum to the volume up to rounding.
    m.SubcompartmentVolumes[1][2] = storeFloat(double(m.Volumes[1]) * m.VolumeFractions[1]);
    m.SubcompartmentVolumes[1][1]
        = storeFloat(double(m.Volumes[1]) - m.SubcompartmentVolumes[1][2]);
    m.SubcompartmentVolumes[2][2] = storeFloat(double(m.Volumes[2]) * m.VolumeFractions[2]);
    m.SubcompartmentVolumes[2][1]
        = storeFloat(double(m.Volumes[2]) - m.SubcompartmentVolumes[2][2]);
}

void computeTemperature()
{
    ModelState.TemperatureK = storeFloat(double(ModelState.TemperatureC) + 273.15);
}

void computeTransformationRateConstants()
{
    auto &m = ModelState;
    // Deliberately 0.693, not ln 2.
    m.RateConstants[2] = storeFloat(0.693 / m.HalfLives[2]);
    m.RateConstants[1] = storeFloat(0.693 / m.HalfLives[1]);
}

void ComputeModel()
{
    convertInputs();
    computeParticleVolumeFractions();
    computeLakeGeometry();
    computeTemperature();
    computePartitioning();
    computeTransformationRateConstants();
    computeTransport();
    ComputeResponseTimes();
    solveSteadyState();
    computeConcentrationsAndAmounts();
    computeRatesAndMassBalances();
    computeResidenceTimes();
}
