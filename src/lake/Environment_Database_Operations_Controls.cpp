/*
 * Builds the lake confirmation dialog's widgets: a title label, an image, two wrapped message
 * labels, the lake name, three tab pages of read-only value labels, and the OK, Cancel and Help
 * buttons. createControls places the fixed widgets and hands each tab page to its page builder
 * once the page has been added. Each page builder fills its page with frames of caption and value
 * rows made by the row helper. Texts left empty here, such as the OK caption and the two message
 * labels, are not set in this file.
 */
#include "lake/Environment_Database_Operations.h"

#include "platform/controls/Colours.h"
#include "platform/controls/Controls.h"
#include "platform/windows/Twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace {

// A caption and its value label. The caption may run on under the value
// label, whose right-aligned text leaves it room, so a wider font clips nothing;
// a long value widens its label only as far as the caption's text leaves room.
platform::FittedLabel *row(QWidget *frame, const QString &text, int captionLeft, int top,
    int valueLeft, int width = 1005, int height = 255)
{
    // The caption runs from its own left edge to the value label's right edge, so it lies under
    // the value label. For the surface area row, 2040 + 1575 - 240 gives a caption 3375 wide, from
    // 240 to 3615, the same right edge as its value label. The caption's height stays 255 whatever
    // height the value label gets.
    platform::label(frame, text, captionLeft, top, valueLeft + width - captionLeft, 255);
    return platform::fittedValueLabel(frame, valueLeft, top, width, height);
}

}

void Environment_Database_Operations::createControls()
{
    removeTitleBar(); // the title label stands in for the title bar
    setClientSizeTwips(9450, 6240);

    lblTitle = platform::titleLabel(
        this, QStringLiteral("Environment Database Operations"), 0, 0, 9495, 255);

    Image1 = new QLabel(this);
    // Scaled contents stretch whatever picture the label is given to fill the 615 by 615 square it
    // is placed in.
    Image1->setScaledContents(true);
    platform::placeTwips(Image1, 240, 360, 615, 615);
    // the Change text takes two lines
    Label12 = platform::label(this, QString(), 1320, 360, 7935, 435);
    Label12->setWordWrap(true);
    // Label13 starts at 840, just below Label12's bottom edge of 360 + 435 = 795, and wraps as
    // well.
    Label13 = platform::label(this, QString(), 1320, 840, 7935, 375);
    Label13->setWordWrap(true);
    Label2 = platform::label(this, QStringLiteral("Lake Name"), 240, 1200, 1035, 255, true);
    Label14 = platform::fittedNameLabel(this, 1320, 1200, 3135, 255);

    // The pages are created without a parent; addTab reparents each one to the tab widget, which
    // then owns them. Only after that do the page builders fill them.
    SSTab1 = new QTabWidget(this);
    platform::placeTwips(SSTab1, 120, 1680, 9135, 3975);
    auto *lakePage = new QWidget;
    auto *flowsPage = new QWidget;
    auto *transferPage = new QWidget;
    SSTab1->addTab(lakePage, QStringLiteral("Lake Properties"));
    SSTab1->addTab(flowsPage, QStringLiteral("Flows"));
    SSTab1->addTab(transferPage, QStringLiteral("Transfer Coefficients"));
    createLakePropertiesPage(lakePage);
    createFlowsPage(flowsPage);
    createTransferPage(transferPage);

    OK_Database = platform::button(this, QString(), 5880, 5760, 975, 372);
    Cancel_Database = platform::button(this, QStringLiteral("&Cancel"), 7080, 5760, 975, 372);
    Help_Database = platform::button(this, QStringLiteral("&Help"), 8280, 5760, 975, 372);
    setFrameCloseButton(Cancel_Database);
}

// The four frames form a two-by-two grid. The label numbers do not follow their place on the page:
// the frames hold LakeLabel1 to 6 and 14, then 11 to 13, then 7 to 10.
void Environment_Database_Operations::createLakePropertiesPage(QWidget *page)
{
    Lake_Dimensions
        = platform::pageFrame(page, QStringLiteral("Lake Dimensions"), 360, 360, 3975, 1695);
    LakeLabel1 = row(Lake_Dimensions, "Water Surface Area (m²)", 240, 360, 2040, 1575);
    LakeLabel2 = row(Lake_Dimensions, "Water Volume (m³)", 240, 720, 2040, 1605);
    // With the default width of 1005, the value label runs from 2640 to 3645. The caption runs
    // from 240 to the same edge, 3405 wide.
    LakeLabel3 = row(Lake_Dimensions, "Sediment Active Layer Depth (m)", 240, 1200, 2640);

    Particle_Concentrations = platform::pageFrame(
        page, QStringLiteral("Concentration of Solids"), 360, 2040, 3975, 1815);
    LakeLabel4 = row(Particle_Concentrations, "in Water Column (mg/L)", 360, 360, 2640);
    LakeLabel5 = row(Particle_Concentrations, "in Inflow Water (mg/L)", 360, 720, 2640);
    LakeLabel6 = row(Particle_Concentrations, "of Aerosols in Air (µg/m³)", 360, 1080, 2640);
    // Its caption is set at load, with the superscript threes of the model.
    Volume_Fraction_Particles
        = platform::label(Particle_Concentrations, QString(), 360, 1440, 2220, 255);
    // Made apart from row because its caption is a separate member whose text is set later. It
    // keeps the rows' value column of 2640 and row's default size of 1005 by 255.
    LakeLabel14 = platform::fittedValueLabel(Particle_Concentrations, 2640, 1440, 1005, 255);

    Frame2 = platform::pageFrame(page, "Density of Solids (kg/m³)", 4680, 360, 3975, 1695);
    LakeLabel11 = row(Frame2, "in Water", 720, 360, 2640);
    LakeLabel12 = row(Frame2, "in Sediment", 720, 720, 2640);
    LakeLabel13 = row(Frame2, "in Aerosols", 720, 1080, 2640);

    Organic_Carbon_Contents = platform::pageFrame(
        page, QStringLiteral("Organic Carbon Fraction of Solids"), 4680, 2040, 3975, 1815);
    LakeLabel7 = row(Organic_Carbon_Contents, "in Water Column", 360, 360, 2640);
    LakeLabel8 = row(Organic_Carbon_Contents, "in Sediment", 360, 720, 2640);
    LakeLabel9 = row(Organic_Carbon_Contents, "in Inflow Water", 360, 1080, 2640);
    LakeLabel10 = row(Organic_Carbon_Contents, "in Resuspended Sediment", 360, 1440, 2640);
}

void Environment_Database_Operations::createFlowsPage(QWidget *page)
{
    Water_Flows = platform::pageFrame(page, "Water (m³/h)", 480, 840, 3492, 2292);
    FlowsLabel1 = row(Water_Flows, "River Water Inflow", 240, 720, 2280);
    FlowsLabel2 = row(Water_Flows, "Water Outflow Rate", 240, 1320, 2280);

    Sediment_Flows = platform::pageFrame(page, "Sediment (g/m² day)", 4680, 840, 3852, 2292);
    // This value label is 1000 wide and 252 high, while its caption keeps the row height of 255.
    FlowsLabel3 = row(Sediment_Flows, "Deposition Rate of Solids", 240, 480, 2640, 1000, 252);
    FlowsLabel4 = row(Sediment_Flows, "Burial Rate of Solids", 240, 1080, 2640, 1000);
    FlowsLabel5 = row(Sediment_Flows, "Resuspension Rate of Solids", 240, 1680, 2640, 1000);
}

void Environment_Database_Operations::createTransferPage(QWidget *page)
{
    Atmospheric_Deposition = platform::pageFrame(
        page, QStringLiteral("Atmospheric Deposition Parameters"), 360, 840, 4215, 2292);
    // Value labels on this page are 1095 wide; with the caption starting at 120, this row spans
    // 2880 + 1095 - 120 = 3855 of the 4215-wide frame.
    TransLabel1 = row(
        Atmospheric_Deposition, "Aerosol Dry Deposition Velocity (m/h)", 120, 480, 2880, 1095);
    TransLabel2 = row(
        Atmospheric_Deposition, "Scavenging Ratio (vol air per vol rain)", 120, 1080, 2880, 1095);
    TransLabel3 = row(Atmospheric_Deposition, "Rain Rate (m/year)", 120, 1680, 2880, 1095);

    Mass_Transfer = platform::pageFrame(
        page, QStringLiteral("Mass Transfer Coefficients (MTC) m/h"), 4800, 840, 3975, 2292);
    TransLabel4 = row(Mass_Transfer, "Volatilization MTC  (air side)", 240, 480, 2640, 1095);
    TransLabel5 = row(Mass_Transfer, "Volatilization MTC  (water side)", 240, 1080, 2640, 1095);
    TransLabel6 = row(Mass_Transfer, "Sediment-Water Diffusion MTC", 240, 1680, 2640, 1095);
}
