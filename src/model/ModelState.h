#pragma once

#include <cstdint>
#include <string>

// The one record of the simulation: inputs, every derived quantity and the
// texts that windows hand to each other. Arrays are indexed from 1 by the
// compartment, phase, particle and process numberings; element 0 is unused
// except in DValueSums. Texts hold UTF-8, kept as the user typed them; only
// the comma-separated export narrows them to code page 1252.
struct ModelStateRecord
{
    // Texts passed between windows and start-up values
    std::string VersionText;
    std::string SuperscriptTwo;
    std::string SuperscriptThree;
    int16_t SaveCount = 0;
    std::string HelpTopic;
    std::string ChemicalDatabaseOperation;
    std::string EnvironmentDatabaseOperation;
    std::string NewChemicalName;
    std::string NewEnvironmentName;
    std::string MessageAnswer;

    // Simulation identity
    std::string SimulationID;
    std::string SimulationComments;
    std::string ChemicalName;
    std::string LakeName;

    // Chemical inputs
    int16_t ChemicalType = 0;
    float MolarMass = 0;
    float TemperatureC = 0;
    float HalfLives[4] = {};
    float VapourPressure = 0;
    float Solubility = 0;
    float LogKow = 0;
    float MeltingPointC = 0;
    float Kaw = 0;
    float AerosolWaterKQW = 0;
    float PartitionCoefficientsLPerKg[7][3] = {};
    double LastHalfLifeWater = 0;
    double LastHalfLifeSediment = 0;

    // Lake inputs (the same arrays also hold derived elements)
    float Areas[4] = {};
    float Volumes[4] = {};
    float Depths[4] = {};
    float VolumeFractions[6] = {};
    float Densities[6] = {};
    float OCFractions[7] = {};
    float SolidsConcentrations[6] = {};
    float GValues[18] = {};
    float RateParameters[18] = {};
    float ScavengingRatio = 0;
    float VolatilizationMTCWater = 0;
    float VolatilizationMTCAir = 0;

    // Emission inputs
    float EmissionKg = 0;
    float BulkConcentrationsNg[6] = {};

    // Derived chemical quantities
    float TemperatureK = 0;
    float MeltingPointK = 0;
    float FugacityRatio = 0;
    float SubCooledVapourPressure = 0;
    float SolubilityMol = 0;
    float HenrysLawConstant = 0;
    float Kow = 0;
    float Koc = 0;
    float PartitionCoefficients[7][6] = {};
    float RateConstants[4] = {};
    float EmissionMol = 0;
    float KgPerYearFactor = 0;
    int16_t ProcessLoopIndex = 0;

    // Derived lake quantities
    float SubcompartmentVolumes[4][4] = {};
    float DensitiesGm3[6] = {};

    // Z values
    double ZValues[6][7] = {};
    double BulkZValues[6] = {};

    // Flows, rate parameters and D values
    float AerosolDepositionRate = 0;
    float DValues[18] = {};
    float VolatilizationDAir = 0;
    float VolatilizationDWater = 0;
    float DValueSums[7] = {};

    // Fugacities (aquivalences for chemical type 2)
    float Fugacities[6] = {};

    // Concentrations
    float BulkConcentrationsMol[6] = {};
    float BulkConcentrationsKg[6] = {};
    float PhaseConcentrationsMol[6][6] = {};
    float PhaseConcentrationsKg[6][6] = {};
    float PhaseConcentrationsNg[4][4] = {};
    float RainConcentrationMol = 0;
    float RainConcentrationKg = 0;
    float RainConcentrationNg = 0;
    float SorbedConcentrations[6] = {};

    // Amounts
    float AmountsMol[4] = {};
    float AmountsKg[4] = {};
    float AmountsPercent[4] = {};
    float PhaseAmountsMol[4][4] = {};
    float PhaseAmountsKg[4][4] = {};
    float PhaseAmountsPercent[4][4] = {};
    float TotalAmountMol = 0;
    float TotalAmountKg = 0;
    float TotalAmountPercent = 0;
    float SorbedPercents[6] = {};

    // Process rates and mass-balance terms, in mol/h and kg/year
    float ProcessRatesMol[18] = {};
    float ProcessRatesKg[18] = {};
    float AirToWaterKg = 0, AirToWaterMol = 0;
    float WaterToAirKg = 0, WaterToAirMol = 0;
    float WaterToSedimentKg = 0, WaterToSedimentMol = 0;
    float SedimentToWaterKg = 0, SedimentToWaterMol = 0;
    float InflowKg = 0, InflowMol = 0;
    float OutflowKg = 0, OutflowMol = 0;
    float TotalTransformationKg = 0, TotalTransformationMol = 0;
    float SystemInputsKg = 0, SystemInputsMol = 0;
    float SystemLossesKg = 0, SystemLossesMol = 0;
    float WaterInputsKg = 0, WaterInputsMol = 0;
    float WaterLossesKg = 0, WaterLossesMol = 0;
    float SedimentInputsKg = 0, SedimentInputsMol = 0;
    float SedimentLossesKg = 0, SedimentLossesMol = 0;

    // Residence and response times, in hours, days and years
    float ResidenceTimeSystemH = 0, ResidenceTimeSystemY = 0;
    float ResidenceTimeWaterH = 0, ResidenceTimeWaterD = 0, ResidenceTimeWaterY = 0;
    float ResidenceTimeSedimentH = 0, ResidenceTimeSedimentD = 0, ResidenceTimeSedimentY = 0;
    float ResidenceTimeWaterNoExchangeH = 0, ResidenceTimeWaterNoExchangeD = 0,
          ResidenceTimeWaterNoExchangeY = 0;
    float ResidenceTimeSedimentNoExchangeH = 0, ResidenceTimeSedimentNoExchangeD = 0,
          ResidenceTimeSedimentNoExchangeY = 0;
    float ResidenceTimeSystemNoExchangeH = 0, ResidenceTimeSystemNoExchangeD = 0,
          ResidenceTimeSystemNoExchangeY = 0;
    float ResponseTimesWaterH[18] = {};
    float ResponseTimesWaterD[18] = {};
    float ResponseTimesWaterY[18] = {};
    float ResponseTimesSedimentH[18] = {};
    float ResponseTimesSedimentD[18] = {};
    float ResponseTimesSedimentY[18] = {};
};

// The one instance, for the whole run.
extern ModelStateRecord ModelState;
