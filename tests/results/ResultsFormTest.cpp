/*
 * Tests the Results window as a whole: what it shows on opening, how it treats names typed by the
 * user, where the name labels of three output windows sit and how they paint, and the formatted
 * bands of a few inputs. They also check that OK unloads the window so the next opening starts
 * from its defaults, and that Help opens the large viewer. Each test opens the form through the
 * fixture, which has already filled ModelState with distinct values and recorded help requests.
 */
#include "ResultsFixture.h"

#include "common/TextFit.h"
#include "platform/controls/FittedLabel.h"
#include "platform/windows/Twips.h"
#include "results/Chemical_Properties_Results.h"
#include "results/Simulation_Parameters_Form.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <functional>

TEST_F(ResultsTest, OpensWithNamesChemicalInputAndFirstChoices)
{
    Results_Form &f = open();
    EXPECT_EQ(f.lblTitle->text(), "Results");
    EXPECT_EQ(f.Label3->text(), "Benzene");
    EXPECT_EQ(f.Label17->text(), "Lake Ontario");
    EXPECT_EQ(f.SSTab1->count(), 6);
    EXPECT_EQ(f.SSTab1->tabText(5), "D &Values");
    EXPECT_EQ(f.SSTab1->currentIndex(), 0);
    EXPECT_TRUE(f.optUnits[0]->isChecked());
    EXPECT_TRUE(f.OptProcessUnits[0]->isChecked());
    EXPECT_TRUE(f.optMassBalance[0]->isChecked());
    EXPECT_TRUE(f.OptResponse[2]->isChecked());
    EXPECT_EQ(f.optUnits[0]->text(), "kg/m\u00B3");
    EXPECT_EQ(f.optUnits[1]->text(), "mol/m\u00B3");

    EXPECT_EQ(f.GridEmission->rowCount(), 4);
    EXPECT_EQ(f.GridEmission->heightTwips(), 850);
    // The top is half of what is left of 4935 twips after the grid's 850, so (4935 - 850) / 2 =
    // 2042 with integer division.
    EXPECT_EQ(f.GridEmission->topTwips(), (4935 - 850) / 2);
}

// Names come from the user or a database: they show as typed, never as markup.
TEST_F(ResultsTest, NamesShowAsPlainText)
{
    // Both names carry markup characters and non-ASCII letters, so a label that read rich text or
    // lost the UTF-8 would show something other than the string set here.
    ModelState.ChemicalName = "<b>γ-HCH";
    ModelState.LakeName = "Lac Ōkōchi & <i>co</i>";
    Results_Form &f = open();
    EXPECT_EQ(f.Label3->text(), "<b>\u03B3-HCH");
    EXPECT_EQ(f.Label17->text(), "Lac \u014Ck\u014Dchi & <i>co</i>");
    // painted as typed, the markup's characters too
    EXPECT_TRUE(drawsText(f.Label3, f.Label3->shownText(), Qt::AlignCenter));
    // The painted text is checked by its start only, so it still passes if the painted text is
    // shorter than the whole name.
    EXPECT_TRUE(f.Label3->shownText().startsWith(QStringLiteral("<b>")));
    EXPECT_TRUE(drawsText(f.Label17, f.Label17->shownText(), Qt::AlignCenter));
    EXPECT_TRUE(f.Label17->shownText().startsWith(QStringLiteral("Lac ")));
}

// The name labels of the output windows: each at its place in its frame without
// caption, in bold 9.75, the name painted in the middle of the label.
TEST_F(ResultsTest, NameLabelsStandInTheirFramesAndPaintTheNameInTheMiddle)
{
    ModelState.ChemicalName = "Lindane";
    ModelState.LakeName = "Lake Erie";
    struct Place
    {
        int left, top, width, height;
    };
    const struct
    {
        const char *label;
        // A std::function holds each opener because the lambdas differ in type, and only the
        // Results ones capture this to reach open().
        std::function<QWidget *()> open;
        const char *text;
        Place frame;
        Place inFrame;
    } cases[] = {
        { "Results Label3", [this] { return open().Label3; }, "Lindane", { 120, 255, 4335, 700 },
            { 240, 240, 3855, 375 } },
        { "Results Label17", [this] { return open().Label17; }, "Lake Erie",
            { 4680, 255, 4215, 700 }, { 120, 240, 3975, 375 } },
        { "Chemical Parameters Label3",
            [] { return platform::form<Chemical_Properties_Results>().Label3; }, "Lindane",
            { 120, 360, 4335, 735 }, { 240, 240, 3855, 375 } },
        { "Environmental Parameters Label17",
            [] { return platform::form<Simulation_Parameters_Form>().Label17; }, "Lake Erie",
            { 4440, 360, 4455, 735 }, { 120, 240, 4215, 375 } },
    };
    // Places are given in twips and converted side by side through platform::twips, so the
    // expected rectangles are in the same pixels the widgets report.
    const auto pixels = [](const Place &p) {
        return QRect(platform::twips(p.left), platform::twips(p.top), platform::twips(p.width),
            platform::twips(p.height));
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        QWidget *label = c.open();
        ASSERT_NE(label->parentWidget(), nullptr);
        // The frame is the label's parent widget, so its geometry is checked apart from the
        // label's own place inside it.
        EXPECT_EQ(label->parentWidget()->geometry(), pixels(c.frame));
        EXPECT_EQ(label->geometry(), pixels(c.inFrame));
        // 9.75 can be stored exactly as a double, so comparing it for equality is exact.
        EXPECT_EQ(label->font().pointSizeF(), 9.75);
        EXPECT_TRUE(label->font().bold());
        EXPECT_FALSE(label->font().italic());
        EXPECT_EQ(labelText(label).toStdString(), c.text);
        EXPECT_TRUE(drawsText(label, QString::fromUtf8(c.text), Qt::AlignCenter));
    }
}

// Once the formatter stands, a few cells by their digits.
TEST_F(ResultsTest, EnteredInputsShowInTheirFormattedBands)
{
    // The three values cover three forms of text: a whole number with a leading space, a bare
    // zero, and the scientific form for a small fraction.
    ModelState.EmissionKg = 1000;
    ModelState.BulkConcentrationsNg[3] = 0;
    ModelState.BulkConcentrationsNg[4] = 0.00235f;
    Results_Form &f = open();
    EXPECT_EQ(f.GridEmission->text(0, 1), " 1000");
    EXPECT_EQ(f.GridEmission->text(1, 1), "0");
    EXPECT_EQ(f.GridEmission->text(2, 1), "2.35E-03");
}

TEST_F(ResultsTest, OkUnloadsAndTheNextOpeningStartsAfresh)
{
    Results_Form &first = open();
    // Every choice is moved off its default before OK, so a default seen after reopening can only
    // come from a fresh form.
    first.SSTab1->setCurrentIndex(3);
    first.optUnits[1]->click();
    first.OptProcessUnits[1]->click();
    first.optMassBalance[2]->click();
    first.OptResponse[0]->click();
    closeWithOk(first);
    EXPECT_FALSE(platform::isLoaded<Results_Form>());

    ModelState.ChemicalName = "Toluene";
    ModelState.LakeName = "Lake Erie";
    // A new start gives every member a new value, so a grid kept from the first opening would show
    // other text than the one built with fv.
    fillDistinct(500);
    Results_Form &f = open();
    EXPECT_EQ(f.Label3->text(), "Toluene");
    EXPECT_EQ(f.Label17->text(), "Lake Erie");
    EXPECT_EQ(f.SSTab1->currentIndex(), 0);
    EXPECT_TRUE(f.optUnits[0]->isChecked());
    EXPECT_TRUE(f.OptProcessUnits[0]->isChecked());
    EXPECT_TRUE(f.optMassBalance[0]->isChecked());
    EXPECT_TRUE(f.OptResponse[2]->isChecked());
    EXPECT_EQ(f.GridEmission->text(0, 1), fv(ModelState.EmissionKg));
    EXPECT_EQ(f.Grid2->text(1, 3), fv(ModelState.BulkConcentrationsKg[4]));
    EXPECT_EQ(f.Grid3->text(0, 1), fv(ModelState.EmissionKg));
    // Mass balance is back on its first option, so the system grid is the one shown.
    EXPECT_FALSE(f.GridMassBalances[1]->isHidden());
    EXPECT_EQ(f.Grid6->text(3, 3), fv(ModelState.ResponseTimesSedimentY[1]));
}

TEST_F(ResultsTest, HelpOpensTheLargeViewerOnResultsAndStaysLoaded)
{
    Results_Form &f = open();
    f.Help_Results->click();
    ASSERT_EQ(helpShown.size(), 1u);
    // The topic is the value ModelState.HelpTopic held when the fixture's opener was called, so it
    // shows what the button set before it asked for help.
    EXPECT_EQ(helpShown[0].viewer, platform::HelpViewer::Large);
    EXPECT_EQ(helpShown[0].topic, "RESULTS");
    EXPECT_TRUE(platform::isLoaded<Results_Form>());
}

// Names longer than their labels show their beginning, and whole as a tooltip.
TEST_F(ResultsTest, LongNamesShowTheirBeginningAndWholeAsTooltip)
{
    const QString chemical = "1,2,3,4,5,6-Hexachlorocyclohexane, technical mixture of isomers";
    const QString lake = "Lake of the Woods with the backwaters of the Rainy River";
    ModelState.ChemicalName = chemical.toStdString();
    ModelState.LakeName = lake.toStdString();
    Results_Form &f = open();
    EXPECT_TRUE(showsCut(f.Label3, chemical));
    EXPECT_TRUE(showsCut(f.Label17, lake));
}
