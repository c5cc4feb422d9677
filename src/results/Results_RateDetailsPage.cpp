// The Rate Details page: the rate of every process and the emission, in
// kg/year or in mol/h.
#include "results/Results_Form.h"

#include "model/ModelState.h"
#include "platform/controls/OutputGrid.h"
#include "results/ResultsPageParts.h"

#include <QGroupBox>
#include <QRadioButton>

using results::value;

namespace {

// Where each process stands: its row, the label column (the value stands
// next to it) and its ProcessIndex; process 0 is the emission.
struct RateCell
{
    int row;
    int column;
    int process;
    const char *label;
};

constexpr int Emission = 0;

constexpr RateCell RateCells[] = {
    { 0, 0, Emission, "Emission to Water" },
    { 1, 0, 15, "Water Inflow" },
    { 2, 0, 16, "Particle Inflow" },
    { 4, 0, 12, "Rain Dissolution" },
    { 5, 0, 13, "Aerosol Deposition - Wet" },
    { 6, 0, 14, "Aerosol Deposition - Dry" },
    { 8, 0, 9, "Absorption" },
    { 9, 0, 8, "Volatilization" },
    { 11, 0, 6, "Sediment Deposition" },
    { 12, 0, 3, "Sediment Resuspension" },
    { 0, 3, 4, "Water to Sediment Diffusion" },
    { 1, 3, 5, "Sediment to Water Diffusion" },
    { 3, 3, 7, "Water Transformation" },
    { 4, 3, 2, "Sediment Transformation" },
    { 6, 3, 1, "Sediment Burial" },
    { 8, 3, 10, "Water Outflow" },
    { 9, 3, 11, "Particle Outflow" },
};

}

void Results_Form::createRateDetailsPage(QWidget *page)
{
    Grid3 = new platform::OutputGrid(page, results::TabStripTwips);
    QGroupBox *units = results::frame(page, QString(), 6960, 3660, 1455, 975);
    OptProcessUnits[0] = results::option(units, QStringLiteral("kg/year"), 240, 240, 975, 195);
    OptProcessUnits[1] = results::option(units, QStringLiteral("mol/h"), 240, 600, 975, 195);
    OptProcessUnits[0]->setChecked(true);
}

void Results_Form::LoadRateDetails()
{
    for (const RateCell &c : RateCells)
        Grid3->setText(c.row, c.column, QString::fromLatin1(c.label));
}

void Results_Form::OptProcessUnits_Click(int16_t Index)
{
    if (Index != 0 && Index != 1)
        return;
    writeRates(Index == 0);
}

// The same 17 cells in either unit, so a switch replaces every value.
void Results_Form::writeRates(bool inKg)
{
    const ModelStateRecord &m = ModelState;
    const auto &rates = inKg ? m.ProcessRatesKg : m.ProcessRatesMol;
    const float emission = inKg ? m.EmissionKg : m.EmissionMol;
    for (const RateCell &c : RateCells)
        Grid3->setText(
            c.row, c.column + 1, value(c.process == Emission ? emission : rates[c.process]));
}
