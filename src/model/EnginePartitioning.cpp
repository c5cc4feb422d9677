/*
 * Sets the Z values and partition coefficients that the transport stage needs, by one of two
 * routes chosen by ChemicalType. Type 1 derives them from vapour pressure, solubility, log Kow and
 * melting point at the model temperature. Type 2 starts from given coefficients, with the water Z
 * value fixed at 1. Both routes also set RateParameters[8], the combined volatilization
 * coefficient, so computeTemperature must have run before.
 */
#include "model/EngineStages.h"
#include "model/ModelState.h"

#include <cmath>

namespace {

void partitionFromProperties()
{
    auto &m = ModelState;
    m.MeltingPointK = storeFloat(double(m.MeltingPointC) + 273.15);
    // The Celsius values decide solid or liquid, so a melting point equal to
    // the temperature gives exactly 1.
    if (m.MeltingPointC > m.TemperatureC)
        m.FugacityRatio
            = storeFloat(std::exp((1 - double(m.MeltingPointK) / m.TemperatureK) * 6.79));
    else
        m.FugacityRatio = 1;
    m.SubCooledVapourPressure = storeFloat(double(m.VapourPressure) / m.FugacityRatio);
    m.SolubilityMol = storeFloat(double(m.Solubility) / m.MolarMass);
    m.HenrysLawConstant = storeFloat(double(m.VapourPressure) / m.SolubilityMol);
    m.Kow = storeFloat(std::pow(10.0, double(m.LogKow)));
    // Henry's constant over RT, with 8.314 the gas constant, gives the dimensionless air-water
    // ratio.
    m.Kaw = storeFloat(double(m.HenrysLawConstant) / (double(m.TemperatureK) * 8.314));
    m.Koc = storeFloat(double(m.Kow) * 0.41);
    m.PartitionCoefficientsLPerKg[1][1] = storeFloat(double(m.Koc) * m.OCFractions[1]);
    m.PartitionCoefficientsLPerKg[2][1] = storeFloat(double(m.Koc) * m.OCFractions[2]);
    m.PartitionCoefficientsLPerKg[5][1] = storeFloat(double(m.Koc) * m.OCFractions[5]);

    auto &z = m.ZValues;
    z[4][4] = 1 / 8.314 / m.TemperatureK;
    z[1][1] = 1 / double(m.HenrysLawConstant);
    // Inflow particles take the density of the water-column particles.
    z[1][2] = double(m.Koc) * m.OCFractions[1] * m.DensitiesGm3[1] * z[1][1] / 1e6;
    z[3][2] = double(m.Koc) * m.OCFractions[3] * m.DensitiesGm3[1] * z[1][1] / 1e6;
    z[2][2] = double(m.Koc) * m.OCFractions[2] * m.DensitiesGm3[2] * z[1][1] / 1e6;
    z[1][5] = double(m.Koc) * m.OCFractions[5] * m.DensitiesGm3[5] * z[1][1] / 1e6;
    z[4][2] = 6e6 / m.SubCooledVapourPressure * z[4][4];

    // Each dimensionless coefficient is a ratio of two Z values.
    m.PartitionCoefficients[1][1] = storeFloat(z[1][2] / z[1][1]);
    m.PartitionCoefficients[2][1] = storeFloat(z[2][2] / z[1][1]);
    m.PartitionCoefficients[5][1] = storeFloat(z[1][5] / z[1][1]);
    m.PartitionCoefficients[4][2] = storeFloat(z[4][2] / z[4][4]);
    // The two resistances act in series. With air coefficient 1, Kaw 0.01 and water coefficient
    // 0.01, both terms are 100 and the result is 0.005.
    m.RateParameters[8] = storeFloat(
        1 / (1 / (double(m.VolatilizationMTCAir) * m.Kaw) + 1 / double(m.VolatilizationMTCWater)));
}

void partitionFromCoefficients()
{
    auto &m = ModelState;
    // Densities in kg/m³ here, hence the 1000.
    m.PartitionCoefficients[1][1]
        = storeFloat(double(m.PartitionCoefficientsLPerKg[1][1]) * m.Densities[1] / 1000);
    m.PartitionCoefficients[2][1]
        = storeFloat(double(m.PartitionCoefficientsLPerKg[2][1]) * m.Densities[2] / 1000);
    m.PartitionCoefficients[5][1]
        = storeFloat(double(m.PartitionCoefficientsLPerKg[5][1]) * m.Densities[5] / 1000);

    auto &z = m.ZValues;
    // Water is the reference, so each Z value equals its coefficient.
    z[1][1] = 1;
    z[4][4] = double(m.Kaw) * z[1][1];
    z[4][2] = double(m.AerosolWaterKQW) * z[1][1];
    z[1][2] = double(m.PartitionCoefficients[1][1]) * z[1][1];
    z[2][2] = double(m.PartitionCoefficients[2][1]) * z[1][1];
    z[3][2] = double(m.PartitionCoefficients[1][1]) * z[1][1];
    z[1][5] = double(m.PartitionCoefficients[5][1]) * z[1][1];
    // This form stays finite, and gives 0, when Kaw is 0.
    m.RateParameters[8] = storeFloat(double(m.Kaw)
        / (double(m.Kaw) / m.VolatilizationMTCWater + 1 / double(m.VolatilizationMTCAir)));
}

} // namespace

void computePartitioning()
{
    // Any other type writes nothing: the later stages use what an earlier run left.
    if (ModelState.ChemicalType == 1)
        partitionFromProperties();
    else if (ModelState.ChemicalType == 2)
        partitionFromCoefficients();
}
