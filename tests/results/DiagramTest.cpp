#include "ResultsFixture.h"

#include "common/TempDataDir.h"
#include "platform/Twips.h"
#include "results/Diagram_Display.h"

#include <QFile>
#include <QLabel>

#include <algorithm>
#include <cmath>

namespace {

std::string text(const QLabel *label) { return label->text().toStdString(); }
std::string fs(float member) { return FormatValue(member); }

class DiagramTest : public ResultsTest
{
protected:
    void SetUp() override
    {
        ResultsTest::SetUp();
        ModelState.VersionText = "Version 3.10";
    }

    Diagram_Display &openDiagram() { return platform::form<Diagram_Display>(); }

    void closeDiagram(Diagram_Display &f)
    {
        f.OK_Diagram->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    TempDataDir data;
};

TEST_F(DiagramTest, LabelsCarryTheirMembersThroughFormatValue)
{
    const ModelStateRecord &m = ModelState;
    Diagram_Display &f = openDiagram();
    const struct
    {
        const QLabel *label;
        std::string text;
    } cases[] = {
        { f.version, "Version 3.10" },
        { f.lblChemicalInLake, "Benzene  in  Lake Ontario" },
        { f.EmissionLabel, fs(m.EmissionKg) },
        { f.TransferLabel, fs(m.InflowKg) },
        { f.Flux9Label, fs(m.AirToWaterKg) },
        { f.Flux8Label, fs(m.WaterToAirKg) },
        { f.FluxNetLabel, fs(m.OutflowKg) },
        { f.Flux7Label, fs(m.ProcessRatesKg[7]) },
        { f.Flux4Label, fs(m.WaterToSedimentKg) },
        { f.Flux3Label, fs(m.SedimentToWaterKg) },
        { f.Flux1Label, fs(m.ProcessRatesKg[1]) },
        { f.Flux2Label, fs(m.ProcessRatesKg[2]) },
        { f.AirLabel1, fs(m.Fugacities[4]) + " Pa\n" + fs(m.BulkConcentrationsNg[4]) + " ng/m\u00B3" },
        { f.InflowLabel1, fs(m.Fugacities[3]) + " Pa\n" + fs(m.BulkConcentrationsNg[3]) + " ng/L" },
        { f.WaterLabel1,
            fs(m.AmountsKg[1]) + " kg\n" + fs(m.Fugacities[1]) + " Pa\n"
                + fs(m.BulkConcentrationsNg[1]) + " ng/L" },
        { f.SedimentLabel1,
            fs(m.AmountsKg[2]) + " kg\n" + fs(m.Fugacities[2]) + " Pa\n"
                + fs(m.BulkConcentrationsNg[2]) + " ng/m\u00B3\n" + fs(m.PhaseConcentrationsNg[2][2])
                + " ng/g dry wt" },
        { f.lblSysTotals[0], "Chemical Summary" },
        { f.lblSysTotals[1],
            "Mass in System\n     " + fs(m.TotalAmountKg) + " kg\nOverall Residence Time\n     "
                + fs(m.ResidenceTimeSystemH) + " h\n     " + fs(m.ResidenceTimeSystemY) + " y" },
        { f.lblModel, "TARNO" },
        { f.lblMedia[0], "Water" },
        { f.lblMedia[1], "Sediment" },
        { f.lblMedia[2], "Inflow Water" },
        { f.lblMedia[3], "Air" },
        { f.TransferUnitsLabel, "All transfers have units of kg/year." },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label->objectName().toStdString() + " expecting " + c.text);
        EXPECT_EQ(text(c.label), c.text);
    }
}

// Only the fugacity lines of the four compartments follow the chemical type;
// a type the program does not know leaves them as designed (empty).
TEST_F(DiagramTest, ChemicalTypeChoosesTheUnitOfTheCompartmentLabels)
{
    const std::string aquivalence = " mol/m\u00B3";
    const struct
    {
        int16_t type;
        std::string unit;
    } cases[] = { { 1, " Pa" }, { 2, aquivalence }, { 3, " Pa" }, { 0, "" }, { 4, "" } };

    ModelState.ChemicalType = 1;
    std::vector<std::string> typeOne;
    {
        Diagram_Display &f = openDiagram();
        for (const QLabel *l : f.findChildren<QLabel *>())
            typeOne.push_back(text(l));
        closeDiagram(f);
    }

    for (const auto &c : cases) {
        SCOPED_TRACE(c.type);
        ModelState.ChemicalType = c.type;
        Diagram_Display &f = openDiagram();
        const QLabel *compartments[] = { f.AirLabel1, f.InflowLabel1, f.WaterLabel1,
            f.SedimentLabel1 };
        if (c.unit.empty()) {
            for (const QLabel *l : compartments)
                EXPECT_EQ(text(l), "");
        } else {
            EXPECT_EQ(text(f.AirLabel1).substr(0, text(f.AirLabel1).find('\n')),
                fs(ModelState.Fugacities[4]) + c.unit);
            EXPECT_EQ(text(f.InflowLabel1).substr(0, text(f.InflowLabel1).find('\n')),
                fs(ModelState.Fugacities[3]) + c.unit);
            EXPECT_NE(text(f.WaterLabel1).find("\n" + fs(ModelState.Fugacities[1]) + c.unit + "\n"),
                std::string::npos);
            EXPECT_NE(
                text(f.SedimentLabel1).find("\n" + fs(ModelState.Fugacities[2]) + c.unit + "\n"),
                std::string::npos);
        }
        const auto labels = f.findChildren<QLabel *>();
        ASSERT_EQ(labels.size(), typeOne.size());
        for (qsizetype i = 0; i < labels.size(); ++i) {
            const bool compartment = std::find(std::begin(compartments), std::end(compartments),
                                         labels[i])
                != std::end(compartments);
            if (!compartment) {
                EXPECT_EQ(text(labels[i]), typeOne[size_t(i)]);
            }
        }
        closeDiagram(f);
    }
}

TEST_F(DiagramTest, ZeroFlowAndTinyOrHugeValuesShowAsFormatValueGivesThem)
{
    ModelState.AirToWaterKg = 0;
    ModelState.WaterToAirKg = 0.00235f;
    ModelState.OutflowKg = 1e11f;
    Diagram_Display &f = openDiagram();
    EXPECT_EQ(text(f.Flux9Label), "0");
    EXPECT_EQ(text(f.Flux8Label), "2.35E-03");
    EXPECT_EQ(text(f.FluxNetLabel), "1.00E+11");
}

TEST_F(DiagramTest, ResultsThatAreNotFiniteShowAsNotAvailable)
{
    ModelState.AmountsKg[1] = INFINITY;
    ModelState.OutflowKg = std::nanf("");
    ModelState.ResidenceTimeSystemY = -INFINITY;
    Diagram_Display &f = openDiagram();
    EXPECT_EQ(text(f.FluxNetLabel), "n/a");
    EXPECT_EQ(text(f.WaterLabel1).substr(0, 7), "n/a kg\n");
    EXPECT_NE(text(f.lblSysTotals[1]).find(" n/a y"), std::string::npos);
}

TEST_F(DiagramTest, NamesShowInTheirCodePageAndLongOnesWrapWithinTheirWidth)
{
    Diagram_Display &shortName = openDiagram();
    const int oneLine = shortName.lblChemicalInLake->height();
    closeDiagram(shortName);

    ModelState.ChemicalName = "2,3,7,8-Tetrachlorodibenzo-p-dioxin (Tést chemical of some length)";
    ModelState.LakeName = "Lake Huron (excluding Georgian Bay) and its long description";
    Diagram_Display &f = openDiagram();
    EXPECT_EQ(f.lblChemicalInLake->text(),
        QString::fromStdString(ModelState.ChemicalName) + "  in  "
            + QString::fromStdString(ModelState.LakeName));
    EXPECT_EQ(f.lblChemicalInLake->width(), platform::twips(5955));
    EXPECT_GT(f.lblChemicalInLake->height(), oneLine);
    EXPECT_EQ(f.lblChemicalInLake->y(), platform::twips(120));
}

TEST_F(DiagramTest, EachOpeningShowsTheLastComputeAndOkUnloads)
{
    Diagram_Display &first = openDiagram();
    EXPECT_EQ(text(first.EmissionLabel), fs(ModelState.EmissionKg));
    closeDiagram(first);
    EXPECT_FALSE(platform::isLoaded<Diagram_Display>());

    ModelState.EmissionKg = 0;
    ModelState.TotalAmountKg = 12.5f;
    Diagram_Display &second = openDiagram();
    EXPECT_EQ(text(second.EmissionLabel), "0");
    EXPECT_NE(text(second.lblSysTotals[1]).find("     12.50 kg\n"), std::string::npos);
}

TEST_F(DiagramTest, HelpOpensTheSmallViewerOverTheOpenDiagram)
{
    Diagram_Display &f = openDiagram();
    const std::string before = text(f.lblSysTotals[1]);
    f.Help_Diagram->click();
    ASSERT_EQ(helpShown.size(), 1u);
    EXPECT_EQ(helpShown[0].viewer, platform::HelpViewer::Small);
    EXPECT_EQ(helpShown[0].topic, "DIAG");
    EXPECT_TRUE(platform::isLoaded<Diagram_Display>());
    EXPECT_EQ(text(f.lblSysTotals[1]), before);
}

TEST_F(DiagramTest, ThePictureIsOurDrawingAndAMissingFileLeavesItEmpty)
{
    EXPECT_TRUE(openDiagram().hasPicture());
    platform::unloadAllForms();

    ASSERT_TRUE(QFile::remove(data.file("images/TARNOdiag.svg")));
    Diagram_Display &f = openDiagram();
    EXPECT_FALSE(f.hasPicture());
    EXPECT_EQ(text(f.Flux9Label), fs(ModelState.AirToWaterKg));
}

}
