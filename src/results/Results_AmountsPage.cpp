// The Amounts page: amounts in the lake and the shares sorbed to solids.
#include "results/Results_Form.h"

#include "model/ModelState.h"
#include "platform/controls/OutputGrid.h"
#include "results/ResultsPageParts.h"

#include <QGroupBox>
#include <QLabel>

using platform::CellAlignment;
using results::value;

// The grids sit in twips inside their frames; the sorbed grid starts at top 600, below the percent
// caption, which runs from 240 to 495.
void Results_Form::createAmountsPage(QWidget *page)
{
    QGroupBox *amounts = results::frame(page, QStringLiteral("Amounts"), 480, 1020, 5295, 2895);
    Grid5[0] = new platform::OutputGrid(amounts);
    Grid5[0]->setLeftTwips(360);
    Grid5[0]->setTopTwips(360);
    QGroupBox *sorbed
        = results::frame(page, QStringLiteral("Amount Sorbed"), 6000, 1020, 2295, 2055);
    // parentTop is 0 here because the label's parent is the frame, not the tab page.
    results::label(sorbed, QStringLiteral(" (% of amount in bulk phase)"), 120, 240, 2055, 255, 0);
    Grid5[1] = new platform::OutputGrid(sorbed);
    Grid5[1]->setLeftTwips(240);
    Grid5[1]->setTopTwips(600);
}

// The grids are restyled and sized on every load, so a second load starts from the same layout;
// row 0 holds the unit headings, rows 1 to 6 the compartments, row 7 stays blank and row 8 holds
// the totals.
void Results_Form::LoadAmounts()
{
    const ModelStateRecord &m = ModelState;
    platform::OutputGrid *amounts = Grid5[0];
    amounts->restyle();
    amounts->setColumnWidthsTwips({ 2000, 900, 900, 900 });
    amounts->setWidthLessMargin(10);
    amounts->setRows(9);
    amounts->setHeightLessMargin(100);
    amounts->setColumnAlignment(0, CellAlignment::LeftTop);
    for (int column : { 1, 2, 3 })
        amounts->setColumnAlignment(column, CellAlignment::LeftMiddle);

    const char *labels[] = { "Bulk Water", "   Water Solution", "   Water Particles",
        "Bulk Sediment", "   Sediment Pore Water", "   Sediment Solids" };
    for (int row = 1; row <= 6; ++row)
        amounts->setText(row, 0, QString::fromLatin1(labels[row - 1]));
    amounts->setText(8, 0, QStringLiteral("System Total"));

    // rows 1 to 6 as (compartment, phase); phase 0 is the bulk compartment
    struct Source
    {
        int compartment;
        int phase;
    };
    // Element i describes grid row i + 1: compartment 1 for the water rows and 2 for the sediment
    // rows, so row 5, Sediment Pore Water, reads phase[2][1].
    const Source rows[] = { { 1, 0 }, { 1, 1 }, { 1, 2 }, { 2, 0 }, { 2, 1 }, { 2, 2 } };
    auto writeColumn = [&](int column, const char *heading, const float(&bulk)[4],
                           const float(&phase)[4][4], float total) {
        amounts->setText(0, column, QString::fromLatin1(heading));
        for (int row = 1; row <= 6; ++row) {
            const Source &s = rows[row - 1];
            // Phase 0 selects the bulk array rather than column 0 of the phase array.
            const float member = s.phase == 0 ? bulk[s.compartment] : phase[s.compartment][s.phase];
            amounts->setText(row, column, value(member));
        }
        amounts->setText(8, column, value(total));
    };
    // The three columns share one layout and differ only in their heading and in the members read:
    // moles, kilograms and percentages.
    writeColumn(1, "mol ", m.AmountsMol, m.PhaseAmountsMol, m.TotalAmountMol);
    writeColumn(2, "kg  ", m.AmountsKg, m.PhaseAmountsKg, m.TotalAmountKg);
    writeColumn(3, "%  ", m.AmountsPercent, m.PhaseAmountsPercent, m.TotalAmountPercent);

    platform::OutputGrid *sorbed = Grid5[1];
    sorbed->restyle();
    sorbed->setColumnWidthsTwips({ 1000, 1000 });
    sorbed->setWidthLessMargin(100);
    sorbed->setRows(5);
    sorbed->setHeightLessMargin(50);
    sorbed->setColumnAlignment(0, CellAlignment::LeftTop);
    sorbed->setColumnAlignment(1, CellAlignment::LeftMiddle);
    const char *places[] = { "Water", "Sediment", "Inflow", "Air" };
    // Rows 1 to 4 match SorbedPercents indexes 1 to 4, so index 0 is never shown.
    for (int row = 1; row <= 4; ++row)
        sorbed->setText(row, 0, QString::fromLatin1(places[row - 1]));
    sorbed->setText(0, 1, QStringLiteral("%  "));
    for (int row = 1; row <= 4; ++row)
        sorbed->setText(row, 1, value(m.SorbedPercents[row]));
}
