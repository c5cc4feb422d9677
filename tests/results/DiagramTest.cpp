/*
 * Checks the diagram results window against the shared model state. Each test sets fields of
 * ModelState, opens the window, and compares what its labels show and where they stand with values
 * run through FormatValue. The fixture runs ResultsTest's SetUp first, then fixes the version
 * text, and keeps a temporary data directory that holds the drawing file. Every opening is paired
 * with closeDiagram, which clicks OK and delivers deferred deletes, so the next opening builds a
 * new window that reads the current state. Layout is checked through expectLabels and
 * expectClearLayout, and the long headings come from LongHeadings.
 */
#include "DiagramLayout.h"
#include "ResultsFixture.h"

#include "common/TempDataDir.h"
#include "platform/controls/FittedLabel.h"
#include "platform/windows/DesktopSize.h"
#include "platform/windows/Twips.h"
#include "results/Diagram_Display.h"

#include <QDir>
#include <QFile>
#include <QLabel>

#include <algorithm>
#include <cmath>

namespace {

// Converts the label's QString to std::string, so expectations can compare it with std::string
// concatenations of formatted values and units.
std::string text(const QLabel *label) { return label->text().toStdString(); }
// Formats a member through FormatValue, so most expectations follow that function instead of
// fixing digits; only the zero, tiny, huge and reopening tests pin exact texts.
std::string fs(float member) { return FormatValue(member); }

class DiagramTest : public ResultsTest
{
protected:
    void SetUp() override
    {
        ResultsTest::SetUp();
        // A known version text, so the version label's expected text can be written out in the
        // label table.
        ModelState.VersionText = "Version 3.10";
    }

    // Reopening after closeDiagram shows the current ModelState, which the reopening test checks
    // by changing values between two calls.
    Diagram_Display &openDiagram() { return platform::form<Diagram_Display>(); }

    void closeDiagram(Diagram_Display &f)
    {
        // OK is the window's own way to close; the reopening test checks that afterwards the form
        // is no longer loaded.
        f.OK_Diagram->click();
        // Qt deletes the window later, so the posted DeferredDelete events are delivered here;
        // without this the old window could still exist when the next opening asks for the form.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The drawing-file test corrupts, removes and renames files inside this directory, so changes
    // stay out of any shared data.
    TempDataDir data;
};

// Every label of the window as its design gives it, for both chemical types.
TEST_F(DiagramTest, EveryLabelHasItsTextPlaceAndAlignment)
{
    // All three text alignments are top-aligned and differ only horizontally; Centre centres both
    // ways and is used only for the four media names.
    constexpr Qt::Alignment Left = Qt::AlignLeft | Qt::AlignTop;
    constexpr Qt::Alignment Middle = Qt::AlignHCenter | Qt::AlignTop;
    constexpr Qt::Alignment Right = Qt::AlignRight | Qt::AlignTop;
    constexpr Qt::Alignment Centre = Qt::AlignCenter;
    using enum Sizing;
    const ModelStateRecord &m = ModelState;
    // The whole table is checked for types 1 and 2; only the unit after each fugacity changes,
    // type 2 giving mol/m³ and type 1 giving Pa.
    for (int16_t type : { int16_t(1), int16_t(2) }) {
        SCOPED_TRACE(type);
        ModelState.ChemicalType = type;
        const std::string u = type == 2 ? " mol/m\u00B3" : " Pa";
        Diagram_Display &f = openDiagram();
        // Each entry gives the widget, its name, expected text, left, top, width and height in
        // twips, alignment and Sizing mode. SedimentLabel1, for example, expects four lines:
        // amount in kg, fugacity with the type's unit, bulk concentration, and the dry-weight
        // value from PhaseConcentrationsNg[2][2].
        expectLabels({
            { f.lblModel, "lblModel", "TARNO", 120, 0, 0, 0, Left, ToText },
            { f.version, "version", "Version 3.10", 120, 360, 1155, 240, Left, ToText },
            { f.lblChemicalInLake, "lblChemicalInLake", "Benzene  in  Lake Ontario", 1650, 120,
                5955, 240, Middle, Downwards },
            { f.lblMedia[0], "lblMedia(0)", "Water", 3360, 2400, 2415, 195, Centre, Fixed },
            { f.lblMedia[1], "lblMedia(1)", "Sediment", 3360, 4320, 2415, 195, Centre, Fixed },
            { f.lblMedia[2], "lblMedia(2)", "Inflow Water", 840, 2280, 1485, 195, Centre, Fixed },
            { f.lblMedia[3], "lblMedia(3)", "Air", 4200, 600, 375, 195, Centre, Fixed },
            { f.TransferUnitsLabel, "TransferUnitsLabel", "All transfers have units of kg/year.",
                6840, 960, 1095, 735, Left, Fixed },
            { f.EmissionLabel, "EmissionLabel", fs(m.EmissionKg), 2040, 1560, 1020, 195, Right,
                ToText },
            { f.TransferLabel, "TransferLabel", fs(m.InflowKg), 2280, 2280, 990, 195, Middle,
                ToText },
            { f.Flux9Label, "Flux9Label", fs(m.AirToWaterKg), 3480, 1680, 780, 195, Right, ToText },
            { f.Flux8Label, "Flux8Label", fs(m.WaterToAirKg), 4800, 1920, 780, 195, Left, ToText },
            { f.FluxNetLabel, "FluxNetLabel", fs(m.OutflowKg), 6600, 2280, 930, 195, Left, ToText },
            { f.Flux7Label, "Flux7Label", fs(m.ProcessRatesKg[7]), 6600, 2760, 780, 195, Left,
                ToText },
            { f.Flux4Label, "Flux4Label", fs(m.WaterToSedimentKg), 3480, 3720, 780, 195, Right,
                ToText },
            { f.Flux3Label, "Flux3Label", fs(m.SedimentToWaterKg), 4845, 3840, 780, 195, Left,
                ToText },
            { f.Flux1Label, "Flux1Label", fs(m.ProcessRatesKg[1]), 6600, 4200, 780, 195, Left,
                ToText },
            { f.Flux2Label, "Flux2Label", fs(m.ProcessRatesKg[2]), 6600, 4680, 780, 195, Left,
                ToText },
            { f.AirLabel1, "AirLabel1",
                fs(m.Fugacities[4]) + u + "\n" + fs(m.BulkConcentrationsNg[4]) + " ng/m\u00B3",
                4200, 840, 660, 195, Middle, ToText },
            { f.InflowLabel1, "InflowLabel1",
                fs(m.Fugacities[3]) + u + "\n" + fs(m.BulkConcentrationsNg[3]) + " ng/L", 1080,
                2520, 900, 195, Middle, ToText },
            { f.WaterLabel1, "WaterLabel1",
                fs(m.AmountsKg[1]) + " kg\n" + fs(m.Fugacities[1]) + u + "\n"
                    + fs(m.BulkConcentrationsNg[1]) + " ng/L",
                4050, 2640, 930, 195, Middle, ToText },
            { f.SedimentLabel1, "SedimentLabel1",
                fs(m.AmountsKg[2]) + " kg\n" + fs(m.Fugacities[2]) + u + "\n"
                    + fs(m.BulkConcentrationsNg[2]) + " ng/m\u00B3\n"
                    + fs(m.PhaseConcentrationsNg[2][2]) + " ng/g dry wt",
                3960, 4560, 1140, 195, Middle, ToText },
            { f.lblSysTotals[0], "lblSysTotals(0)", "Chemical Summary", 1440, 4080, 1455, 375, Left,
                Fixed },
            { f.lblSysTotals[1], "lblSysTotals(1)",
                "Mass in System\n     " + fs(m.TotalAmountKg) + " kg\nOverall Residence Time\n     "
                    + fs(m.ResidenceTimeSystemH) + " h\n     " + fs(m.ResidenceTimeSystemY) + " y",
                1440, 4320, 1455, 1455, Left, Fixed },
        });
        // Closed inside the loop so the type-2 pass builds a new window rather than reusing the
        // type-1 one.
        closeDiagram(f);
    }
}

TEST_F(DiagramTest, NumbersStandClearOfTheDrawingAndEveryTextFitsItsPlace)
{
    // Each case that forEveryTypeAndBand sets up gets its own window, opened and closed within the
    // lambda.
    forEveryTypeAndBand([this] {
        Diagram_Display &f = openDiagram();
        expectClearLayout(f, f);
        closeDiagram(f);
    });
}

// Only the fugacity lines of the four compartments follow the chemical type;
// a type the program does not know leaves them as designed (empty).
TEST_F(DiagramTest, ChemicalTypeChoosesTheUnitOfTheCompartmentLabels)
{
    // Type 2's unit, written with the superscript-three escape so it matches the window's text
    // byte for byte.
    const std::string aquivalence = " mol/m\u00B3";
    // Types 1 and 3 both give Pa, type 2 gives mol/m³, and 0 and 4 stand for unknown types, marked
    // by an empty unit.
    const struct
    {
        int16_t type;
        std::string unit;
    } cases[] = { { 1, " Pa" }, { 2, aquivalence }, { 3, " Pa" }, { 0, "" }, { 4, "" } };

    // Type 1 is the reference: every label's text is recorded in findChildren order so the other
    // types can be compared label by label.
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
        const QLabel *compartments[]
            = { f.AirLabel1, f.InflowLabel1, f.WaterLabel1, f.SedimentLabel1 };
        // An empty unit means an unknown type, for which all four compartment labels stay empty.
        if (c.unit.empty()) {
            for (const QLabel *l : compartments)
                EXPECT_EQ(text(l), "");
        } else {
            // Air and inflow labels start with the fugacity, so only the text up to the first
            // newline is compared; if there were no newline, find would give npos and substr would
            // take the whole text.
            EXPECT_EQ(text(f.AirLabel1).substr(0, text(f.AirLabel1).find('\n')),
                fs(ModelState.Fugacities[4]) + c.unit);
            EXPECT_EQ(text(f.InflowLabel1).substr(0, text(f.InflowLabel1).find('\n')),
                fs(ModelState.Fugacities[3]) + c.unit);
            // Water and sediment show the fugacity as their second line, so it is searched for
            // between two newlines.
            EXPECT_NE(text(f.WaterLabel1).find("\n" + fs(ModelState.Fugacities[1]) + c.unit + "\n"),
                std::string::npos);
            EXPECT_NE(
                text(f.SedimentLabel1).find("\n" + fs(ModelState.Fugacities[2]) + c.unit + "\n"),
                std::string::npos);
        }
        const auto labels = f.findChildren<QLabel *>();
        // Equal counts let index i name the same label in both windows; this relies on
        // findChildren giving the labels in the same order each time.
        ASSERT_EQ(labels.size(), typeOne.size());
        for (qsizetype i = 0; i < labels.size(); ++i) {
            const bool compartment
                = std::find(std::begin(compartments), std::end(compartments), labels[i])
                != std::end(compartments);
            // Every label other than the four compartments must read exactly as it did for type 1.
            if (!compartment) {
                EXPECT_EQ(text(labels[i]), typeOne[size_t(i)]);
            }
        }
        closeDiagram(f);
    }
}

TEST_F(DiagramTest, ZeroFlowAndTinyOrHugeValuesShowAsFormatValueGivesThem)
{
    // Zero shows as plain 0, 0.00235 as 2.35E-03 and 1e11 as 1.00E+11, fixing FormatValue's output
    // directly instead of going through fs.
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
    // Positive infinity, NaN and negative infinity all show as n/a, while the unit after each
    // value stays.
    ModelState.AmountsKg[1] = INFINITY;
    ModelState.OutflowKg = std::nanf("");
    ModelState.ResidenceTimeSystemY = -INFINITY;
    Diagram_Display &f = openDiagram();
    EXPECT_EQ(text(f.FluxNetLabel), "n/a");
    // The first seven characters are "n/a kg" and the newline that ends the amount line.
    EXPECT_EQ(text(f.WaterLabel1).substr(0, 7), "n/a kg\n");
    // The residence time in years is the last line of the totals and keeps its " y" unit.
    EXPECT_NE(text(f.lblSysTotals[1]).find(" n/a y"), std::string::npos);
}

TEST_F(DiagramTest, NamesShowInTheirCodePageAndLongOnesWrapWithinTheirWidth)
{
    // The heading's height with the default names is the one-line height that the long names are
    // compared with.
    Diagram_Display &shortName = openDiagram();
    const int oneLine = shortName.lblChemicalInLake->height();
    closeDiagram(shortName);

    // The heading is built as chemical name, two blanks, "in", two blanks, lake name; the é tests
    // a character outside ASCII.
    ModelState.ChemicalName = "2,3,7,8-Tetrachlorodibenzo-p-dioxin (Tést chemical of some length)";
    ModelState.LakeName = "Lake Huron (excluding Georgian Bay) and its long description";
    Diagram_Display &f = openDiagram();
    EXPECT_EQ(f.lblChemicalInLake->text(),
        QString::fromStdString(ModelState.ChemicalName) + "  in  "
            + QString::fromStdString(ModelState.LakeName));
    // The width stays as designed while the height grows, so the heading wraps downward instead of
    // widening.
    EXPECT_EQ(f.lblChemicalInLake->width(), platform::twips(5955));
    EXPECT_GT(f.lblChemicalInLake->height(), oneLine);
    EXPECT_EQ(f.lblChemicalInLake->y(), platform::twips(120));
    // The shown text breaks after "in", putting the lake name on its own line; the UTF-8 é read by
    // fromStdString comes back as U+00E9.
    EXPECT_EQ(f.lblChemicalInLake->shownText(),
        "2,3,7,8-Tetrachlorodibenzo-p-dioxin (T\u00e9st chemical of some length)  in\n"
        "Lake Huron (excluding Georgian Bay) and its long description");
}

TEST_F(DiagramTest, EachOpeningShowsTheLastComputeAndOkUnloads)
{
    Diagram_Display &first = openDiagram();
    EXPECT_EQ(text(first.EmissionLabel), fs(ModelState.EmissionKg));
    closeDiagram(first);
    // After OK and the delivered deletes, the form must be unloaded, so the next opening cannot
    // reuse the old labels.
    EXPECT_FALSE(platform::isLoaded<Diagram_Display>());

    ModelState.EmissionKg = 0;
    // The totals label indents each value by five blanks, and 12.5 is expected to appear as 12.50
    // before " kg".
    ModelState.TotalAmountKg = 12.5f;
    Diagram_Display &second = openDiagram();
    EXPECT_EQ(text(second.EmissionLabel), "0");
    EXPECT_NE(text(second.lblSysTotals[1]).find("     12.50 kg\n"), std::string::npos);
}

TEST_F(DiagramTest, HelpOpensTheSmallViewerOverTheOpenDiagram)
{
    Diagram_Display &f = openDiagram();
    const std::string before = text(f.lblSysTotals[1]);
    // Help must record exactly one request, for the small viewer and topic DIAG, and leave the
    // window loaded with its totals unchanged.
    f.Help_Diagram->click();
    ASSERT_EQ(helpShown.size(), 1u);
    EXPECT_EQ(helpShown[0].viewer, platform::HelpViewer::Small);
    EXPECT_EQ(helpShown[0].topic, "DIAG");
    EXPECT_TRUE(platform::isLoaded<Diagram_Display>());
    EXPECT_EQ(text(f.lblSysTotals[1]), before);
}

// The drawing stands behind the labels whatever became of its file: the copy
// built into the program draws the same picture.
TEST_F(DiagramTest, AMissingOrUnreadableDrawingFileGivesTheBuiltInCopy)
{
    // The reference image comes from the drawing file as it stands in the temporary directory;
    // unloadAllForms closes that window without going through OK.
    const QImage fromFile = DrawingImage(openDiagram(), 1).image();
    platform::unloadAllForms();
    const QString file = data.file("images/TARNOdiag.svg");
    // Each case must still show a picture, draw exactly the reference image, and fill the labels,
    // so a failed load does not stop the window from opening.
    const auto expectTheSameDrawing = [&](const char *what) {
        SCOPED_TRACE(what);
        Diagram_Display &f = openDiagram();
        EXPECT_TRUE(f.hasPicture());
        EXPECT_TRUE(DrawingImage(f, 1).image() == fromFile);
        EXPECT_EQ(text(f.Flux9Label), fs(ModelState.AirToWaterKg));
        closeDiagram(f);
    };

    // The three cases build on each other in this order: the file is cut off, then deleted, then
    // its folder renamed; removing first would make the write create a new file.
    QFile corrupt(file);
    ASSERT_TRUE(corrupt.open(QIODevice::WriteOnly | QIODevice::Truncate));
    corrupt.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"81");
    corrupt.close();
    expectTheSameDrawing("a cut-off file");
    // The ASSERT stops the test if the file cannot be removed, because the next case would then
    // not test a missing file.
    ASSERT_TRUE(QFile::remove(file));
    expectTheSameDrawing("no file");
    // Renaming the folder removes the whole images path, not just the file.
    ASSERT_TRUE(QDir(data.path()).rename("images", "pictures"));
    expectTheSameDrawing("no images folder");
}

// A heading of two lines or more moves everything below it down, clear of
// the cloud and of the Air label; the window grows by as much.
TEST_F(DiagramTest, ALongHeadingMovesTheDrawingDownClearOfIt)
{
    // Heights and positions of the window with its designed one-line heading, used as the base for
    // how far everything moves.
    Diagram_Display &designed = openDiagram();
    const int oneLine = designed.lblChemicalInLake->height();
    const int height = designed.height();
    const int emissionTop = designed.EmissionLabel->y();
    const int okTop = designed.OK_Diagram->y();
    closeDiagram(designed);

    for (const LongHeading &h : LongHeadings) {
        SCOPED_TRACE(h.lake);
        ModelState.ChemicalName = h.chemical;
        ModelState.LakeName = h.lake;
        Diagram_Display &f = openDiagram();
        ASSERT_GT(f.lblChemicalInLake->height(), oneLine);
        EXPECT_EQ(f.lblChemicalInLake->y(), platform::twips(120));
        // The growth is measured on the whole window. If it grew by 40 pixels, the emission label
        // and OK button must each stand exactly 40 pixels lower, so nothing below the heading
        // shifts by a different amount.
        const int grown = f.height() - height;
        EXPECT_GT(grown, 0);
        EXPECT_EQ(f.EmissionLabel->y(), emissionTop + grown);
        EXPECT_EQ(f.OK_Diagram->y(), okTop + grown);
        expectClearLayout(f, f);
        closeDiagram(f);
    }
}

}

namespace {

// A name of about 1,500 characters, words of eight letters.
std::string longName(const std::string &start)
{
    // Appends a blank and eight copies of one letter, chosen by the current length modulo 26,
    // until the name reaches 1500 characters. For example, "Lake" (4 characters) gets " eeeeeeee"
    // ('a' + 4), reaching 13, so the next word is "nnnnnnnn".
    std::string name = start;
    while (name.size() < 1500)
        name += " " + std::string(8, char('a' + name.size() % 26));
    return name;
}

}

// However long the names, the window, its drawing and its buttons stay on the
// screen: the heading shows the lines that fit, cut with "…", and carries the
// whole heading as its tooltip.
TEST_F(DiagramTest, AHeadingOfLongNamesIsCutSoThatTheWindowStaysOnTheScreen)
{
    // The names are far longer than any heading that fits on either screen size, so the heading
    // must be cut.
    ModelState.ChemicalName = longName("Chemical");
    ModelState.LakeName = longName("Lake");
    const QString heading = QString::fromStdString(ModelState.ChemicalName) + "  in  "
        + QString::fromStdString(ModelState.LakeName);
    // Both desktop sizes are set through the override, which is cleared after the loop.
    for (const QSize screen : { QSize(1024, 768), QSize(1280, 1024) }) {
        SCOPED_TRACE(screen.height());
        platform::setDesktopSizeOverride(screen);
        Diagram_Display &f = openDiagram();
        // The window must fit vertically within the screen, with its top not above it and its
        // bottom not below it.
        EXPECT_LE(f.height(), screen.height());
        EXPECT_GE(f.y(), 0);
        EXPECT_LE(f.y() + f.height(), screen.height());
        // The client area is the buttons' parent widget, mapped to the window's coordinates; both
        // buttons must end within its height, and it must lie inside the window.
        const QRect client(f.OK_Diagram->parentWidget()->mapTo(&f, QPoint()),
            f.OK_Diagram->parentWidget()->size());
        EXPECT_LE(f.OK_Diagram->geometry().bottom(), client.height());
        EXPECT_LE(f.Help_Diagram->geometry().bottom(), client.height());
        EXPECT_TRUE(f.rect().contains(client));

        const platform::FittedLabel *h = f.lblChemicalInLake;
        // text() keeps the whole heading, shownText() is the cut one ending in an ellipsis, and
        // the tooltip carries the whole heading.
        EXPECT_EQ(h->text(), heading) << "read back whole";
        EXPECT_TRUE(h->isCut());
        EXPECT_TRUE(h->shownText().endsWith(QStringLiteral("\u2026")));
        // More than two newlines means at least four lines are shown, so the heading uses the room
        // it has instead of one cut line.
        EXPECT_GT(h->shownText().count(QLatin1Char('\n')), 2) << "it takes the room there is";
        EXPECT_EQ(h->toolTip(), heading);
        // The lines shown must fit the label's height: a height of 80 with a line spacing of 16
        // allows at most five lines.
        EXPECT_LE(h->shownText().count(QLatin1Char('\n')) + 1,
            h->height() / h->fontMetrics().lineSpacing());
        // the drawing keeps its designed size below the heading
        EXPECT_GE(f.EmissionLabel->y(), h->geometry().bottom());
        expectClearLayout(f, f);
        closeDiagram(f);
    }
    // Clearing the override lets later tests use the real desktop size.
    platform::setDesktopSizeOverride(QSize());
}
