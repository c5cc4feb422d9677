/*
 * Fills the model's result members with values whose shown texts differ from one another. A single
 * Counter hands out successive numbers n and scales each into one of five bands chosen by n modulo
 * 5; float members get the plain value, double members a value nudged toward a rounding edge so
 * that their float form reads differently. Scalars are filled first in a fixed order, then the
 * arrays, so each member's value depends on that order and on start: moving one member changes the
 * value of every member after it.
 */
#include "common/DistinctModelValues.h"

#include "model/ModelState.h"

#include <cstddef>
#include <stdexcept>

namespace {

class Counter
{
public:
    explicit Counter(int start)
        : m_n(start)
    {
    }

    float next() { return static_cast<float>(value(step(), 0)); }
    // Just below the rounding edge of the last shown digit, which a float
    // cannot hold: narrowed, the value rounds the other way.
    double nextNearEdge() { return value(step(), 0.4999999); }

    template <class T, std::size_t N> void fill(T (&array)[N])
    {
        // Index 0 is skipped in every dimension, so element 0 keeps whatever it held and takes no
        // counter value.
        for (std::size_t i = 1; i < N; ++i)
            array[i] = take(array[i]);
    }
    template <class T, std::size_t N, std::size_t M> void fill(T (&array)[N][M])
    {
        for (std::size_t i = 1; i < N; ++i)
            for (std::size_t j = 1; j < M; ++j)
                array[i][j] = take(array[i][j]);
    }

private:
    int step()
    {
        // The counter is incremented before use, so the first value is for start + 1; above 999, n
        // no longer has three digits, so it throws instead of handing out a value.
        if (++m_n > 999)
            throw std::out_of_range("distinct results need three digits");
        return m_n;
    }
    // Overloading on the element type picks the value kind: float elements get plain values,
    // double elements nudged ones; the argument serves only to choose the overload.
    float take(float) { return next(); }
    double take(double) { return nextNearEdge(); }

    // The value of n in its band; nudge is in units of the last shown digit.
    static double value(int n, double nudge)
    {
        struct Band
        {
            double scale;
            double lastDigit;
        };
        static const Band bands[]
            = { { 1, 1 }, { 1000, 1000 }, { 0.1, 0.01 }, { 0.001, 0.0001 }, { 0.00001, 0.00001 } };
        // For n = 106: 106 % 5 = 1, so 106 * 1000 + 0 = 106000.
        const Band &b = bands[n % 5];
        return n * b.scale + nudge * b.lastDigit;
    }

    int m_n;
};

}

void fillDistinctResults(int start)
{
    Counter counter(start);
    auto next = [&counter] { return counter.next(); };
    auto fill = [&counter](auto &array) { counter.fill(array); };
    ModelStateRecord &m = ModelState;

    // Each list is walked in the order written, and that order fixes which n each member receives.
    for (float *x : { &m.EmissionKg, &m.EmissionMol, &m.RainConcentrationKg,
             &m.RainConcentrationMol, &m.RainConcentrationNg, &m.TotalAmountMol, &m.TotalAmountKg,
             &m.TotalAmountPercent, &m.VolatilizationDAir, &m.VolatilizationDWater })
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

    // The band edge: a float 0.01 widens to just below it.
    m.BulkZValues[1] = 0.01;
    // Both members were already given counter values above; these assignments replace those values
    // after the counter has moved on, so their n are not used by any other member.
    m.RainConcentrationNg = 0;
}
