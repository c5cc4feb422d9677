/*
 * Reads the output values the windows show out of ModelState into one flat, labelled list, and
 * builds a warning that names those that are not finite numbers. A private ResultList gathers
 * entries: each page call sets the page prefix and source that the following add calls stamp onto
 * their entries, so the order of page and add calls is the order of the list. ShownResults runs
 * the section builders in window order and ends with the Diagram page. NonFiniteResults filters
 * that list with std::isfinite, and NonFiniteResultsMessage names a few of those results and picks
 * its advice from the first one's source.
 */
#include "model/ShownResults.h"

#include "model/FormatValue.h"
#include "model/ModelState.h"

#include <cmath>
#include <string_view>

namespace {

// Every line break in the built messages is this carriage-return and line-feed pair, not a bare
// newline.
const std::string CrLf = "\r\n";
// With 8 non-finite results the message names the first 5 and ends with "and 3 more.".
constexpr size_t NamedAtMost = 5;

// add copies the current page and source into each entry when it is called, so a later page call
// does not relabel entries already added.
class ResultList
{
public:
    ResultList(std::string_view page, ResultSource source)
        : m_page(page)
        , m_source(source)
    {
    }

    // Only later add calls use the new page; a page is not itself a result, so a page with no adds
    // leaves nothing in the list.
    void page(std::string_view page, ResultSource source)
    {
        m_page = page;
        m_source = source;
    }

    void add(std::string_view label, double value)
    {
        // With page "Amounts" and label "Bulk Water, kg" the entry's label becomes "Amounts: Bulk
        // Water, kg"; float arguments widen to double here, and infinities and NaN stay as they
        // are.
        m_results.push_back({ m_page + ": " + std::string(label), value, m_source });
    }

    // Moves the vector out and leaves this object's vector valid but unspecified, so it is called
    // once, after the last add.
    std::vector<ShownResult> take() { return std::move(m_results); }

private:
    std::string m_page;
    ResultSource m_source;
    std::vector<ShownResult> m_results;
};

// For chemical type 1 this adds the physical-property rows and the aerosol-air and Koc rows; any
// other type skips them, so the number of results depends on ChemicalType. The [n][1] coefficients
// are the rows paired with water, and [4][2] is the aerosol-air row.
void addChemicalParameters(ResultList &r, const ModelStateRecord &m)
{
    r.page("Physical Properties", ResultSource::Chemical);
    r.add("Temperature, K", m.TemperatureK);
    if (m.ChemicalType == 1) {
        r.add("Solubility, mol/m³", m.SolubilityMol);
        r.add("Melting Point, K", m.MeltingPointK);
        r.add("Sub-cooled Liquid Vapour Pressure, Pa", m.SubCooledVapourPressure);
        r.add("Fugacity Ratio", m.FugacityRatio);
        r.add("Henry's Law Constant, Pa.m³/mol", m.HenrysLawConstant);
    }
    r.page("Partition Coefficients", ResultSource::Chemical);
    r.add("Air-Water (Kaw)", m.Kaw);
    r.add("Suspended Particles-Water", m.PartitionCoefficients[1][1]);
    r.add("Sediment-Water", m.PartitionCoefficients[2][1]);
    r.add("Resuspended Particles-Water", m.PartitionCoefficients[5][1]);
    r.add("Suspended Particles-Water, L/kg", m.PartitionCoefficientsLPerKg[1][1]);
    r.add("Sediment-Water, L/kg", m.PartitionCoefficientsLPerKg[2][1]);
    r.add("Resuspended Particles-Water, L/kg", m.PartitionCoefficientsLPerKg[5][1]);
    if (m.ChemicalType == 1) {
        r.add("Aerosol-Air", m.PartitionCoefficients[4][2]);
        r.add("Organic Carbon-Water (Koc)", m.Koc);
    }
    r.page("Half-lives", ResultSource::Chemical);
    r.add("Water, Rate Constant", m.RateConstants[1]);
    r.add("Sediment, Rate Constant", m.RateConstants[2]);
}

// Every row here is tagged Lake, so a non-finite one leads the message to advise checking the
// lake's values. GValues is read out of index order, and each index is tied to its label only by
// this list.
void addEnvironmentalParameters(ResultList &r, const ModelStateRecord &m)
{
    r.page("Lake Data", ResultSource::Lake);
    r.add("Water, Volume", m.Volumes[1]);
    r.add("Sediment, Volume", m.Volumes[2]);
    r.add("Water, Inflow", m.GValues[15]);
    r.add("Water, Outflow", m.GValues[10]);
    r.add("Suspended Particles, Inflow", m.GValues[16]);
    r.add("Suspended Particles, Outflow", m.GValues[11]);
    // In SubcompartmentVolumes the second index 2 is the solids and 1 is the pore water, as in the
    // phase numbering.
    r.add("Sediment Subcompartment Volumes, Solids", m.SubcompartmentVolumes[2][2]);
    r.add("Sediment Subcompartment Volumes, Pore-Water", m.SubcompartmentVolumes[2][1]);
    r.page("Particle Properties", ResultSource::Lake);
    r.add("Particles In Water Column, Volume Fraction", m.VolumeFractions[1]);
    r.add("Sediment Solids, Volume Fraction", m.VolumeFractions[2]);
    r.add("Inflow Particles, Volume Fraction", m.VolumeFractions[3]);
    r.add("Aerosols In Air, Volume Fraction", m.VolumeFractions[4]);
    r.page("Transfer Rates", ResultSource::Lake);
    r.add("Rain Rate", m.GValues[12]);
    r.add("Sediment Deposition", m.GValues[6]);
    r.add("Sediment Resuspension", m.GValues[3]);
    r.add("Sediment Burial", m.GValues[1]);
    r.add("Aerosol Deposition Rate, Wet", m.GValues[13]);
    r.add("Aerosol Deposition Rate, Dry", m.GValues[14]);
    // The total comes from its own field and is not summed here from GValues 13 and 14.
    r.add("Aerosol Deposition Rate, Total", m.AerosolDepositionRate);
}

void addFugacitiesAndConcentrations(ResultList &r, const ModelStateRecord &m)
{
    r.page("f Z = C", ResultSource::Simulation);
    // Only the label changes with the chemical type: for type 2 the same Fugacities values are
    // labelled as aquivalences.
    const std::string f = m.ChemicalType == 2 ? ", Aquivalence" : ", Fugacity";
    struct Bulk
    {
        const char *name;
        int compartment;
    };
    // The compartment numbers are 1 water, 2 sediment, 3 inflow and 4 air; the rows follow the
    // window's order of air, water, inflow, sediment and not that numbering.
    for (const Bulk &b : { Bulk { "Bulk Air", 4 }, Bulk { "Bulk Water", 1 },
             Bulk { "Bulk Inflow", 3 }, Bulk { "Bulk Sediment", 2 } })
        r.add(b.name + f, m.Fugacities[b.compartment]);
    struct Z
    {
        const char *name;
        double value;
    };
    // ZValues is indexed by compartment and then phase, so Resuspended Solids reads phase 5 of
    // compartment 1, the water column.
    for (const Z &z : { Z { "Bulk Air", m.BulkZValues[4] }, Z { "Air vapour", m.ZValues[4][4] },
             Z { "Aerosols", m.ZValues[4][2] }, Z { "Bulk Water", m.BulkZValues[1] },
             Z { "Water Solution", m.ZValues[1][1] }, Z { "Water Particles", m.ZValues[1][2] },
             Z { "Bulk Inflow", m.BulkZValues[3] }, Z { "Inflow Particles", m.ZValues[3][2] },
             Z { "Bulk Sediment", m.BulkZValues[2] }, Z { "Sediment Solids", m.ZValues[2][2] },
             Z { "Resuspended Solids", m.ZValues[1][5] } })
        r.add(std::string(z.name) + ", Z Value", z.value);
    struct C
    {
        const char *name;
        float kg;
        float mol;
    };
    // Each cell gives two rows, kg first and then mol, so these 13 cells add 26 entries.
    const C cells[] = {
        { "Bulk Air", m.BulkConcentrationsKg[4], m.BulkConcentrationsMol[4] },
        { "Air vapour", m.PhaseConcentrationsKg[4][4], m.PhaseConcentrationsMol[4][4] },
        { "Aerosols", m.PhaseConcentrationsKg[4][2], m.PhaseConcentrationsMol[4][2] },
        { "Bulk Water", m.BulkConcentrationsKg[1], m.BulkConcentrationsMol[1] },
        { "Water Solution", m.PhaseConcentrationsKg[1][1], m.PhaseConcentrationsMol[1][1] },
        { "Water Particles", m.PhaseConcentrationsKg[1][2], m.PhaseConcentrationsMol[1][2] },
        { "Bulk Inflow", m.BulkConcentrationsKg[3], m.BulkConcentrationsMol[3] },
        { "Inflow Water", m.PhaseConcentrationsKg[3][1], m.PhaseConcentrationsMol[3][1] },
        { "Inflow Particles", m.PhaseConcentrationsKg[3][2], m.PhaseConcentrationsMol[3][2] },
        { "Bulk Sediment", m.BulkConcentrationsKg[2], m.BulkConcentrationsMol[2] },
        { "Sediment Pore Water", m.PhaseConcentrationsKg[2][1], m.PhaseConcentrationsMol[2][1] },
        { "Sediment Solids", m.PhaseConcentrationsKg[2][2], m.PhaseConcentrationsMol[2][2] },
        { "Rain", m.RainConcentrationKg, m.RainConcentrationMol },
    };
    for (const C &c : cells) {
        r.add(std::string(c.name) + ", Concentration kg/m³", c.kg);
        r.add(std::string(c.name) + ", Concentration mol/m³", c.mol);
    }
    struct Ng
    {
        const char *name;
        float value;
    };
    // These labels carry their own units; BulkConcentrationsNg is among the record's emission
    // inputs.
    for (const Ng &c : { Ng { "Bulk Water, ng/L", m.BulkConcentrationsNg[1] },
             Ng { "Water Particles, ng/g", m.PhaseConcentrationsNg[1][2] },
             Ng { "Bulk Sediment, ng/m³", m.BulkConcentrationsNg[2] },
             Ng { "Sediment Pore Water, ng/L", m.PhaseConcentrationsNg[2][1] },
             Ng { "Sediment Solids, ng/g", m.PhaseConcentrationsNg[2][2] },
             Ng { "Rain, ng/L", m.RainConcentrationNg } })
        r.add(c.name, c.value);
    struct S
    {
        const char *name;
        int phase;
    };
    // SorbedConcentrations is read at 4, 1, 3 and 2, in the same air, water, inflow and sediment
    // order as the fugacity rows.
    for (const S &s : { S { "Aerosols", 4 }, S { "Water Particles", 1 },
             S { "Inflow Particles", 3 }, S { "Sediment Solids", 2 } })
        r.add(std::string(s.name) + ", Sorbed Concentration", m.SorbedConcentrations[s.phase]);
}

// Phase 0 marks a bulk row, read from the per-compartment arrays, while phases 1 and 2 read the
// [compartment][phase] arrays; for example {"Water Particles", 1, 2} reads PhaseAmountsMol[1][2].
void addAmounts(ResultList &r, const ModelStateRecord &m)
{
    r.page("Amounts", ResultSource::Simulation);
    struct Row
    {
        const char *name;
        int compartment;
        int phase;
    };
    const Row rows[] = { { "Bulk Water", 1, 0 }, { "Water Solution", 1, 1 },
        { "Water Particles", 1, 2 }, { "Bulk Sediment", 2, 0 }, { "Sediment Pore Water", 2, 1 },
        { "Sediment Solids", 2, 2 } };
    for (const Row &row : rows) {
        const std::string name = row.name;
        const int c = row.compartment;
        const int p = row.phase;
        r.add(name + ", mol", p == 0 ? m.AmountsMol[c] : m.PhaseAmountsMol[c][p]);
        r.add(name + ", kg", p == 0 ? m.AmountsKg[c] : m.PhaseAmountsKg[c][p]);
        r.add(name + ", %", p == 0 ? m.AmountsPercent[c] : m.PhaseAmountsPercent[c][p]);
    }
    r.add("System Total, mol", m.TotalAmountMol);
    r.add("System Total, kg", m.TotalAmountKg);
    r.add("System Total, %", m.TotalAmountPercent);
    const char *places[] = { "Water", "Sediment", "Inflow", "Air" };
    // The label uses places[i - 1] while the value uses SorbedPercents[i]: i = 1 gives "Water"
    // with SorbedPercents[1], following the 1-based compartment numbering.
    for (int i = 1; i <= 4; ++i)
        r.add(std::string("Amount Sorbed, ") + places[i - 1], m.SorbedPercents[i]);
}

// Each term adds its mol/h row before its kg/year row, the reverse of the concentration rows'
// kg-then-mol order. Emission pairs the derived EmissionMol with the EmissionKg input.
void addMassBalances(ResultList &r, const ModelStateRecord &m)
{

    r.page("Mass Balances", ResultSource::Simulation);
    struct Term
    {
        const char *name;
        float mol;
        float kg;
    };
    const Term terms[] = {
        { "System, Total Chemical Inputs", m.SystemInputsMol, m.SystemInputsKg },
        { "Emission", m.EmissionMol, m.EmissionKg },
        { "Inflow", m.InflowMol, m.InflowKg },
        { "Air to water transfer", m.AirToWaterMol, m.AirToWaterKg },
        { "System, Total Chemical Losses", m.SystemLossesMol, m.SystemLossesKg },
        { "Outflow", m.OutflowMol, m.OutflowKg },
        { "Water to air transfer", m.WaterToAirMol, m.WaterToAirKg },
        { "Total Transformation", m.TotalTransformationMol, m.TotalTransformationKg },
        { "Water, Total Chemical Inputs", m.WaterInputsMol, m.WaterInputsKg },
        { "Sediment to water transfer", m.SedimentToWaterMol, m.SedimentToWaterKg },
        { "Water, Total Chemical Losses", m.WaterLossesMol, m.WaterLossesKg },
        { "Water to sediment transfer", m.WaterToSedimentMol, m.WaterToSedimentKg },
        { "Sediment, Total Chemical Inputs", m.SedimentInputsMol, m.SedimentInputsKg },
        { "Sediment, Total Chemical Losses", m.SedimentLossesMol, m.SedimentLossesKg },
    };
    for (const Term &t : terms) {
        r.add(std::string(t.name) + ", mol/h", t.mol);
        r.add(std::string(t.name) + ", kg/year", t.kg);
    }
    struct Residence
    {
        const char *name;
        float h;
        float d;
        float y;
    };
    // The system residence time with exchange is not in this table; its hour and year values
    // appear only on the Diagram page at the end of ShownResults, and it has no day value.
    const Residence times[] = {
        { "Water, Residence Time", m.ResidenceTimeWaterH, m.ResidenceTimeWaterD,
            m.ResidenceTimeWaterY },
        { "Sediment, Residence Time", m.ResidenceTimeSedimentH, m.ResidenceTimeSedimentD,
            m.ResidenceTimeSedimentY },
        { "Water Residence Time (no exchange)", m.ResidenceTimeWaterNoExchangeH,
            m.ResidenceTimeWaterNoExchangeD, m.ResidenceTimeWaterNoExchangeY },
        { "Sediment Residence Time (no exchange)", m.ResidenceTimeSedimentNoExchangeH,
            m.ResidenceTimeSedimentNoExchangeD, m.ResidenceTimeSedimentNoExchangeY },
        { "System Residence Time (no exchange)", m.ResidenceTimeSystemNoExchangeH,
            m.ResidenceTimeSystemNoExchangeD, m.ResidenceTimeSystemNoExchangeY },
    };
    for (const Residence &t : times) {
        r.add(std::string(t.name) + ", h", t.h);
        r.add(std::string(t.name) + ", d", t.d);
        r.add(std::string(t.name) + ", y", t.y);
    }
}

// The processes with their Rate Details labels, in that page's order.
struct Process
{
    const char *name;
    // Index into ProcessRatesKg and ProcessRatesMol.
    int index;
};
// Each index from 1 through 16 appears once; the table follows the page's order, not the index
// order.
constexpr Process RateProcesses[] = {
    { "Water Inflow", 15 },
    { "Particle Inflow", 16 },
    { "Rain Dissolution", 12 },
    { "Aerosol Deposition - Wet", 13 },
    { "Aerosol Deposition - Dry", 14 },
    { "Absorption", 9 },
    { "Volatilization", 8 },
    { "Sediment Deposition", 6 },
    { "Sediment Resuspension", 3 },
    { "Water to Sediment Diffusion", 4 },
    { "Sediment to Water Diffusion", 5 },
    { "Water Transformation", 7 },
    { "Sediment Transformation", 2 },
    { "Sediment Burial", 1 },
    { "Water Outflow", 10 },
    { "Particle Outflow", 11 },
};

// The D Values page's rows, with the response times each has.
struct DRow
{
    const char *name;
    // Index into DValues and into the water and sediment response-time arrays.
    int index;
    // Set when the row adds hour, day and year response times of water.
    bool water;
    bool sediment;
};
// These 14 rows skip indexes 5 and 9, so those D values and response times never appear on the
// page; only rows 3, 4 and 6 have both kinds of response time.
constexpr DRow DRows[] = {
    { "Burial", 1, false, true },
    { "Sediment Transformation", 2, false, true },
    { "Sediment Resuspension", 3, true, true },
    { "Water To Sediment Diffusion", 4, true, true },
    { "Sediment Deposition", 6, true, true },
    { "Water Transformation", 7, true, false },
    { "Volatilization", 8, true, false },
    { "Water Outflow", 10, true, false },
    { "Water Particle Outflow", 11, true, false },
    { "Rain Dissolution", 12, true, false },
    { "Wet Particle Deposition", 13, true, false },
    { "Dry Particle Deposition", 14, true, false },
    { "Water Inflow", 15, true, false },
    { "Water Particle Inflow", 16, true, false },
};

// The D Values page lists every row's D value first, then the two volatilization sides, and then
// the response times in a second pass over DRows. For example, Sediment Resuspension has both
// flags and adds six response-time rows.
void addRatesAndDValues(ResultList &r, const ModelStateRecord &m)
{
    r.page("Rate Details", ResultSource::Simulation);
    for (const Process &p : RateProcesses) {
        r.add(std::string(p.name) + ", kg/year", m.ProcessRatesKg[p.index]);
        r.add(std::string(p.name) + ", mol/h", m.ProcessRatesMol[p.index]);
    }
    r.page("D Values", ResultSource::Simulation);
    for (const DRow &d : DRows)
        r.add(std::string(d.name) + ", D Value", m.DValues[d.index]);
    r.add("Volat. (air side), D Value", m.VolatilizationDAir);
    r.add("Volat. (water side), D Value", m.VolatilizationDWater);
    for (const DRow &d : DRows) {
        const std::string water = std::string(d.name) + ", Response Time of Water, ";
        const std::string sediment = std::string(d.name) + ", Response Time of Sediment, ";
        if (d.water) {
            r.add(water + "hours", m.ResponseTimesWaterH[d.index]);
            r.add(water + "days", m.ResponseTimesWaterD[d.index]);
            r.add(water + "years", m.ResponseTimesWaterY[d.index]);
        }
        if (d.sediment) {
            r.add(sediment + "hours", m.ResponseTimesSedimentH[d.index]);
            r.add(sediment + "days", m.ResponseTimesSedimentD[d.index]);
            r.add(sediment + "years", m.ResponseTimesSedimentY[d.index]);
        }
    }
}

// The advice follows the source of the result it is given; for the chemical, type 1 points at the
// inputs the physical properties come from, and any other type points at half-lives and partition
// coefficients.
std::string inputsToCheck(ResultSource source, int chemicalType)
{
    switch (source) {
    case ResultSource::Chemical:
        if (chemicalType == 1)
            return "Please check the chemical's temperature, melting point," + CrLf
                + "vapour pressure, solubility and log Kow.";
        return "Please check the chemical's temperature, half-lives and" + CrLf
            + "partition coefficients.";
    case ResultSource::Lake:
        return "Please check the lake's values: together they give volumes" + CrLf
            + "or rates beyond the numbers that can be held.";
    case ResultSource::Simulation:
        // Falls through to the common return below, which also covers any value outside the three
        // enumerators.
        break;
    }
    return "Please check the emission and the inflow and air concentrations," + CrLf
        + "and values near 3E-38 or 3E+38 in the chemical and the lake.";
}

}

std::vector<ShownResult> ShownResults()
{
    const ModelStateRecord &m = ModelState;
    // The empty starting page is never used, because addChemicalParameters opens a page before its
    // first add.
    ResultList list("", ResultSource::Chemical);
    addChemicalParameters(list, m);
    addEnvironmentalParameters(list, m);
    addFugacitiesAndConcentrations(list, m);
    addAmounts(list, m);
    addMassBalances(list, m);
    addRatesAndDValues(list, m);
    // The overall residence time appears only on this last page.
    list.page("Diagram", ResultSource::Simulation);
    list.add("Overall Residence Time, h", m.ResidenceTimeSystemH);
    list.add("Overall Residence Time, y", m.ResidenceTimeSystemY);
    return list.take();
}

// Builds the whole list and keeps, in their original order, the entries that std::isfinite
// rejects: NaN and both infinities. Each entry is moved out of the temporary list, which lives
// until the loop ends.
std::vector<ShownResult> NonFiniteResults()
{
    std::vector<ShownResult> found;
    for (ShownResult &result : ShownResults()) {
        if (!std::isfinite(result.value))
            found.push_back(std::move(result));
    }
    return found;
}

// Returns an empty string when there is nothing to report. Otherwise it builds a heading that
// quotes NotFiniteText, up to five indented labels, a count of the rest, a blank line and the
// advice; with 7 results it names five and adds "and 2 more.".
std::string NonFiniteResultsMessage()
{
    const std::vector<ShownResult> found = NonFiniteResults();
    if (found.empty())
        return {};
    std::string text = "Some results of this simulation are too large or too small" + CrLf
        + "to be shown as numbers; the windows, the report, the diagram" + CrLf
        + "and the file show them as \"" + NotFiniteText + "\":" + CrLf;
    for (size_t i = 0; i < found.size() && i < NamedAtMost; ++i)
        text += "      " + found[i].label + CrLf;
    if (found.size() > NamedAtMost)
        text += "      and " + std::to_string(found.size() - NamedAtMost) + " more." + CrLf;
    // front() is reached only when found is not empty. The advice reflects only the first result's
    // source, even when later results come from other sources.
    return text + CrLf + inputsToCheck(found.front().source, ModelState.ChemicalType);
}
