/*
 * Computes two kinds of time scale in hours, each then divided by 24 for days and by 8760 for
 * years. Response times divide a compartment's capacity (volume times bulk Z value) by one
 * process's D value, so they need computeTransport. Residence times divide the steady-state
 * amounts by the loss rates, so they need computeConcentrationsAndAmounts and
 * computeRatesAndMassBalances. Both loop through the shared ModelState.ProcessLoopIndex.
 */
#include "model/Engine.h"

#include "model/EngineStages.h"
#include "model/ModelState.h"

void ComputeResponseTimes()
{
    auto &m = ModelState;
    const auto &d = m.DValues;
    // The single-precision value nearest 1e11: no volatilization at all.
    constexpr float NeverH = 1e11f;

    // Capacity is in mol/Pa: 1e6 m³ at bulk Z 0.01 gives 1e4, which over a D value of 100 gives
    // 100 hours.
    const double waterCapacity = double(m.Volumes[1]) * m.BulkZValues[1];
    auto &waterH = m.ResponseTimesWaterH;
    for (int k : { 3, 4, 6, 7 })
        waterH[k] = storeFloat(waterCapacity / d[k]);
    // DValues(8) is 0 for a type-2 chemical with Kaw = 0, the one divisor tested.
    waterH[8] = d[8] == 0 ? NeverH : storeFloat(waterCapacity / d[8]);
    for (int k = 10; k <= 16; ++k)
        waterH[k] = storeFloat(waterCapacity / d[k]);

    for (int k : { 3, 4, 6, 7, 8 })
        m.ResponseTimesWaterD[k] = storeFloat(double(waterH[k]) / 24);
    // Water response times are written only for indices 3, 4, 6, 7, 8 and 10 to 16; the loop
    // leaves ProcessLoopIndex at 17.
    for (m.ProcessLoopIndex = 10; m.ProcessLoopIndex <= 16; ++m.ProcessLoopIndex)
        m.ResponseTimesWaterD[m.ProcessLoopIndex]
            = storeFloat(double(waterH[m.ProcessLoopIndex]) / 24);
    for (int k : { 3, 4, 6, 7, 8 })
        m.ResponseTimesWaterY[k] = storeFloat(double(waterH[k]) / 8760);
    for (m.ProcessLoopIndex = 10; m.ProcessLoopIndex <= 16; ++m.ProcessLoopIndex)
        m.ResponseTimesWaterY[m.ProcessLoopIndex]
            = storeFloat(double(waterH[m.ProcessLoopIndex]) / 8760);

    const double sedimentCapacity = double(m.Volumes[2]) * m.BulkZValues[2];
    static constexpr int SedimentProcesses[] = { 1, 2, 3, 4, 6 };
    // Sediment processes 1, 2, 3, 4 and 6 share the sediment capacity.
    for (int k : SedimentProcesses)
        m.ResponseTimesSedimentH[k] = storeFloat(sedimentCapacity / d[k]);
    for (int k : SedimentProcesses)
        m.ResponseTimesSedimentD[k] = storeFloat(double(m.ResponseTimesSedimentH[k]) / 24);
    for (int k : SedimentProcesses)
        m.ResponseTimesSedimentY[k] = storeFloat(double(m.ResponseTimesSedimentH[k]) / 8760);
}

void computeResidenceTimes()
{
    auto &m = ModelState;
    // Amount in mol over losses in mol/h gives hours: 1000 mol losing 10 mol/h stays 100 hours.
    m.ResidenceTimeWaterH = storeFloat(double(m.AmountsMol[1]) / m.WaterLossesMol);
    m.ResidenceTimeSedimentH = storeFloat(double(m.AmountsMol[2]) / m.SedimentLossesMol);
    m.ResidenceTimeSystemH = storeFloat(double(m.TotalAmountMol) / m.SystemLossesMol);
    m.ResidenceTimeWaterD = storeFloat(double(m.ResidenceTimeWaterH) / 24);
    m.ResidenceTimeSedimentD = storeFloat(double(m.ResidenceTimeSedimentH) / 24);
    m.ResidenceTimeWaterY = storeFloat(double(m.ResidenceTimeWaterH) / 8760);
    m.ResidenceTimeSedimentY = storeFloat(double(m.ResidenceTimeSedimentH) / 8760);
    m.ResidenceTimeSystemY = storeFloat(double(m.ResidenceTimeSystemH) / 8760);

    // Without the water-sediment exchange counted as a loss.
    m.ResidenceTimeWaterNoExchangeH = storeFloat(
        double(m.AmountsMol[1]) / (double(m.OutflowMol) + m.WaterToAirMol + m.ProcessRatesMol[7]));
    // Sediment losses without exchange are r[2] and r[1]; the water losses above leave out the
    // transfer to sediment.
    m.ResidenceTimeSedimentNoExchangeH = storeFloat(
        double(m.AmountsMol[2]) / (double(m.ProcessRatesMol[2]) + m.ProcessRatesMol[1]));
    // The two compartments weighted by their shares of the total amount.
    m.ResidenceTimeSystemNoExchangeH = storeFloat(100
        / (double(m.AmountsPercent[2]) / m.ResidenceTimeSedimentNoExchangeH
            + double(m.AmountsPercent[1]) / m.ResidenceTimeWaterNoExchangeH));
    m.ResidenceTimeWaterNoExchangeD = storeFloat(double(m.ResidenceTimeWaterNoExchangeH) / 24);
    m.ResidenceTimeSedimentNoExchangeD
        = storeFloat(double(m.ResidenceTimeSedimentNoExchangeH) / 24);
    m.ResidenceTimeSystemNoExchangeD = storeFloat(double(m.ResidenceTimeSystemNoExchangeH) / 24);
    m.ResidenceTimeWaterNoExchangeY = storeFloat(double(m.ResidenceTimeWaterNoExchangeH) / 8760);
    m.ResidenceTimeSedimentNoExchangeY
        = storeFloat(double(m.ResidenceTimeSedimentNoExchangeH) / 8760);
    m.ResidenceTimeSystemNoExchangeY = storeFloat(double(m.ResidenceTimeSystemNoExchangeH) / 8760);
}
