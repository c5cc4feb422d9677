#include "reports/PrintDiagram.h"

#include "common/TempDataDir.h"
#include "platform/PrinterRecorder.h"
#include "platform/Twips.h"
#include "reports/Diagram_Print.h"
#include "results/Diagram_Display.h"
#include "results/ResultsFixture.h"

#include <QFile>
#include <QLabel>

namespace {

// Twips of the printed window, from its inner top-left corner.
struct TwipsRect
{
    int left, top, width, height;
};

// Whether anything is drawn in the part of the printed picture, as the
// number of pixels darker than light grey.
int inkIn(const platform::PrinterRecorder::Image &printed, const TwipsRect &r)
{
    const QImage &image = printed.picture;
    const double sx = double(image.width()) / printed.rect.width();
    const double sy = double(image.height()) / printed.rect.height();
    int ink = 0;
    for (int y = int(r.top * sy); y < int((r.top + r.height) * sy) && y < image.height(); ++y)
        for (int x = int(r.left * sx); x < int((r.left + r.width) * sx) && x < image.width(); ++x)
            ink += qGray(image.pixel(x, y)) < 160;
    return ink;
}

QImage part(const platform::PrinterRecorder::Image &printed, const TwipsRect &r)
{
    const double s = double(printed.picture.width()) / printed.rect.width();
    return printed.picture.copy(int(r.left * s), int(r.top * s), int(r.width * s), int(r.height * s));
}

constexpr TwipsRect DateCorner { 7440, 6360, 2280, 495 };
constexpr TwipsRect EmissionPlace { 2520, 1800, 1020, 195 };

class PrintDiagramTest : public ResultsTest
{
protected:
    void SetUp() override
    {
        ResultsTest::SetUp();
        ModelState.VersionText = "Version 3.10";
        ModelState.SimulationID = "Run 7";
        ModelState.SimulationComments = "Spring inflow";
        platform::installTestPrinters({ &recorder });
    }
    void TearDown() override
    {
        platform::installTestPrinters({});
        ResultsTest::TearDown();
    }

    // One print run of the diagram: printed, then the document ended.
    void printDiagram(bool stamp)
    {
        PrintDiagram(platform::currentPrinter(), stamp);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(platform::endPrintJob(platform::currentPrinter()));
    }

    TempDataDir data;
    platform::PrinterRecorder recorder;
};

TEST_F(PrintDiagramTest, PrintsOnePictureAtTheWindowsDesignedSizeAndUnloadsIt)
{
    PrintDiagram(platform::currentPrinter(), false);
    EXPECT_EQ(recorder.jobs(), 0) << "the caller ends the document";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(platform::isLoaded<Diagram_Print>());
    ASSERT_TRUE(platform::endPrintJob(platform::currentPrinter()));

    ASSERT_EQ(recorder.pages().size(), 1u);
    const auto &page = recorder.pages()[0];
    EXPECT_TRUE(page.texts.empty());
    ASSERT_EQ(page.images.size(), 1u);
    const auto &image = page.images[0];
    EXPECT_NEAR(image.rect.width(), 9720, 15);
    EXPECT_NEAR(image.rect.height(), 6855, 15);
    EXPECT_EQ(image.rect.top(), 0);
    EXPECT_NEAR(image.rect.center().x(), recorder.pageWidth() / 2, 15);
    // drawn finer than the screen, so that the labels print sharp
    EXPECT_GT(image.picture.width(), 2 * platform::twips(9720));
    EXPECT_GT(inkIn(image, EmissionPlace), 0);
}

TEST_F(PrintDiagramTest, TheDateAndTimeAppearOnlyWhenAsked)
{
    printDiagram(false);
    printDiagram(true);
    ASSERT_EQ(recorder.pages().size(), 2u);
    EXPECT_EQ(inkIn(recorder.pages()[0].images.at(0), DateCorner), 0);
    EXPECT_GT(inkIn(recorder.pages()[1].images.at(0), DateCorner), 0);
}

TEST_F(PrintDiagramTest, EachPrintLoadsTheWindowAfreshWithThatMomentsValues)
{
    ModelState.EmissionKg = 1000;
    printDiagram(false);
    printDiagram(false);
    ModelState.EmissionKg = 0;
    printDiagram(false);

    ASSERT_EQ(recorder.pages().size(), 3u);
    EXPECT_EQ(recorder.jobs(), 3);
    const auto emission = [&](int page) {
        return part(recorder.pages()[size_t(page)].images.at(0), EmissionPlace);
    };
    EXPECT_EQ(emission(0), emission(1));
    EXPECT_NE(emission(1), emission(2));
}

TEST_F(PrintDiagramTest, AMissingPictureStillPrintsTheLabels)
{
    ASSERT_TRUE(QFile::remove(data.file("images/TARNOdiag.svg")));
    printDiagram(false);
    ASSERT_EQ(recorder.pages().size(), 1u);
    EXPECT_GT(inkIn(recorder.pages()[0].images.at(0), EmissionPlace), 0);
}

// The window that PrintDiagram prints, loaded as it loads it.
class DiagramPrintWindowTest : public PrintDiagramTest
{
};

TEST_F(DiagramPrintWindowTest, CarriesTheScreenLabelsWithItsOwnTextsForBothTypes)
{
    for (int16_t type : { int16_t(1), int16_t(2) }) {
        SCOPED_TRACE(type);
        ModelState.ChemicalType = type;
        Diagram_Display &screen = platform::form<Diagram_Display>();
        Diagram_Print &paper = platform::form<Diagram_Print>();
        const std::pair<QLabel *, QLabel *> shared[] = {
            { screen.version, paper.version },
            { screen.lblChemicalInLake, paper.lblChemicalInLake },
            { screen.EmissionLabel, paper.EmissionLabel },
            { screen.TransferLabel, paper.TransferLabel },
            { screen.Flux9Label, paper.Flux9Label },
            { screen.Flux8Label, paper.Flux8Label },
            { screen.FluxNetLabel, paper.FluxNetLabel },
            { screen.Flux7Label, paper.Flux7Label },
            { screen.Flux4Label, paper.Flux4Label },
            { screen.Flux3Label, paper.Flux3Label },
            { screen.Flux1Label, paper.Flux1Label },
            { screen.Flux2Label, paper.Flux2Label },
            { screen.AirLabel1, paper.AirLabel1 },
            { screen.InflowLabel1, paper.InflowLabel1 },
            { screen.WaterLabel1, paper.WaterLabel1 },
            { screen.SedimentLabel1, paper.SedimentLabel1 },
            { screen.lblSysTotals[0], paper.lblSysTotals[0] },
        };
        for (const auto &[s, p] : shared)
            EXPECT_EQ(p->text().toStdString(), s->text().toStdString());
        EXPECT_NE(paper.AirLabel1->text().toStdString().find(type == 2 ? " mol/m\u00B3" : " Pa"),
            std::string::npos);

        EXPECT_EQ(paper.lblSimID->text().toStdString(), "Simulation Id.: \nRun 7");
        EXPECT_EQ(paper.lblAddComments->text().toStdString(), "Additional Comments:\nSpring inflow");
        EXPECT_EQ(paper.lblSysTotals[1]->text().toStdString(),
            "Mass in System\n     " + FormatValue(ModelState.TotalAmountKg)
                + " kg\nResidence Time\n     " + FormatValue(ModelState.ResidenceTimeSystemH)
                + " h\n     " + FormatValue(ModelState.ResidenceTimeSystemY) + " y");
        for (QLabel *date : paper.lblDate)
            EXPECT_TRUE(date->isHidden());
        platform::unloadAllForms();
    }
}

TEST_F(DiagramPrintWindowTest, LongIdentifierAndCommentWrapInsideTheirFixedBoxes)
{
    ModelState.SimulationID = std::string(40, 'x') + " " + std::string(40, 'y');
    ModelState.SimulationComments = "A comment in Tést words that runs on for far longer than "
                                    "its box of two short lines can ever hold on the page";
    Diagram_Print &paper = platform::form<Diagram_Print>();
    EXPECT_EQ(paper.lblAddComments->text(),
        "Additional Comments:\n" + QString::fromStdString(ModelState.SimulationComments));
    for (QLabel *box : { paper.lblSimID, paper.lblAddComments }) {
        EXPECT_TRUE(box->wordWrap());
        EXPECT_EQ(box->width(), platform::twips(3735));
        EXPECT_EQ(box->height(), platform::twips(495));
    }
}

}
