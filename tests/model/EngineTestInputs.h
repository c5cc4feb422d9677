#pragma once

#include "model/ModelState.h"

// Inputs as the dialogs commit them: a delivered lake, delivered chemicals and
// an entered type-2 chemical. Values from the delivered lake and chemical tables.
namespace engine_test {

inline void setLakeOntario(ModelStateRecord &m)
{
    m.LakeName = "Lake Ontario";
    m.Areas[1] = 1.896e10f;
    m.Volumes[1] = 1.64e12f;
    m.Depths[2] = 0.03f;
    m.SolidsConcentrations[1] = 1.5f;
    m.SolidsConcentrations[3] = 10;
    m.SolidsConcentrations[4] = 25;
    m.VolumeFractions[2] = 0.10f;
    m.Densities[1] = m.Densities[3] = 2400;
    m.Densities[2] = m.Densities[5] = 2400;
    m.Densities[4] = 1500;
    m.OCFractions[1] = 0.15f;
    m.OCFractions[2] = 0.03f;
    m.OCFractions[3] = 0.04f;
    m.OCFractions[5] = 0.03f;
    m.GValues[15] = 2.37e7f;
    m.GValues[10] = 2.56e7f;
    m.RateParameters[6] = 1.5f;
    m.RateParameters[1] = 0.66f;
    m.RateParameters[3] = 0.84f;
    m.RateParameters[14] = 10;
    m.ScavengingRatio = 2e5f;
    m.RateParameters[12] = 0.9f;
    m.VolatilizationMTCAir = 5;
    m.VolatilizationMTCWater = 0.05f;
    m.RateParameters[4] = 1e-4f;
}

// Lake Erie, with its own sediment depth, solids and densities (Densities(3) and (5)
// copied as the lake dialog does).
inline void setLakeErie(ModelStateRecord &m)
{
    setLakeOntario(m);
    m.LakeName = "Lake Erie";
    m.Areas[1] = 2.57e10f;
    m.Volumes[1] = 4.84e11f;
    m.Depths[2] = 0.05f;
    m.SolidsConcentrations[1] = 8;
    m.SolidsConcentrations[4] = 30;
    m.VolumeFractions[2] = 0.15f;
    m.OCFractions[1] = 0.05f;
    m.OCFractions[2] = 0.025f;
    m.OCFractions[3] = 0.03f;
    m.OCFractions[5] = 0.025f;
    m.GValues[15] = 2.02e7f;
    m.GValues[10] = 2.06e7f;
    m.RateParameters[6] = 8;
    m.RateParameters[1] = 2.5f;
    m.RateParameters[3] = 5.5f;
}

// Lindane: a solid at 25 °C.
inline void setLindane(ModelStateRecord &m)
{
    m.ChemicalName = "Lindane";
    m.ChemicalType = 1;
    m.TemperatureC = 25;
    m.MolarMass = 290.83f;
    m.VapourPressure = 5.6e-3f;
    m.Solubility = 7.3f;
    m.LogKow = 3.72f;
    m.MeltingPointC = 112.5f;
    m.HalfLives[1] = 8000;
    m.HalfLives[2] = 4000;
}

// Toluene: a liquid at 25 °C.
inline void setToluene(ModelStateRecord &m)
{
    m.ChemicalName = "Toluene";
    m.ChemicalType = 1;
    m.TemperatureC = 25;
    m.MolarMass = 92.14f;
    m.VapourPressure = 3790;
    m.Solubility = 526;
    m.LogKow = 2.73f;
    m.MeltingPointC = -95;
    m.HalfLives[1] = 240;
    m.HalfLives[2] = 1340;
}

// An entered type-2 chemical, negligible degradation in water.
inline void setType2Chemical(ModelStateRecord &m, float kaw)
{
    m.ChemicalName = "Entered coefficients";
    m.ChemicalType = 2;
    m.TemperatureC = 10;
    m.MolarMass = 320;
    m.Kaw = kaw;
    m.AerosolWaterKQW = 2e6f;
    m.PartitionCoefficientsLPerKg[1][1] = 500;
    m.PartitionCoefficientsLPerKg[2][1] = 300;
    m.PartitionCoefficientsLPerKg[5][1] = 250;
    m.HalfLives[1] = 1e11f;
    m.HalfLives[2] = 2000;
}

inline void setEmissions(ModelStateRecord &m, float emissionKg, float inflowNgL, float airNgM3)
{
    m.EmissionKg = emissionKg;
    m.BulkConcentrationsNg[3] = inflowNgL;
    m.BulkConcentrationsNg[4] = airNgM3;
}

// A fresh state holding the common case: lindane in Lake Ontario with an
// emission, an inflow and an air concentration all above zero.
inline void setLindaneInLakeOntario(ModelStateRecord &m)
{
    m = ModelStateRecord {};
    setLakeOntario(m);
    setLindane(m);
    setEmissions(m, 1000, 2, 0.1f);
}

} // namespace engine_test
