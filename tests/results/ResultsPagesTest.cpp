/*
 * Checks each page of the Results window cell by cell against tables written out in full, once for
 * each of chemical types 1 and 2 through a parameterised fixture. Each test opens the form on the
 * values filled from start 100. It compares the whole grid, then clicks through the unit options
 * and compares again against copies of the table in which withColumn has replaced just the columns
 * that change. Grid size and placement are checked in twips. Plain tests cover the mass balance
 * switch, chemical types outside 1 and 2, and a response time too large for the fixed bands.
 */
#include "ResultsFixture.h"

#include <QLabel>
#include <QRadioButton>

// The tables below are written out from the values DistinctModelValues.h
// gives with start 100: the n of each member and its band, never read back
// from the window.

namespace {

const QString Cube = QStringLiteral("\u00B3");

// The few texts that change with the chemical type.
struct TypeTexts
{
    // The value written into ModelState.ChemicalType before the form opens.
    int16_t type;
    // The caption of the first Fugacity and Concentration label.
    QString quantity;
    // The text of cell (0, 1) of Grid2, with the three leading spaces it is shown with.
    QString fugacityUnit;
    // The text of cell (0, 2) of Grid2. It is empty for type 2.
    QString zUnit;
    // The unit in row 2, column 1 of the D value grid.
    QString dUnit;
};

// GoogleTest calls this to print a parameter in failure messages, so a failing case names its
// chemical type rather than raw bytes.
void PrintTo(const TypeTexts &t, std::ostream *os) { *os << "chemical type " << t.type; }

const TypeTexts Fugacity { 1, "Fugacity", "   Pa", " mol/m\u00B3Pa", "mol/Pa.h" };
// Type 2 writes no Z unit, and its fugacity column reads mol/m³ where type 1 reads Pa.
const TypeTexts Aquivalence { 2, "Aquivalence", "   mol/m\u00B3", "", "m\u00B3/h" };

class ResultsPageTest : public ResultsTest, public testing::WithParamInterface<TypeTexts>
{
protected:
    // The base SetUp sets ChemicalType to 1 and fills the values, so the parameter's type has to
    // be written after it or every case would run as type 1.
    void SetUp() override
    {
        ResultsTest::SetUp();
        ModelState.ChemicalType = GetParam().type;
    }
};

// Each case gets its own name, for example Type1 or Type2, in place of a bare index.
INSTANTIATE_TEST_SUITE_P(ChemicalType, ResultsPageTest, testing::Values(Fugacity, Aquivalence),
    [](const testing::TestParamInfo<TypeTexts> &info) {
        return "Type" + std::to_string(info.param.type);
    });

}

TEST_P(ResultsPageTest, ChemicalInputPage)
{
    Results_Form &f = open();
    // The fourth row stays blank in every column.
    expectGrid(f.GridEmission,
        {
            { "Emission", "1.01E+05", "   kg/year" },
            { "Chemical Concentration in Inflow Water", "1.54E-03", "   ng/L" },
            { "Chemical Concentration in Air", " 155", "   ng/m\u00B3" },
            { "", "", "" },
        });
}

TEST_P(ResultsPageTest, FandCPageInBothConcentrationUnits)
{
    const TypeTexts &t = GetParam();
    Results_Form &f = open();
    const platform::OutputGrid *g = f.Grid2;
    // Only this caption and the unit cells in row 0 change with the type. The values in the table
    // are the same for both.
    EXPECT_EQ(f.lblGrid2[0]->text(), t.quantity);
    EXPECT_EQ(f.lblGrid2[1]->text(), "Z Values");
    EXPECT_EQ(f.lblGrid2[2]->text(), "Concentrations");
    // The grid is placed by the same centring rule plus 250 twips: (4935 - 3600) / 2 + 250 = 667 +
    // 250 = 917.
    EXPECT_EQ(g->topTwips(), (4935 - 3600) / 2 + 250);

    // Column 2 holds the double-precision Z values: BulkZValues(1) is 0.01.
    const Table kg = {
        { "", t.fugacityUnit, t.zUnit, "kg/m\u00B3", "", "", "mol/(m\u00B3 of bulk)", "" },
        { "Bulk Air", " 160", " 165", " 200", " 155", " ng/m\u00B3", "", "" },
        { "   Air vapour", "", "0.1880", " 225", "", "", "", "" },
        { "   Aerosols", "", "1.86E+05", "0.2230", "", "", "2.69E-03", "" },
        { "Bulk Water", " 15.70", "0.0100", " 19.70", " 15.20", " ng/L", "", "" },
        { "   Water Solution", "", " 16.70", " 20.70", "", "", "", "" },
        { "   Water Particles", "", "0.1680", "0.2080", "0.2580", " ng/g", "2.66E+05", "" },
        { "Bulk Inflow", "1.59E-03", "1.64E-03", "1.99E-03", "1.54E-03", " ng/L", "", "" },
        { "   Inflow Water", "", "", " 21.70", "", "", "", "" },
        { "   Inflow Particles", "", " 180", "0.2180", "", "", "0.2680", "" },
        { "Bulk Sediment", "0.1580", "0.1630", "0.1980", "0.1530", " ng/m\u00B3", "", "" },
        { "   Sediment Pore Water", "", "", " 21.20", " 260", " ng/L", "", "" },
        { "   Sediment Solids", "", "1.74E-03", "0.2130", "2.61E+05", " ng/g", " 26.70", "" },
        { "   Resuspended Solids", "", "1.71E+05", "", "", "", "", "" },
        { "Rain", " 160", "", "0.1030", "0", " ng/L", "", "" },
    };
    // Only column 3 changes with the unit, its heading included. withColumn reads one text per row
    // with at(), so this list must have all 15 rows, and row 13 stays empty in both units.
    const Table mol = withColumn(kg, 3,
        { "mol/m\u00B3", " 205", " 250", "0.2480", " 20.20", " 23.20", "0.2330", "2.04E-03",
            " 24.20", "0.2430", "0.2030", " 23.70", "0.2380", "", "1.04E-03" });
    {
        // Reading the table in kg, then in mol, then in kg again shows the switch writes the
        // column again each time rather than only once.
        SCOPED_TRACE("kg/m3 on opening");
        expectOptions(f.optUnits, { "kg/m\u00B3", "mol/m\u00B3" }, 0);
        expectGrid(g, kg);
    }
    f.optUnits[1]->click();
    {
        SCOPED_TRACE("mol/m3");
        expectOptions(f.optUnits, { "kg/m\u00B3", "mol/m\u00B3" }, 1);
        expectGrid(g, mol);
    }
    f.optUnits[0]->click();
    {
        SCOPED_TRACE("kg/m3 again");
        expectOptions(f.optUnits, { "kg/m\u00B3", "mol/m\u00B3" }, 0);
        expectGrid(g, kg);
    }
}

TEST_P(ResultsPageTest, AmountsPage)
{
    Results_Form &f = open();
    // The amounts page holds two grids: the compartment amounts in three units, and the
    // percentages by medium.
    EXPECT_EQ(f.Grid5[0]->widthTwips(), 4690);
    EXPECT_EQ(f.Grid5[0]->heightTwips(), 2150);
    EXPECT_EQ(f.Grid5[1]->heightTwips(), 1200);
    // Row 7 is a blank spacer before the total. The kg and percent headings keep their trailing
    // spaces.
    expectGrid(f.Grid5[0],
        {
            { "", "mol ", "kg  ", "%  " },
            { "Bulk Water", "2.71E+05", "2.74E-03", " 27.70" },
            { "   Water Solution", " 280", "2.89E-03", "0.2980" },
            { "   Water Particles", "2.81E+05", " 290", "2.99E-03" },
            { "Bulk Sediment", " 27.20", " 275", "0.2780" },
            { "   Sediment Pore Water", "0.2830", " 29.20", "3.01E+05" },
            { "   Sediment Solids", "2.84E-03", "0.2930", " 30.20" },
            { "", "", "", "" },
            { "System Total", "1.06E+05", " 10.70", "0.1080" },
        });
    expectGrid(f.Grid5[1],
        {
            { "", "%  " },
            { "Water", " 30.70" },
            { "Sediment", "0.3080" },
            { "Inflow", "3.09E-03" },
            { "Air", " 310" },
        });
}

TEST_P(ResultsPageTest, MassBalanceGrids)
{
    Results_Form &f = open();
    const platform::OutputGrid *sys = f.GridMassBalances[1];
    // The system grid is checked for size only. The water grid's height is left unchecked, and the
    // sediment grid is checked for height only.
    EXPECT_EQ(sys->widthTwips(), 5850);
    EXPECT_EQ(sys->heightTwips(), 3830);
    EXPECT_EQ(f.GridMassBalances[3]->heightTwips(), 2600);
    // Row 12 of the system grid carries this heading in all four columns, as one text spread
    // across them.
    const QString heading = "Residence Time (not including water-sediment exchange as a loss)";
    // An empty row of four cells, used to separate the inputs, the losses and the residence times.
    const std::vector<QString> empty(4);
    {
        SCOPED_TRACE("system");
        expectGrid(sys,
            {
                { "", "mol/h", "kg/year", "" },
                { "Total Chemical Inputs", "1.26E+05", " 125", "" },
                { "     Emission", " 10.20", "1.01E+05", "" },
                { "     Inflow", " 120", "1.19E-03", "" },
                { "     Air to water transfer", " 11.20", "1.11E+05", "" },
                empty,
                { "Total Chemical Losses", "0.1280", " 12.70", "" },
                { "     Outflow", " 12.20", "1.21E+05", "" },
                { "     Water to air transfer", "1.14E-03", "0.1130", "" },
                { "     Total Transformation", "1.24E-03", "0.1230", "" },
                { "     Sediment Burial", " 31.20", "3.29E-03", "" },
                empty,
                { heading, heading, heading, heading },
                { "     Water", "0.1430  h", "1.44E-03  d", " 145  y" },
                { "     Sediment", "1.46E+05  h", " 14.70  d", "0.1480  y" },
                { "     System", "1.49E-03  h", " 150  d", "1.51E+05  y" },
            });
    }
    {
        SCOPED_TRACE("water");
        expectGrid(f.GridMassBalances[2],
            {
                { "", "mol/h", "kg/year", "" },
                { "Total Chemical Inputs", " 130", "1.29E-03", "" },
                { "     Emission", " 10.20", "1.01E+05", "" },
                { "     Inflow", " 120", "1.19E-03", "" },
                { "     Air to water transfer", " 11.20", "1.11E+05", "" },
                { "     Sediment to water transfer", "0.1180", " 11.70", "" },
                empty,
                { "Total Chemical Losses", " 13.20", "1.31E+05", "" },
                { "     Outflow", " 12.20", "1.21E+05", "" },
                { "     Water to air transfer", "1.14E-03", "0.1130", "" },
                { "     Water to sediment transfer", "1.16E+05", " 115", "" },
                { "     Transformation in water", "0.3180", " 335", "" },
                empty,
                { "Residence Time", " 13.70  h", "0.1380  d", "1.39E-03  y" },
            });
    }
    {
        SCOPED_TRACE("sediment");
        expectGrid(f.GridMassBalances[3],
            {
                { "", "mol/h", "kg/year", "" },
                { "Total Chemical Inputs", "1.34E-03", "0.1330", "" },
                { "     Water to sediment transfer", "1.16E+05", " 115", "" },
                empty,
                { "Total Chemical Losses", "1.36E+05", " 135", "" },
                { "     Sediment to water transfer", "0.1180", " 11.70", "" },
                { "     Transformation in sediment", "0.3130", " 330", "" },
                { "     Sediment Burial", " 31.20", "3.29E-03", "" },
                empty,
                { "Residence Time", " 140  h", "1.41E+05  d", " 14.20  y" },
                empty,
            });
    }
    // The heading cell at row 12 spans all four columns, while a residence time cell in the water
    // grid keeps a span of one.
    EXPECT_EQ(sys->columnSpan(12, 0), 4);
    EXPECT_EQ(f.GridMassBalances[2]->columnSpan(13, 1), 1);
}

TEST_F(ResultsTest, MassBalanceSwitchShowsOneEnvelope)
{
    Results_Form &f = open();
    // A snapshot of the system grid taken before any switch, so the last check can show that
    // switching options only hides and shows grids.
    const auto system = snapshot(f.GridMassBalances[1]);
    struct Case
    {
        int option;
        int shown;
    };
    // The options are visited out of order and end back on System, so both moving forward and
    // moving back are covered. Option n shows grid and label n + 1.
    for (const Case c : { Case { 0, 1 }, Case { 2, 3 }, Case { 1, 2 }, Case { 0, 1 } }) {
        SCOPED_TRACE(testing::Message() << "option " << c.option);
        f.optMassBalance[c.option]->click();
        expectOptions(f.optMassBalance, { "System", "Water", "Sediment" }, c.option);
        for (int i = 1; i <= 3; ++i) {
            // Exactly one label and one grid of the three are visible at a time, those indexed by
            // shown. The others are hidden rather than removed.
            EXPECT_EQ(f.lblMassBalance[i]->isHidden(), i != c.shown) << "label " << i;
            EXPECT_EQ(f.GridMassBalances[i]->isHidden(), i != c.shown) << "grid " << i;
        }
    }
    EXPECT_EQ(f.lblMassBalance[1]->text(), "In the System");
    EXPECT_EQ(f.lblMassBalance[2]->text(), "In the Water");
    EXPECT_EQ(f.lblMassBalance[3]->text(), "In the Sediment");
    // The system grid holds the same texts after four switches, so a switch never refills it.
    EXPECT_EQ(snapshot(f.GridMassBalances[1]), system);
}

TEST_P(ResultsPageTest, RateDetailsInBothUnits)
{
    Results_Form &f = open();
    const platform::OutputGrid *g = f.Grid3;
    EXPECT_EQ(g->widthTwips(), 7000);
    EXPECT_EQ(g->topTwips(), (4935 - 3100) / 2);
    // An empty row of five cells. Column 2 is always an empty gap between the two label and value
    // pairs.
    const std::vector<QString> empty(5);
    const Table kg = {
        { "Emission to Water", "1.01E+05", "", "Water to Sediment Diffusion", " 33.20" },
        { "Water Inflow", "0.3430", "", "Sediment to Water Diffusion", "0.3330" },
        { "Particle Inflow", "3.44E-03", "", "", "" },
        { "", "", "", "Water Transformation", " 335" },
        { "Rain Dissolution", " 340", "", "Sediment Transformation", " 330" },
        { "Aerosol Deposition - Wet", "3.41E+05", "", "", "" },
        { "Aerosol Deposition - Dry", " 34.20", "", "Sediment Burial", "3.29E-03" },
        empty,
        { "Absorption", " 33.70", "", "Water Outflow", "0.3380" },
        { "Volatilization", "3.36E+05", "", "Particle Outflow", "3.39E-03" },
        empty,
        { "Sediment Deposition", "3.34E-03", "", "", "" },
        { "Sediment Resuspension", "3.31E+05", "", "", "" },
    };
    // Rows 0 to 12 of the value columns 1 and 4 in mol/h.
    const std::vector<QString> leftMol = { " 10.20", "3.26E+05", " 32.70", "", "0.3230", "3.24E-03",
        " 325", "", " 320", "3.19E-03", "", " 31.70", "3.14E-03" };
    const std::vector<QString> rightMol = { " 315", "3.16E+05", "", "0.3180", "0.3130", "",
        " 31.20", "", "3.21E+05", " 32.20", "", "", "" };
    // The mol/h table is the kg/year table with both value columns replaced, so the labels in
    // columns 0 and 3 must stay the same across the switch.
    const Table mol = withColumn(withColumn(kg, 1, leftMol), 4, rightMol);
    {
        SCOPED_TRACE("kg/year on opening");
        // The page opens on kg/year, option 0.
        expectOptions(f.OptProcessUnits, { "kg/year", "mol/h" }, 0);
        expectGrid(g, kg);
    }
    f.OptProcessUnits[1]->click();
    {
        SCOPED_TRACE("mol/h");
        expectOptions(f.OptProcessUnits, { "kg/year", "mol/h" }, 1);
        expectGrid(g, mol);
    }
    f.OptProcessUnits[0]->click();
    {
        SCOPED_TRACE("kg/year again");
        expectOptions(f.OptProcessUnits, { "kg/year", "mol/h" }, 0);
        expectGrid(g, kg);
    }
}

TEST_P(ResultsPageTest, DValuesAndResponseTimesInEachUnit)
{
    Results_Form &f = open();
    const platform::OutputGrid *g = f.Grid6;
    EXPECT_EQ(g->heightTwips(), 4520);
    // The centring rule plus 100 twips: (4935 - 4520) / 2 + 100 = 207 + 100 = 307.
    EXPECT_EQ(g->topTwips(), (4935 - 4520) / 2 + 100);
    // Rows 0 to 2 are three heading rows, the third holding the units. The D value column does not
    // change with the response unit, and only its own unit in row 2 depends on the chemical type.
    const Table years = {
        { "", "", "Response Time", "Response Time" },
        { "", "D Value", "of Water", "of Sediment" },
        { "", GetParam().dUnit, "years", "years" },
        { "Burial", "3.46E+05", "", "0.4480" },
        { "Sediment Transformation", " 34.70", "", "4.49E-03" },
        { "Sediment Resuspension", "0.3480", "3.99E-03", " 450" },
        { "Water To Sediment Diffusion", "3.49E-03", " 400", "4.51E+05" },
        { "Sediment Deposition", "3.51E+05", " 40.20", "0.4530" },
        { "Water Transformation", " 35.20", "0.4030", "" },
        { "Volatilization", "0.3530", "4.04E-03", "" },
        { "    Volat. (air side)", "1.09E-03", "", "" },
        { "    Volat. (water side)", " 110", "", "" },
        { "Water Outflow", " 355", "4.06E+05", "" },
        { "Water Particle Outflow", "3.56E+05", " 40.70", "" },
        { "Rain Dissolution", " 35.70", "0.4080", "" },
        { "Wet Particle Deposition", "0.3580", "4.09E-03", "" },
        { "Dry Particle Deposition", "3.59E-03", " 410", "" },
        { "Water Inflow", " 360", "4.11E+05", "" },
        { "Water Particle Inflow", "3.61E+05", " 41.20", "" },
    };
    // Rows 0 to 18 of the water and sediment columns in hours and in days.
    const std::vector<QString> waterHours = { "Response Time", "of Water", "hours", "", "", " 365",
        "3.66E+05", "0.3680", "3.69E-03", " 370", "", "", " 37.20", "0.3730", "3.74E-03", " 375",
        "3.76E+05", " 37.70", "0.3780" };
    // Only rows 3 to 7 of the sediment column hold values. Below them the cells are empty in every
    // unit.
    const std::vector<QString> sedimentHours
        = { "Response Time", "of Sediment", "hours", "4.14E-03", " 415", "4.16E+05", " 41.70",
              "4.19E-03", "", "", "", "", "", "", "", "", "", "", "" };
    const std::vector<QString> waterDays = { "Response Time", "of Water", "days", "", "", " 38.20",
        "0.3830", " 385", "3.86E+05", " 38.70", "", "", "3.89E-03", " 390", "3.91E+05", " 39.20",
        "0.3930", "3.94E-03", " 395" };
    const std::vector<QString> sedimentDays = { "Response Time", "of Sediment", "days", "4.31E+05",
        " 43.20", "0.4330", "4.34E-03", "4.36E+05", "", "", "", "", "", "", "", "", "", "", "" };
    // Hours and days each replace the water and sediment columns, headings included, and leave the
    // D value column as it was in years.
    const Table hours = withColumn(withColumn(years, 2, waterHours), 3, sedimentHours);
    const Table days = withColumn(withColumn(years, 2, waterDays), 3, sedimentDays);
    {
        SCOPED_TRACE("years on opening");
        // The page opens on years, option 2, unlike the other option arrays, which open on their
        // first option.
        expectOptions(f.OptResponse, { "hours", "days", "years" }, 2);
        expectGrid(g, years);
    }
    f.OptResponse[0]->click();
    {
        SCOPED_TRACE("hours");
        expectOptions(f.OptResponse, { "hours", "days", "years" }, 0);
        expectGrid(g, hours);
    }
    f.OptResponse[1]->click();
    {
        SCOPED_TRACE("days");
        expectOptions(f.OptResponse, { "hours", "days", "years" }, 1);
        expectGrid(g, days);
    }
    f.OptResponse[2]->click();
    {
        SCOPED_TRACE("years again");
        expectOptions(f.OptResponse, { "hours", "days", "years" }, 2);
        expectGrid(g, years);
    }
}

// Type 3 reads as type 1; any other type leaves the headings unwritten.
TEST_F(ResultsTest, OtherChemicalTypesOnFandCAndDValues)
{
    // Each case lists the caption and three unit texts the type must produce. The values are
    // expected to be the same for every type.
    struct Case
    {
        int16_t type;
        QString label;
        QString fugacityUnit;
        QString zUnit;
        QString dUnit;
    };
    const Case cases[] = {
        { 3, "Fugacity", "   Pa", " mol/m" + Cube + "Pa", "mol/Pa.h" },
        { 7, "Fugacity", "", "", "" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "chemical type " << c.type);
        ModelState.ChemicalType = c.type;
        // The type is set before opening because the form reads it when it is built.
        Results_Form &f = open();
        EXPECT_EQ(f.lblGrid2[0]->text(), c.label);
        expectCells({
            { f.Grid2, 0, 1, c.fugacityUnit, "fugacity unit" },
            { f.Grid2, 0, 2, c.zUnit, "Z unit" },
            { f.Grid2, 4, 1, " 15.70", "values whatever the type" },
            { f.Grid2, 1, 2, " 165", "Z value" },
            { f.Grid6, 2, 1, c.dUnit, "D unit" },
            { f.Grid6, 9, 1, "0.3530", "D value" },
            { f.Grid6, 2, 2, "years", "response unit" },
            { f.GridMassBalances[1], 0, 1, "mol/h", "mass balance heading" },
            { f.Grid5[0], 0, 1, "mol ", "amount heading" },
            { f.Grid3, 0, 0, "Emission to Water", "rate label" },
        });
        // OK unloads the form, so the next case's open() builds a new one that reads the new type
        // rather than reusing this one.
        closeWithOk(f);
    }
}

// What the engine stores for a volatilization D value of 0, by its digits.
TEST_F(ResultsTest, NegligibleResponseTimeShowsInScientificForm)
{
    // Only index 8 of the response time arrays is changed. It is the row 9 shown below, and every
    // other cell keeps its distinct value.
    ModelState.DValues[8] = 0;
    ModelState.ResponseTimesWaterH[8] = 1e11f;
    ModelState.ResponseTimesWaterD[8] = 1e11f / 24;
    ModelState.ResponseTimesWaterY[8] = 1e11f / 8760;
    ModelState.ResidenceTimeWaterH = 2400;
    ModelState.ResidenceTimeWaterD = 100;
    ModelState.ResidenceTimeWaterY = 2400.0f / 8760;
    Results_Form &f = open();
    EXPECT_EQ(f.Grid6->text(9, 1), "0");
    // 1e11 / 8760 is about 11415525, which shows as 1.14E+07 in the scientific form.
    EXPECT_EQ(f.Grid6->text(9, 2), "1.14E+07");
    f.OptResponse[1]->click();
    // 1e11 / 24 is about 4.1667e9, giving 4.17E+09.
    EXPECT_EQ(f.Grid6->text(9, 2), "4.17E+09");
    f.OptResponse[0]->click();
    EXPECT_EQ(f.Grid6->text(9, 2), "1.00E+11");
    // The water residence time uses fixed bands: 2400 and 100 as whole numbers with a leading
    // space, and 2400 / 8760 = 0.27397 as 0.2740, each followed by its unit.
    EXPECT_EQ(f.GridMassBalances[2]->text(13, 1), " 2400  h");
    EXPECT_EQ(f.GridMassBalances[2]->text(13, 2), " 100  d");
    EXPECT_EQ(f.GridMassBalances[2]->text(13, 3), "0.2740  y");
}
