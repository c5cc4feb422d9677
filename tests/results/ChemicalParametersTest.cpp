/*
 * Checks the Chemical Parameters results window: its title, its three tabs, the size and place of
 * its three grids, the cell texts for chemical types 1, 2 and any other, the number formats,
 * paging, Help and reopening. SetUp resets ModelState and gives every float the window reads a
 * value of its own, 101 upwards, so a cell that shows the wrong member shows a different text. The
 * help opener is replaced by a recorder. TearDown removes the recorder and unloads all forms, so
 * each test opens a fresh window through open().
 */
#include "ResultsFixture.h"

#include "common/TextFit.h"
#include "results/Chemical_Properties_Results.h"

#include <QLabel>
#include <QTabWidget>

namespace {

// Every chemical member the window reads gets a value of its own (101, 102,
// ...), so a wrong member or row shows as a different text.
class ChemicalParametersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A default record, so values set by earlier tests cannot reach this one.
        ModelState = ModelStateRecord();
        // The unit cells such as " g/m³" and " Pa.m³/mol" are expected to carry these characters.
        ModelState.SuperscriptThree = "³";
        ModelState.SuperscriptTwo = "²";
        ModelState.ChemicalName = "Benzene";
        ModelState.ChemicalType = 1;
        ModelStateRecord &m = ModelState;
        // Values are given in list order: MolarMass gets 101, and so on up to AerosolWaterKQW,
        // which gets 115.
        for (float *x : { &m.MolarMass, &m.TemperatureC, &m.TemperatureK, &m.LogKow, &m.Solubility,
                 &m.SolubilityMol, &m.VapourPressure, &m.MeltingPointC, &m.MeltingPointK,
                 &m.SubCooledVapourPressure, &m.FugacityRatio, &m.HenrysLawConstant, &m.Kaw, &m.Koc,
                 &m.AerosolWaterKQW })
            *x = next();
        // The arrays are read from index 1. Each row takes seven values, five partition
        // coefficients and then two L/kg ones: row 1 gets 116 to 122, and row 6 ends at 157.
        for (int i = 1; i <= 6; ++i) {
            for (int j = 1; j <= 5; ++j)
                m.PartitionCoefficients[i][j] = next();
            for (int j = 1; j <= 2; ++j)
                m.PartitionCoefficientsLPerKg[i][j] = next();
        }
        // Half-lives and rate constants alternate: HalfLives[1] is 158, RateConstants[1] is 159,
        // and so on to RateConstants[3] at 163.
        for (int i = 1; i <= 3; ++i) {
            m.HalfLives[i] = next();
            m.RateConstants[i] = next();
        }
        // HelpTopic is read at the moment of the call, so the record shows the topic the window
        // set before opening the viewer.
        platform::setHelpOpener([this](platform::HelpViewer viewer) {
            helpShown.push_back({ viewer, ModelState.HelpTopic });
            // the window is still there, unchanged, while the viewer shows
            ASSERT_TRUE(platform::isLoaded<Chemical_Properties_Results>());
        });
    }
    void TearDown() override
    {
        // Cleared so no help call after this fixture is gone can push into its vector.
        platform::setHelpOpener(nullptr);
        platform::unloadAllForms();
    }

    // After an unload the next call gives a newly opened window, which the OK test relies on.
    Chemical_Properties_Results &open() { return platform::form<Chemical_Properties_Results>(); }

    struct HelpRequest
    {
        platform::HelpViewer viewer;
        std::string topic;
    };
    std::vector<HelpRequest> helpShown;

private:
    // Pre-increment from 100, so the first call returns 101.
    float next() { return m_next += 1; }
    float m_next = 100;
};

// isHidden reflects each grid's own hidden flag, so the result holds whether or not the window
// itself is on screen. The order is page order: physical, partition, half-lives.
std::vector<bool> shownGrids(const Chemical_Properties_Results &f)
{
    return { !f.Grid1->isHidden(), !f.Grid2->isHidden(), !f.Grid4->isHidden() };
}

}

TEST_F(ChemicalParametersTest, OpensOnPhysicalPropertiesWithTheChemicalsName)
{
    // Markup and an ampersand, to show the label draws its text literally and not as rich text or
    // a mnemonic.
    ModelState.ChemicalName = "<b>Lindane & co";
    Chemical_Properties_Results &f = open();
    EXPECT_EQ(f.lblTitle->text(), "Chemical Parameters");
    EXPECT_TRUE(drawsText(f.Label3, QString::fromUtf8("<b>Lindane & co"), Qt::AlignCenter))
        << "as typed";
    EXPECT_EQ(f.Label3->text(), "<b>Lindane & co");
    ASSERT_EQ(f.SSTab2->count(), 3);
    EXPECT_EQ(f.SSTab2->tabText(0), "Physical Properties");
    EXPECT_EQ(f.SSTab2->tabText(1), "Partition Coefficients");
    EXPECT_EQ(f.SSTab2->tabText(2), "Half-lives");
    EXPECT_EQ(f.SSTab2->currentIndex(), 0);
    EXPECT_EQ(shownGrids(f), (std::vector<bool> { true, false, false }));
    // The & marks the mnemonic letter, so the button reads "OK" with K as its access key.
    EXPECT_EQ(f.OK_Chemical->text(), "O&K");
    EXPECT_EQ(f.Help_Chemical->text(), "&Help");
    EXPECT_FALSE(f.OK_Chemical->isDefault());
    EXPECT_FALSE(f.Help_Chemical->isDefault());
}

// Each grid stands in the middle of the 7455 x 4215 tab control.
TEST_F(ChemicalParametersTest, GridsAreSizedFromTheirColumnsAndRowsAndCentred)
{
    // rows1 is Grid1's row count: 12 for type 1, and 4 for any other type.
    struct Case
    {
        int type;
        int rows1;
    };
    for (Case c : { Case { 1, 12 }, Case { 2, 4 }, Case { 3, 4 } }) {
        SCOPED_TRACE(c.type);
        ModelState.ChemicalType = static_cast<int16_t>(c.type);
        Chemical_Properties_Results &f = open();
        struct Layout
        {
            const platform::OutputGrid *grid;
            int columns, rows, width, height;
        };
        // With 250 twips a row less 150: 12 rows give 2850 and 4 rows give 850.
        const int height1 = c.rows1 * 250 - 150;
        for (const Layout &l : { Layout { f.Grid1, 5, c.rows1, 5700, height1 },
                 Layout { f.Grid2, 4, 8, 5000, 1850 }, Layout { f.Grid4, 4, 6, 3400, 1350 } }) {
            EXPECT_EQ(l.grid->columnCount(), l.columns);
            EXPECT_EQ(l.grid->rowCount(), l.rows);
            EXPECT_EQ(l.grid->widthTwips(), l.width);
            EXPECT_EQ(l.grid->heightTwips(), l.height);
            // Integer division: a width of 5700 gives a left of (7455 − 5700) / 2 = 877, and a
            // height of 2850 gives a top of 682.
            EXPECT_EQ(l.grid->leftTwips(), (7455 - l.width) / 2);
            EXPECT_EQ(l.grid->topTwips(), (4215 - l.height) / 2);
        }
        EXPECT_EQ(f.Grid1->columnAlignment(1), Qt::AlignRight | Qt::AlignVCenter);
        EXPECT_EQ(f.Grid1->columnAlignment(2), Qt::AlignLeft | Qt::AlignTop);
        EXPECT_EQ(f.Grid2->columnAlignment(2), Qt::AlignLeft | Qt::AlignVCenter);
        EXPECT_EQ(f.Grid4->columnAlignment(0), Qt::AlignLeft | Qt::AlignTop);
        // Unloaded each time round, so the next open builds the window for the new type.
        platform::unloadAllForms();
    }
}

TEST_F(ChemicalParametersTest, TypeOneShowsEveryPropertyAndTheAerosolAndCarbonRows)
{
    Chemical_Properties_Results &f = open();
    const ModelStateRecord &m = ModelState;
    // Each entry gives a grid, a row, a column, the expected text and a note for the failure
    // message. Row 8 carries only the first line of the sub-cooled label, and its value sits on
    // row 9. Grid2 reads partition rows 1, 2 and 5 in column 1, and aerosol-air from [4][2]. Rows
    // whose value has no L/kg, or is not dimensionless, show "-".
    expectCells({
        { f.Grid1, 0, 0, "Chemical Type", "label" },
        { f.Grid1, 0, 1, "1", "type, bare digits" },
        { f.Grid1, 1, 0, "Molar Mass", "label" },
        { f.Grid1, 1, 1, fv(m.MolarMass), "molar mass" },
        { f.Grid1, 1, 2, " g/mol", "unit" },
        { f.Grid1, 2, 0, "Temperature", "label" },
        { f.Grid1, 2, 1, fv(m.TemperatureC), "temperature C" },
        { f.Grid1, 2, 2, " \u00B0C", "unit" },
        { f.Grid1, 2, 3, fv(m.TemperatureK), "temperature K" },
        { f.Grid1, 2, 4, " K", "unit" },
        { f.Grid1, 3, 0, "", "spacer row" },
        { f.Grid1, 4, 0, "Log Kow", "label" },
        { f.Grid1, 4, 1, fv(m.LogKow), "log Kow" },
        { f.Grid1, 4, 2, "", "no unit" },
        { f.Grid1, 5, 0, "Solubility", "label" },
        { f.Grid1, 5, 1, fv(m.Solubility), "solubility" },
        { f.Grid1, 5, 2, " g/m\u00B3", "unit" },
        { f.Grid1, 5, 3, fv(m.SolubilityMol), "solubility mol" },
        { f.Grid1, 5, 4, " mol/m\u00B3", "unit" },
        { f.Grid1, 6, 0, "Vapour Pressure", "label" },
        { f.Grid1, 6, 1, fv(m.VapourPressure), "vapour pressure" },
        { f.Grid1, 6, 2, " Pa", "unit" },
        { f.Grid1, 7, 0, "   Melting Point", "label" },
        { f.Grid1, 7, 1, fv(m.MeltingPointC), "melting point C" },
        { f.Grid1, 7, 2, " \u00B0C", "unit" },
        { f.Grid1, 7, 3, fv(m.MeltingPointK), "melting point K" },
        { f.Grid1, 7, 4, " K", "unit" },
        { f.Grid1, 8, 0, "   Sub-cooled Liquid", "label" },
        { f.Grid1, 8, 1, "", "label's first line only" },
        { f.Grid1, 9, 0, "        Vapour Pressure", "label" },
        { f.Grid1, 9, 1, fv(m.SubCooledVapourPressure), "sub-cooled vapour pressure" },
        { f.Grid1, 9, 2, " Pa", "unit" },
        { f.Grid1, 10, 0, "   Fugacity Ratio", "label" },
        { f.Grid1, 10, 1, fv(m.FugacityRatio), "fugacity ratio" },
        { f.Grid1, 10, 2, "", "no unit" },
        { f.Grid1, 11, 0, "Henry's Law Constant", "label" },
        { f.Grid1, 11, 1, fv(m.HenrysLawConstant), "Henry" },
        { f.Grid1, 11, 2, " Pa.m\u00B3/mol", "unit" },

        { f.Grid2, 0, 1, "", "no heading" },
        { f.Grid2, 0, 2, "      L/kg", "heading" },
        { f.Grid2, 1, 0, "Air-Water (Kaw)", "label" },
        { f.Grid2, 1, 1, fv(m.Kaw), "Kaw" },
        { f.Grid2, 1, 2, "-", "no L/kg" },
        { f.Grid2, 2, 0, "Suspended Particles-Water", "label" },
        { f.Grid2, 2, 1, fv(m.PartitionCoefficients[1][1]), "suspended" },
        { f.Grid2, 2, 2, fv(m.PartitionCoefficientsLPerKg[1][1]), "suspended L/kg" },
        { f.Grid2, 3, 0, "Sediment-Water", "label" },
        { f.Grid2, 3, 1, fv(m.PartitionCoefficients[2][1]), "sediment" },
        { f.Grid2, 3, 2, fv(m.PartitionCoefficientsLPerKg[2][1]), "sediment L/kg" },
        { f.Grid2, 4, 0, "Resuspended Particles-Water", "label" },
        { f.Grid2, 4, 1, fv(m.PartitionCoefficients[5][1]), "resuspended" },
        { f.Grid2, 4, 2, fv(m.PartitionCoefficientsLPerKg[5][1]), "resuspended L/kg" },
        { f.Grid2, 5, 0, "Aerosol-Air", "label" },
        { f.Grid2, 5, 1, fv(m.PartitionCoefficients[4][2]), "aerosol-air" },
        { f.Grid2, 5, 2, "-", "no L/kg" },
        { f.Grid2, 6, 0, "Organic Carbon-Water (Koc)", "label" },
        { f.Grid2, 6, 1, "-", "not dimensionless" },
        { f.Grid2, 6, 2, fv(m.Koc), "Koc" },
        { f.Grid2, 7, 0, "", "margin row" },

        { f.Grid4, 0, 1, "Half-Life", "heading" },
        { f.Grid4, 0, 2, "Rate Constant", "heading" },
        { f.Grid4, 1, 1, "     h", "unit" },
        { f.Grid4, 1, 2, "   1/h", "unit" },
        { f.Grid4, 2, 0, "Water", "label" },
        { f.Grid4, 2, 1, fv(m.HalfLives[1]), "water half-life" },
        { f.Grid4, 2, 2, fv(m.RateConstants[1]), "water rate" },
        { f.Grid4, 3, 0, "Sediment", "label" },
        { f.Grid4, 3, 1, fv(m.HalfLives[2]), "sediment half-life" },
        { f.Grid4, 3, 2, fv(m.RateConstants[2]), "sediment rate" },
        { f.Grid4, 4, 1, "", "empty" },
    });
}

TEST_F(ChemicalParametersTest, TypeTwoShowsTheCommonPropertiesAndTheAerosolWaterRow)
{
    // For type 2, Grid1 keeps only its first four rows. Grid2's row 5 becomes Aerosol-Water from
    // AerosolWaterKQW, and row 6, the carbon row, is blank.
    ModelState.ChemicalType = 2;
    Chemical_Properties_Results &f = open();
    const ModelStateRecord &m = ModelState;
    EXPECT_EQ(f.Grid1->rowCount(), 4);
    expectCells({
        { f.Grid1, 0, 1, "2", "type, bare digits" },
        { f.Grid1, 1, 1, fv(m.MolarMass), "molar mass" },
        { f.Grid1, 2, 3, fv(m.TemperatureK), "temperature K" },
        { f.Grid1, 3, 0, "", "spacer row" },
        { f.Grid2, 1, 2, "-", "air-water has no L/kg" },
        { f.Grid2, 4, 1, fv(m.PartitionCoefficients[5][1]), "resuspended" },
        { f.Grid2, 5, 0, "Aerosol-Water", "label" },
        { f.Grid2, 5, 1, fv(m.AerosolWaterKQW), "aerosol-water" },
        { f.Grid2, 5, 2, "-", "no L/kg" },
        { f.Grid2, 6, 0, "", "no carbon row" },
        { f.Grid2, 6, 2, "", "no Koc" },
        { f.Grid2, 7, 0, "", "margin row" },
        { f.Grid4, 3, 2, fv(m.RateConstants[2]), "sediment rate" },
    });
}

// A type that is neither 1 nor 2 shows only what both types share.
TEST_F(ChemicalParametersTest, AnUnknownTypeShowsOnlyTheCommonRows)
{
    // An unlisted type still shows its number as bare digits, keeps the common rows up to
    // Resuspended Particles-Water and leaves Grid2's rows 5 and 6 blank.
    ModelState.ChemicalType = 7;
    Chemical_Properties_Results &f = open();
    EXPECT_EQ(f.Grid1->rowCount(), 4);
    EXPECT_EQ(f.Grid1->text(0, 1), "7");
    EXPECT_EQ(f.Grid1->text(2, 1), fv(ModelState.TemperatureC));
    for (int row : { 5, 6 })
        for (int column : { 0, 1, 2 })
            EXPECT_EQ(f.Grid2->text(row, column), "") << row << ", " << column;
    EXPECT_EQ(f.Grid2->text(4, 0), "Resuspended Particles-Water");
}

TEST_F(ChemicalParametersTest, ValuesShowInTheirFormattedBands)
{
    ModelStateRecord &m = ModelState;
    // Chosen to reach each band: 25 gives " 25.00", 12700 gives " 12700", zero gives a bare "0",
    // 0.00235 gives "2.35E-03", and 1e11 gives "1.00E+11". The fixed forms begin with a space, and
    // the exponent forms and zero do not.
    m.TemperatureC = 25;
    m.MeltingPointC = 5.5f;
    m.FugacityRatio = 1; // a liquid: melting point below the temperature
    m.VapourPressure = 12700;
    m.SubCooledVapourPressure = 12700;
    m.HalfLives[2] = 1e11f;
    // The first-order rate constant is ln 2 divided by the half-life: 0.693147 / 1e11 ≈ 6.93E-12.
    m.RateConstants[2] = 0.693147f / 1e11f;
    m.LogKow = 0;
    m.PartitionCoefficients[1][1] = 0.00235f;
    Chemical_Properties_Results &f = open();
    expectCells({
        { f.Grid1, 2, 1, " 25.00", "temperature" },
        { f.Grid1, 10, 1, " 1.00", "fugacity ratio of a liquid" },
        { f.Grid1, 6, 1, " 12700", "vapour pressure" },
        { f.Grid1, 9, 1, " 12700", "sub-cooled equals vapour pressure" },
        { f.Grid1, 4, 1, "0", "zero" },
        { f.Grid2, 2, 1, "2.35E-03", "small" },
        { f.Grid4, 3, 1, "1.00E+11", "negligible half-life" },
        { f.Grid4, 3, 2, "6.93E-12", "its rate constant" },
    });
}

TEST_F(ChemicalParametersTest, EachPageShowsItsOwnGridAndKeepsItsTexts)
{
    Chemical_Properties_Results &f = open();
    // Taken before any paging, to show that switching pages leaves the cell texts unchanged.
    const auto partition = snapshot(f.Grid2);
    const auto physical = snapshot(f.Grid1);
    const std::vector<bool> expected[]
        = { { true, false, false }, { false, true, false }, { false, false, true } };
    // Visits every page, moves both forward and back, repeats pages 1 and 2 and returns to 0.
    for (int page : { 1, 2, 0, 2, 1 }) {
        SCOPED_TRACE(page);
        f.SSTab2->setCurrentIndex(page);
        EXPECT_EQ(shownGrids(f), expected[page]);
    }
    EXPECT_EQ(snapshot(f.Grid2), partition);
    EXPECT_EQ(snapshot(f.Grid1), physical);
}

TEST_F(ChemicalParametersTest, HelpShowsTheLargeViewerAndLeavesTheWindowAsItWas)
{
    Chemical_Properties_Results &f = open();
    // Moved off the first page so the test can see that Help keeps page 2 current.
    f.SSTab2->setCurrentIndex(2);
    const auto halfLives = snapshot(f.Grid4);
    f.Help_Chemical->click();
    ASSERT_EQ(helpShown.size(), 1u);
    EXPECT_EQ(helpShown[0].viewer, platform::HelpViewer::Large);
    // The topic is whatever HelpTopic held when the recorder in SetUp was called.
    EXPECT_EQ(helpShown[0].topic, "CHEMPARA");
    EXPECT_EQ(f.SSTab2->currentIndex(), 2);
    EXPECT_EQ(snapshot(f.Grid4), halfLives);
    EXPECT_EQ(shownGrids(f), (std::vector<bool> { false, false, true }));
}

TEST_F(ChemicalParametersTest, OkUnloadsAndTheNextOpeningShowsTheCurrentState)
{
    Chemical_Properties_Results &first = open();
    first.SSTab2->setCurrentIndex(1);
    first.OK_Chemical->click();
    // Delivers any pending DeferredDelete events, so a deletion the OK click scheduled has
    // happened before isLoaded is asked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(platform::isLoaded<Chemical_Properties_Results>());

    // The state changes while no window is loaded. The next window must show the new name, the
    // type 2 layout and page 0, not page 1, where the first window was closed.
    ModelState.ChemicalName = "Toluene";
    ModelState.ChemicalType = 2;
    ModelState.MolarMass = 92.14f;
    Chemical_Properties_Results &f = open();
    EXPECT_EQ(f.Label3->text(), "Toluene");
    EXPECT_EQ(f.SSTab2->currentIndex(), 0);
    EXPECT_EQ(shownGrids(f), (std::vector<bool> { true, false, false }));
    EXPECT_EQ(f.Grid1->rowCount(), 4);
    // 92.14 shows in its fixed band with the leading space.
    EXPECT_EQ(f.Grid1->text(1, 1), " 92.14");
    EXPECT_EQ(f.Grid2->text(5, 0), "Aerosol-Water");
}

TEST_F(ChemicalParametersTest, ALongNameShowsItsBeginningAndWholeAsTooltip)
{
    // Longer than the label's room, so only its beginning can show.
    const QString name = "2,3,7,8-Tetrachlorodibenzo-para-dioxin from the 1976 sample";
    ModelState.ChemicalName = name.toStdString();
    EXPECT_TRUE(showsCut(open().Label3, name));
}
