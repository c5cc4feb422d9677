/*
 * Fills the Environmental Parameters window from the shared ModelState record each time it loads.
 * Form_Load centres the window, selects the first tab and shows the lake name. It then calls
 * GridProps, which lays out Grid1, Grid5, Grid4 and Grid9, and after that the three loaders write
 * their text. Grid3, Grid7 and Grid2 are laid out inside the loader that fills them rather than in
 * GridProps. Every grid goes through layOutGrid, which gives it the same width margin. Nothing is
 * written back to ModelState except the help topic.
 */
#include "results/Simulation_Parameters_Form.h"

#include "model/ModelState.h"
#include "platform/controls/OutputGrid.h"
#include "platform/text/NumberText.h"
#include "platform/windows/HelpService.h"
#include "platform/windows/Twips.h"
#include "results/ResultsPageParts.h"

#include <QLabel>
#include <QTabWidget>

using platform::CellAlignment;
using results::value;

namespace {

// Grid3 stands in the vertical middle of the tab control, tab strip included.
constexpr int TabHeightTwips = 4575;

}

// Builds the controls before connecting them, because connectHandlers uses button pointers that
// createControls assigns and that start out null.
Simulation_Parameters_Form::Simulation_Parameters_Form(QWidget *parent)
    : platform::Form(parent)
{
    createControls();
    connectHandlers();
}

void Simulation_Parameters_Form::Form_Load()
{
    centreOnScreen();
    // Each load reopens the window on the Lake Data tab, whichever tab was showing when it was
    // last closed.
    SSTab1->setCurrentIndex(0);
    Label17->setText(QString::fromStdString(ModelState.LakeName));
    // GridProps runs before the loaders, so Grid1, Grid5, Grid4 and Grid9 have their columns and
    // rows before any text is written into them.
    GridProps();
    LoadLakeData();
    LoadParticleParams();
    LoadTransferRates();
}

// The width margin is always 100 here; only the row count, the column widths and the height margin
// vary, and Grid2 alone uses a height margin of 50.
void Simulation_Parameters_Form::layOutGrid(
    platform::OutputGrid *grid, const std::vector<int> &widths, int rows, int heightMargin)
{
    grid->restyle();
    grid->setColumnWidthsTwips(widths);
    grid->setWidthLessMargin(100);
    grid->setRows(rows);
    grid->setHeightLessMargin(heightMargin);
}

void Simulation_Parameters_Form::GridProps()
{
    // Grid1 has five rows: row 0 holds the column names, row 1 the units, rows 2 and 3 water and
    // sediment, and row 4 stays blank.
    layOutGrid(Grid1, { 900, 1000, 1000, 1000 }, 5, 150);
    Grid1->setTopTwips(700);
    for (int column : { 1, 2, 3 })
        Grid1->setColumnAlignment(column, CellAlignment::LeftMiddle);

    // The 100-twip columns 0 and 4 act as margins on either side of the text in columns 1 to 3.
    layOutGrid(Grid5, { 100, 2000, 1250, 1250, 100 }, 4, 150);
    Grid5->setTopTwips(2000);
    for (int column : { 2, 3 })
        Grid5->setColumnAlignment(column, CellAlignment::LeftMiddle);

    // The cubed sign is not a literal; it comes from ModelState as a std::string.
    Label2->setText(QStringLiteral("Sediment Subcompartment Volumes, m")
        + QString::fromStdString(ModelState.SuperscriptThree));

    // Grid4 has one row each for solids and pore-water, and a blank third row.
    layOutGrid(Grid4, { 900, 1200 }, 3, 150);
    Grid4->setTopTwips(3500);
    Grid4->setColumnAlignment(1, CellAlignment::LeftMiddle);

    // Grid9's eight rows are filled by LoadTransferRates, which uses rows 0 to 4 and row 6.
    layOutGrid(Grid9, { 2500, 1000 }, 8, 150);
    Grid9->setTopTwips(800);
    Grid9->setColumnAlignment(1, CellAlignment::LeftMiddle);
}

void Simulation_Parameters_Form::LoadLakeData()
{
    const ModelStateRecord &m = ModelState;
    const QString squared = QString::fromStdString(m.SuperscriptTwo);
    const QString cubed = QString::fromStdString(m.SuperscriptThree);
    const QString flowUnit = QStringLiteral("m") + cubed + QStringLiteral("/h");

    // Within Areas, Depths and Volumes, index 1 is shown as Water in row 2 and index 2 as Sediment
    // in row 3.
    Grid1->setText(2, 0, QStringLiteral("Water"));
    Grid1->setText(3, 0, QStringLiteral("Sediment"));
    Grid1->setText(0, 1, QStringLiteral("Area"));
    Grid1->setText(1, 1, QStringLiteral(" m") + squared);
    Grid1->setText(2, 1, value(m.Areas[1]));
    Grid1->setText(3, 1, value(m.Areas[2]));
    Grid1->setText(0, 2, QStringLiteral("Depth"));
    Grid1->setText(1, 2, QStringLiteral(" m"));
    Grid1->setText(2, 2, value(m.Depths[1]));
    Grid1->setText(3, 2, value(m.Depths[2]));
    Grid1->setText(0, 3, QStringLiteral("Volume"));
    Grid1->setText(1, 3, QStringLiteral(" m") + cubed);
    Grid1->setText(2, 3, value(m.Volumes[1]));
    Grid1->setText(3, 3, value(m.Volumes[2]));

    // the flow is followed at once by its unit
    Grid5->setText(0, 2, QStringLiteral("Inflow    "));
    Grid5->setText(0, 3, QStringLiteral("Outflow    "));
    Grid5->setText(1, 1, QStringLiteral("Water"));
    // GValues 15 and 16 are the inflows and 10 and 11 the outflows; these are the same indices the
    // Rate Details page labels as water and particle inflow and outflow.
    Grid5->setText(1, 2, value(m.GValues[15]) + flowUnit);
    Grid5->setText(1, 3, value(m.GValues[10]) + flowUnit);
    Grid5->setText(2, 1, QStringLiteral("Suspended Particles"));
    Grid5->setText(2, 2, value(m.GValues[16]) + flowUnit);
    Grid5->setText(2, 3, value(m.GValues[11]) + flowUnit);

    Grid4->setText(0, 0, QStringLiteral("Solids"));
    Grid4->setText(1, 0, QStringLiteral("Pore-Water"));
    // The index order is reversed on screen: index 2 goes to the Solids row 0 and index 1 to the
    // Pore-Water row 1.
    Grid4->setText(0, 1, value(m.SubcompartmentVolumes[2][2]));
    Grid4->setText(1, 1, value(m.SubcompartmentVolumes[2][1]));
}

void Simulation_Parameters_Form::LoadParticleParams()
{
    const ModelStateRecord &m = ModelState;
    const QString cubed = QString::fromStdString(m.SuperscriptThree);
    const QString milligrams = QStringLiteral(" mg/L");

    // Grid3 is laid out here rather than in GridProps. Its rows and height are set first, and it
    // is then centred in TabHeightTwips, the same 4575-twip height that SSTab1 is given.
    layOutGrid(Grid3, { 2000, 1000, 1400, 1300, 1000, 500 }, 8, 150);
    Grid3->centreVertically(TabHeightTwips);
    Grid3->setColumnAlignment(0, CellAlignment::LeftTop);
    for (int column : { 1, 2, 3, 4 })
        Grid3->setColumnAlignment(column, CellAlignment::RightMiddle);

    const char *labels[] = { "Particles In Water Column", "Sediment Solids", "Inflow Particles",
        "Resuspended Particles", "Aerosols In Air" };
    for (int row = 2; row <= 6; ++row)
        Grid3->setText(row, 0, QString::fromLatin1(labels[row - 2]));

    // rows in the order water column, sediment, inflow, resuspended, aerosol
    Grid3->setText(0, 1, QStringLiteral("Density"));
    Grid3->setText(1, 1, QStringLiteral("kg/m") + cubed);
    // Maps rows 2 to 6 onto Densities. The last two are swapped, so row 5 (Resuspended) reads
    // index 5 and row 6 (Aerosols) reads particles[4], which is 4.
    const int particles[] = { 1, 2, 3, 5, 4 };
    for (int row = 2; row <= 6; ++row)
        Grid3->setText(row, 1, value(m.Densities[particles[row - 2]]));

    Grid3->setText(0, 2, QStringLiteral("Concentration"));
    Grid3->setText(1, 2, QStringLiteral("of Particles"));
    // Only rows 2, 4 and 6 get a concentration, and rows 3 and 5 stay blank. The aerosol row is in
    // µg per m³ instead of mg/L.
    Grid3->setText(2, 2, value(m.SolidsConcentrations[1]) + milligrams);
    Grid3->setText(4, 2, value(m.SolidsConcentrations[3]) + milligrams);
    Grid3->setText(6, 2, value(m.SolidsConcentrations[4]) + QStringLiteral(" \u00B5g/m") + cubed);

    Grid3->setText(0, 3, QStringLiteral("Volume"));
    Grid3->setText(1, 3, QStringLiteral("Fraction"));
    // Row 5 (Resuspended Particles) gets no volume fraction.
    Grid3->setText(2, 3, value(m.VolumeFractions[1]));
    Grid3->setText(3, 3, value(m.VolumeFractions[2]));
    Grid3->setText(4, 3, value(m.VolumeFractions[3]));
    Grid3->setText(6, 3, value(m.VolumeFractions[4]));

    // organic-carbon fractions are shown as entered
    Grid3->setText(0, 4, QStringLiteral("OC"));
    Grid3->setText(1, 4, QStringLiteral("Fraction"));
    // Uses plainQText instead of value. Rows 2 to 5 read OCFractions 1, 2, 3 and 5, and the
    // aerosol row 6 gets none.
    Grid3->setText(2, 4, platform::plainQText(m.OCFractions[1]));
    Grid3->setText(3, 4, platform::plainQText(m.OCFractions[2]));
    Grid3->setText(4, 4, platform::plainQText(m.OCFractions[3]));
    Grid3->setText(5, 4, platform::plainQText(m.OCFractions[5]));
}

void Simulation_Parameters_Form::LoadTransferRates()
{
    const ModelStateRecord &m = ModelState;
    const QString squared = QString::fromStdString(m.SuperscriptTwo);
    const QString cubed = QString::fromStdString(m.SuperscriptThree);

    // Rows 5 and 7 stay blank, and the only unit shown is the m/h in row 0 of column 1.
    Grid9->setText(0, 0, QStringLiteral("Mass Transfer Coefficients"));
    Grid9->setText(1, 0, QStringLiteral("    Volatilization (air side)"));
    Grid9->setText(2, 0, QStringLiteral("    Volatilization (water side)"));
    Grid9->setText(3, 0, QStringLiteral("    Sediment-water Diffusion"));
    Grid9->setText(4, 0, QStringLiteral("Aerosol Dry Deposition Velocity"));
    Grid9->setText(6, 0, QStringLiteral("Aerosol Scavenging Ratio"));
    Grid9->setText(0, 1, QStringLiteral("  m/h"));
    Grid9->setText(1, 1, value(m.VolatilizationMTCAir));
    Grid9->setText(2, 1, value(m.VolatilizationMTCWater));
    Grid9->setText(3, 1, value(m.RateParameters[4]));
    Grid9->setText(4, 1, value(m.RateParameters[14]));
    Grid9->setText(6, 1, value(m.ScavengingRatio));

    // Grid7 gets its layout here. Column 1 shows GValues as m³/h and column 2 shows RateParameters
    // with their own units: m/year for rain, and g/m² per day for the three sediment rows. Row 5
    // stays blank.
    layOutGrid(Grid7, { 2000, 1000, 1600 }, 6, 150);
    Grid7->setTopTwips(3000);
    Grid7->setColumnAlignment(1, CellAlignment::LeftMiddle);
    Grid7->setColumnAlignment(2, CellAlignment::LeftMiddle);
    const QString solidsRate = QStringLiteral("  g/m") + squared + QStringLiteral("day");
    Grid7->setText(1, 0, QStringLiteral("Rain Rate"));
    Grid7->setText(2, 0, QStringLiteral("Sediment Deposition"));
    Grid7->setText(3, 0, QStringLiteral("Sediment Resuspension"));
    Grid7->setText(4, 0, QStringLiteral("Sediment Burial"));
    Grid7->setText(0, 1, QStringLiteral("m") + cubed + QStringLiteral("/h"));
    Grid7->setText(1, 1, value(m.GValues[12]));
    Grid7->setText(2, 1, value(m.GValues[6]));
    Grid7->setText(3, 1, value(m.GValues[3]));
    Grid7->setText(4, 1, value(m.GValues[1]));
    Grid7->setText(1, 2, value(m.RateParameters[12]) + QStringLiteral("  m/year "));
    Grid7->setText(2, 2, value(m.RateParameters[6]) + solidsRate);
    Grid7->setText(3, 2, value(m.RateParameters[3]) + solidsRate);
    Grid7->setText(4, 2, value(m.RateParameters[1]) + solidsRate);

    // the aerosol deposition caption and its grid stand beside Grid7
    lblGrid2->setText(QStringLiteral("Aerosol Deposition Rate  m") + cubed + QStringLiteral("/h"));
    // Both the caption and Grid2 are placed from Grid7's top as Grid7 reports it, so moving Grid7
    // moves them too. For example, a reported top of 3000 puts the caption at 3000 minus
    // TabStripTwips and Grid2 at 3250.
    const int captionTop = Grid7->topTwips();
    platform::placeTwips(lblGrid2, 5520, captionTop - platform::TabStripTwips, 2775, 255);

    layOutGrid(Grid2, { 1000, 1000 }, 3, 50);
    Grid2->setTopTwips(captionTop + 250);
    Grid2->setColumnAlignment(1, CellAlignment::LeftMiddle);
    Grid2->setText(0, 0, QStringLiteral("Wet"));
    Grid2->setText(1, 0, QStringLiteral("Dry"));
    Grid2->setText(2, 0, QStringLiteral("Total"));
    // Wet and Dry read GValues 13 and 14, but the Total row reads its own field instead of their
    // sum.
    Grid2->setText(0, 1, value(m.GValues[13]));
    Grid2->setText(1, 1, value(m.GValues[14]));
    Grid2->setText(2, 1, value(m.AerosolDepositionRate));
}

void Simulation_Parameters_Form::OK_Simulation_Parameters_Click() { unload(); }

void Simulation_Parameters_Form::Help_Simultion_Parameters_Click()
{
    // The topic is stored in the shared state before the viewer opens.
    ModelState.HelpTopic = "ENVPARA";
    platform::showHelp(platform::HelpViewer::Small);
}
