/*
 * Builds the New Lake dialog's widgets at fixed positions given in twips, 1440 to the inch. It
 * places a title label where the window title bar would be, the name box, and a three-page tab
 * widget whose pages hold captioned value boxes in framed groups. The OK, Cancel and Help buttons
 * sit below the tabs. Each value box comes from row, which also sizes the box's caption. The order
 * in which the boxes are assigned follows the lake table's columns, but valueBoxesOf alone fixes
 * that order for the check and the copy.
 */
#include "lake/New_Environment_Form.h"

#include "platform/controls/Colours.h"
#include "platform/controls/Controls.h"
#include "platform/windows/Twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

// A caption beside its box: the caption runs up to the box.
QLineEdit *row(QWidget *frame, const QString &text, int labelLeft, int labelTop, int boxLeft,
    int boxTop, int boxHeight = 288)
{
    // The caption ends 60 twips short of its box: with labelLeft 240 and boxLeft 2640, it is 2340
    // wide.
    platform::label(frame, text, labelLeft, labelTop, boxLeft - labelLeft - 60, 255);
    // Every value box is 972 twips wide; only its height varies, 288 unless the caller gives
    // another.
    return platform::valueBox(frame, boxLeft, boxTop, 972, boxHeight);
}

}

void New_Environment_Form::createControls()
{
    removeTitleBar(); // the title label stands in for the title bar
    // Client area of 9390 by 6225 twips; the title label spans nearly its full width.
    setClientSizeTwips(9390, 6225);

    lblTitle = platform::titleLabel(this, QStringLiteral("New Lake"), 0, 0, 9375, 255);

    Environment_Name
        = platform::label(this, QStringLiteral("Lake Name"), 240, 480, 1095, 255, true);
    NewEnvironmentNameTxtBox = new QLineEdit(this);
    NewEnvironmentNameTxtBox->setFont(platform::dialogFont(8.25));
    platform::placeTwips(NewEnvironmentNameTxtBox, 1440, 480, 3252, 288);

    // The pages are added in the order the field check brings them forward: 0, 1, then 2.
    SSTab1 = new QTabWidget(this);
    platform::placeTwips(SSTab1, 120, 1080, 9135, 4455);
    auto *lakePage = new QWidget;
    auto *flowsPage = new QWidget;
    auto *transferPage = new QWidget;
    // The & marks each tab's keyboard mnemonic letter.
    SSTab1->addTab(lakePage, QStringLiteral("&Lake Properties"));
    SSTab1->addTab(flowsPage, QStringLiteral("&Flows"));
    SSTab1->addTab(transferPage, QStringLiteral("&Transfer Coefficients"));
    createLakePropertiesPage(lakePage);
    createFlowsPage(flowsPage);
    createTransferPage(transferPage);

    // The three buttons share one row at 5760 twips, each starting 1200 twips after the one
    // before.
    Environmental_OK = platform::button(this, QStringLiteral("O&K"), 5880, 5760, 975, 372);
    Environmental_Cancel = platform::button(this, QStringLiteral("&Cancel"), 7080, 5760, 975, 372);
    Environmental_Help = platform::button(this, QStringLiteral("&Help"), 8280, 5760, 975, 372);
    // The frame's close action is tied to the Cancel button.
    setFrameCloseButton(Environmental_Cancel);
}

void New_Environment_Form::createLakePropertiesPage(QWidget *page)
{
    Lake_Dimensions
        = platform::pageFrame(page, QStringLiteral("Lake Dimensions"), 360, 480, 3975, 1695);
    // Columns 0 to 2.
    Water_Surface_TxtBox = row(Lake_Dimensions, "Water Surface Area (m²)", 240, 480, 2640, 480);
    Water_Volume_TxtBox = row(Lake_Dimensions, "Water Volume (m³)", 240, 840, 2640, 840);
    Sediment_TxtBox
        = row(Lake_Dimensions, "Sediment Active Layer Depth (m)", 240, 1200, 2640, 1200);

    Particle_Concentrations = platform::pageFrame(
        page, QStringLiteral("Concentration of Solids"), 360, 2280, 3975, 1935);
    // Columns 3 to 6; column 6, the sediment fraction, is the one tested from 0 to 1.
    Conc_Water_TxtBox = row(Particle_Concentrations, "in Water Column (mg/L)", 480, 360, 2640, 360);
    Conc_Inflow_TxtBox
        = row(Particle_Concentrations, "in Inflow Water (mg/L)", 480, 720, 2640, 720);
    Conc_Aerosol_TxtBox
        = row(Particle_Concentrations, "of Aerosols in Air (µg/m³)", 480, 1080, 2640, 1080);
    // The plain digit 3 is this dialog's own text.
    Volume_Fraction_TxtBox
        = row(Particle_Concentrations, "in Sediment (m3/m3)", 480, 1440, 2640, 1440);

    Frame1 = platform::pageFrame(page, "Density of Solids (kg/m³)", 4680, 480, 3975, 1695);
    // Columns 7 to 9; here each box sits 120 twips above its caption (box 360, caption 480).
    Density_Particles_Water_TxtBox = row(Frame1, "in Water", 600, 480, 2520, 360);
    Density_Sediment_Particles_TxtBox = row(Frame1, "of Sediment ", 600, 840, 2520, 720);
    Density_Aerosol_Particles_TxtBox = row(Frame1, "of Aerosols", 600, 1200, 2520, 1080);

    Organic_Carbon_Contents = platform::pageFrame(
        page, QStringLiteral("Organic Carbon Fraction of Solids"), 4680, 2280, 3975, 1935);
    // Columns 10 to 13, the organic-carbon fractions, with boxes 285 twips high instead of 288.
    Fraction_OC_Water_TxtBox
        = row(Organic_Carbon_Contents, "in Water Column", 360, 360, 2520, 360, 285);
    Fraction_OC_Sediment_TxtBox
        = row(Organic_Carbon_Contents, "in Sediment", 360, 720, 2520, 720, 285);
    Fraction_OC_Inflow_TxtBox
        = row(Organic_Carbon_Contents, "in Inflow Water", 360, 1080, 2520, 1080, 285);
    Fraction_OC_Resuspended_TxtBox
        = row(Organic_Carbon_Contents, "in Resuspended Sediment", 360, 1440, 2520, 1440, 285);
}

void New_Environment_Form::createFlowsPage(QWidget *page)
{
    Water_Flows = platform::pageFrame(page, "Water (m³/h)", 600, 960, 3492, 2292);
    // Columns 14 and 15, the second page's first two boxes.
    River_Water_TxtBox = row(Water_Flows, "River Water Inflow", 360, 720, 2280, 720);
    Water_Outflow_TxtBox = row(Water_Flows, "Water Outflow Rate", 360, 1320, 2280, 1320);

    Sediment_Flows = platform::pageFrame(page, "Sediment (g/m² day)", 4680, 960, 3852, 2292);
    // Columns 16 to 18, the last boxes of the Flows page.
    Deposition_Rate_Solids_TxtBox
        = row(Sediment_Flows, "Deposition Rate of Solids", 240, 480, 2640, 480);
    Burial_Rate_Solids_TxtBox = row(Sediment_Flows, "Burial Rate of Solids", 240, 1080, 2640, 1080);
    Resuspension_Rate_Solids_TxtBox
        = row(Sediment_Flows, "Resuspension Rate of Solids", 240, 1680, 2640, 1680);
}

void New_Environment_Form::createTransferPage(QWidget *page)
{
    Atmospheric_Deposition = platform::pageFrame(
        page, QStringLiteral("Atmospheric Deposition Parameters"), 360, 960, 4215, 2295);
    // Columns 19 to 21; the longer captions push these boxes out to 3000 twips.
    Aerosol_Dry_Deposition_Velocity_TxtBox
        = row(Atmospheric_Deposition, "Aerosol Dry Deposition Velocity (m/h)", 120, 480, 3000, 480);
    Scavenging_Ratio_TxtBox = row(
        Atmospheric_Deposition, "Scavenging Ratio (vol air per vol rain)", 120, 1080, 3000, 1080);
    Rain_Rate_TxtBox = row(Atmospheric_Deposition, "Rain Rate (m/year)", 120, 1680, 3000, 1680);

    Mass_Transfer = platform::pageFrame(
        page, QStringLiteral("Mass Transfer Coefficients (MTC) m/h"), 4800, 960, 3975, 2295);
    // Columns 22 to 24, the last boxes the field check tests.
    Volatilization_Air_TxtBox
        = row(Mass_Transfer, "Volatilization MTC  (air side)", 120, 480, 2640, 480);
    Volatilization_Water_TxtBox
        = row(Mass_Transfer, "Volatilization MTC  (water side)", 120, 1080, 2640, 1080);
    Sediment_Water_Diffusion_TxtBox
        = row(Mass_Transfer, "Sediment-Water Diffusion MTC", 120, 1680, 2640, 1680);
}
