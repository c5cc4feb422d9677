/*
 * Turns the steady-state fugacities into concentrations and amounts. Each concentration is a
 * fugacity times a Z value in mol/m³, then rescaled to kg/m³ and ng units. Each amount is a volume
 * times such a concentration. computeConcentrations must run first, since computeAmounts reads its
 * mol concentrations. Both need the fugacities and bulk Z values from solveSteadyState and
 * computeTransport.
 */
#include "model/EngineStages.h"
#include "model/ModelState.h"

namespace {

void computeConcentrations()
{
    auto &m = ModelState;
    const auto &f = m.Fugacities;
    const auto &z = m.ZValues;
    const double molarMass = m.MolarMass;

    m.BulkConcentrationsMol[1] = storeFloat(f[1] * m.BulkZValues[1]);
    m.BulkConcentrationsMol[2] = storeFloat(f[2] * m.BulkZValues[2]);
    // Indices 3 and 4 rescale the inflow and air concentrations that convertInputs set. At 200
    // g/mol, 0.01 mol/m³ becomes 0.002 kg/m³.
    for (int k = 1; k <= 4; ++k)
        m.BulkConcentrationsKg[k] = storeFloat(molarMass * m.BulkConcentrationsMol[k] / 1000);
    // Water in ng/L, sediment in ng/m³.
    m.BulkConcentrationsNg[1] = storeFloat(molarMass * m.BulkConcentrationsMol[1] * 1e6);
    m.BulkConcentrationsNg[2] = storeFloat(molarMass * m.BulkConcentrationsMol[2] * 1e9);

    // Pore water and inflow water take the water Z value.
    struct Phase
    {
        // Each entry gives the target row and column, the fugacity that drives it, and the Z value
        // entry to multiply by.
        int compartment, phase, fugacity, zCompartment, zPhase;
    };
    static constexpr Phase Phases[] = {
        { 1, 1, 1, 1, 1 },
        { 1, 2, 1, 1, 2 },
        { 2, 1, 2, 1, 1 },
        { 2, 2, 2, 2, 2 },
        { 3, 1, 3, 1, 1 },
        { 3, 2, 3, 3, 2 },
        { 4, 2, 4, 4, 2 },
        { 4, 4, 4, 4, 4 },
    };
    auto &cMol = m.PhaseConcentrationsMol;
    for (const Phase &p : Phases)
        cMol[p.compartment][p.phase] = storeFloat(f[p.fugacity] * z[p.zCompartment][p.zPhase]);
    for (const Phase &p : Phases)
        m.PhaseConcentrationsKg[p.compartment][p.phase]
            = storeFloat(molarMass * cMol[p.compartment][p.phase] / 1000);

    // Solids in ng/g dry weight, pore water in ng/L.
    m.PhaseConcentrationsNg[1][2] = storeFloat(molarMass * cMol[1][2] * 1e9 / m.DensitiesGm3[1]);
    m.PhaseConcentrationsNg[2][1] = storeFloat(molarMass * cMol[2][1] * 1e6);
    m.PhaseConcentrationsNg[2][2] = storeFloat(molarMass * cMol[2][2] * 1e9 / m.DensitiesGm3[2]);
    // This is the particle-phase concentration per unit of bulk volume, scaled by the share of
    // volume the particles fill.
    for (int k = 1; k <= 4; ++k)
        m.SorbedConcentrations[k] = storeFloat(double(cMol[k][2]) * m.VolumeFractions[k]);

    // Rain in equilibrium with the air's vapour, plus the aerosol it scavenges.
    m.RainConcentrationMol
        = storeFloat((double(m.ScavengingRatio) * m.VolumeFractions[4] * z[4][2] + z[1][1]) * f[4]);
    m.RainConcentrationKg = storeFloat(double(m.RainConcentrationMol) * molarMass / 1000);
    m.RainConcentrationNg = storeFloat(double(m.RainConcentrationMol) * molarMass * 1e6);
}

void computeAmounts()
{
    auto &m = ModelState;
    const double molarMass = m.MolarMass;
    static constexpr int SubPhases[][2] = { { 1, 1 }, { 1, 2 }, { 2, 1 }, { 2, 2 } };
    // Amounts exist for the water and sediment sub-phases, whose volumes computeLakeGeometry set.
    for (const auto &ij : SubPhases)
        m.PhaseAmountsMol[ij[0]][ij[1]] = storeFloat(
            double(m.SubcompartmentVolumes[ij[0]][ij[1]]) * m.PhaseConcentrationsMol[ij[0]][ij[1]]);
    for (const auto &ij : SubPhases)
        m.PhaseAmountsKg[ij[0]][ij[1]]
            = storeFloat(molarMass * m.PhaseAmountsMol[ij[0]][ij[1]] / 1000);
    for (int i = 1; i <= 2; ++i) {
        // Bulk amounts use the whole compartment volume and the bulk concentration, independently
        // of the sub-phase amounts above.
        m.AmountsMol[i] = storeFloat(double(m.Volumes[i]) * m.BulkConcentrationsMol[i]);
        m.AmountsKg[i] = storeFloat(molarMass * m.AmountsMol[i] / 1000);
    }
    m.TotalAmountMol = storeFloat(double(m.AmountsMol[2]) + m.AmountsMol[1]);
    // From the mol total, not the sum of the two kg amounts.
    m.TotalAmountKg = storeFloat(double(m.TotalAmountMol) * molarMass / 1000);

    const double totalKg = m.TotalAmountKg;
    m.AmountsPercent[1] = storeFloat(double(m.AmountsKg[1]) * 100 / totalKg);
    m.PhaseAmountsPercent[1][1] = storeFloat(double(m.PhaseAmountsKg[1][1]) * 100 / totalKg);
    m.PhaseAmountsPercent[1][2] = storeFloat(double(m.PhaseAmountsKg[1][2]) * 100 / totalKg);
    m.AmountsPercent[2] = storeFloat(double(m.AmountsKg[2]) * 100 / totalKg);
    m.PhaseAmountsPercent[2][1] = storeFloat(double(m.PhaseAmountsKg[2][1]) * 100 / totalKg);
    m.PhaseAmountsPercent[2][2] = storeFloat(double(m.PhaseAmountsKg[2][2]) * 100 / totalKg);
    m.TotalAmountPercent = storeFloat(double(m.AmountsPercent[1]) + m.AmountsPercent[2]);

    // This is the share of the bulk Z value carried by particles. For example, vf 0.001, particle
    // Z 1000 and bulk Z 1.999 give 50 percent.
    for (int k = 1; k <= 4; ++k)
        m.SorbedPercents[k]
            = storeFloat(double(m.VolumeFractions[k]) * 100 * m.ZValues[k][2] / m.BulkZValues[k]);
}

} // namespace

void computeConcentrationsAndAmounts()
{
    computeConcentrations();
    computeAmounts();
}
