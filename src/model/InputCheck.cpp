#include "model/InputCheck.h"

#include "model/EngineStages.h"
#include "model/ModelState.h"

namespace {

const std::string CrLf = "\r\n";
const std::string DegreesC = "°C";

// The volume fractions as the calculation derives them, rounded at the same stores.
float waterParticleVolumeFraction()
{
    const float densityGm3 = storeFloat(double(ModelState.Densities[1]) * 1000);
    return storeFloat(double(ModelState.SolidsConcentrations[1]) / densityGm3);
}

float aerosolVolumeFraction()
{
    const float densityGm3 = storeFloat(double(ModelState.Densities[4]) * 1000);
    return storeFloat(double(ModelState.SolidsConcentrations[4]) / (double(densityGm3) * 1e6));
}

} // namespace

std::string MeaninglessInputMessage()
{
    const auto &m = ModelState;
    if (m.ChemicalType != 1 && m.ChemicalType != 2)
        return "The chemical type is " + std::to_string(m.ChemicalType) + "." + CrLf
            + "Only chemicals of type 1 or 2 can be computed.";
    // Compared in single precision, so that an entered -273.15 counts as absolute zero;
    // written negated so that a value that is not a number is refused as well.
    if (!(m.TemperatureC > -273.15f))
        return "The temperature is at or below absolute zero (-273.15 " + DegreesC + ")." + CrLf
            + "Please enter a temperature above -273.15 " + DegreesC + ".";
    if (!(waterParticleVolumeFraction() <= 1))
        return "The particles in the water column would fill more than the whole" + CrLf
            + "volume of the water: their concentration is larger than their density." + CrLf
            + "Please check the particle concentration and density of the lake.";
    if (!(aerosolVolumeFraction() <= 1))
        return "The aerosol particles would fill more than the whole volume of the air:" + CrLf
            + "their concentration is larger than their density." + CrLf
            + "Please check the aerosol concentration and density of the lake.";
    return {};
}
