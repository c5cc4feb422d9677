/*
 * The Results window's loading and its buttons. The constructor creates every control before
 * connecting the handlers, and Form_Load fills all six pages from ModelState: the chemical and
 * lake names, the layout of the Chemical Input and Rate Details grids, then each page's Load step.
 * Because the default unit options are checked while the controls are being created, before any
 * handler is connected, Form_Load runs their handlers directly. The first tab is selected last, so
 * each load opens on Chemical Input.
 */
#include "results/Results_Form.h"

#include "model/ModelState.h"
#include "platform/controls/OutputGrid.h"
#include "platform/windows/HelpService.h"
#include "results/ResultsPageParts.h"

#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>

using platform::CellAlignment;
using results::value;

Results_Form::Results_Form(QWidget *parent)
    : platform::Form(parent)
{
    createControls();
    connectHandlers();
}

void Results_Form::Form_Load()
{
    // The window is centred before its pages are filled.
    centreOnScreen();
    Label3->setText(QString::fromStdString(ModelState.ChemicalName));
    Label17->setText(QString::fromStdString(ModelState.LakeName));
    GridProps();
    LoadSummary();
    LoadFandC();
    LoadAmounts();
    LoadMassBalance();
    LoadRateDetails();
    LoadD();
    // The captions are rebuilt with the superscript three from ModelState, replacing the plain
    // texts given at creation.
    optUnits[0]->setText(
        QStringLiteral("kg/m") + QString::fromStdString(ModelState.SuperscriptThree));
    optUnits[1]->setText(
        QStringLiteral("mol/m") + QString::fromStdString(ModelState.SuperscriptThree));
    // direct calls: these options are the selected ones from the start
    optUnits_Click(0);
    OptProcessUnits_Click(0);
    optMassBalance_Click(0);
    // Every load opens on the first page, whichever page was shown before.
    SSTab1->setCurrentIndex(0);
}

void Results_Form::GridProps()
{
    GridEmission->restyle();
    // the inflow heading needs more than the 2400 twips first given, at the same centre
    GridEmission->setColumnWidthsTwips({ 2880, 1000, 900 });
    GridEmission->setWidthLessMargin(100);
    GridEmission->setRows(4);
    GridEmission->setHeightLessMargin(150);
    GridEmission->centreVertically(results::TabHeightTwips);
    GridEmission->setLeftTwips(1920);
    GridEmission->setColumnAlignment(1, CellAlignment::RightMiddle);
    GridEmission->setColumnAlignment(2, CellAlignment::LeftTop);

    Grid3->restyle();
    Grid3->setColumnWidthsTwips({ 2400, 1000, 600, 2100, 1000 });
    Grid3->setWidthLessMargin(100);
    Grid3->setRows(13);
    Grid3->setHeightLessMargin(150);
    Grid3->centreVertically(results::TabHeightTwips);
    Grid3->setLeftTwips(1080);
    Grid3->setColumnAlignment(0, CellAlignment::LeftTop);
    Grid3->setColumnAlignment(3, CellAlignment::LeftTop);
    for (int column : { 1, 2, 4 })
        Grid3->setColumnAlignment(column, CellAlignment::LeftMiddle);
}

// Fills rows 0 to 2 of the grid's four rows; the inflow and air concentrations read the same
// indexes, 3 and 4, as the f Z = C page.
void Results_Form::LoadSummary()
{
    GridEmission->setText(0, 0, QStringLiteral("Emission"));
    GridEmission->setText(1, 0, QStringLiteral("Chemical Concentration in Inflow Water"));
    GridEmission->setText(2, 0, QStringLiteral("Chemical Concentration in Air"));
    GridEmission->setText(0, 1, value(ModelState.EmissionKg));
    GridEmission->setText(1, 1, value(ModelState.BulkConcentrationsNg[3]));
    GridEmission->setText(2, 1, value(ModelState.BulkConcentrationsNg[4]));
    GridEmission->setText(0, 2, QStringLiteral("   kg/year"));
    GridEmission->setText(1, 2, QStringLiteral("   ng/L"));
    GridEmission->setText(
        2, 2, QStringLiteral("   ng/m") + QString::fromStdString(ModelState.SuperscriptThree));
}

void Results_Form::Help_Results_Click()
{
    // The topic is stored in ModelState before the large help viewer is shown.
    ModelState.HelpTopic = "RESULTS";
    platform::showHelp(platform::HelpViewer::Large);
}

void Results_Form::OK_Results_Click() { unload(); }
