/*
 * The screen window of the lake diagram: the constructor lays out the shared diagram labels at the
 * screen's twip places, adds OK and Help buttons and wires them. Form_Load then fills the labels
 * from ModelState in the order DiagramLabels declares its load steps. The heading may only grow by
 * the room left between the window and the screen's work area, and the window is centred only
 * after that growth has settled its height. OK closes the window; Help stores the help topic in
 * ModelState before opening the small help viewer.
 */
#include "results/Diagram_Display.h"

#include "model/ModelState.h"
#include "platform/controls/Controls.h"
#include "platform/windows/DesktopSize.h"
#include "platform/windows/HelpService.h"

#include <QPushButton>

namespace {

// Every entry is {left, top, width, height} in twips from the window's inner top-left corner;
// array members take their places in element order, so lblMedia[2] stands at left 840, top 2280.
DiagramPlaces screenPlaces()
{
    DiagramPlaces p;
    p.lblModel = { 120, 0, 0, 0 };
    p.version = { 120, 360, 1155, 240 };
    p.lblChemicalInLake = { 1650, 120, 5955, 240 };
    p.lblMedia = { { { 3360, 2400, 2415, 195 }, { 3360, 4320, 2415, 195 }, { 840, 2280, 1485, 195 },
        { 4200, 600, 375, 195 } } };
    p.TransferUnitsLabel = { 6840, 960, 1095, 735 };
    p.EmissionLabel = { 2040, 1560, 1020, 195 };
    p.TransferLabel = { 2280, 2280, 990, 195 };
    p.Flux9Label = { 3480, 1680, 780, 195 };
    p.Flux8Label = { 4800, 1920, 780, 195 };
    p.FluxNetLabel = { 6600, 2280, 930, 195 };
    p.Flux7Label = { 6600, 2760, 780, 195 };
    p.Flux4Label = { 3480, 3720, 780, 195 };
    p.Flux3Label = { 4845, 3840, 780, 195 };
    p.Flux1Label = { 6600, 4200, 780, 195 };
    p.Flux2Label = { 6600, 4680, 780, 195 };
    p.AirLabel1 = { 4200, 840, 660, 195 };
    p.InflowLabel1 = { 1080, 2520, 900, 195 };
    p.WaterLabel1 = { 4050, 2640, 930, 195 };
    p.SedimentLabel1 = { 3960, 4560, 1140, 195 };
    p.lblSysTotals = { { { 1440, 4080, 1455, 375 }, { 1440, 4320, 1455, 1455 } } };
    p.Shape1 = { { { 1320, 3960, 1695, 1935 }, { 120, 3600, 1095, 2295 } } };
    return p;
}

}

Diagram_Display::Diagram_Display(QWidget *parent)
    : DiagramLabels(parent)
{
    createControls();
    connectHandlers();
}

void Diagram_Display::createControls()
{
    removeTitleBar();
    // The client area is 8145 by 5940 twips; the buttons below start at top 5520 with height 375
    // and end at 5895, inside 5940, and Help ends at 7080 + 975 = 8055, inside 8145.
    createDiagramControls(8145, 5940, screenPlaces());
    OK_Diagram = platform::button(this, QStringLiteral("O&K"), 6000, 5520, 975, 375);
    Help_Diagram = platform::button(this, QStringLiteral("&Help"), 7080, 5520, 975, 375);
    setFrameCloseButton(OK_Diagram);
}

void Diagram_Display::connectHandlers()
{
    connect(OK_Diagram, &QPushButton::clicked, this, &Diagram_Display::OK_Diagram_Click);
    connect(Help_Diagram, &QPushButton::clicked, this, &Diagram_Display::Help_Diagram_Click);
}

void Diagram_Display::Form_Load()
{
    loadPicture();
    // The name labels are set before keepHeadingClear so that the heading's real length is known
    // when its growth is limited.
    setNameLabels();
    // the window, its drawing and its buttons stay on the screen
    keepHeadingClear(platform::workAreaPixels().height() - height());
    // centred once a long heading has set its height
    centreOnScreen();
    setFlowLabels();
    setCompartmentLabels();
    // The string becomes the heading of the residence-time label that setTransferAndTotals fills.
    setTransferAndTotals(QStringLiteral("Overall Residence Time"));
}

// The main window enables Print_Simulation once the modal show has returned.
void Diagram_Display::OK_Diagram_Click() { unload(); }

void Diagram_Display::Help_Diagram_Click()
{
    // The topic is stored in ModelState before showHelp is called.
    ModelState.HelpTopic = "DIAG";
    platform::showHelp(platform::HelpViewer::Small);
}
