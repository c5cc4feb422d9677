/*
 * Tests that PrintDiagram sends the Diagram_Print window to the current printer as one picture,
 * and that this window lays out its labels, wraps and cuts long texts, and grows with them. The
 * fixture installs a PrinterRecorder as the test printer, so each page, image and job can be
 * inspected afterwards. printDiagram wraps one complete run: the print, the deferred deletion that
 * unloads the window, and the call that ends the job. Picture checks name regions in twips and
 * scale them into the recorded image's pixels through inkIn and part. Window checks load the form
 * through platform::form, compare texts and geometry, and then unload all forms, so the next load
 * reads ModelState afresh.
 */
#include "reports/PrintDiagram.h"

#include "common/PrinterRecorder.h"
#include "common/TempDataDir.h"
#include "common/TestPrinters.h"
#include "platform/printing/PrinterRegistry.h"
#include "platform/windows/Twips.h"
#include "reports/Diagram_Print.h"
#include "reports/MissingPrinter.h"
#include "results/DiagramLayout.h"
#include "results/Diagram_Display.h"
#include "results/ResultsFixture.h"

#include <QFile>
#include <QLabel>

namespace {

// Twips of the printed window, from its inner top-left corner.
struct TwipsRect
{
    // Twips, the same unit as the recorded image's rect, so a region keeps its meaning whatever
    // resolution the picture was drawn at.
    int left, top, width, height;
};

// Whether anything is drawn in the part of the printed picture, as the
// number of pixels darker than light grey.
int inkIn(const platform::PrinterRecorder::Image &printed, const TwipsRect &r)
{
    const QImage &image = printed.picture;
    // Pixels per twip along each axis. If a 9720-twip-wide image is drawn 1944 pixels wide, sx is
    // 0.2, so DateCorner's left edge at 7440 maps to column 1488 and its right edge at 9720 to
    // column 1944.
    const double sx = double(image.width()) / printed.rect.width();
    const double sy = double(image.height()) / printed.rect.height();
    int ink = 0;
    // Both loops stop at the picture's edge, so a region reaching past it counts only what lies
    // inside. Each pixel with a grey level below 160 adds one.
    for (int y = int(r.top * sy); y < int((r.top + r.height) * sy) && y < image.height(); ++y)
        for (int x = int(r.left * sx); x < int((r.left + r.width) * sx) && x < image.width(); ++x)
            ink += qGray(image.pixel(x, y)) < 160;
    return ink;
}

QImage part(const platform::PrinterRecorder::Image &printed, const TwipsRect &r)
{
    // One scale, taken from the widths, serves both axes. The cut-out is compared pixel for pixel
    // through QImage equality.
    const double s = double(printed.picture.width()) / printed.rect.width();
    return printed.picture.copy(
        int(r.left * s), int(r.top * s), int(r.width * s), int(r.height * s));
}

// Bottom-right corner of the picture: 7440 + 2280 = 9720 and 6360 + 495 = 6855, its designed width
// and height. The region covers both the Date and Time rows of lblDate.
constexpr TwipsRect DateCorner { 7440, 6360, 2280, 495 };
// Matches EmissionLabel's designed place, so ink or pixel changes here come from the emission
// value.
constexpr TwipsRect EmissionPlace { 2520, 1800, 1020, 195 };

class PrintDiagramTest : public ResultsTest
{
protected:
    void SetUp() override
    {
        ResultsTest::SetUp();
        // Known texts for the identifier and comment, which the expected label texts below repeat.
        ModelState.VersionText = "Version 3.10";
        ModelState.SimulationID = "Run 7";
        ModelState.SimulationComments = "Spring inflow";
        // From here on platform::currentPrinter() is the recorder, so prints are captured instead
        // of reaching a device.
        platform::installTestPrinters({ &recorder });
    }
    void TearDown() override
    {
        // Uninstalled before the base teardown, so the installed list no longer points at the
        // recorder when this member is destroyed.
        platform::installTestPrinters({});
        ResultsTest::TearDown();
    }

    // One print run of the diagram: printed, then the document ended.
    void printDiagram(bool stamp)
    {
        PrintDiagram(platform::currentPrinter(), stamp);
        // Processing the DeferredDelete events unloads the window that PrintDiagram printed, so
        // the next print loads a new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // PrintDiagram does not end the document, so each run ends it here. This is what makes
        // recorder.jobs() count one job per print.
        ASSERT_TRUE(
            platform::endPrintJob(platform::currentPrinter(), report::missingPrinterTexts()));
    }

    TempDataDir data;
    platform::PrinterRecorder recorder;
};

TEST_F(PrintDiagramTest, PrintsOnePictureAtTheWindowsDesignedSizeAndUnloadsIt)
{
    PrintDiagram(platform::currentPrinter(), false);
    EXPECT_EQ(recorder.jobs(), 0) << "the caller ends the document";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Once the deferred deletes are processed, the print window is gone, so printing leaves no
    // form loaded.
    EXPECT_FALSE(platform::isLoaded<Diagram_Print>());
    ASSERT_TRUE(platform::endPrintJob(platform::currentPrinter(), report::missingPrinterTexts()));

    ASSERT_EQ(recorder.pages().size(), 1u);
    const auto &page = recorder.pages()[0];
    // No separate text runs: labels reach the paper only as part of the picture.
    EXPECT_TRUE(page.texts.empty());
    ASSERT_EQ(page.images.size(), 1u);
    const auto &image = page.images[0];
    // Designed size 9720 × 6855 twips, within 15 twips of rounding, at the top of the page and
    // centred across its width.
    EXPECT_NEAR(image.rect.width(), 9720, 15);
    EXPECT_NEAR(image.rect.height(), 6855, 15);
    EXPECT_EQ(image.rect.top(), 0);
    EXPECT_NEAR(image.rect.center().x(), recorder.pageWidth() / 2, 15);
    // drawn finer than the screen, so that the labels print sharp
    EXPECT_GT(image.picture.width(), 2 * platform::twips(9720));
    // Ink at the emission place shows that values are drawn into the picture, not only the
    // background drawing.
    EXPECT_GT(inkIn(image, EmissionPlace), 0);
}

TEST_F(PrintDiagramTest, TheDateAndTimeAppearOnlyWhenAsked)
{
    // Page 0 is printed without the stamp and page 1 with it, so only the stamp puts ink into the
    // corner.
    printDiagram(false);
    printDiagram(true);
    ASSERT_EQ(recorder.pages().size(), 2u);
    EXPECT_EQ(inkIn(recorder.pages()[0].images.at(0), DateCorner), 0);
    EXPECT_GT(inkIn(recorder.pages()[1].images.at(0), DateCorner), 0);
}

TEST_F(PrintDiagramTest, EachPrintLoadsTheWindowAfreshWithThatMomentsValues)
{
    ModelState.EmissionKg = 1000;
    // Two prints with the same emission must give identical pixels at its place, and a changed
    // emission must change them. That holds only if each print reloads the window from ModelState.
    printDiagram(false);
    printDiagram(false);
    ModelState.EmissionKg = 0;
    printDiagram(false);

    ASSERT_EQ(recorder.pages().size(), 3u);
    // One job per printDiagram, since each run ends its own document.
    EXPECT_EQ(recorder.jobs(), 3);
    const auto emission = [&](int page) {
        return part(recorder.pages()[size_t(page)].images.at(0), EmissionPlace);
    };
    EXPECT_EQ(emission(0), emission(1));
    EXPECT_NE(emission(1), emission(2));
}

// A missing or cut-off drawing file prints the same page, from the copy
// built into the program.
TEST_F(PrintDiagramTest, AMissingOrUnreadablePicturePrintsTheBuiltInCopy)
{
    // This page reads the drawing file from the data directory and is the reference for the next
    // two.
    printDiagram(false);
    QFile file(data.file("images/TARNOdiag.svg"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The file stops inside its opening tag, so it cannot be parsed as a drawing.
    file.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"97");
    file.close();
    printDiagram(false);
    ASSERT_TRUE(file.remove());
    printDiagram(false);

    ASSERT_EQ(recorder.pages().size(), 3u);
    const QImage &fromFile = recorder.pages()[0].images.at(0).picture;
    // The band from 1700 to 1700 + 5155 = 6855 twips must hold ink, so the equalities below cannot
    // pass by two blank pictures agreeing.
    EXPECT_GT(inkIn(recorder.pages()[0].images.at(0), { 0, 1700, 9720, 5155 }), 0);
    EXPECT_TRUE(recorder.pages()[1].images.at(0).picture == fromFile) << "cut-off file";
    EXPECT_TRUE(recorder.pages()[2].images.at(0).picture == fromFile) << "no file";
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
        // Both windows are loaded for the current type, and the screen window's labels are the
        // reference for the printed ones.
        Diagram_Display &screen = platform::form<Diagram_Display>();
        Diagram_Print &paper = platform::form<Diagram_Print>();
        const std::pair<const QWidget *, const QWidget *> shared[] = {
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
        // Each shared label must read exactly as on the screen.
        for (const auto &[s, p] : shared)
            EXPECT_EQ(labelText(p).toStdString(), labelText(s).toStdString());
        // The fugacity unit depends on the type: mol/m³ for type 2 and Pa otherwise.
        EXPECT_NE(paper.AirLabel1->text().toStdString().find(type == 2 ? " mol/m\u00B3" : " Pa"),
            std::string::npos);

        // The printed window adds its own headings and puts the identifier and comment on the line
        // after them.
        EXPECT_EQ(paper.lblSimID->text().toStdString(), "Simulation Id.: \nRun 7");
        EXPECT_EQ(
            paper.lblAddComments->text().toStdString(), "Additional Comments:\nSpring inflow");
        EXPECT_EQ(paper.lblSysTotals[1]->text().toStdString(),
            "Mass in System\n     " + FormatValue(ModelState.TotalAmountKg)
                + " kg\nResidence Time\n     " + FormatValue(ModelState.ResidenceTimeSystemH)
                + " h\n     " + FormatValue(ModelState.ResidenceTimeSystemY) + " y");
        // Without setDateStamp, all date and time labels stay hidden.
        for (QLabel *date : paper.lblDate)
            EXPECT_TRUE(date->isHidden());
        // Unloading makes the next iteration's form load afresh with the other chemical type.
        platform::unloadAllForms();
    }
}

// Every label of the printed window at its paper place, for both chemical types.
TEST_F(DiagramPrintWindowTest, EveryLabelHasItsTextPlaceAndAlignment)
{
    constexpr Qt::Alignment Left = Qt::AlignLeft | Qt::AlignTop;
    constexpr Qt::Alignment Middle = Qt::AlignHCenter | Qt::AlignTop;
    constexpr Qt::Alignment Right = Qt::AlignRight | Qt::AlignTop;
    constexpr Qt::Alignment Centre = Qt::AlignCenter;
    using enum Sizing;
    // Expected numbers go through FormatValue, as the label texts do, so they follow whatever
    // ModelState holds.
    const auto fs = [](float member) { return FormatValue(member); };
    const ModelStateRecord &m = ModelState;
    for (int16_t type : { int16_t(1), int16_t(2) }) {
        SCOPED_TRACE(type);
        ModelState.ChemicalType = type;
        const std::string u = type == 2 ? " mol/m\u00B3" : " Pa";
        Diagram_Print &f = platform::form<Diagram_Print>();
        // Stamped, so the four lblDate labels have texts and can be checked at their places.
        f.setDateStamp(true, QStringLiteral("24/05/2024"), QStringLiteral("09:15:00"));
        // Each entry gives the widget, its name, text, left, top, width and height in twips,
        // alignment and Sizing. SedimentLabel1's bulk concentration is in ng/m³, while the water
        // labels use ng/L.
        expectLabels({
            { f.lblModel, "lblModel", "TARNO", 120, 0, 0, 0, Left, ToText },
            { f.version, "version", "Version 3.10", 120, 360, 1155, 240, Left, ToText },
            { f.lblSimID, "lblSimID", "Simulation Id.: \nRun 7", 120, 720, 3735, 495, Left,
                Downwards },
            { f.lblAddComments, "lblAddComments", "Additional Comments:\nSpring inflow", 120, 1200,
                3735, 495, Left, Downwards },
            { f.lblChemicalInLake, "lblChemicalInLake", "Benzene  in  Lake Ontario", 1650, 120,
                7995, 240, Middle, Downwards },
            { f.lblMedia[3], "lblMedia(3)", "Air", 4920, 840, 375, 195, Centre, Fixed },
            { f.lblMedia[2], "lblMedia(2)", "Inflow Water", 1080, 2640, 1485, 195, Centre, Fixed },
            { f.lblMedia[0], "lblMedia(0)", "Water", 4200, 2880, 2415, 195, Centre, Fixed },
            { f.lblMedia[1], "lblMedia(1)", "Sediment", 4200, 5040, 2415, 195, Centre, Fixed },
            { f.AirLabel1, "AirLabel1",
                fs(m.Fugacities[4]) + u + "\n" + fs(m.BulkConcentrationsNg[4]) + " ng/m\u00B3",
                4920, 1080, 660, 195, Middle, ToText },
            { f.EmissionLabel, "EmissionLabel", fs(m.EmissionKg), 2520, 1800, 1020, 195, Right,
                ToText },
            { f.Flux9Label, "Flux9Label", fs(m.AirToWaterKg), 4320, 2040, 780, 195, Right, ToText },
            { f.Flux8Label, "Flux8Label", fs(m.WaterToAirKg), 5640, 2400, 780, 195, Left, ToText },
            { f.TransferLabel, "TransferLabel", fs(m.InflowKg), 2880, 2640, 990, 195, Middle,
                ToText },
            { f.FluxNetLabel, "FluxNetLabel", fs(m.OutflowKg), 7800, 2640, 930, 195, Left, ToText },
            { f.InflowLabel1, "InflowLabel1",
                fs(m.Fugacities[3]) + u + "\n" + fs(m.BulkConcentrationsNg[3]) + " ng/L", 1320,
                2880, 900, 195, Middle, ToText },
            { f.WaterLabel1, "WaterLabel1",
                fs(m.AmountsKg[1]) + " kg\n" + fs(m.Fugacities[1]) + u + "\n"
                    + fs(m.BulkConcentrationsNg[1]) + " ng/L",
                4890, 3120, 930, 195, Middle, ToText },
            { f.Flux7Label, "Flux7Label", fs(m.ProcessRatesKg[7]), 7800, 3240, 780, 195, Left,
                ToText },
            { f.Flux4Label, "Flux4Label", fs(m.WaterToSedimentKg), 4320, 4440, 780, 195, Right,
                ToText },
            { f.Flux3Label, "Flux3Label", fs(m.SedimentToWaterKg), 5685, 4560, 780, 195, Left,
                ToText },
            { f.Flux1Label, "Flux1Label", fs(m.ProcessRatesKg[1]), 7800, 4920, 780, 195, Left,
                ToText },
            { f.SedimentLabel1, "SedimentLabel1",
                fs(m.AmountsKg[2]) + " kg\n" + fs(m.Fugacities[2]) + u + "\n"
                    + fs(m.BulkConcentrationsNg[2]) + " ng/m\u00B3\n"
                    + fs(m.PhaseConcentrationsNg[2][2]) + " ng/g dry wt",
                4800, 5280, 1140, 195, Middle, ToText },
            { f.Flux2Label, "Flux2Label", fs(m.ProcessRatesKg[2]), 7800, 5400, 780, 195, Left,
                ToText },
            { f.lblSysTotals[0], "lblSysTotals(0)", "Chemical Summary", 1680, 4920, 1455, 375, Left,
                Fixed },
            { f.lblSysTotals[1], "lblSysTotals(1)",
                "Mass in System\n     " + fs(m.TotalAmountKg) + " kg\nResidence Time\n     "
                    + fs(m.ResidenceTimeSystemH) + " h\n     " + fs(m.ResidenceTimeSystemY) + " y",
                1680, 5160, 1455, 1455, Left, Fixed },
            { f.TransferUnitsLabel, "TransferUnitsLabel", "All transfers have units of kg/year.",
                8040, 1080, 1095, 735, Left, Fixed },
            { f.lblDate[0], "lblDate(0)", "Date:", 7440, 6360, 0, 0, Left, ToText },
            { f.lblDate[1], "lblDate(1)", "24/05/2024", 7920, 6360, 975, 255, Left, Fixed },
            { f.lblDate[2], "lblDate(2)", "Time:", 7440, 6600, 0, 0, Left, ToText },
            { f.lblDate[3], "lblDate(3)", "09:15:00", 7920, 6600, 975, 255, Left, Fixed },
        });
        platform::unloadAllForms();
    }
}

TEST_F(DiagramPrintWindowTest, NumbersStandClearOfTheDrawingAndEveryTextFitsItsPlace)
{
    // forEveryTypeAndBand runs the lambda. Each run loads and stamps a window, checks it, and
    // unloads it, so the next run starts fresh.
    forEveryTypeAndBand([] {
        Diagram_Print &f = platform::form<Diagram_Print>();
        f.setDateStamp(true, QStringLiteral("24/05/2024"), QStringLiteral("09:15:00"));
        expectClearLayout(f, f);
        platform::unloadAllForms();
    });
}

// Every word is printed; the comment follows the identifier's last line and
// the drawing moves down below both, the page growing by as much.
TEST_F(DiagramPrintWindowTest, ALongIdentifierAndCommentArePrintedWholeAboveTheDrawing)
{
    // The designed measurements come from a window holding the fixture's short texts. That window
    // is then unloaded so the long texts below take effect on the next load.
    const int designedHeight = platform::form<Diagram_Print>().height();
    const int emissionTop = platform::form<Diagram_Print>().EmissionLabel->y();
    platform::unloadAllForms();

    std::string id, comment;
    // Words run0, run7919 and so on are added until the identifier reaches 180 characters. Then
    // comes a 120-character word with no blank, which can only be broken inside itself: the
    // expected text splits it 33 + 33 + 33 + 21 = 120.
    for (int i = 0; id.size() < 180; ++i)
        id += "run" + std::to_string(i * 7919) + " ";
    id += std::string(120, 'w');
    // The comment reaches at least 300 characters and contains é, so wrapping is also measured on
    // non-ASCII text.
    for (int i = 0; comment.size() < 300; ++i)
        comment += "Spring inflow Tést " + std::to_string(i) + " ";
    ModelState.SimulationID = id;
    ModelState.SimulationComments = comment;
    Diagram_Print &f = platform::form<Diagram_Print>();
    f.setDateStamp(true, QStringLiteral("24/05/2024"), QStringLiteral("09:15:00"));

    const auto words
        = [](QString t) { return t.remove(QLatin1Char(' ')).remove(QLatin1Char('\n')); };
    EXPECT_EQ(words(f.lblSimID->text()), words("Simulation Id.: " + QString::fromStdString(id)));
    EXPECT_EQ(words(f.lblAddComments->text()),
        words("Additional Comments:" + QString::fromStdString(comment)));
    EXPECT_EQ(f.lblSimID->text(),
        "Simulation Id.: \n"
        "run0 run7919 run15838 run23757 run31676 run39595\n"
        "run47514 run55433 run63352 run71271 run79190\n"
        "run87109 run95028 run102947 run110866 run118785\n"
        "run126704 run134623 run142542 run150461\n"
        "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww\n"
        "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww\n"
        "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww\n"
        "wwwwwwwwwwwwwwwwwwwww");
    EXPECT_EQ(f.lblAddComments->text(),
        "Additional Comments:\n"
        "Spring inflow T\u00e9st 0 Spring inflow T\u00e9st 1 Spring inflow\n"
        "T\u00e9st 2 Spring inflow T\u00e9st 3 Spring inflow T\u00e9st 4 Spring\n"
        "inflow T\u00e9st 5 Spring inflow T\u00e9st 6 Spring inflow T\u00e9st 7\n"
        "Spring inflow T\u00e9st 8 Spring inflow T\u00e9st 9 Spring inflow\n"
        "T\u00e9st 10 Spring inflow T\u00e9st 11 Spring inflow T\u00e9st 12\n"
        "Spring inflow T\u00e9st 13 ");
    EXPECT_GT(f.lblAddComments->y(), f.lblSimID->geometry().bottom());
    // The window's growth in pixels. The drawing, represented by EmissionLabel, moves down by
    // exactly that much.
    const int grown = f.height() - designedHeight;
    EXPECT_GT(grown, 0);
    EXPECT_EQ(f.EmissionLabel->y(), emissionTop + grown);
    // The comment's designed bottom is 1200 + 495 = 1695 twips. It now ends there plus the growth,
    // so the drawing's shift equals the extra text height.
    EXPECT_EQ(f.lblAddComments->geometry().bottom() + 1, platform::twips(1695) + grown);
    expectClearLayout(f, f);

    platform::unloadAllForms();
    // Printed with the same long texts, so the picture is taller by the growth converted back to
    // twips and must still fit the page width.
    printDiagram(false);
    const auto &image = recorder.pages().at(0).images.at(0);
    EXPECT_NEAR(image.rect.height(), 6855 + platform::pixelsToTwips(grown), 15);
    EXPECT_LE(image.rect.right(), recorder.pageWidth());
}

// However many lines the identifier takes, the comment keeps its designed
// distance below the identifier's last line.
TEST_F(DiagramPrintWindowTest, TheCommentKeepsItsDesignedGapBelowALongIdentifier)
{
    const auto gap = [](Diagram_Print &f) {
        // Gap between the drawn text of the two labels rather than their boxes, so it measures
        // what a reader sees.
        return inkRect(f.lblAddComments).top() - inkRect(f.lblSimID).bottom();
    };
    const int designed = gap(platform::form<Diagram_Print>());
    platform::unloadAllForms();

    const std::string ids[] = {
        "Lake of the Woods PCB 153 run 12, spring inflow, second trial",
        "Lake of the Woods PCB 153 run 12, spring inflow, second trial with the revised "
        "sediment burial rate and the air concentration of the northern station",
        std::string(150, 'W'),
    };
    for (const std::string &id : ids) {
        SCOPED_TRACE(id);
        ModelState.SimulationID = id;
        Diagram_Print &f = platform::form<Diagram_Print>();
        // Each identifier must wrap onto more than one line below its heading; otherwise the case
        // would not test a long identifier.
        ASSERT_GT(f.lblSimID->text().count(QLatin1Char('\n')), 1);
        // Within a pixel of the designed gap, whatever the number of lines.
        EXPECT_NEAR(gap(f), designed, 1);
        expectClearLayout(f, f);
        platform::unloadAllForms();
    }
}

// A name without blanks parts behind its last slash that fits its box,
// before a digit too, never inside a word; between words a slash stays with
// the digits behind it.
TEST_F(DiagramPrintWindowTest, AnIdentifierBreaksBehindItsLastSlashThatFitsNeverInsideAWord)
{
    // No blanks, so the expected breaks fall behind the slashes, and the underscores never break a
    // word.
    ModelState.SimulationID = "Lake_Ontario_northern_site/2024_sampling_campaign_final_run_A/"
                              "2025_repeat_sampling_day_123";
    // Here site/2024 sits between words, so it moves to the next line whole instead of parting at
    // its slash.
    ModelState.SimulationComments
        = "Burial rates revised after the autumn field survey at site/2024";
    const Diagram_Print &f = platform::form<Diagram_Print>();
    EXPECT_EQ(f.lblSimID->text().toStdString(),
        "Simulation Id.: \nLake_Ontario_northern_site/\n2024_sampling_campaign_final_run_A/\n"
        "2025_repeat_sampling_day_123");
    EXPECT_EQ(f.lblAddComments->text().toStdString(),
        "Additional Comments:\nBurial rates revised after the autumn field survey at\nsite/2024");
}

// A heading of two lines or more moves everything below it down, the
// identifier and the comment too, and the page grows by as much.
TEST_F(DiagramPrintWindowTest, ALongHeadingMovesTheDrawingDownClearOfIt)
{
    // Measured on a window whose heading fits one line.
    const int oneLine = platform::form<Diagram_Print>().lblChemicalInLake->height();
    const int height = platform::form<Diagram_Print>().height();
    const int simIdTop = platform::form<Diagram_Print>().lblSimID->y();
    const int emissionTop = platform::form<Diagram_Print>().EmissionLabel->y();
    platform::unloadAllForms();

    // LongHeadings supplies chemical and lake names whose heading needs more than one line.
    for (const LongHeading &h : LongHeadings) {
        SCOPED_TRACE(h.lake);
        ModelState.ChemicalName = h.chemical;
        ModelState.LakeName = h.lake;
        Diagram_Print &f = platform::form<Diagram_Print>();
        f.setDateStamp(true, QStringLiteral("24/05/2024"), QStringLiteral("09:15:00"));
        ASSERT_GT(f.lblChemicalInLake->height(), oneLine);
        const int grown = f.height() - height;
        EXPECT_GT(grown, 0);
        // The identifier, which sits below the heading, and the drawing both move by the window's
        // growth.
        EXPECT_EQ(f.lblSimID->y(), simIdTop + grown);
        EXPECT_EQ(f.EmissionLabel->y(), emissionTop + grown);
        expectClearLayout(f, f);
        platform::unloadAllForms();
    }
}

// Texts too long for the paper leave the drawing whole at its designed size:
// the identifier and the comment take the room that there is and end with
// "…" where they are cut.
TEST_F(PrintDiagramTest, TextsTooLongForThePaperAreCutAndTheDrawingKeepsItsSize)
{
    std::string id, comment;
    // An identifier of at least 2000 characters and a comment of at least 9000, far more than the
    // paper holds.
    while (id.size() < 2000)
        id += "run " + std::to_string(id.size()) + " ";
    while (comment.size() < 9000)
        comment += "a long comment ";
    ModelState.SimulationID = id;
    ModelState.SimulationComments = comment;

    // Built for the recorder's page height, so load must fit the layout to that paper.
    Diagram_Print f(recorder.pageHeight());
    f.load();
    const QString ellipsis = QStringLiteral("\u2026");
    EXPECT_TRUE(f.lblSimID->text().endsWith(ellipsis));
    EXPECT_TRUE(f.lblAddComments->text().endsWith(ellipsis));
    EXPECT_TRUE(f.lblSimID->text().startsWith("Simulation Id.:"));
    const QStringList idLines = f.lblSimID->text().split(QLatin1Char('\n'));
    const QStringList commentLines = f.lblAddComments->text().split(QLatin1Char('\n'));
    // Each label is cut to 23 lines, its heading line included. The last kept line ends with … in
    // place of the rest.
    EXPECT_EQ(idLines.size(), 23);
    EXPECT_EQ(idLines.mid(21).join(QLatin1Char('|')).toStdString(),
        "run 1043 run 1052 run 1061 run 1070 run 1079 run|"
        "1088 run 1097 run 1106 run 1115 run 1124 run 1133\u2026");
    EXPECT_EQ(commentLines.size(), 23);
    EXPECT_EQ(commentLines.mid(21).join(QLatin1Char('|')).toStdString(),
        "comment a long comment a long comment a long|"
        "comment a long comment a long comment a long\u2026");
    // The window fills the paper: it is no taller than the page and within 600 twips of it, so the
    // texts take the room there is.
    EXPECT_LE(platform::pixelsToTwips(f.height()), recorder.pageHeight());
    EXPECT_GT(platform::pixelsToTwips(f.height()), recorder.pageHeight() - 600);
    expectClearLayout(f, f);

    printDiagram(false);
    const auto &image = recorder.pages().at(0).images.at(0);
    // The drawing is not shrunk to make room for the texts.
    EXPECT_NEAR(image.rect.width(), 9720, 15) << "printed at its designed size";
    EXPECT_LE(image.rect.bottom(), recorder.pageHeight());
    EXPECT_EQ(ModelState.SimulationComments, comment) << "the texts themselves stay whole";
}

}

// Paper that holds the identifier's and the comment's lines exactly prints
// them whole; a pixel less cuts the longer one by a line. Each window is laid
// out for its own paper, whatever another one was given.
TEST_F(PrintDiagramTest, PaperThatExactlyHoldsTheTextsPrintsThemWholeAndAPixelLessCutsOne)
{
    ModelState.SimulationID = "Lake of the Woods PCB 153 run 12, spring inflow, second trial";
    ModelState.SimulationComments = "Spring inflow with the revised sediment burial rate, the air "
                                    "concentration of the northern station and the rain of the "
                                    "wet year, second trial";
    const Diagram_Print &whole = platform::form<Diagram_Print>();
    const QString id = whole.lblSimID->text();
    const QString comment = whole.lblAddComments->text();
    // Two newlines mean a heading plus two identifier lines; the comment has a heading plus three
    // lines.
    ASSERT_EQ(id.count(QLatin1Char('\n')), 2);
    ASSERT_EQ(comment.count(QLatin1Char('\n')), 3);

    // Paper exactly as tall as the unconstrained window, in twips.
    Diagram_Print exact(platform::pixelsToTwips(whole.height()));
    exact.load();
    EXPECT_EQ(exact.lblSimID->text(), id);
    EXPECT_EQ(exact.lblAddComments->text(), comment);
    EXPECT_EQ(exact.height(), whole.height());

    // One pixel shorter: the comment, the longer text, loses its last line and ends in …, while
    // the identifier stays whole and the window gets shorter.
    Diagram_Print less(platform::pixelsToTwips(whole.height() - 1));
    less.load();
    EXPECT_EQ(less.lblSimID->text(), id);
    EXPECT_EQ(less.lblAddComments->text(),
        "Additional Comments:\n"
        "Spring inflow with the revised sediment burial rate, the\n"
        "air concentration of the northern station and the rain\u2026");
    EXPECT_LT(less.height(), whole.height());

    // Neither the window already loaded nor the form accessor takes on the cut layout laid out for
    // the smaller papers.
    EXPECT_EQ(whole.lblAddComments->text(), comment) << "laid out for its own paper";
    EXPECT_EQ(platform::form<Diagram_Print>().lblAddComments->text(), comment);
}

// A comment shorter than its box leaves the rest of the box to a long
// identifier: paper that holds them exactly prints the identifier whole.
TEST_F(PrintDiagramTest, AShortCommentLeavesTheRestOfItsBoxToALongIdentifier)
{
    ModelState.SimulationID = "Lake of the Woods PCB 153 run 12, spring inflow, second trial with "
                              "the revised sediment burial rate and the northern station";
    ModelState.SimulationComments = "Spring";
    const Diagram_Print &whole = platform::form<Diagram_Print>();
    const QString id = whole.lblSimID->text();
    // Three newlines give four lines for the identifier, while the comment needs one line after
    // its heading.
    ASSERT_EQ(id.count(QLatin1Char('\n')), 3);

    // On paper for the whole window, the comment's unused lines leave room, so the identifier is
    // not cut.
    Diagram_Print exact(platform::pixelsToTwips(whole.height()));
    exact.load();
    EXPECT_EQ(exact.lblSimID->text(), id);
    EXPECT_EQ(exact.lblAddComments->text(), "Additional Comments:\nSpring");
}
