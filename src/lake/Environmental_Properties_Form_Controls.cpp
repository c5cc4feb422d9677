/*
 * Builds the Environmental Properties dialog's widgets: the title, the editable lake name list and
 * New Lake button, and three tab pages of caption and edit-box rows grouped in frames. It also
 * builds the Database Operations frame with Save and Delete, plus OK, Cancel and Help, then sets
 * the keyboard tab order. The row helper sets a caption member and a box member at once through
 * its reference parameters, so each page builder fills the form's pointers directly. The tab order
 * walks valueBoxes, so it can only be set after all three page builders have created the boxes.
 */
#include "lake/Environmental_Properties_Form.h"

#include "platform/controls/Colours.h"
#include "platform/controls/Controls.h"
#include "platform/windows/Twips.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

// A caption and the box beside it; the caption runs up to the box.
void row(QWidget *parent, QLabel *&caption, const QString &text, int labelLeft, int labelTop,
    QLineEdit *&box, int boxLeft, int boxTop, int boxWidth = 972, int boxHeight = 288)
{
    // The caption stops 60 short of the box; for the surface area row, 2280 - 240 - 60 gives a
    // width of 1980, ending at 2220. Caption tops and box tops are passed separately and need not
    // match.
    caption = platform::label(parent, text, labelLeft, labelTop, boxLeft - labelLeft - 60, 255);
    box = platform::valueBox(parent, boxLeft, boxTop, boxWidth, boxHeight);
}

}

void Environmental_Properties_Form::createControls()
{
    removeTitleBar(); // the title label stands in for the title bar
    setClientSizeTwips(9480, 6240);

    lblTitle
        = platform::titleLabel(this, QStringLiteral("Environmental Properties"), 0, 0, 9495, 255);

    Environment_Name = platform::label(this, QStringLiteral("Lake Name"), 240, 360, 975, 195, true);
    EnvironmentCombo = platform::editableList(this, 1320, 360, 3132, 315);
    New_Environment_Button
        = platform::button(this, QStringLiteral("&New Lake"), 7800, 360, 1572, 372, false);

    SSTab1 = new QTabWidget(this);
    SSTab1->setFont(platform::dialogFont(8.25));
    platform::placeTwips(SSTab1, 120, 840, 9255, 4455);
    auto *lakePage = new QWidget;
    auto *flowsPage = new QWidget;
    auto *transferPage = new QWidget;
    // The ampersands make L, F and T the access keys of the three pages, as the marked letters do
    // for the buttons.
    SSTab1->addTab(lakePage, QStringLiteral("&Lake Properties"));
    SSTab1->addTab(flowsPage, QStringLiteral("&Flows"));
    SSTab1->addTab(transferPage, QStringLiteral("&Transfer Coefficients"));
    createLakePropertiesPage(lakePage);
    createFlowsPage(flowsPage);
    createTransferPage(transferPage);

    Database_Operations_Frame
        = platform::frame(this, QStringLiteral("Database Operations"), 120, 5400, 3975, 732);
    // Save and Delete are placed inside the frame, so their left edges of 480 and 2280 are
    // measured from the frame, not the dialog.
    Save_Environment = platform::button(
        Database_Operations_Frame, QStringLiteral("&Save"), 480, 240, 1335, 372, false);
    Delete_From_Environment_Database = platform::button(
        Database_Operations_Frame, QStringLiteral("&Delete"), 2280, 240, 1335, 372, false);

    Environmental_OK = platform::button(this, QStringLiteral("O&K"), 6000, 5760, 975, 372, true);
    Environmental_Cancel
        = platform::button(this, QStringLiteral("&Cancel"), 7200, 5760, 975, 372, true);
    Environmental_Help
        = platform::button(this, QStringLiteral("&Help"), 8400, 5760, 975, 372, true);
    setFrameCloseButton(Environmental_Cancel);

    QWidget *order[] = { Environmental_OK, Environmental_Cancel, Environmental_Help,
        New_Environment_Button, EnvironmentCombo, SSTab1 };
    // Starting at 1 chains each widget to the one before it: five calls for six widgets, with OK
    // first.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    // The chain goes on from the tab widget through the 25 boxes in valueBoxes order, then ends
    // with Save and Delete.
    QWidget *previous = SSTab1;
    for (QLineEdit *box : valueBoxes()) {
        setTabOrder(previous, box);
        previous = box;
    }
    setTabOrder(previous, Save_Environment);
    setTabOrder(Save_Environment, Delete_From_Environment_Database);
}

void Environmental_Properties_Form::createLakePropertiesPage(QWidget *page)
{
    // The four frames form a two-by-two grid, with the dimensions and concentrations on the left
    // and the densities and organic carbon on the right.
    Lake_Dimensions
        = platform::pageFrame(page, QStringLiteral("Lake Dimensions"), 360, 480, 3975, 1695);
    row(Lake_Dimensions, Water_Surface_Area, "Water Surface Area (m²)", 240, 360,
        Water_Surface_TxtBox, 2280, 360, 1335);
    row(Lake_Dimensions, Water_Volume, "Water Volume (m³)", 240, 720, Water_Volume_TxtBox, 2280,
        720, 1335);
    row(Lake_Dimensions, Sediment_Active, QStringLiteral("Sediment Active Layer Depth (m)"), 240,
        1200, Sediment_TxtBox, 2640, 1200);

    Particle_Concentrations = platform::pageFrame(
        page, QStringLiteral("Concentration of Solids"), 360, 2280, 3975, 1935);
    row(Particle_Concentrations, Conc_Particles_Water_Column,
        QStringLiteral("in Water Column (mg/L)"), 480, 360, Conc_Water_TxtBox, 2640, 360);
    row(Particle_Concentrations, Conc_Particles_Inflow, QStringLiteral("in Inflow Water (mg/L)"),
        480, 720, Conc_Inflow_TxtBox, 2640, 720);
    row(Particle_Concentrations, Conc_Aerosol, "of Aerosols in Air (µg/m³)", 480, 1080,
        Conc_Aerosol_TxtBox, 2640, 1080);
    // the load gives this caption its superscript threes
    row(Particle_Concentrations, Volume_Fraction_Particles, QStringLiteral("in Sediment (m3/m3)"),
        480, 1440, Volume_Fraction_TxtBox, 2640, 1440);

    Frame1 = platform::pageFrame(page, "Density of Solids (kg/m³)", 4920, 480, 3975, 1695);
    // In this frame each caption sits 120 below its box (480 against 360). With the boxes at 2520,
    // each caption is 2520 - 600 - 60 = 1860 wide.
    row(Frame1, Density_Particles_Water, QStringLiteral("in Water"), 600, 480,
        Density_Particles_Water_TxtBox, 2520, 360);
    row(Frame1, Density_Sediment_Particles, QStringLiteral("in Sediment "), 600, 840,
        Density_Sediment_Particles_TxtBox, 2520, 720);
    row(Frame1, Density_Aerosol_Particles, QStringLiteral("in Aerosols"), 600, 1200,
        Density_Aerosol_Particles_TxtBox, 2520, 1080);

    Organic_Carbon_Contents = platform::pageFrame(
        page, QStringLiteral("Organic Carbon Fraction of Solids"), 4920, 2280, 3975, 1935);
    // The organic carbon boxes are 285 high rather than the default 288.
    row(Organic_Carbon_Contents, Fraction_OC_Water, QStringLiteral("in Water Column"), 360, 360,
        Fraction_OC_Water_TxtBox, 2520, 360, 972, 285);
    row(Organic_Carbon_Contents, Fraction_OC_Sediment, QStringLiteral("in Sediment"), 360, 720,
        Fraction_OC_Sediment_TxtBox, 2520, 720, 972, 285);
    row(Organic_Carbon_Contents, Fraction_OC_Inflow, QStringLiteral("in Inflow Water"), 360, 1080,
        Fraction_OC_Inflow_TxtBox, 2520, 1080, 972, 285);
    row(Organic_Carbon_Contents, Fraction_OC_Resuspended, QStringLiteral("in Resuspended Sediment"),
        360, 1440, Fraction_OC_Resuspended_TxtBox, 2520, 1440, 972, 285);
}

void Environmental_Properties_Form::createFlowsPage(QWidget *page)
{
    // The two frames sit side by side, with rows 600 apart in each.
    Water_Flows = platform::pageFrame(page, "Water (m³/h)", 600, 960, 3492, 2292);
    row(Water_Flows, River_Water, QStringLiteral("River Water Inflow"), 240, 720,
        River_Water_TxtBox, 2280, 720);
    row(Water_Flows, Water_Outflow, QStringLiteral("Water Outflow Rate"), 240, 1320,
        Water_Outflow_TxtBox, 2280, 1320);

    Sediment_Flows = platform::pageFrame(page, "Sediment (g/m² day)", 4800, 960, 3852, 2292);
    row(Sediment_Flows, Deposition_Rate_Solids, QStringLiteral("Deposition Rate of Solids"), 240,
        480, Deposition_Rate_Solids_TxtBox, 2640, 480);
    row(Sediment_Flows, Burial_Rate_Solids, QStringLiteral("Burial Rate of Solids"), 240, 1080,
        Burial_Rate_Solids_TxtBox, 2640, 1080);
    row(Sediment_Flows, Resuspension_Rate_Solids, QStringLiteral("Resuspension Rate of Solids"),
        240, 1680, Resuspension_Rate_Solids_TxtBox, 2640, 1680);
}

void Environmental_Properties_Form::createTransferPage(QWidget *page)
{
    Atmospheric_Deposition = platform::pageFrame(
        page, QStringLiteral("Atmospheric Deposition Parameters"), 360, 1200, 4215, 2295);
    // The captions on this page are long, so the boxes start further right. At 3000, each caption
    // gets 3000 - 240 - 60 = 2700.
    row(Atmospheric_Deposition, Aerosol_Dry_Deposition_Velocity,
        QStringLiteral("Aerosol Dry Deposition Velocity (m/h)"), 240, 480,
        Aerosol_Dry_Deposition_Velocity_TxtBox, 3000, 480);
    row(Atmospheric_Deposition, Scavenging_Ratio,
        QStringLiteral("Scavenging Ratio (vol air per vol rain)"), 240, 1080,
        Scavenging_Ratio_TxtBox, 3000, 1080);
    row(Atmospheric_Deposition, Rain_Rate, QStringLiteral("Rain Rate (m/year)"), 240, 1680,
        Rain_Rate_TxtBox, 3000, 1680);

    Mass_Transfer = platform::pageFrame(
        page, QStringLiteral("Mass Transfer Coefficients (MTC) m/h"), 4920, 1200, 3975, 2295);
    // In this frame the boxes start at 2760, leaving each caption 2760 - 360 - 60 = 2340 wide.
    row(Mass_Transfer, Volatilization_Air, QStringLiteral("Volatilization MTC (air side)"), 360,
        480, Volatilization_Air_TxtBox, 2760, 480);
    row(Mass_Transfer, Volatilization_Water, QStringLiteral("Volatilization MTC  (water side)"),
        360, 1080, Volatilization_Water_TxtBox, 2760, 1080);
    row(Mass_Transfer, Sediment_Water_Diffusion, QStringLiteral("Sediment-Water Diffusion MTC"),
        360, 1680, Sediment_Water_Diffusion_TxtBox, 2760, 1680);
}
