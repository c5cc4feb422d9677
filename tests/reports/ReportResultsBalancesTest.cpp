/*
 * Checks the report's pages 4 and 5, the mass balances and the rate and D value tables, as the
 * recorder holds them after printSection. Each test finds texts by content and occurrence, then
 * checks their x and y against column stops and 230-twip lines, or compares a whole line with one
 * built by line() from ModelState members. The fixture gives each member a value of its own, so a
 * text printed from the wrong member or row fails the comparison. Tests that vary ChemicalType
 * replace the recorder before each print. The last test measures text widths on a PDF printer
 * instead of the recorder.
 */
#include "ReportResultsTest.h"

#include "platform/printing/PainterPrinter.h"
#include "platform/printing/PrinterRegistry.h"
#include "reports/ReportPage.h"

#include <algorithm>

using Text = platform::PrinterRecorder::Text;

namespace {

// Indices into the recorded pages, where index 0 is the report's page 3; the traces below add 3 to
// show the report's own page number.
constexpr int Page4 = 1;
constexpr int Page5 = 2;

// Pages 4 and 5 start at 750 twips and print every line at 10 points.
int pageY(int line) { return 750 + (line - 1) * 230; }

}

TEST_F(ReportResultsTest, Pages4And5StartWithTheirPageLines)
{
    const auto &pages = printSection();
    // Exactly three recorded pages are required, and ASSERT stops the test here so that
    // pages[Page5] below is never read out of range.
    ASSERT_EQ(pages.size(), 3u);
    // n picks the n-th text with this content on the page, for labels printed in more than one
    // block; line is the 1-based print line passed to pageY and column the stop passed to columnX.
    struct Case
    {
        int page;
        QString text;
        int n;
        int line;
        int column;
        bool underline;
    };
    const Case cases[] = {
        { Page4, "Page 4 of 5", 0, 2, 100, false },
        { Page4, "Mass Balances", 0, 4, 0, true },
        { Page4, "In the System", 0, 7, 0, false },
        { Page4, "Total Chemical Inputs", 0, 8, 20, false },
        { Page4, "Residence Time (not including water-sediment exchange as a loss)", 0, 19, 20,
            false },
        { Page4, "     System", 0, 22, 20, false },
        { Page4, "In the Water", 0, 25, 0, false },
        { Page4, "Residence Time", 0, 38, 20, false },
        { Page4, "In the Sediment", 0, 41, 0, false },
        { Page4, "Residence Time", 1, 50, 20, false },
        { Page5, "Page 5 of 5", 0, 2, 100, false },
        { Page5, "Rate Details", 0, 3, 0, true },
        { Page5, "kg/year", 0, 5, 45, false },
        { Page5, "Emission to Water", 0, 6, 0, false },
        { Page5, "Particle Outflow", 0, 22, 0, false },
        { Page5, "D Values & Response Times", 0, 26, 0, true },
        { Page5, "D Value", 0, 28, 36, false },
        { Page5, "of Sediment", 0, 29, 88, false },
        { Page5, "mol/Pa.h", 0, 30, 36, false },
        { Page5, "Burial", 0, 31, 0, false },
        { Page5, "Water Particle Inflow", 0, 46, 0, false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString() + " on page " + std::to_string(c.page + 3));
        const Text *t = find(c.page, c.text, c.n);
        // ASSERT ends the whole test on a missing text, so t is never dereferenced as null, but
        // the cases after it go unchecked.
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->x, columnX(c.column));
        EXPECT_EQ(t->y, pageY(c.line));
        // Every listed text must be Arial at 10 points, and only the underline flag comes from the
        // case.
        EXPECT_EQ(t->font, (platform::PrintFont { "Arial", 10, false, false, c.underline }));
    }
    // The report ends with the last D value row.
    int lowest = 0;
    // Scans every text on page 5 for the largest y, the lowest printed line.
    for (const Text &t : pages[Page5].texts)
        lowest = std::max(lowest, t.y);
    // pageY(46) is 750 + 45 × 230 = 11100, the Water Particle Inflow row; any text printed below
    // that row fails here.
    EXPECT_EQ(lowest, pageY(46));
}

TEST_F(ReportResultsTest, MassBalanceRowsCarryTheirMembers)
{
    const ModelStateRecord &s = ModelState;
    printSection();
    struct Case
    {
        QString anchor;
        int n;
        std::vector<Placed> expected;
    };
    // Balance rows put the label at column 20 and the kg and mol values at 53 and 73; residence
    // rows follow each time value with its unit word at the next stop, hours, then days, then
    // years.
    const auto balance = [](const char *label, float kg, float mol) {
        return line({ { 20, label }, { 53, fv(kg) }, { 73, fv(mol) } });
    };
    const auto residence = [](const char *label, float h, float d, float y) {
        return line({ { 20, label }, { 53, fv(h) }, { 63, "hours" }, { 73, fv(d) }, { 83, "days" },
            { 93, fv(y) }, { 103, "years" } });
    };
    // Labels repeated across the System, Water and Sediment blocks are told apart by n: "Total
    // Chemical Inputs" 0, 1 and 2 are expected with the system's, the water's and the sediment's
    // input members in turn.
    const Case cases[] = {
        { "In the System", 0,
            line({ { 0, "In the System" }, { 53, "kg/year" }, { 73, "mol/h" } }) },
        { "Total Chemical Inputs", 0,
            balance("Total Chemical Inputs", s.SystemInputsKg, s.SystemInputsMol) },
        { "     Emission", 0, balance("     Emission", s.EmissionKg, s.EmissionMol) },
        { "     Total Transformation", 0,
            balance(
                "     Total Transformation", s.TotalTransformationKg, s.TotalTransformationMol) },
        { "     Sediment Burial", 0,
            balance("     Sediment Burial", s.ProcessRatesKg[1], s.ProcessRatesMol[1]) },
        { "     Water", 0,
            residence("     Water", s.ResidenceTimeWaterNoExchangeH,
                s.ResidenceTimeWaterNoExchangeD, s.ResidenceTimeWaterNoExchangeY) },
        { "     System", 0,
            residence("     System", s.ResidenceTimeSystemNoExchangeH,
                s.ResidenceTimeSystemNoExchangeD, s.ResidenceTimeSystemNoExchangeY) },
        { "Total Chemical Inputs", 1,
            balance("Total Chemical Inputs", s.WaterInputsKg, s.WaterInputsMol) },
        { "     Emission", 1, balance("     Emission", s.EmissionKg, s.EmissionMol) },
        { "     Sediment to water transfer", 0,
            balance("     Sediment to water transfer", s.SedimentToWaterKg, s.SedimentToWaterMol) },
        { "Total Chemical Losses", 1,
            balance("Total Chemical Losses", s.WaterLossesKg, s.WaterLossesMol) },
        { "     Transformation in water", 0,
            balance("     Transformation in water", s.ProcessRatesKg[7], s.ProcessRatesMol[7]) },
        { "Residence Time", 0,
            residence("Residence Time", s.ResidenceTimeWaterH, s.ResidenceTimeWaterD,
                s.ResidenceTimeWaterY) },
        { "Total Chemical Inputs", 2,
            balance("Total Chemical Inputs", s.SedimentInputsKg, s.SedimentInputsMol) },
        { "     Water to sediment transfer", 1,
            balance("     Water to sediment transfer", s.WaterToSedimentKg, s.WaterToSedimentMol) },
        { "     Transformation in sediment", 0,
            balance("     Transformation in sediment", s.ProcessRatesKg[2], s.ProcessRatesMol[2]) },
        { "     Sediment Burial", 1,
            balance("     Sediment Burial", s.ProcessRatesKg[1], s.ProcessRatesMol[1]) },
        { "Residence Time", 1,
            residence("Residence Time", s.ResidenceTimeSedimentH, s.ResidenceTimeSedimentD,
                s.ResidenceTimeSedimentY) },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.anchor.toStdString() + " #" + std::to_string(c.n));
        // lineOf returns every text on the anchor's line sorted by x, so an extra or missing text
        // on the row fails as well as a wrong value.
        EXPECT_EQ(lineOf(Page4, c.anchor, c.n), c.expected);
    }
    // The sediment's only input is the transfer from the water, and the
    // overall residence times of the system are not on the report.
    EXPECT_EQ(find(Page4, "     Emission", 2), nullptr);
    // fv gives the exact text each member would print as, and no other member shares its value, so
    // finding neither text anywhere on page 4 shows the hour and year values are not printed; the
    // day value is not checked.
    for (float overall : { s.ResidenceTimeSystemH, s.ResidenceTimeSystemY })
        EXPECT_EQ(find(Page4, fv(overall)), nullptr) << fv(overall).toStdString();
}

TEST_F(ReportResultsTest, RateAndDValueRowsCarryTheirMembers)
{
    const ModelStateRecord &s = ModelState;
    printSection();
    // Rate rows put the label at column 0, kg at 45 and mol at 60; water and sediment give one
    // process's response times, years, days, then hours, at 50, 62 and 73 for the water and at 88,
    // 100 and 112 for the sediment.
    const auto rate = [](const char *label, float kg, float mol) {
        return line({ { 0, label }, { 45, fv(kg) }, { 60, fv(mol) } });
    };
    const auto water = [&s](int p) {
        return line({ { 50, fv(s.ResponseTimesWaterY[p]) }, { 62, fv(s.ResponseTimesWaterD[p]) },
            { 73, fv(s.ResponseTimesWaterH[p]) } });
    };
    const auto sediment = [&s](int p) {
        return line({ { 88, fv(s.ResponseTimesSedimentY[p]) },
            { 100, fv(s.ResponseTimesSedimentD[p]) }, { 112, fv(s.ResponseTimesSedimentH[p]) } });
    };
    // dRow appends the groups in the order given after the label and D value; lineOf sorts by x,
    // so a water group must come before a sediment group, as in the Sediment Resuspension row.
    const auto dRow = [](const char *label, float d, std::vector<std::vector<Placed>> times) {
        std::vector<Placed> l = line({ { 0, label }, { 36, fv(d) } });
        for (const auto &group : times)
            l.insert(l.end(), group.begin(), group.end());
        return l;
    };
    struct Case
    {
        QString anchor;
        std::vector<Placed> expected;
    };
    // Labels that appear once on page 5 need no n; the two Volatilization rows expect only the
    // label and D value, with no response times.
    const Case cases[] = {
        { "Emission to Water", rate("Emission to Water", s.EmissionKg, s.EmissionMol) },
        { "Particle Inflow", rate("Particle Inflow", s.ProcessRatesKg[16], s.ProcessRatesMol[16]) },
        { "Aerosol Deposition - Dry",
            rate("Aerosol Deposition - Dry", s.ProcessRatesKg[14], s.ProcessRatesMol[14]) },
        { "Sediment to Water Diffusion",
            rate("Sediment to Water Diffusion", s.ProcessRatesKg[5], s.ProcessRatesMol[5]) },
        { "Sediment Burial", rate("Sediment Burial", s.ProcessRatesKg[1], s.ProcessRatesMol[1]) },
        { "Particle Outflow",
            rate("Particle Outflow", s.ProcessRatesKg[11], s.ProcessRatesMol[11]) },
        { "Burial", dRow("Burial", s.DValues[1], { sediment(1) }) },
        { "    Volat. (air side)", dRow("    Volat. (air side)", s.VolatilizationDAir, {}) },
        { "    Volat. (water side)", dRow("    Volat. (water side)", s.VolatilizationDWater, {}) },
        { "Water Particle Outflow", dRow("Water Particle Outflow", s.DValues[11], { water(11) }) },
        { "Wet Particle Deposition",
            dRow("Wet Particle Deposition", s.DValues[13], { water(13) }) },
        { "Water Particle Inflow", dRow("Water Particle Inflow", s.DValues[16], { water(16) }) },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.anchor.toStdString());
        EXPECT_EQ(lineOf(Page5, c.anchor), c.expected);
    }
    // Names shared by both tables: the second is the D value row.
    EXPECT_EQ(lineOf(Page5, "Sediment Resuspension", 1),
        dRow("Sediment Resuspension", s.DValues[3], { water(3), sediment(3) }));
    EXPECT_EQ(lineOf(Page5, "Sediment Transformation", 1),
        dRow("Sediment Transformation", s.DValues[2], { sediment(2) }));
    EXPECT_EQ(lineOf(Page5, "Sediment Deposition", 1),
        dRow("Sediment Deposition", s.DValues[6], { water(6), sediment(6) }));
    EXPECT_EQ(
        lineOf(Page5, "Volatilization", 1), dRow("Volatilization", s.DValues[8], { water(8) }));
    EXPECT_EQ(lineOf(Page5, "Rain Dissolution", 1),
        dRow("Rain Dissolution", s.DValues[12], { water(12) }));
}

TEST_F(ReportResultsTest, DValueUnitFollowsTheChemicalType)
{
    // The response-time heading line: unit words over the water columns 50 to 73, then over the
    // sediment columns 88 to 112.
    const std::vector<Placed> times = line({ { 50, "years" }, { 62, "days" }, { 73, "hours" },
        { 88, "years" }, { 100, "days" }, { 112, "hours" } });
    struct Case
    {
        int type;
        QString unit; // empty: none
    };
    // Types 1 and 3 expect mol/Pa.h above the D values, type 2 expects m³/h, and types 0 and 9
    // expect no unit, leaving only the six time headings.
    const Case cases[]
        = { { 1, "mol/Pa.h" }, { 3, "mol/Pa.h" }, { 2, cube("m") + "/h" }, { 0, {} }, { 9, {} } };
    for (const Case &c : cases) {
        SCOPED_TRACE("chemical type " + std::to_string(c.type));
        // A fresh recorder for each type, so that find and lineOf see only the pages of this run.
        printer = platform::PrinterRecorder();
        ModelState.ChemicalType = static_cast<int16_t>(c.type);
        printSection();
        std::vector<Placed> expected = times;
        if (!c.unit.isEmpty())
            expected.insert(expected.begin(), line({ { 36, c.unit } })[0]);
        EXPECT_EQ(lineOf(Page5, "hours"), expected);
        // The Burial row keeps its five texts, label, D value and three sediment times, and page 4
        // still starts at y 980, so the type changes only the unit heading.
        EXPECT_EQ(lineOf(Page5, "Burial").size(), 5u);
        EXPECT_EQ(placed(Page4, "Page 4 of 5").y, pageY(2));
    }
}

// Nothing on pages 4 and 5 is italic, the emission included; only the three
// headings are underlined.
TEST_F(ReportResultsTest, Pages4And5AreUprightButForTheirHeadings)
{
    const auto &pages = printSection();
    ASSERT_EQ(pages.size(), 3u);
    std::vector<QString> underlined;
    // Underlined texts collect in print order, page 4 then page 5, so the expected list also fixes
    // the order of the headings.
    for (int page : { Page4, Page5 }) {
        for (const Text &t : pages[page].texts) {
            EXPECT_FALSE(t.font.italic) << t.text.toStdString();
            if (t.font.underline)
                underlined.push_back(t.text);
        }
    }
    EXPECT_EQ(underlined,
        (std::vector<QString> { "Mass Balances", "Rate Details", "D Values & Response Times" }));
}

// On a real device the widest lines of the section, the page lines at column
// 100 and the hours of the sediment at column 112, stay on the page.
TEST_F(ReportResultsTest, RightmostColumnsFitAPrintedPage)
{
    // A PDF PainterPrinter supplies real font metrics, and out.columnX maps a column stop to x on
    // that device instead of the recorder's fixed 100-twip grid.
    platform::PainterPrinter pdf(platform::pdfPrinterName(), nullptr);
    pdf.setFontName(QStringLiteral("Arial"));
    pdf.setFontSize(10);
    const report::ReportWriter out(pdf);
    EXPECT_LE(out.columnX(112) + pdf.textWidth(QStringLiteral("hours")), pdf.pageWidth());
    EXPECT_LE(out.columnX(100) + pdf.textWidth(QStringLiteral("Page 5 of 5")), pdf.pageWidth());
    // The page 3 sorbed-concentration unit heading, "mol/m³ of" at column 105, must also end
    // within the page width.
    EXPECT_LE(out.columnX(105) + pdf.textWidth(cube("mol/m") + " of"), pdf.pageWidth());
}
