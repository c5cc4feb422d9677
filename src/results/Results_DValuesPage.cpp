// The D Values page: the D value of each process and the response times of
// the water and the sediment in hours, days or years.
#include "results/Results_Form.h"

#include "model/ModelState.h"
#include "platform/controls/OutputGrid.h"
#include "results/ResultsPageParts.h"

#include <QGroupBox>
#include <QRadioButton>

using platform::CellAlignment;
using results::value;

namespace {

// Rows 3 to 18: the label and the ProcessIndex of the D value; the two
// volatilization resistances have none (0).
struct ProcessRow
{
    // Text of column 0 for this row.
    const char *label;
    // Index into DValues and into the response-time arrays; 0 marks a row filled separately.
    int process;
};

// Entry i fills grid row FirstProcessRow + i, so Burial is on row 3 and Water Particle Inflow on
// row 18; processes 5 and 9 have no row.
constexpr ProcessRow ProcessRows[] = {
    { "Burial", 1 },
    { "Sediment Transformation", 2 },
    { "Sediment Resuspension", 3 },
    { "Water To Sediment Diffusion", 4 },
    { "Sediment Deposition", 6 },
    { "Water Transformation", 7 },
    { "Volatilization", 8 },
    { "    Volat. (air side)", 0 },
    { "    Volat. (water side)", 0 },
    { "Water Outflow", 10 },
    { "Water Particle Outflow", 11 },
    { "Rain Dissolution", 12 },
    { "Wet Particle Deposition", 13 },
    { "Dry Particle Deposition", 14 },
    { "Water Inflow", 15 },
    { "Water Particle Inflow", 16 },
};
// Rows 0 to 2 hold the column headings: title, quantity and unit.
constexpr int FirstProcessRow = 3;

// The processes with a response time of the water (rows 5 to 9, 12 to 18)
// and of the sediment (rows 3 to 7).
constexpr int WaterProcesses[] = { 3, 4, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16 };
// Process 3, Sediment Resuspension, appears in both lists and so gets both response times on row
// 5.
constexpr int SedimentProcesses[] = { 1, 2, 3, 4, 6 };

// Linear search through ProcessRows. For 0 it finds the air-side volatilization row, and it
// returns -1 only for a number not in the table; 8 and every entry of WaterProcesses and
// SedimentProcesses are in the table.
int rowOf(int process)
{
    for (int i = 0; i < static_cast<int>(std::size(ProcessRows)); ++i) {
        if (ProcessRows[i].process == process)
            return FirstProcessRow + i;
    }
    return -1;
}

}

// The options are stacked with years at the top and hours at the bottom, but their array indexes,
// hours 0, days 1 and years 2, are what OptResponse_Click switches on.
void Results_Form::createDValuesPage(QWidget *page)
{
    Grid6 = new platform::OutputGrid(page, results::TabStripTwips);
    Grid6->setLeftTwips(1680);
    QGroupBox *units = results::frame(page, QString(), 7080, 3060, 1335, 1575);
    OptResponse[2] = results::option(units, QStringLiteral("years"), 240, 360, 735, 255);
    OptResponse[1] = results::option(units, QStringLiteral("days"), 240, 720, 735, 255);
    OptResponse[0] = results::option(units, QStringLiteral("hours"), 240, 1080, 735, 255);
}

void Results_Form::LoadD()
{
    const ModelStateRecord &m = ModelState;
    Grid6->restyle();
    Grid6->setColumnWidthsTwips({ 2300, 1000, 1400, 1400 });
    Grid6->setWidthLessMargin(100);
    // 19 rows: the three heading rows plus the 16 process rows.
    Grid6->setRows(19);
    Grid6->setHeightLessMargin(230);
    Grid6->centreVertically(results::TabHeightTwips, 100);
    Grid6->setColumnAlignment(0, CellAlignment::LeftTop);
    for (int column : { 1, 2, 3 })
        Grid6->setColumnAlignment(column, CellAlignment::LeftMiddle);
    Grid6->setText(0, 0, QString());

    for (int i = 0; i < static_cast<int>(std::size(ProcessRows)); ++i)
        Grid6->setText(FirstProcessRow + i, 0, QString::fromLatin1(ProcessRows[i].label));

    Grid6->setText(1, 1, QStringLiteral("D Value"));
    // Chemical types 1 and 3 show D values in mol/Pa.h and type 2 in m³/h; any other type leaves
    // that cell unchanged.
    if (m.ChemicalType == 1 || m.ChemicalType == 3)
        Grid6->setText(2, 1, QStringLiteral("mol/Pa.h"));
    else if (m.ChemicalType == 2)
        Grid6->setText(2, 1,
            QStringLiteral("m") + QString::fromStdString(m.SuperscriptThree)
                + QStringLiteral("/h"));

    // Rows with process 0 are skipped here and filled with the two resistances just below.
    for (int i = 0; i < static_cast<int>(std::size(ProcessRows)); ++i) {
        const int process = ProcessRows[i].process;
        if (process != 0)
            Grid6->setText(FirstProcessRow + i, 1, value(m.DValues[process]));
    }
    // rowOf(8) is 3 + 6 = 9, so the air side goes on row 10 and the water side on row 11.
    Grid6->setText(rowOf(8) + 1, 1, value(m.VolatilizationDAir));
    Grid6->setText(rowOf(8) + 2, 1, value(m.VolatilizationDWater));

    // runs OptResponse_Click(2), which fills the response times in years
    OptResponse[2]->setChecked(true);
}

// The index picks the hour, day or year arrays; any other index writes nothing.
void Results_Form::OptResponse_Click(int16_t Index)
{
    const ModelStateRecord &m = ModelState;
    switch (Index) {
    case 0:
        writeResponseTimes(
            QStringLiteral("hours"), m.ResponseTimesWaterH, m.ResponseTimesSedimentH);
        break;
    case 1:
        writeResponseTimes(QStringLiteral("days"), m.ResponseTimesWaterD, m.ResponseTimesSedimentD);
        break;
    case 2:
        writeResponseTimes(
            QStringLiteral("years"), m.ResponseTimesWaterY, m.ResponseTimesSedimentY);
        break;
    default:
        break;
    }
}

// The arrays are indexed by process number up to 16. Each unit switch rewrites the same rows, and
// rows missing from a list keep whatever text they already hold.
void Results_Form::writeResponseTimes(
    const QString &unit, const float *water, const float *sediment)
{
    Grid6->setText(0, 2, QStringLiteral("Response Time"));
    Grid6->setText(1, 2, QStringLiteral("of Water"));
    Grid6->setText(2, 2, unit);
    for (int process : WaterProcesses)
        Grid6->setText(rowOf(process), 2, value(water[process]));
    Grid6->setText(0, 3, QStringLiteral("Response Time"));
    Grid6->setText(1, 3, QStringLiteral("of Sediment"));
    Grid6->setText(2, 3, unit);
    for (int process : SedimentProcesses)
        Grid6->setText(rowOf(process), 3, value(sediment[process]));
}
