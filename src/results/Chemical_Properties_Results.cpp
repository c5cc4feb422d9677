/*
 * Shows the chemical's properties, partition coefficients and half-lives from ModelState in three
 * grids, one on each tab page. Form_Load fills the name label, then GrdProps hides, sizes, centres
 * and aligns all three grids, then the three fills write their cells into the rows that GrdProps
 * gave each grid. The chemical type decides how many physical-property rows there are and which
 * last rows of the coefficients grid get filled. A final call to SSTab2_Click shows only the grid
 * of the page in front, and later tab changes call it again through the signal.
 */
#include "results/Chemical_Properties_Results.h"

#include "model/ModelState.h"
#include "platform/controls/OutputGrid.h"
#include "platform/windows/HelpService.h"
#include "results/ResultsPageParts.h"

#include <QLabel>
#include <QTabWidget>

using platform::CellAlignment;
using results::value;

namespace {

// The tab control's designed size; the grids stand in its middle, tab strip included.
constexpr int TabWidthTwips = 7455;
// Used with TabWidthTwips to centre each grid within the tab control's designed box.
constexpr int TabHeightTwips = 4215;

QString degrees() { return QStringLiteral(" \u00B0C"); }

}

Chemical_Properties_Results::Chemical_Properties_Results(QWidget *parent)
    : platform::Form(parent)
{
    createControls();
    connectHandlers();
}

void Chemical_Properties_Results::Form_Load()
{
    centreOnScreen();
    SSTab2->setCurrentIndex(0);
    Label3->setText(QString::fromStdString(ModelState.ChemicalName));
    GrdProps();
    PopulateGrid1();
    PopulateGrid2();
    PopulateGrid4();
    SSTab2_Click(0);
}

// Each step reads what the one before set: the left edge is computed from the width that the
// column widths gave, and the vertical centring uses the height that the row count gave.
void Chemical_Properties_Results::layOutGrid(
    platform::OutputGrid *grid, const std::vector<int> &widths, int rows)
{
    grid->restyle();
    grid->setColumnWidthsTwips(widths);
    grid->setWidthLessMargin(100);
    // Integer centring across the tab: a grid 5800 twips wide gets its left edge at (7455 - 5800)
    // / 2 = 827 twips.
    grid->setLeftTwips((TabWidthTwips - grid->widthTwips()) / 2);
    grid->setRows(rows);
    grid->setHeightLessMargin(150);
    grid->centreVertically(TabHeightTwips);
}

void Chemical_Properties_Results::GrdProps()
{
    // Hidden while they are laid out; SSTab2_Click then shows only the grid whose page is in
    // front.
    for (platform::OutputGrid *grid : { Grid1, Grid2, Grid4 })
        grid->hide();

    // a type other than 1 and 2 shows only the rows common to both, as type 2 does
    const int physicalRows = ModelState.ChemicalType == 1 ? 12 : 4;
    // Type 1 uses rows 0 to 11, with row 3 left blank between the temperature and the Log Kow
    // rows; every other type writes only rows 0 to 2 of its 4.
    layOutGrid(Grid1, { 2000, 900, 1000, 900, 1000 }, physicalRows);
    // One alignment for each of the five columns: the label and unit columns keep to the left, and
    // the two value columns keep to the right.
    const CellAlignment physical[] = { CellAlignment::LeftTop, CellAlignment::RightMiddle,
        CellAlignment::LeftTop, CellAlignment::RightMiddle, CellAlignment::LeftTop };
    for (int column = 0; column < 5; ++column)
        Grid1->setColumnAlignment(column, physical[column]);

    // Grid2 gets 8 rows, of which the fills use at most rows 0 to 6; Grid4 gets 6, of which rows 0
    // to 3 are used.
    layOutGrid(Grid2, { 2300, 1300, 1400, 100 }, 8);
    layOutGrid(Grid4, { 1100, 1000, 1200, 200 }, 6);
    for (platform::OutputGrid *grid : { Grid2, Grid4 }) {
        grid->setColumnAlignment(0, CellAlignment::LeftTop);
        grid->setColumnAlignment(1, CellAlignment::LeftMiddle);
        grid->setColumnAlignment(2, CellAlignment::LeftMiddle);
        grid->setColumnAlignment(3, CellAlignment::LeftTop);
    }
}

void Chemical_Properties_Results::PopulateGrid1()
{
    const ModelStateRecord &m = ModelState;
    const QString cubed = QString::fromStdString(m.SuperscriptThree);
    Grid1->setText(0, 0, QStringLiteral("Chemical Type"));
    Grid1->setText(1, 0, QStringLiteral("Molar Mass"));
    Grid1->setText(2, 0, QStringLiteral("Temperature"));
    // The type is shown as its number, not as a name.
    Grid1->setText(0, 1, QString::number(m.ChemicalType));
    Grid1->setText(1, 1, value(m.MolarMass));
    Grid1->setText(2, 1, value(m.TemperatureC));
    Grid1->setText(1, 2, QStringLiteral(" g/mol"));
    Grid1->setText(2, 2, degrees());
    Grid1->setText(2, 3, value(m.TemperatureK));
    Grid1->setText(2, 4, QStringLiteral(" K"));
    // Other types stop here: their grid was given only 4 rows, so rows 4 to 11 have no room.
    if (m.ChemicalType != 1)
        return;

    const char *labels[]
        = { "Log Kow", "Solubility", "Vapour Pressure", "   Melting Point", "   Sub-cooled Liquid",
              "        Vapour Pressure", "   Fugacity Ratio", "Henry's Law Constant" };
    // Row r takes labels[r - 4], so rows 4 to 11 carry the eight labels in order; rows 8 and 9
    // together read as one two-line label whose value stands on row 9, and row 8 gets no value.
    for (int row = 4; row <= 11; ++row)
        Grid1->setText(row, 0, QString::fromLatin1(labels[row - 4]));
    Grid1->setText(4, 1, value(m.LogKow));
    Grid1->setText(5, 1, value(m.Solubility));
    Grid1->setText(6, 1, value(m.VapourPressure));
    Grid1->setText(7, 1, value(m.MeltingPointC));
    Grid1->setText(9, 1, value(m.SubCooledVapourPressure));
    Grid1->setText(10, 1, value(m.FugacityRatio));
    Grid1->setText(11, 1, value(m.HenrysLawConstant));
    Grid1->setText(5, 2, QStringLiteral(" g/m") + cubed);
    Grid1->setText(6, 2, QStringLiteral(" Pa"));
    Grid1->setText(7, 2, degrees());
    Grid1->setText(9, 2, QStringLiteral(" Pa"));
    Grid1->setText(11, 2, QStringLiteral(" Pa.m") + cubed + QStringLiteral("/mol"));
    // Columns 3 and 4 give a second form of two values: the solubility per mole and the melting
    // point in kelvin.
    Grid1->setText(5, 3, value(m.SolubilityMol));
    Grid1->setText(7, 3, value(m.MeltingPointK));
    Grid1->setText(5, 4, QStringLiteral(" mol/m") + cubed);
    Grid1->setText(7, 4, QStringLiteral(" K"));
}

void Chemical_Properties_Results::PopulateGrid2()
{
    const ModelStateRecord &m = ModelState;
    // Written in a cell where a coefficient has no value in that column.
    const QString none = QStringLiteral("-");
    Grid2->setText(1, 0, QStringLiteral("Air-Water (Kaw)"));
    Grid2->setText(2, 0, QStringLiteral("Suspended Particles-Water"));
    Grid2->setText(3, 0, QStringLiteral("Sediment-Water"));
    Grid2->setText(4, 0, QStringLiteral("Resuspended Particles-Water"));

    // Column 1 has a blank heading, while column 2 is headed by its unit, L/kg.
    Grid2->setText(0, 1, QString());
    Grid2->setText(1, 1, value(m.Kaw));
    Grid2->setText(0, 2, QStringLiteral("      L/kg"));
    Grid2->setText(1, 2, none);
    // Rows 2 to 4 read first indices 1, 2 and 5, with second index 1, in both tables; for example
    // row 3, Sediment-Water, shows PartitionCoefficients[2][1] and
    // PartitionCoefficientsLPerKg[2][1].
    const int particles[] = { 1, 2, 5 };
    for (int row = 2; row <= 4; ++row) {
        const int particle = particles[row - 2];
        Grid2->setText(row, 1, value(m.PartitionCoefficients[particle][1]));
        Grid2->setText(row, 2, value(m.PartitionCoefficientsLPerKg[particle][1]));
    }

    // Type 1 fills rows 5 and 6, type 2 only row 5, and any other type leaves both rows blank.
    if (m.ChemicalType == 1) {
        Grid2->setText(5, 0, QStringLiteral("Aerosol-Air"));
        // Unlike the rows above, this one reads second index 2.
        Grid2->setText(5, 1, value(m.PartitionCoefficients[4][2]));
        Grid2->setText(5, 2, none);
        Grid2->setText(6, 0, QStringLiteral("Organic Carbon-Water (Koc)"));
        Grid2->setText(6, 1, none);
        Grid2->setText(6, 2, value(m.Koc));
    } else if (m.ChemicalType == 2) {
        Grid2->setText(5, 0, QStringLiteral("Aerosol-Water"));
        Grid2->setText(5, 1, value(m.AerosolWaterKQW));
        Grid2->setText(5, 2, none);
    }
}

void Chemical_Properties_Results::PopulateGrid4()
{
    const ModelStateRecord &m = ModelState;
    // Rows 2 and 3 read index 1 for water and index 2 for sediment from both the half-life and
    // rate-constant arrays; row 1 holds the unit of each column.
    Grid4->setText(2, 0, QStringLiteral("Water"));
    Grid4->setText(3, 0, QStringLiteral("Sediment"));
    Grid4->setText(0, 1, QStringLiteral("Half-Life"));
    Grid4->setText(1, 1, QStringLiteral("     h"));
    Grid4->setText(2, 1, value(m.HalfLives[1]));
    Grid4->setText(3, 1, value(m.HalfLives[2]));
    Grid4->setText(0, 2, QStringLiteral("Rate Constant"));
    Grid4->setText(1, 2, QStringLiteral("   1/h"));
    Grid4->setText(2, 2, value(m.RateConstants[1]));
    Grid4->setText(3, 2, value(m.RateConstants[2]));
}

void Chemical_Properties_Results::SSTab2_Click(int16_t PreviousTab)
{
    Q_UNUSED(PreviousTab);
    // Goes by the page now in front: indices 0, 1 and 2 show Grid1, Grid2 and Grid4, and any other
    // index leaves all three hidden.
    const int front = SSTab2->currentIndex();
    Grid1->setVisible(front == 0);
    Grid2->setVisible(front == 1);
    Grid4->setVisible(front == 2);
}

void Chemical_Properties_Results::OK_Chemical_Click() { unload(); }

void Chemical_Properties_Results::Help_Chemical_Click()
{
    ModelState.HelpTopic = "CHEMPARA";
    platform::showHelp(platform::HelpViewer::Large);
}
