/*
 * Prints pages 4 and 5 of the results: mass balances of the system, the water and the sediment,
 * then rate details and D values with response times. Each page starts with pageBreak, which
 * begins a new sheet and prints its page line. Small helpers fix the stops of each table. Balance
 * rows put kg/year at 53 and mol/h at 73, residence rows put three time units from 53 to 103, and
 * D value rows put the D value at 36 and response times at 50–73 and 88–112. ProcessRates, DValues
 * and the response-time arrays are indexed by the same process numbers.
 */
#include "reports/Report_Results.h"

#include "model/ModelState.h"
#include "reports/ReportPage.h"

namespace report {

namespace {

QString f(float value) { return formatted(value); }

void balanceHeading(ReportWriter &out, const char *where)
{
    // The block's title line also serves as the unit header for the balance rows beneath it.
    out.row({ { 0, QString::fromLatin1(where) }, { 53, QStringLiteral("kg/year") },
        { 73, QStringLiteral("mol/h") } });
}

void balanceRow(ReportWriter &out, const char *label, float kg, float mol)
{
    // Labels start at stop 20; the leading blanks in sub-item labels indent them further.
    out.row({ { 20, QString::fromLatin1(label) }, { 53, f(kg) }, { 73, f(mol) } });
}

void residenceRow(ReportWriter &out, const char *label, float hours, float days, float years)
{
    // Each value is followed by its unit ten stops later.
    out.row({ { 20, QString::fromLatin1(label) }, { 53, f(hours) }, { 63, QStringLiteral("hours") },
        { 73, f(days) }, { 83, QStringLiteral("days") }, { 93, f(years) },
        { 103, QStringLiteral("years") } });
}

// The system shows only the residence times that do not count the exchange
// with the sediment as a loss; its overall residence time is not printed.
void printSystemBalance(ReportWriter &out)
{
    const ModelStateRecord &s = ModelState;
    balanceHeading(out, "In the System");
    // The system's inputs are emission, inflow and air-to-water transfer. The exchange with the
    // sediment appears only in the water and sediment balances.
    balanceRow(out, "Total Chemical Inputs", s.SystemInputsKg, s.SystemInputsMol);
    balanceRow(out, "     Emission", s.EmissionKg, s.EmissionMol);
    balanceRow(out, "     Inflow", s.InflowKg, s.InflowMol);
    balanceRow(out, "     Air to water transfer", s.AirToWaterKg, s.AirToWaterMol);
    out.blankLine();
    balanceRow(out, "Total Chemical Losses", s.SystemLossesKg, s.SystemLossesMol);
    balanceRow(out, "     Outflow", s.OutflowKg, s.OutflowMol);
    balanceRow(out, "     Water to air transfer", s.WaterToAirKg, s.WaterToAirMol);
    balanceRow(out, "     Total Transformation", s.TotalTransformationKg, s.TotalTransformationMol);
    // ProcessRates index 1 is burial, as in the Rate Details table; the sediment balance prints it
    // again.
    balanceRow(out, "     Sediment Burial", s.ProcessRatesKg[1], s.ProcessRatesMol[1]);
    out.blankLine();
    out.row({ { 20,
        QStringLiteral("Residence Time (not including water-sediment exchange as a loss)") } });
    residenceRow(out, "     Water", s.ResidenceTimeWaterNoExchangeH,
        s.ResidenceTimeWaterNoExchangeD, s.ResidenceTimeWaterNoExchangeY);
    residenceRow(out, "     Sediment", s.ResidenceTimeSedimentNoExchangeH,
        s.ResidenceTimeSedimentNoExchangeD, s.ResidenceTimeSedimentNoExchangeY);
    residenceRow(out, "     System", s.ResidenceTimeSystemNoExchangeH,
        s.ResidenceTimeSystemNoExchangeD, s.ResidenceTimeSystemNoExchangeY);
}

void printWaterBalance(ReportWriter &out)
{
    const ModelStateRecord &s = ModelState;
    balanceHeading(out, "In the Water");
    balanceRow(out, "Total Chemical Inputs", s.WaterInputsKg, s.WaterInputsMol);
    // Emission, inflow and air-to-water transfer repeat the system figures. The water block adds
    // the exchange with the sediment on both the input and the loss side.
    balanceRow(out, "     Emission", s.EmissionKg, s.EmissionMol);
    balanceRow(out, "     Inflow", s.InflowKg, s.InflowMol);
    balanceRow(out, "     Air to water transfer", s.AirToWaterKg, s.AirToWaterMol);
    balanceRow(out, "     Sediment to water transfer", s.SedimentToWaterKg, s.SedimentToWaterMol);
    out.blankLine();
    balanceRow(out, "Total Chemical Losses", s.WaterLossesKg, s.WaterLossesMol);
    balanceRow(out, "     Outflow", s.OutflowKg, s.OutflowMol);
    balanceRow(out, "     Water to air transfer", s.WaterToAirKg, s.WaterToAirMol);
    balanceRow(out, "     Water to sediment transfer", s.WaterToSedimentKg, s.WaterToSedimentMol);
    // Index 7 is water transformation and 2 sediment transformation, as in the Rate Details list.
    balanceRow(out, "     Transformation in water", s.ProcessRatesKg[7], s.ProcessRatesMol[7]);
    out.blankLine();
    // residenceRow puts the label at stop 20, in line with the balance rows.
    residenceRow(
        out, "Residence Time", s.ResidenceTimeWaterH, s.ResidenceTimeWaterD, s.ResidenceTimeWaterY);
}

void printSedimentBalance(ReportWriter &out)
{
    const ModelStateRecord &s = ModelState;
    balanceHeading(out, "In the Sediment");
    balanceRow(out, "Total Chemical Inputs", s.SedimentInputsKg, s.SedimentInputsMol);
    balanceRow(out, "     Water to sediment transfer", s.WaterToSedimentKg, s.WaterToSedimentMol);
    out.blankLine();
    balanceRow(out, "Total Chemical Losses", s.SedimentLossesKg, s.SedimentLossesMol);
    balanceRow(out, "     Sediment to water transfer", s.SedimentToWaterKg, s.SedimentToWaterMol);
    balanceRow(out, "     Transformation in sediment", s.ProcessRatesKg[2], s.ProcessRatesMol[2]);
    balanceRow(out, "     Sediment Burial", s.ProcessRatesKg[1], s.ProcessRatesMol[1]);
    out.blankLine();
    residenceRow(out, "Residence Time", s.ResidenceTimeSedimentH, s.ResidenceTimeSedimentD,
        s.ResidenceTimeSedimentY);
}

void printRateDetails(ReportWriter &out)
{
    const ModelStateRecord &s = ModelState;
    struct Rate
    {
        const char *label;
        int process; // 0: the emission
    };
    // Rows print in table order. Process 0 stands for the emission, whose rates are separate
    // ModelState fields. Each process number from 1 to 16 appears exactly once.
    static const Rate rates[] = { { "Emission to Water", 0 }, { "Water Inflow", 15 },
        { "Particle Inflow", 16 }, { "Rain Dissolution", 12 }, { "Aerosol Deposition - Wet", 13 },
        { "Aerosol Deposition - Dry", 14 }, { "Absorption", 9 }, { "Volatilization", 8 },
        { "Sediment Deposition", 6 }, { "Sediment Resuspension", 3 },
        { "Water to Sediment Diffusion", 4 }, { "Sediment to Water Diffusion", 5 },
        { "Water Transformation", 7 }, { "Sediment Transformation", 2 }, { "Sediment Burial", 1 },
        { "Water Outflow", 10 }, { "Particle Outflow", 11 } };

    out.heading(QStringLiteral("Rate Details"));
    out.blankLine();
    out.row({ { 45, QStringLiteral("kg/year") }, { 60, QStringLiteral("mol/h") } });
    for (const Rate &r : rates) {
        // For example, "Water Inflow" with process 15 prints ProcessRatesKg[15] and
        // ProcessRatesMol[15], while "Emission to Water" with 0 prints EmissionKg and EmissionMol.
        const float kg = r.process ? s.ProcessRatesKg[r.process] : s.EmissionKg;
        const float mol = r.process ? s.ProcessRatesMol[r.process] : s.EmissionMol;
        out.row({ { 0, QString::fromLatin1(r.label) }, { 45, f(kg) }, { 60, f(mol) } });
    }
}

void printDValueHeadings(ReportWriter &out)
{
    const int type = ModelState.ChemicalType;
    // There are three header lines: names, then "of Water"/"of Sediment", then units. The water
    // times run at 50 to 73 and the sediment times at 88 to 112.
    out.row({ { 36, QStringLiteral("D Value") }, { 50, QStringLiteral("Response Time") },
        { 88, QStringLiteral("Response Time") } });
    out.row({ { 50, QStringLiteral("of Water") }, { 88, QStringLiteral("of Sediment") } });

    out.lineStart();
    // The D value unit is m³/h for type 2 and mol/Pa.h for types 1 and 3; other types leave stop
    // 36 empty.
    if (type == 1 || type == 3 || type == 2) {
        out.column(36);
        out.text(type == 2 ? QStringLiteral("m")
                    + QString::fromStdString(ModelState.SuperscriptThree) + QStringLiteral("/h")
                           : QStringLiteral("mol/Pa.h"));
    }
    // These stops must match the columns the times lambda in dValueRow writes to.
    const std::pair<int, const char *> units[] = { { 50, "years" }, { 62, "days" }, { 73, "hours" },
        { 88, "years" }, { 100, "days" }, { 112, "hours" } };
    for (const auto &[column, unit] : units) {
        out.column(column);
        out.text(QString::fromLatin1(unit));
    }
    out.endLine();
}

// A row ends after its last filled cell; one without response times of the
// water goes from the D value straight to those of the sediment.
void dValueRow(ReportWriter &out, const char *label, float dValue, int water, int sediment)
{
    const ModelStateRecord &s = ModelState;
    out.lineStart();
    // The label is drawn with text(), so a label reaching past stop 36 makes column(36) move the D
    // value to the next line.
    out.text(QString::fromLatin1(label));
    out.column(36);
    out.text(f(dValue));
    // Years, days and hours, left to right, for the water and for the sediment.
    const auto times = [&out](const int(&columns)[3], float years, float days, float hours) {
        const float values[] = { years, days, hours };
        for (int i = 0; i < 3; ++i) {
            out.column(columns[i]);
            out.text(f(values[i]));
        }
    };
    // A zero index skips that group, so index 0 of the response-time arrays is never read here.
    if (water > 0)
        times({ 50, 62, 73 }, s.ResponseTimesWaterY[water], s.ResponseTimesWaterD[water],
            s.ResponseTimesWaterH[water]);
    // For example, "Burial" passes water 0 and sediment 1, so its row jumps from the D value at 36
    // straight to stop 88.
    if (sediment > 0)
        times({ 88, 100, 112 }, s.ResponseTimesSedimentY[sediment],
            s.ResponseTimesSedimentD[sediment], s.ResponseTimesSedimentH[sediment]);
    out.endLine();
}

void printDValues(ReportWriter &out)
{
    const ModelStateRecord &s = ModelState;
    struct DRow
    {
        const char *label;
        int process;
        bool water;
        bool sediment;
    };
    // The flags choose the response-time groups. Resuspension, diffusion and deposition show both
    // groups, burial and sediment transformation only the sediment group, and water transformation
    // and volatilization only the water group.
    static const DRow rows[] = { { "Burial", 1, false, true },
        { "Sediment Transformation", 2, false, true }, { "Sediment Resuspension", 3, true, true },
        { "Water to Sediment Diffusion", 4, true, true }, { "Sediment Deposition", 6, true, true },
        { "Water Transformation", 7, true, false }, { "Volatilization", 8, true, false } };
    // These rows come after the two volatilization sub-rows, and each shows only water response
    // times.
    static const DRow waterRows[] = { { "Water Outflow", 10, true, false },
        { "Water Particle Outflow", 11, true, false }, { "Rain Dissolution", 12, true, false },
        { "Wet Particle Deposition", 13, true, false },
        { "Dry Particle Deposition", 14, true, false }, { "Water Inflow", 15, true, false },
        { "Water Particle Inflow", 16, true, false } };

    out.heading(QStringLiteral("D Values & Response Times"));
    out.blankLine();
    printDValueHeadings(out);
    // The process number serves as the response-time index when its flag is set and as 0
    // otherwise, so one number picks both the D value and the times.
    const auto print = [&out, &s](const DRow &r) {
        dValueRow(out, r.label, s.DValues[r.process], r.water ? r.process : 0,
            r.sediment ? r.process : 0);
    };
    for (const DRow &r : rows)
        print(r);
    // The two volatilization parts have their own D value fields and no response times, so their
    // rows end after the D value.
    dValueRow(out, "    Volat. (air side)", s.VolatilizationDAir, 0, 0);
    dValueRow(out, "    Volat. (water side)", s.VolatilizationDWater, 0, 0);
    for (const DRow &r : waterRows)
        print(r);
}

}

void printMassBalancesPage4(ReportWriter &out)
{
    // Page 3 leaves Arial 10 points, so the empty line above the page line has
    // the height it would have after setting them.
    out.pageBreak(4);
    // Leaves one empty body-height line between the page line and the Mass Balances heading.
    out.blankLine();
    out.heading(QStringLiteral("Mass Balances"));
    out.blankLine();
    out.blankLine();
    // Two blank lines separate each balance block from the next, so the heading of each block
    // starts well below the previous residence time.
    printSystemBalance(out);
    out.blankLine();
    out.blankLine();
    printWaterBalance(out);
    out.blankLine();
    out.blankLine();
    printSedimentBalance(out);
    out.blankLine();
}

// The report ends with the last D value row, no empty line after it.
void printRateDetailsPage5(ReportWriter &out)
{
    out.pageBreak(5);
    // The rate details follow the page line directly, without the extra blank line page 4 adds.
    printRateDetails(out);
    // Three blank lines separate the rate table from the D value table.
    out.blankLine();
    out.blankLine();
    out.blankLine();
    printDValues(out);
}

}
