// The Mass Balances page: the system, the water and the sediment, each in
// mol/h and kg/year side by side, with residence times.
#include "results/Results_Form.h"

#include "model/ModelState.h"
#include "platform/controls/OutputGrid.h"
#include "platform/windows/Twips.h"
#include "results/ResultsPageParts.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

using platform::CellAlignment;
using results::value;

namespace {

// One term row: its label, and the member in mol/h and in kg/year.
struct Term
{
    // The grid row for the term. Rows not named in a list stay blank, as row 5 does in the system
    // grid, between inputs in 1 to 4 and losses from 6.
    int row;
    const char *label;
    float mol;
    float kg;
};

// A residence-time row: hours, days and years in columns 1 to 3.
struct Residence
{
    int row;
    const char *label;
    float hours;
    float days;
    float years;
};

// Writes the labels to column 0, mol/h to column 1 and kg/year to column 2, with each cell written
// once.
void writeTerms(platform::OutputGrid *grid, std::initializer_list<Term> terms)
{
    for (const Term &t : terms)
        grid->setText(t.row, 0, QString::fromLatin1(t.label));
    for (const Term &t : terms)
        grid->setText(t.row, 1, value(t.mol));
    for (const Term &t : terms)
        grid->setText(t.row, 2, value(t.kg));
}

// Each residence value is followed by two spaces and its unit letter, in columns 1 to 3.
void writeResidence(platform::OutputGrid *grid, const Residence &r)
{
    grid->setText(r.row, 0, QString::fromLatin1(r.label));
    grid->setText(r.row, 1, value(r.hours) + QStringLiteral("  h"));
    grid->setText(r.row, 2, value(r.days) + QStringLiteral("  d"));
    grid->setText(r.row, 3, value(r.years) + QStringLiteral("  y"));
}

// Only columns 1 and 2 get headings, since column 0 of row 0 and column 3 are never written here.
void writeHeadings(platform::OutputGrid *grid)
{
    grid->setText(0, 1, QStringLiteral("mol/h"));
    grid->setText(0, 2, QStringLiteral("kg/year"));
}

}

void Results_Form::createMassBalancePage(QWidget *page)
{
    // Slot 0 of each array is unused, matching lblMassBalance and GridMassBalances, which are used
    // only at 1 to 3. The sediment grid starts 60 twips lower than the others.
    const int widths[] = { 0, 3255, 2295, 2535 };
    const int heights[] = { 0, 255, 255, 195 };
    const int gridTops[] = { 0, 840, 840, 900 };
    // All three captions and grids share the same left edge and nearly the same top, so they
    // overlap, and optMassBalance_Click shows one at a time.
    for (int i = 1; i <= 3; ++i) {
        lblMassBalance[i] = results::label(page, QString(), 1080, 600, widths[i], heights[i]);
        lblMassBalance[i]->setFont(platform::dialogFont(8.25, true));
        GridMassBalances[i] = new platform::OutputGrid(page, results::TabStripTwips);
        GridMassBalances[i]->setLeftTwips(1080);
        GridMassBalances[i]->setTopTwips(gridTops[i]);
    }
    QGroupBox *envelopes = results::frame(page, QString(), 6720, 720, 1335, 1335);
    // Option indices 0, 1 and 2 match grids 1, 2 and 3 through the Index + 1 in
    // optMassBalance_Click.
    optMassBalance[0] = results::option(envelopes, QStringLiteral("System"), 120, 240, 975, 255);
    optMassBalance[1] = results::option(envelopes, QStringLiteral("Water"), 120, 600, 975, 255);
    optMassBalance[2] = results::option(envelopes, QStringLiteral("Sediment"), 120, 960, 975, 255);
    optMassBalance[0]->setChecked(true);
}

void Results_Form::LoadMassBalance()
{
    lblMassBalance[1]->setText(QStringLiteral("In the System"));
    lblMassBalance[2]->setText(QStringLiteral("In the Water"));
    lblMassBalance[3]->setText(QStringLiteral("In the Sediment"));
    // Every grid gets four columns: a 2300-twip label column and three 1200-twip value columns.
    // Only columns 1 and 2 are right-aligned, and column 3 holds only residence text.
    for (int i = 1; i <= 3; ++i) {
        platform::OutputGrid *grid = GridMassBalances[i];
        grid->restyle();
        grid->setColumns(4);
        grid->setColumnAlignment(1, CellAlignment::RightMiddle);
        grid->setColumnAlignment(2, CellAlignment::RightMiddle);
        grid->setColumnWidthsTwips({ 2300, 1200, 1200, 1200 });
    }
    // Each writer sets its own row count and margins before writing.
    writeSystemMassBalance();
    writeWaterMassBalance();
    writeSedimentMassBalance();
}

// Rows 0 to 15: the heading, the inputs in 1 to 4, the losses in 6 to 10, the merged heading in 12
// and the residences in 13 to 15. Rows 5 and 11 stay blank.
void Results_Form::writeSystemMassBalance()
{
    const ModelStateRecord &m = ModelState;
    platform::OutputGrid *grid = GridMassBalances[1];
    grid->setWidthLessMargin(50);
    grid->setRows(16);
    grid->setHeightLessMargin(170);
    writeHeadings(grid);
    writeTerms(grid,
        {
            { 1, "Total Chemical Inputs", m.SystemInputsMol, m.SystemInputsKg },
            { 2, "     Emission", m.EmissionMol, m.EmissionKg },
            { 3, "     Inflow", m.InflowMol, m.InflowKg },
            { 4, "     Air to water transfer", m.AirToWaterMol, m.AirToWaterKg },
            { 6, "Total Chemical Losses", m.SystemLossesMol, m.SystemLossesKg },
            { 7, "     Outflow", m.OutflowMol, m.OutflowKg },
            { 8, "     Water to air transfer", m.WaterToAirMol, m.WaterToAirKg },
            { 9, "     Total Transformation", m.TotalTransformationMol, m.TotalTransformationKg },
            { 10, "     Sediment Burial", m.ProcessRatesMol[1], m.ProcessRatesKg[1] },
        });
    // the heading in all four cells of the merged row shows once, across the grid
    grid->setMergeRow(12);
    const QString heading
        = QStringLiteral("Residence Time (not including water-sediment exchange as a loss)");
    for (int column = 0; column < 4; ++column)
        grid->setText(12, column, heading);
    writeResidence(grid,
        { 13, "     Water", m.ResidenceTimeWaterNoExchangeH, m.ResidenceTimeWaterNoExchangeD,
            m.ResidenceTimeWaterNoExchangeY });
    writeResidence(grid,
        { 14, "     Sediment", m.ResidenceTimeSedimentNoExchangeH,
            m.ResidenceTimeSedimentNoExchangeD, m.ResidenceTimeSedimentNoExchangeY });
    writeResidence(grid,
        { 15, "     System", m.ResidenceTimeSystemNoExchangeH, m.ResidenceTimeSystemNoExchangeD,
            m.ResidenceTimeSystemNoExchangeY });
}

// Rows 0 to 13: the inputs in 1 to 5, the losses in 7 to 11 and the residence in 13. Emission,
// inflow and the air transfers share their fields with the system grid.
void Results_Form::writeWaterMassBalance()
{
    const ModelStateRecord &m = ModelState;
    platform::OutputGrid *grid = GridMassBalances[2];
    grid->setWidthLessMargin(5);
    grid->setRows(14);
    grid->setHeightLessMargin(150);
    writeHeadings(grid);
    writeTerms(grid,
        {
            { 1, "Total Chemical Inputs", m.WaterInputsMol, m.WaterInputsKg },
            { 2, "     Emission", m.EmissionMol, m.EmissionKg },
            { 3, "     Inflow", m.InflowMol, m.InflowKg },
            { 4, "     Air to water transfer", m.AirToWaterMol, m.AirToWaterKg },
            { 5, "     Sediment to water transfer", m.SedimentToWaterMol, m.SedimentToWaterKg },
            { 7, "Total Chemical Losses", m.WaterLossesMol, m.WaterLossesKg },
            { 8, "     Outflow", m.OutflowMol, m.OutflowKg },
            { 9, "     Water to air transfer", m.WaterToAirMol, m.WaterToAirKg },
            { 10, "     Water to sediment transfer", m.WaterToSedimentMol, m.WaterToSedimentKg },
            { 11, "     Transformation in water", m.ProcessRatesMol[7], m.ProcessRatesKg[7] },
        });
    writeResidence(grid,
        { 13, "Residence Time", m.ResidenceTimeWaterH, m.ResidenceTimeWaterD,
            m.ResidenceTimeWaterY });
}

// The six terms sit in rows 1, 2 and 4 to 7, with the residence in row 9. Burial reads the same
// ProcessRates index 1 as the system grid.
void Results_Form::writeSedimentMassBalance()
{
    const ModelStateRecord &m = ModelState;
    platform::OutputGrid *grid = GridMassBalances[3];
    grid->setWidthLessMargin(5);
    grid->setRows(11);
    grid->setHeightLessMargin(150);
    writeHeadings(grid);
    writeTerms(grid,
        {
            { 1, "Total Chemical Inputs", m.SedimentInputsMol, m.SedimentInputsKg },
            { 2, "     Water to sediment transfer", m.WaterToSedimentMol, m.WaterToSedimentKg },
            { 4, "Total Chemical Losses", m.SedimentLossesMol, m.SedimentLossesKg },
            { 5, "     Sediment to water transfer", m.SedimentToWaterMol, m.SedimentToWaterKg },
            { 6, "     Transformation in sediment", m.ProcessRatesMol[2], m.ProcessRatesKg[2] },
            { 7, "     Sediment Burial", m.ProcessRatesMol[1], m.ProcessRatesKg[1] },
        });
    writeResidence(grid,
        { 9, "Residence Time", m.ResidenceTimeSedimentH, m.ResidenceTimeSedimentD,
            m.ResidenceTimeSedimentY });
}

// Any index outside 0 to 2 leaves every grid as it was. Index 1 (Water), for example, shows
// caption and grid 2 and hides 1 and 3.
void Results_Form::optMassBalance_Click(int16_t Index)
{
    if (Index < 0 || Index > 2)
        return;
    const int shown = Index + 1;
    for (int i = 1; i <= 3; ++i) {
        lblMassBalance[i]->setVisible(i == shown);
        GridMassBalances[i]->setVisible(i == shown);
    }
}
