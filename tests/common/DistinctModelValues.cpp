#include "common/DistinctModelValues.h"

#include "model/ModelState.h"

#include <cstddef>

namespace {

class Counter
{
public:
    explicit Counter(float start) : m_next(start) { }
    float next() { return ++m_next; }
    template <class T, std::size_t N> void fill(T (&array)[N])
    {
        for (std::size_t i = 1; i < N; ++i)
            array[i] = next();
    }
    template <class T, std::size_t N, std::size_t M> void fill(T (&array)[N][M])
    {
        for (std::size_t i = 1; i < N; ++i)
            for (std::size_t j = 1; j < M; ++j)
                array[i][j] = next();
    }

private:
    float m_next;
};

}

void fillDistinctResults(float start)
{
    Counter counter(start);
    auto next = [&counter] { return counter.next(); };
    auto fill = [&counter](auto &array) { counter.fill(array); };
    ModelStateRecord &m = ModelState;

    for (float *x :
        { &m.EmissionKg, &m.EmissionMol, &m.RainConcentrationKg, &m.RainConcentrationMol,
            &m.RainConcentrationNg, &m.TotalAmountMol, &m.TotalAmountKg, &m.TotalAmountPercent,
            &m.VolatilizationDAir, &m.VolatilizationDWater })
        *x = next();
    for (float *x : { &m.AirToWaterKg, &m.AirToWaterMol, &m.WaterToAirKg, &m.WaterToAirMol,
             &m.WaterToSedimentKg, &m.WaterToSedimentMol, &m.SedimentToWaterKg,
             &m.SedimentToWaterMol, &m.InflowKg, &m.InflowMol, &m.OutflowKg, &m.OutflowMol,
             &m.TotalTransformationKg, &m.TotalTransformationMol, &m.SystemInputsKg,
             &m.SystemInputsMol, &m.SystemLossesKg, &m.SystemLossesMol, &m.WaterInputsKg,
             &m.WaterInputsMol, &m.WaterLossesKg, &m.WaterLossesMol, &m.SedimentInputsKg,
             &m.SedimentInputsMol, &m.SedimentLossesKg, &m.SedimentLossesMol })
        *x = next();
    for (float *x : { &m.ResidenceTimeWaterH, &m.ResidenceTimeWaterD, &m.ResidenceTimeWaterY,
             &m.ResidenceTimeSedimentH, &m.ResidenceTimeSedimentD, &m.ResidenceTimeSedimentY,
             &m.ResidenceTimeWaterNoExchangeH, &m.ResidenceTimeWaterNoExchangeD,
             &m.ResidenceTimeWaterNoExchangeY, &m.ResidenceTimeSedimentNoExchangeH,
             &m.ResidenceTimeSedimentNoExchangeD, &m.ResidenceTimeSedimentNoExchangeY,
             &m.ResidenceTimeSystemNoExchangeH, &m.ResidenceTimeSystemNoExchangeD,
             &m.ResidenceTimeSystemNoExchangeY })
        *x = next();
    fill(m.BulkConcentrationsNg);
    fill(m.Fugacities);
    fill(m.BulkZValues);
    fill(m.ZValues);
    fill(m.BulkConcentrationsKg);
    fill(m.BulkConcentrationsMol);
    fill(m.PhaseConcentrationsKg);
    fill(m.PhaseConcentrationsMol);
    fill(m.PhaseConcentrationsNg);
    fill(m.SorbedConcentrations);
    fill(m.AmountsMol);
    fill(m.AmountsKg);
    fill(m.AmountsPercent);
    fill(m.PhaseAmountsMol);
    fill(m.PhaseAmountsKg);
    fill(m.PhaseAmountsPercent);
    fill(m.SorbedPercents);
    fill(m.ProcessRatesMol);
    fill(m.ProcessRatesKg);
    fill(m.DValues);
    fill(m.ResponseTimesWaterH);
    fill(m.ResponseTimesWaterD);
    fill(m.ResponseTimesWaterY);
    fill(m.ResponseTimesSedimentH);
    fill(m.ResponseTimesSedimentD);
    fill(m.ResponseTimesSedimentY);
    // read by the printed report only
    m.ResidenceTimeSystemH = next();
    m.ResidenceTimeSystemY = next();
}
