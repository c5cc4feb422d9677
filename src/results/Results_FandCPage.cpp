// The "f Z = C" page: fugacities (aquivalences), Z values and concentrations.
#include "results/Results_Form.h"

#include "model/ModelState.h"
#include "platform/controls/OutputGrid.h"
#include "results/ResultsPageParts.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

using platform::CellAlignment;
using results::value;

// The options are checked here, before connectHandlers runs, so this check reaches no handler;
// Form_Load calls optUnits_Click(0) itself.
void Results_Form::createFandCPage(QWidget *page)
{
    lblGrid2[0] = results::label(page, QStringLiteral("Fugacity"), 2400, 660, 975, 255);
    lblGrid2[0]->setAlignment(Qt::AlignCenter);
    lblGrid2[1] = results::label(page, QStringLiteral("Z Values"), 3600, 660, 735, 255);
    lblGrid2[2] = results::label(page, QStringLiteral("Concentrations"), 4920, 660, 1335, 255);
    Grid2 = new platform::OutputGrid(page, results::TabStripTwips);
    Grid2->setLeftTwips(360);
    QGroupBox *units = results::frame(page, QString(), 7560, 4080, 1095, 735);
    optUnits[0] = results::option(units, QStringLiteral("kg/m3"), 120, 120, 855, 255);
    optUnits[1] = results::option(units, QStringLiteral("mol/m3"), 120, 360, 855, 255);
    optUnits[0]->setChecked(true);
}

void Results_Form::LoadFandC()
{
    const ModelStateRecord &m = ModelState;
    const QString cube = QString::fromStdString(m.SuperscriptThree);
    // Types 1 and 3 are shown as fugacities and type 2 as aquivalences; for any other type the
    // heading texts from the previous load stay.
    const bool fugacity = m.ChemicalType == 1 || m.ChemicalType == 3;
    const bool aquivalence = m.ChemicalType == 2;
    if (fugacity)
        lblGrid2[0]->setText(QStringLiteral("Fugacity"));
    else if (aquivalence)
        lblGrid2[0]->setText(QStringLiteral("Aquivalence"));
    lblGrid2[1]->setText(QStringLiteral("Z Values"));
    lblGrid2[2]->setText(QStringLiteral("Concentrations"));

    Grid2->restyle();
    // Column 3 holds the concentration in the chosen unit, columns 4 and 5 the ng value and its
    // unit, column 6 the sorbed concentration, and column 7 is a 200-twip margin.
    Grid2->setColumnWidthsTwips({ 1800, 1000, 1100, 1200, 900, 600, 1200, 200 });
    Grid2->setWidthLessMargin(100);
    Grid2->setRows(15);
    Grid2->setText(0, 0, QString());
    Grid2->setHeightLessMargin(150);
    Grid2->centreVertically(results::TabHeightTwips, 250);
    Grid2->setColumnAlignment(0, CellAlignment::LeftTop);
    Grid2->setColumnAlignment(5, CellAlignment::LeftTop);
    for (int column : { 1, 2, 3, 4, 6 })
        Grid2->setColumnAlignment(column, CellAlignment::RightMiddle);

    // Rows 1 to 14 in this order; the model arrays index air as 4, water as 1, inflow as 3 and
    // sediment as 2, as the reads below show.
    const char *labels[] = { "Bulk Air", "   Air vapour", "   Aerosols", "Bulk Water",
        "   Water Solution", "   Water Particles", "Bulk Inflow", "   Inflow Water",
        "   Inflow Particles", "Bulk Sediment", "   Sediment Pore Water", "   Sediment Solids",
        "   Resuspended Solids", "Rain" };
    for (int row = 1; row <= 14; ++row)
        Grid2->setText(row, 0, QString::fromLatin1(labels[row - 1]));

    if (fugacity)
        Grid2->setText(0, 1, QStringLiteral("   Pa"));
    else if (aquivalence)
        Grid2->setText(0, 1, QStringLiteral("   mol/m") + cube);
    // Fugacities appear only on the bulk rows; the rain row repeats the air value Fugacities[4].
    Grid2->setText(1, 1, value(m.Fugacities[4]));
    Grid2->setText(4, 1, value(m.Fugacities[1]));
    Grid2->setText(7, 1, value(m.Fugacities[3]));
    Grid2->setText(10, 1, value(m.Fugacities[2]));
    Grid2->setText(14, 1, value(m.Fugacities[4]));

    if (fugacity)
        Grid2->setText(0, 2, QStringLiteral(" mol/m") + cube + QStringLiteral("Pa"));
    else if (aquivalence)
        Grid2->setText(0, 2, QString());
    // ZValues is read as [compartment][phase]; rows 8, 11 and 14 get no Z value, and row 13,
    // Resuspended Solids, reads ZValues[1][5].
    Grid2->setText(1, 2, value(m.BulkZValues[4]));
    Grid2->setText(2, 2, value(m.ZValues[4][4]));
    Grid2->setText(3, 2, value(m.ZValues[4][2]));
    Grid2->setText(4, 2, value(m.BulkZValues[1]));
    Grid2->setText(5, 2, value(m.ZValues[1][1]));
    Grid2->setText(6, 2, value(m.ZValues[1][2]));
    Grid2->setText(7, 2, value(m.BulkZValues[3]));
    Grid2->setText(9, 2, value(m.ZValues[3][2]));
    Grid2->setText(10, 2, value(m.BulkZValues[2]));
    Grid2->setText(12, 2, value(m.ZValues[2][2]));
    Grid2->setText(13, 2, value(m.ZValues[1][5]));

    // Each entry keeps a value and its unit together, so column 4 and column 5 are written on the
    // same rows.
    struct NgCell
    {
        int row;
        float member;
        const char *unit;
    };
    const NgCell ngCells[] = {
        { 1, m.BulkConcentrationsNg[4], " ng/m³" },
        { 4, m.BulkConcentrationsNg[1], " ng/L" },
        { 6, m.PhaseConcentrationsNg[1][2], " ng/g" },
        { 7, m.BulkConcentrationsNg[3], " ng/L" },
        { 10, m.BulkConcentrationsNg[2], " ng/m³" },
        { 11, m.PhaseConcentrationsNg[2][1], " ng/L" },
        { 12, m.PhaseConcentrationsNg[2][2], " ng/g" },
        { 14, m.RainConcentrationNg, " ng/L" },
    };
    Grid2->setText(0, 4, QString());
    for (const NgCell &c : ngCells)
        Grid2->setText(c.row, 4, value(c.member));
    Grid2->setText(0, 5, QString());
    for (const NgCell &c : ngCells)
        Grid2->setText(c.row, 5, QString::fromStdString(c.unit));

    // Sorbed concentrations go only on the particle and solids rows 3, 6, 9 and 12.
    Grid2->setText(0, 6, QStringLiteral("mol/(m") + cube + QStringLiteral(" of bulk)"));
    Grid2->setText(3, 6, value(m.SorbedConcentrations[4]));
    Grid2->setText(6, 6, value(m.SorbedConcentrations[1]));
    Grid2->setText(9, 6, value(m.SorbedConcentrations[3]));
    Grid2->setText(12, 6, value(m.SorbedConcentrations[2]));
}

// Index 0 means kg/m³ and 1 means mol/m³; any other index is ignored.
void Results_Form::optUnits_Click(int16_t Index)
{
    if (Index != 0 && Index != 1)
        return;
    writeConcentrations(Index == 0);
}

// Column 3 from the members stored in kg/m³ or in mol/m³; row 13 has none.
void Results_Form::writeConcentrations(bool inKg)
{
    const ModelStateRecord &m = ModelState;
    // The kg and mol members must share one array type for the conditional to bind the reference
    // to either of them.
    const auto &bulk = inKg ? m.BulkConcentrationsKg : m.BulkConcentrationsMol;
    const auto &phase = inKg ? m.PhaseConcentrationsKg : m.PhaseConcentrationsMol;
    const float rain = inKg ? m.RainConcentrationKg : m.RainConcentrationMol;
    const QString unit = inKg ? QStringLiteral("kg/m") : QStringLiteral("mol/m");
    Grid2->setText(0, 3, unit + QString::fromStdString(m.SuperscriptThree));
    // Same row-to-member mapping as the Z value column, except that row 8 and row 11 are filled
    // here.
    Grid2->setText(1, 3, value(bulk[4]));
    Grid2->setText(2, 3, value(phase[4][4]));
    Grid2->setText(3, 3, value(phase[4][2]));
    Grid2->setText(4, 3, value(bulk[1]));
    Grid2->setText(5, 3, value(phase[1][1]));
    Grid2->setText(6, 3, value(phase[1][2]));
    Grid2->setText(7, 3, value(bulk[3]));
    Grid2->setText(8, 3, value(phase[3][1]));
    Grid2->setText(9, 3, value(phase[3][2]));
    Grid2->setText(10, 3, value(bulk[2]));
    Grid2->setText(11, 3, value(phase[2][1]));
    Grid2->setText(12, 3, value(phase[2][2]));
    Grid2->setText(14, 3, value(rain));
}
