/*
 * Holds the fixture's lookup helpers and the tests of the report's page 3. printSection prints the
 * results section into the recorder. find, placed and lineOf then search the recorded pages by
 * text and occurrence. line() builds expected lines in the same "x|text" form that lineOf returns,
 * so whole lines compare as vectors of strings. The tests check each page 3 row's members and
 * columns, the line positions and fonts, the headings that depend on the chemical type, and the
 * formatter's texts for edge values.
 */
#include "ReportResultsTest.h"

#include "reports/ReportPages.h"

#include <algorithm>

using Text = platform::PrinterRecorder::Text;

// Cells must be listed left to right, because the result keeps their order while lineOf sorts by
// x; for example {20, "Emission"} becomes "1900|Emission".
std::vector<Placed> line(std::initializer_list<std::pair<int, QString>> cells)
{
    std::vector<Placed> placed;
    for (const auto &[column, text] : cells)
        placed.push_back(std::to_string(columnX(column)) + "|" + text.toStdString());
    return placed;
}

const std::vector<platform::PrinterRecorder::Page> &ReportResultsTest::printSection()
{
    // Font and y are set before PrintResults, so the first printed text starts from SectionStartY
    // at 12 points; endDoc must report success before the pages are returned.
    printer.setFontName(QStringLiteral("Arial"));
    printer.setFontSize(12);
    printer.setCurrentY(SectionStartY);
    PrintResults(printer);
    EXPECT_TRUE(printer.endDoc());
    return printer.pages();
}

const Text *ReportResultsTest::find(int page, const QString &text, int n) const
{
    // A page index beyond the recorded pages yields nullptr instead of an out-of-range read.
    if (page >= int(printer.pages().size()))
        return nullptr;
    for (const Text &t : printer.pages()[page].texts) {
        // Through the short-circuit of &&, n is decremented only on a matching text, so n counts
        // matches: n 1 returns the second equal text.
        if (t.text == text && n-- == 0)
            return &t;
    }
    return nullptr;
}

const Text &ReportResultsTest::placed(int page, const QString &text, int n) const
{
    // A missing text gets this static Text at x and y -1, which neither columnX nor the line
    // helpers produce, so the caller's comparisons fail as well instead of dereferencing null.
    static const Text missing { -1, -1, QStringLiteral("<missing>"), {} };
    const Text *t = find(page, text, n);
    if (!t) {
        // ADD_FAILURE records the failure without ending the test, so the remaining cases still
        // run.
        ADD_FAILURE() << "no \"" << text.toStdString() << "\" on page " << page;
        return missing;
    }
    return *t;
}

std::vector<Placed> ReportResultsTest::lineOf(int page, const QString &text, int n) const
{
    const Text *anchor = find(page, text, n);
    if (!anchor) {
        ADD_FAILURE() << "no \"" << text.toStdString() << "\" on page " << page;
        return {};
    }
    std::vector<Text> onLine;
    // A text belongs to the line when its y equals the anchor's exactly, wherever it is on the
    // page; the anchor itself is included.
    for (const Text &t : printer.pages()[page].texts) {
        if (t.y == anchor->y)
            onLine.push_back(t);
    }
    // stable_sort keeps print order among texts with equal x.
    std::stable_sort(
        onLine.begin(), onLine.end(), [](const Text &a, const Text &b) { return a.x < b.x; });
    std::vector<Placed> placed;
    // Built in the same "x|text" form as line(), so the result compares directly with expected
    // lines.
    for (const Text &t : onLine)
        placed.push_back(std::to_string(t.x) + "|" + t.text.toStdString());
    return placed;
}

namespace {

// "RESULTS" is printed at 12 points; everything after it at 10.
constexpr int LineOf12 = 276;
constexpr int LineOf10 = 230;
int page3Y(int line) { return SectionStartY + (line == 1 ? 0 : LineOf12 + (line - 2) * LineOf10); }

}

TEST_F(ReportResultsTest, Page3RowsCarryTheirMembersAtTheirColumns)
{
    const ModelStateRecord &s = ModelState;
    printSection();
    struct Case
    {
        QString anchor;
        int n;
        std::vector<Placed> expected;
    };
    // Each row is compared whole, so a member at the wrong column or a missing unit fails. A unit
    // printed after a value shares its text, with the spacing exactly as given here (two spaces on
    // the air row, one on the sediment row). The n 1 cases are the amounts table's lines, which
    // also carry the sorbed table's texts at columns 86 and 100.
    const Case cases[] = {
        { "Emission", 0, line({ { 0, "Emission" }, { 50, fv(s.EmissionKg) }, { 60, "kg/year" } }) },
        { "Chemical Concentration in Air", 0,
            line({ { 0, "Chemical Concentration in Air" }, { 50, fv(s.BulkConcentrationsNg[4]) },
                { 60, cube("ng/m") } }) },
        { "Bulk Air", 0,
            line({ { 0, "Bulk Air" }, { 30, fv(s.Fugacities[4]) }, { 44, fv(s.BulkZValues[4]) },
                { 58, fv(s.BulkConcentrationsKg[4]) }, { 72, fv(s.BulkConcentrationsMol[4]) },
                { 86, fv(s.BulkConcentrationsNg[4]) + cube("  ng/m") } }) },
        { "  Aerosols", 0,
            line({ { 0, "  Aerosols" }, { 44, fv(s.ZValues[4][2]) },
                { 58, fv(s.PhaseConcentrationsKg[4][2]) },
                { 72, fv(s.PhaseConcentrationsMol[4][2]) },
                { 105, fv(s.SorbedConcentrations[4]) } }) },
        { "  Water Particles", 0,
            line({ { 0, "  Water Particles" }, { 44, fv(s.ZValues[1][2]) },
                { 58, fv(s.PhaseConcentrationsKg[1][2]) },
                { 72, fv(s.PhaseConcentrationsMol[1][2]) },
                { 86, fv(s.PhaseConcentrationsNg[1][2]) + "  ng/g" },
                { 105, fv(s.SorbedConcentrations[1]) } }) },
        { "  Inflow Water", 0,
            line({ { 0, "  Inflow Water" }, { 58, fv(s.PhaseConcentrationsKg[3][1]) },
                { 72, fv(s.PhaseConcentrationsMol[3][1]) } }) },
        { "Bulk Sediment", 0,
            line(
                { { 0, "Bulk Sediment" }, { 30, fv(s.Fugacities[2]) }, { 44, fv(s.BulkZValues[2]) },
                    { 58, fv(s.BulkConcentrationsKg[2]) }, { 72, fv(s.BulkConcentrationsMol[2]) },
                    { 86, fv(s.BulkConcentrationsNg[2]) + cube(" ng/m") } }) },
        { "  Sediment Pore Water", 0,
            line({ { 0, "  Sediment Pore Water" }, { 58, fv(s.PhaseConcentrationsKg[2][1]) },
                { 72, fv(s.PhaseConcentrationsMol[2][1]) },
                { 86, fv(s.PhaseConcentrationsNg[2][1]) + " ng/L" } }) },
        { "  Resuspended Solids", 0,
            line({ { 0, "  Resuspended Solids" }, { 44, fv(s.ZValues[1][5]) } }) },
        // The rain repeats the air's fugacity and has no Z value.
        { "Rain", 0,
            line({ { 0, "Rain" }, { 30, fv(s.Fugacities[4]) }, { 58, fv(s.RainConcentrationKg) },
                { 72, fv(s.RainConcentrationMol) },
                { 86, fv(s.RainConcentrationNg) + " ng/L" } }) },
        { "Amounts", 1, line({ { 0, "Amounts" }, { 86, "Amount Sorbed" } }) },
        { "mol", 0,
            line({ { 30, "mol" }, { 44, "kg" }, { 58, "%" },
                { 86, " (% of amount in bulk phase)" } }) },
        { "Bulk Water", 1,
            line({ { 0, "Bulk Water" }, { 30, fv(s.AmountsMol[1]) }, { 44, fv(s.AmountsKg[1]) },
                { 58, fv(s.AmountsPercent[1]) }, { 100, "%" } }) },
        { "  Sediment Pore Water", 1,
            line({ { 0, "  Sediment Pore Water" }, { 30, fv(s.PhaseAmountsMol[2][1]) },
                { 44, fv(s.PhaseAmountsKg[2][1]) }, { 58, fv(s.PhaseAmountsPercent[2][1]) },
                { 86, "Air" }, { 100, fv(s.SorbedPercents[4]) } }) },
        { "System Total", 0,
            line({ { 0, "System Total" }, { 30, fv(s.TotalAmountMol) }, { 44, fv(s.TotalAmountKg) },
                { 58, fv(s.TotalAmountPercent) } }) },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.anchor.toStdString());
        // Page index 0 is the report's page 3.
        EXPECT_EQ(lineOf(0, c.anchor, c.n), c.expected);
    }
}

// The Z values are doubles, each just short of a rounding edge that its
// single-precision form crosses (BulkZValues(1) is 0.01): written out from
// DistinctModelValues.h, so a value narrowed before printing shows otherwise.
TEST_F(ReportResultsTest, Page3ZValuesKeepTheirDoublePrecision)
{
    printSection();
    struct Case
    {
        QString row;
        QString z;
    };
    const Case cases[] = {
        { "Bulk Air", " 165" },
        { "  Air vapour", "0.1880" },
        { "  Aerosols", "1.86E+05" },
        { "Bulk Water", "0.0100" },
        { "  Water Solution", " 16.70" },
        { "  Water Particles", "0.1680" },
        { "Bulk Inflow", "1.64E-03" },
        { "  Inflow Particles", " 180" },
        { "Bulk Sediment", "0.1630" },
        { "  Sediment Solids", "1.74E-03" },
        { "  Resuspended Solids", "1.71E+05" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.row.toStdString());
        // With n 0, each label's first line is checked, the concentration table's row, where the Z
        // value sits at column 44; the text need only be somewhere on that line.
        const std::vector<Placed> onLine = lineOf(0, c.row);
        const Placed z = line({ { 44, c.z } })[0];
        EXPECT_NE(std::find(onLine.begin(), onLine.end(), z), onLine.end())
            << "expected " << z << " on the line";
    }
}

TEST_F(ReportResultsTest, Page3LinesKeepTheirPlaceAndFont)
{
    printSection();
    struct Case
    {
        QString text;
        int n;
        int line;
        int column;
        double size;
        bool underline;
    };
    const Case cases[] = {
        { "RESULTS", 0, 1, 0, 12, false },
        { "Chemical Input", 0, 3, 0, 10, true },
        { "Emission", 0, 5, 0, 10, false },
        { "f Z = C", 0, 10, 0, 10, true },
        { "Concentrations", 0, 12, 58, 10, false },
        { "bulk phase", 0, 14, 105, 10, false },
        { "Bulk Air", 0, 15, 0, 10, false },
        { "Rain", 0, 28, 0, 10, false },
        { "Amounts", 0, 31, 0, 10, true },
        { "Amounts", 1, 33, 0, 10, false },
        { "System Total", 0, 41, 0, 10, false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString() + " on line " + std::to_string(c.line));
        const Text *t = find(0, c.text, c.n);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->x, columnX(c.column));
        EXPECT_EQ(t->y, page3Y(c.line));
        EXPECT_EQ(t->font.name, "Arial");
        // The recorded size is compared with the case's size, 12 or 10.
        EXPECT_EQ(t->font.size, c.size);
        EXPECT_EQ(t->font.underline, c.underline);
        EXPECT_FALSE(t->font.bold);
    }
}

// Only the three entered values are italic; only the three block headings
// are underlined; only the section title is at 12 points.
TEST_F(ReportResultsTest, Page3ItalicsUnderlinesAndSizesAreConfined)
{
    const ModelStateRecord &s = ModelState;
    const auto &pages = printSection();
    ASSERT_FALSE(pages.empty());
    std::vector<QString> italic, underlined, large;
    // Texts collect in print order, so each expected list fixes the order as well as which texts
    // are present.
    for (const Text &t : pages[0].texts) {
        if (t.font.italic)
            italic.push_back(t.text);
        if (t.font.underline)
            underlined.push_back(t.text);
        if (t.font.size != 10)
            large.push_back(t.text);
    }
    EXPECT_EQ(italic,
        (std::vector<QString> {
            fv(s.EmissionKg), fv(s.BulkConcentrationsNg[3]), fv(s.BulkConcentrationsNg[4]) }));
    EXPECT_EQ(underlined, (std::vector<QString> { "Chemical Input", "f Z = C", "Amounts" }));
    EXPECT_EQ(large, (std::vector<QString> { "RESULTS" }));
    // The first text equal to the emission value is at column 50, the Emission row's value column,
    // which places the first italic entry on that row.
    EXPECT_EQ(placed(0, fv(s.EmissionKg)).x, columnX(50));
}

TEST_F(ReportResultsTest, FugacityHeadingsFollowTheChemicalType)
{
    // pa is " mol/m³Pa", the Z unit that types 1 and 3 print at column 44.
    const QString pa = cube(" mol/m") + "Pa";
    struct Case
    {
        int type;
        std::vector<Placed> quantities;
        std::vector<Placed> units;
    };
    const std::vector<Placed> noQuantity = line({ { 44, "Z Values" }, { 58, "Concentrations" } });
    const std::vector<Placed> fugacity
        = line({ { 30, "Fugacity" }, { 44, "Z Values" }, { 58, "Concentrations" } });
    const auto units = [](std::initializer_list<std::pair<int, QString>> first) {
        std::vector<Placed> l = line(first);
        for (const Placed &p :
            line({ { 58, cube("kg/m") }, { 72, cube("mol/m") }, { 105, cube("mol/m") + " of" } }))
            l.push_back(p);
        return l;
    };
    // Types 1 and 3 head column 30 Fugacity in Pa, type 2 heads it Aquivalence in mol/m³ with no Z
    // unit, and types 0 and 4 leave columns 30 and 44 blank on both lines; the concentration units
    // from column 58 onward are the same for every type.
    const Case cases[] = {
        { 1, fugacity, units({ { 30, "Pa" }, { 44, pa } }) },
        { 3, fugacity, units({ { 30, "Pa" }, { 44, pa } }) },
        { 2, line({ { 30, "Aquivalence" }, { 44, "Z Values" }, { 58, "Concentrations" } }),
            units({ { 30, cube("mol/m") } }) },
        { 0, noQuantity, units({}) },
        { 4, noQuantity, units({}) },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE("chemical type " + std::to_string(c.type));
        printer = platform::PrinterRecorder();
        ModelState.ChemicalType = static_cast<int16_t>(c.type);
        printSection();
        EXPECT_EQ(lineOf(0, "Z Values"), c.quantities);
        // The units line is found through its kg/m³ heading, which every type prints.
        EXPECT_EQ(lineOf(0, cube("kg/m")), c.units);
        // The rows do not change with the type.
        EXPECT_EQ(lineOf(0, "Bulk Water").size(), 6u);
        EXPECT_EQ(placed(0, "System Total").y, page3Y(41));
    }
}

// The printed texts are FormatValue's: zero is "0", extremes are scientific,
// and the double-precision Z values keep their own precision.
TEST_F(ReportResultsTest, ValuesPrintAsFormatValueTexts)
{
    // These members are overwritten before printing, and every other member keeps its fixture
    // value.
    ModelStateRecord &s = ModelState;
    s.EmissionKg = 0;
    s.Fugacities[4] = 2.345e-9f;
    s.BulkZValues[4] = 1.5e20;
    s.SorbedPercents[4] = 0.5f;
    s.TotalAmountKg = -250;
    printSection();
    const std::vector<Placed> emission = lineOf(0, "Emission");
    ASSERT_EQ(emission.size(), 3u);
    // lineOf sorts by x, so index 1 is the first value after the label: the zero emission must
    // print as "0".
    EXPECT_EQ(emission[1], line({ { 50, "0" } })[0]);
    const std::vector<Placed> air = lineOf(0, "Bulk Air");
    ASSERT_GE(air.size(), 3u);
    // The float 2.345e-9f must print as 2.35E-09, and the double 1.5e20 at column 44 as 1.50E+20.
    EXPECT_EQ(air[1], line({ { 30, "2.35E-09" } })[0]);
    EXPECT_EQ(air[2], line({ { 44, "1.50E+20" } })[0]);
    // The first text that is exactly "Air" is the sorbed table's air entry on the pore-water
    // amounts line; its last text, at column 100, is the sorbed percent 0.5 printed as 0.5000.
    const std::vector<Placed> sorbedAir = lineOf(0, "Air");
    ASSERT_FALSE(sorbedAir.empty());
    EXPECT_EQ(sorbedAir.back(), line({ { 100, "0.5000" } })[0]);
    const std::vector<Placed> total = lineOf(0, "System Total");
    ASSERT_GE(total.size(), 3u);
    // The negative total is compared with fv's own text for it, not with a literal.
    EXPECT_EQ(total[2], line({ { 44, fv(s.TotalAmountKg) } })[0]);
}
