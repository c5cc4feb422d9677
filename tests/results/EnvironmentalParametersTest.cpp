/*
 * Checks the environmental parameters window against ModelState. SetUp resets the record, gives
 * each member the window reads a distinct counting value, and installs a help opener that records
 * each request; TearDown removes the opener and unloads all forms. Tests open the window, read its
 * grid cells, captions and twip layout, and compare them with values run through fv. everyText
 * takes a snapshot of the seven grids and three captions, so whole windows can be compared across
 * chemical types or before and after help.
 */
#include "ResultsFixture.h"

#include "common/TextFit.h"
#include "results/Simulation_Parameters_Form.h"

#include <QLabel>
#include <QTabWidget>

namespace {

// Every lake member the window reads gets a value of its own (101, 102, ...),
// so a wrong member, element or row shows as a different text.
class EnvironmentalParametersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fresh record, so no value set by an earlier test leaks into this one.
        ModelState = ModelStateRecord();
        // The superscript strings are set so the window's units come out with these characters.
        ModelState.SuperscriptThree = "³";
        ModelState.SuperscriptTwo = "²";
        ModelState.LakeName = "Lake Ontario";
        ModelState.ChemicalType = 1;
        ModelStateRecord &m = ModelState;
        // The four scalars take 101 to 104 in this order.
        for (float *x : { &m.ScavengingRatio, &m.VolatilizationMTCAir, &m.VolatilizationMTCWater,
                 &m.AerosolDepositionRate })
            *x = next();
        // After the scalars the counter stands at 104, so Areas[1] gets 105, and each following
        // array continues the count. Element 0 of each array keeps its default.
        fill(m.Areas);
        fill(m.Depths);
        fill(m.Volumes);
        fill(m.Densities);
        fill(m.SolidsConcentrations);
        fill(m.VolumeFractions);
        fill(m.GValues);
        fill(m.RateParameters);
        // Only indices 1 to 3 of each dimension are filled, nine values in all.
        for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 3; ++j)
                m.SubcompartmentVolumes[i][j] = next();
        // entered fractions, shown as entered
        const float fractions[] = { 0, 0.02f, 0.035f, 0.041f, 0.5f, 0.0625f, 0.9f };
        // Copies seven values from element 0 up, so OCFractions needs at least seven elements. The
        // window shows elements 1, 2, 3 and 5; element 4 (0.5) has no cell because the aerosol row
        // has no OC.
        std::copy(std::begin(fractions), std::end(fractions), std::begin(m.OCFractions));
        // The opener records the viewer and the topic current at that moment, and asserts the
        // window is still loaded. A failed ASSERT there ends only the lambda but still fails the
        // test.
        platform::setHelpOpener([this](platform::HelpViewer viewer) {
            helpShown.push_back({ viewer, ModelState.HelpTopic });
            ASSERT_TRUE(platform::isLoaded<Simulation_Parameters_Form>());
        });
    }
    void TearDown() override
    {
        // The lambda captures this, so it is removed before the fixture is destroyed and cannot be
        // called by a later test.
        platform::setHelpOpener(nullptr);
        // Any window a test left open is unloaded, so the next test opens a new one.
        platform::unloadAllForms();
    }

    Simulation_Parameters_Form &open() { return platform::form<Simulation_Parameters_Form>(); }

    // The grid order is fixed, so snapshots taken at different times compare position by position;
    // the last entry holds the three captions.
    std::vector<std::vector<QString>> everyText(const Simulation_Parameters_Form &f)
    {
        std::vector<std::vector<QString>> texts;
        for (const platform::OutputGrid *g :
            { f.Grid1, f.Grid5, f.Grid4, f.Grid3, f.Grid9, f.Grid7, f.Grid2 })
            texts.push_back(snapshot(g));
        texts.push_back({ f.Label2->text(), f.lblGrid2->text(), f.Label17->text() });
        return texts;
    }

    struct HelpRequest
    {
        platform::HelpViewer viewer;
        std::string topic;
    };
    std::vector<HelpRequest> helpShown;

private:
    // Pre-increments, so the first value handed out is 101.
    float next() { return m_next += 1; }
    // N is deduced from the array's declared size; index 0 is skipped so values line up with the
    // code's 1-based elements.
    template <size_t N> void fill(float (&array)[N])
    {
        for (size_t i = 1; i < N; ++i)
            array[i] = next();
    }
    // The start value, chosen so that every filled member is above 100 and unlike the others.
    float m_next = 100;
};

}

TEST_F(EnvironmentalParametersTest, OpensOnLakeDataWithTheLakesNameAndCaptions)
{
    // Accented letters and HTML-like markup must show as typed, not as rich text, and be drawn
    // centred.
    ModelState.LakeName = "Lac été <i>&</i>";
    Simulation_Parameters_Form &f = open();
    EXPECT_EQ(f.lblTitle->text(), "Environmental Parameters");
    EXPECT_TRUE(
        drawsText(f.Label17, QString::fromUtf8("Lac \u00E9t\u00E9 <i>&</i>"), Qt::AlignCenter))
        << "as typed";
    EXPECT_EQ(f.Label17->text(), "Lac \u00E9t\u00E9 <i>&</i>");
    // There are three tabs with ampersand mnemonics, and the first tab is current on opening.
    ASSERT_EQ(f.SSTab1->count(), 3);
    EXPECT_EQ(f.SSTab1->tabText(0), "&Lake Data");
    EXPECT_EQ(f.SSTab1->tabText(1), "P&article Properties");
    EXPECT_EQ(f.SSTab1->tabText(2), "&Transfer Rates");
    EXPECT_EQ(f.SSTab1->currentIndex(), 0);
    EXPECT_EQ(f.Label2->text(), "Sediment Subcompartment Volumes, m\u00B3");
    EXPECT_EQ(f.lblGrid2->text(), "Aerosol Deposition Rate  m\u00B3/h");
    EXPECT_EQ(f.OK_Simulation_Parameters->text(), "O&K");
    EXPECT_EQ(f.Help_Simultion_Parameters->text(), "&Help");
    // OK is not the default button, so Enter does not close the window through it.
    EXPECT_FALSE(f.OK_Simulation_Parameters->isDefault());
}

TEST_F(EnvironmentalParametersTest, ALongLakeNameShowsItsBeginningAndWholeAsTooltip)
{
    const QString name = "Lake of the Woods (Minnesota and Ontario basins), 1998 survey";
    ModelState.LakeName = name.toStdString();
    // A name too long for the label must show its beginning and carry the whole name as its
    // tooltip.
    EXPECT_TRUE(showsCut(open().Label17, name));
}

TEST_F(EnvironmentalParametersTest, GridsTakeTheirSizesAndPlaces)
{
    Simulation_Parameters_Form &f = open();
    struct Layout
    {
        const platform::OutputGrid *grid;
        const char *name;
        int columns, rows, width, height, left, top;
    };
    // Each row gives the column count, row count, width, height, left and top in twips. Grid3's
    // top is computed: (4575 - 1850) / 2 is 2725 / 2, which is 1362 in integer division.
    const Layout layouts[] = {
        { f.Grid1, "Grid1", 4, 5, 3800, 1100, 2480, 700 },
        { f.Grid5, "Grid5", 5, 4, 4600, 850, 2090, 2000 },
        { f.Grid4, "Grid4", 2, 3, 2000, 600, 3390, 3500 },
        { f.Grid3, "Grid3", 6, 8, 7100, 1850, 980, (4575 - 1850) / 2 },
        { f.Grid9, "Grid9", 2, 8, 3400, 1850, 2682, 800 },
        { f.Grid7, "Grid7", 3, 6, 4500, 1350, 480, 3000 },
        { f.Grid2, "Grid2", 2, 3, 1900, 700, 5520, 3250 },
    };
    for (const Layout &l : layouts) {
        SCOPED_TRACE(l.name);
        EXPECT_EQ(l.grid->columnCount(), l.columns);
        EXPECT_EQ(l.grid->rowCount(), l.rows);
        EXPECT_EQ(l.grid->widthTwips(), l.width);
        EXPECT_EQ(l.grid->heightTwips(), l.height);
        EXPECT_EQ(l.grid->leftTwips(), l.left);
        EXPECT_EQ(l.grid->topTwips(), l.top);
    }
    // the aerosol caption stands level with Grid7, its grid 250 twips lower
    EXPECT_EQ(f.lblGrid2->y(), f.Grid7->y());
    EXPECT_EQ(f.lblGrid2->parentWidget(), f.Grid7->parentWidget());
    EXPECT_EQ(f.Grid2->topTwips(), f.Grid7->topTwips() + 250);

    const auto leftMiddle = Qt::AlignLeft | Qt::AlignVCenter;
    const auto rightMiddle = Qt::AlignRight | Qt::AlignVCenter;
    // Grid3's label column is top-left and its four value columns are right-aligned and vertically
    // centred.
    EXPECT_EQ(f.Grid3->columnAlignment(0), Qt::AlignLeft | Qt::AlignTop);
    for (int column : { 1, 2, 3, 4 })
        EXPECT_EQ(f.Grid3->columnAlignment(column), rightMiddle) << column;
    EXPECT_EQ(f.Grid5->columnAlignment(2), leftMiddle);
    EXPECT_EQ(f.Grid7->columnAlignment(2), leftMiddle);
    EXPECT_EQ(f.Grid2->columnAlignment(1), leftMiddle);
}

TEST_F(EnvironmentalParametersTest, EveryCellShowsItsMemberAndUnit)
{
    Simulation_Parameters_Form &f = open();
    const ModelStateRecord &m = ModelState;
    const QString flow = "m\u00B3/h";
    const QString solids = "  g/m\u00B2day";
    // Each entry gives the grid, row, column, expected text and a description for failure
    // messages. Cells mapped to an unexpected element (resuspended density is 5, aerosol is 4) and
    // cells that stay empty are listed so a wrong index shows. OC fractions appear as entered, not
    // through fv.
    expectCells({
        { f.Grid1, 0, 1, "Area", "heading" },
        { f.Grid1, 0, 2, "Depth", "heading" },
        { f.Grid1, 0, 3, "Volume", "heading" },
        { f.Grid1, 1, 1, " m\u00B2", "unit" },
        { f.Grid1, 1, 2, " m", "unit" },
        { f.Grid1, 1, 3, " m\u00B3", "unit" },
        { f.Grid1, 2, 0, "Water", "label" },
        { f.Grid1, 2, 1, fv(m.Areas[1]), "water area" },
        { f.Grid1, 2, 2, fv(m.Depths[1]), "water depth" },
        { f.Grid1, 2, 3, fv(m.Volumes[1]), "water volume" },
        { f.Grid1, 3, 0, "Sediment", "label" },
        { f.Grid1, 3, 1, fv(m.Areas[2]), "sediment area" },
        { f.Grid1, 3, 2, fv(m.Depths[2]), "sediment depth" },
        { f.Grid1, 3, 3, fv(m.Volumes[2]), "sediment volume" },
        { f.Grid1, 4, 0, "", "empty row" },

        { f.Grid5, 0, 2, "Inflow    ", "heading" },
        { f.Grid5, 0, 3, "Outflow    ", "heading" },
        { f.Grid5, 1, 1, "Water", "label" },
        { f.Grid5, 1, 2, fv(m.GValues[15]) + flow, "water inflow" },
        { f.Grid5, 1, 3, fv(m.GValues[10]) + flow, "water outflow" },
        { f.Grid5, 2, 1, "Suspended Particles", "label" },
        { f.Grid5, 2, 2, fv(m.GValues[16]) + flow, "particle inflow" },
        { f.Grid5, 2, 3, fv(m.GValues[11]) + flow, "particle outflow" },
        { f.Grid5, 1, 0, "", "margin column" },

        { f.Grid4, 0, 0, "Solids", "label" },
        { f.Grid4, 0, 1, fv(m.SubcompartmentVolumes[2][2]), "solids volume" },
        { f.Grid4, 1, 0, "Pore-Water", "label" },
        { f.Grid4, 1, 1, fv(m.SubcompartmentVolumes[2][1]), "pore-water volume" },

        { f.Grid3, 0, 1, "Density", "heading" },
        { f.Grid3, 1, 1, "kg/m\u00B3", "unit" },
        { f.Grid3, 0, 2, "Concentration", "heading" },
        { f.Grid3, 1, 2, "of Particles", "heading" },
        { f.Grid3, 0, 3, "Volume", "heading" },
        { f.Grid3, 1, 3, "Fraction", "heading" },
        { f.Grid3, 0, 4, "OC", "heading" },
        { f.Grid3, 1, 4, "Fraction", "heading" },
        { f.Grid3, 2, 0, "Particles In Water Column", "label" },
        { f.Grid3, 2, 1, fv(m.Densities[1]), "water-column density" },
        { f.Grid3, 2, 2, fv(m.SolidsConcentrations[1]) + " mg/L", "water-column solids" },
        { f.Grid3, 2, 3, fv(m.VolumeFractions[1]), "water-column fraction" },
        { f.Grid3, 2, 4, "0.02", "water-column OC, plain" },
        { f.Grid3, 3, 0, "Sediment Solids", "label" },
        { f.Grid3, 3, 1, fv(m.Densities[2]), "sediment density" },
        { f.Grid3, 3, 2, "", "no sediment concentration" },
        { f.Grid3, 3, 3, fv(m.VolumeFractions[2]), "sediment fraction" },
        { f.Grid3, 3, 4, "0.035", "sediment OC, plain" },
        { f.Grid3, 4, 0, "Inflow Particles", "label" },
        { f.Grid3, 4, 1, fv(m.Densities[3]), "inflow density" },
        { f.Grid3, 4, 2, fv(m.SolidsConcentrations[3]) + " mg/L", "inflow solids" },
        { f.Grid3, 4, 3, fv(m.VolumeFractions[3]), "inflow fraction" },
        { f.Grid3, 4, 4, "0.041", "inflow OC, plain" },
        { f.Grid3, 5, 0, "Resuspended Particles", "label" },
        { f.Grid3, 5, 1, fv(m.Densities[5]), "resuspended density is element 5" },
        { f.Grid3, 5, 2, "", "no resuspended concentration" },
        { f.Grid3, 5, 3, "", "no resuspended fraction" },
        { f.Grid3, 5, 4, "0.0625", "resuspended OC, plain" },
        { f.Grid3, 6, 0, "Aerosols In Air", "label" },
        { f.Grid3, 6, 1, fv(m.Densities[4]), "aerosol density is element 4" },
        { f.Grid3, 6, 2, fv(m.SolidsConcentrations[4]) + " \u00B5g/m\u00B3", "aerosol" },
        { f.Grid3, 6, 3, fv(m.VolumeFractions[4]), "aerosol fraction" },
        { f.Grid3, 6, 4, "", "no aerosol OC" },
        { f.Grid3, 7, 0, "", "empty row" },

        { f.Grid9, 0, 0, "Mass Transfer Coefficients", "heading" },
        { f.Grid9, 0, 1, "  m/h", "unit" },
        { f.Grid9, 1, 0, "    Volatilization (air side)", "label" },
        { f.Grid9, 1, 1, fv(m.VolatilizationMTCAir), "air side" },
        { f.Grid9, 2, 0, "    Volatilization (water side)", "label" },
        { f.Grid9, 2, 1, fv(m.VolatilizationMTCWater), "water side" },
        { f.Grid9, 3, 0, "    Sediment-water Diffusion", "label" },
        { f.Grid9, 3, 1, fv(m.RateParameters[4]), "diffusion" },
        { f.Grid9, 4, 0, "Aerosol Dry Deposition Velocity", "label" },
        { f.Grid9, 4, 1, fv(m.RateParameters[14]), "dry deposition velocity" },
        { f.Grid9, 5, 0, "", "empty row" },
        { f.Grid9, 6, 0, "Aerosol Scavenging Ratio", "label" },
        { f.Grid9, 6, 1, fv(m.ScavengingRatio), "scavenging ratio" },

        { f.Grid7, 0, 1, flow, "unit" },
        { f.Grid7, 0, 2, "", "no heading" },
        { f.Grid7, 1, 0, "Rain Rate", "label" },
        { f.Grid7, 1, 1, fv(m.GValues[12]), "rain flow" },
        { f.Grid7, 1, 2, fv(m.RateParameters[12]) + "  m/year ", "rain rate" },
        { f.Grid7, 2, 0, "Sediment Deposition", "label" },
        { f.Grid7, 2, 1, fv(m.GValues[6]), "deposition flow" },
        { f.Grid7, 2, 2, fv(m.RateParameters[6]) + solids, "deposition rate" },
        { f.Grid7, 3, 0, "Sediment Resuspension", "label" },
        { f.Grid7, 3, 1, fv(m.GValues[3]), "resuspension flow" },
        { f.Grid7, 3, 2, fv(m.RateParameters[3]) + solids, "resuspension rate" },
        { f.Grid7, 4, 0, "Sediment Burial", "label" },
        { f.Grid7, 4, 1, fv(m.GValues[1]), "burial flow" },
        { f.Grid7, 4, 2, fv(m.RateParameters[1]) + solids, "burial rate" },

        { f.Grid2, 0, 0, "Wet", "label" },
        { f.Grid2, 0, 1, fv(m.GValues[13]), "wet" },
        { f.Grid2, 1, 0, "Dry", "label" },
        { f.Grid2, 1, 1, fv(m.GValues[14]), "dry" },
        { f.Grid2, 2, 0, "Total", "label" },
        { f.Grid2, 2, 1, fv(m.AerosolDepositionRate), "total" },
    });
}

TEST_F(EnvironmentalParametersTest, BothChemicalTypesSeeTheSameCells)
{
    std::vector<std::vector<std::vector<QString>>> seen;
    // The braced list holds ints, each converted to int16_t for ChemicalType.
    for (int16_t type : { 1, 2 }) {
        ModelState.ChemicalType = type;
        seen.push_back(everyText(open()));
        // Unloading between the types makes the second opening read the new type instead of
        // returning the first window.
        platform::unloadAllForms();
    }
    // The chemical type changes nothing in this window: all grids and captions match.
    EXPECT_EQ(seen[0], seen[1]);
}

TEST_F(EnvironmentalParametersTest, FlowsCarryTheirUnitWithoutABlank)
{
    ModelState.GValues[15] = 1500;
    ModelState.GValues[11] = 0;
    ModelState.Densities[1] = ModelState.Densities[3] = 2400;
    Simulation_Parameters_Form &f = open();
    // A positive value shows with a leading blank and zero without one; in both cases the flow
    // unit follows the digits directly. Densities show the same blank and carry no unit.
    EXPECT_EQ(f.Grid5->text(1, 2), " 1500m\u00B3/h");
    EXPECT_EQ(f.Grid5->text(2, 3), "0m\u00B3/h");
    EXPECT_EQ(f.Grid3->text(2, 1), " 2400");
    EXPECT_EQ(f.Grid3->text(4, 1), " 2400");
}

TEST_F(EnvironmentalParametersTest, HelpShowsTheSmallViewerAndLeavesTheWindowAsItWas)
{
    Simulation_Parameters_Form &f = open();
    // The second tab is chosen before help so the test can check that help does not reset it.
    f.SSTab1->setCurrentIndex(1);
    const auto before = everyText(f);
    f.Help_Simultion_Parameters->click();
    ASSERT_EQ(helpShown.size(), 1u);
    EXPECT_EQ(helpShown[0].viewer, platform::HelpViewer::Small);
    EXPECT_EQ(helpShown[0].topic, "ENVPARA");
    EXPECT_EQ(f.SSTab1->currentIndex(), 1);
    EXPECT_EQ(everyText(f), before);
}

TEST_F(EnvironmentalParametersTest, OkUnloadsAndTheNextOpeningShowsTheCurrentLake)
{
    Simulation_Parameters_Form &first = open();
    first.SSTab1->setCurrentIndex(2);
    first.OK_Simulation_Parameters->click();
    // The deferred deletes are delivered so the form is gone before the check and the next
    // opening.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(platform::isLoaded<Simulation_Parameters_Form>());

    ModelState.LakeName = "Lake Erie";
    // The second window shows the new lake name, starts again on the first tab, and formats
    // 2.57e10 as 2.57E+10.
    ModelState.Areas[1] = 2.57e10f;
    Simulation_Parameters_Form &f = open();
    EXPECT_EQ(f.Label17->text(), "Lake Erie");
    EXPECT_EQ(f.SSTab1->currentIndex(), 0);
    EXPECT_EQ(f.Grid1->text(2, 1), "2.57E+10");
}
