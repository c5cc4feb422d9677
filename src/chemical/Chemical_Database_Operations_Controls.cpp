/*
 * Builds the read-only layout of the Chemical Database dialog and wires its three buttons.
 * createControls places a title, an image, two word-wrapped text labels and the chemical name,
 * then a properties frame that pairs each caption with a fitted value label. It then calls
 * createTypeFrames for two type-specific frames that share one rectangle. Values appear in labels
 * rather than edit boxes, so nothing in this dialog can be typed. connectHandlers uses the buttons
 * that createControls makes, so it must run after it.
 */
#include "chemical/Chemical_Database_Operations.h"

#include "platform/controls/Colours.h"
#include "platform/controls/Controls.h"
#include "platform/windows/Twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

// Fixes the two trailing arguments of platform::fittedValueLabel, so the value labels in this
// dialog differ only by parent and position.
platform::FittedLabel *fittedValueLabel(QWidget *parent, int left, int top)
{
    return platform::fittedValueLabel(parent, left, top, 1005, 255);
}
}

void Chemical_Database_Operations::createControls()
{
    setWindowTitle(QStringLiteral("Chemical Database"));
    setClientSizeTwips(9000, 5520);
    lblTitle = platform::titleLabel(this, QString(), 0, 0, 9015, 255);

    Image1 = new QLabel(this);
    // With scaled contents, any pixmap set on the label is stretched to the placed rectangle
    // rather than shown at its natural size.
    Image1->setScaledContents(true);
    platform::placeTwips(Image1, 240, 480, 735, 615);
    // Label12 and Label13 start empty and wrap, so text wider than the box flows onto further
    // lines inside the same placed height.
    Label12 = platform::label(this, QString(), 1320, 360, 7455, 495);
    Label12->setWordWrap(true);
    Label13 = platform::label(this, QString(), 1320, 960, 7455, 495);
    Label13->setWordWrap(true);
    Label2 = platform::label(this, QStringLiteral("Chemical Name"), 240, 1680, 1335, 255, true);
    // Sits on the same row as the bold "Chemical Name" caption and shows the name in a fitted
    // label.
    Label14 = platform::fittedNameLabel(this, 1680, 1680, 3135, 255);

    Chemical_Properties_Frame1
        = platform::frame(this, QStringLiteral("Chemical Properties"), 240, 2160, 3972, 2775);
    // Children created with this parent are positioned relative to the frame, not the dialog, so
    // their coordinates restart near zero.
    QWidget *f = Chemical_Properties_Frame1;
    type = platform::label(f, QStringLiteral("Type of Chemical"), 360, 360, 1935, 255);
    Label15 = fittedValueLabel(f, 2400, 360);
    Molecular_Mass = platform::label(f, QStringLiteral("Molar Mass (g/mol)"), 360, 720, 1935, 255);
    Label5 = fittedValueLabel(f, 2400, 720);
    Temperature = platform::label(f, QStringLiteral("Temperature (\u00B0C)"), 360, 1080, 1935, 255);
    Label6 = fittedValueLabel(f, 2400, 1080);
    // A heading for the two indented rows beneath it; entries 1 and 2 caption the water and
    // sediment values, whose labels line up with the values above.
    lblDegradation[0]
        = platform::label(f, QStringLiteral("Degradation Half-Life (h)"), 240, 1680, 2775, 255);
    lblDegradation[1] = platform::label(f, QStringLiteral("in Water"), 600, 1920, 1695, 255);
    Label3 = fittedValueLabel(f, 2400, 1920);
    lblDegradation[2] = platform::label(f, QStringLiteral("in Sediment"), 600, 2280, 1695, 255);
    Label4 = fittedValueLabel(f, 2400, 2280);

    createTypeFrames();

    OK_Database = platform::button(this, QString(), 5280, 5040, 975, 372);
    Cancel_Database = platform::button(this, QStringLiteral("&Cancel"), 6480, 5040, 975, 372);
    Help_Database = platform::button(this, QStringLiteral("&Help"), 7680, 5040, 975, 372);
    setFrameCloseButton(Cancel_Database);
}

void Chemical_Database_Operations::createTypeFrames()
{
    // Untitled, and Type2Frame is created over exactly the same rectangle, so whichever of the two
    // is shown takes the other's place.
    Type1Frame = platform::frame(this, QString(), 4440, 2160, 4215, 2775);
    QWidget *t1 = Type1Frame;
    Vapour_Pressure
        = platform::label(t1, QStringLiteral("Vapour Pressure (Pa)"), 360, 360, 2415, 255);
    Label7 = fittedValueLabel(t1, 2880, 360);
    Water_Solubility
        = platform::label(t1, QStringLiteral("Water Solubility (g/m\u00B3)"), 360, 840, 2415, 255);
    Label9 = fittedValueLabel(t1, 2880, 960);
    Log_Octanol_Water = platform::label(t1,
        QStringLiteral("Log Octanol-Water Partition Coefficient (log Kow)"), 360, 1440, 2415, 495);
    Log_Octanol_Water->setWordWrap(true);
    // Placed lower than its caption's top because that caption wraps over two lines in a taller
    // box.
    Label8 = fittedValueLabel(t1, 2880, 1560);
    Melting_Point
        = platform::label(t1, QStringLiteral("Melting Point (\u00B0C)"), 360, 2160, 2415, 255);
    Label10 = fittedValueLabel(t1, 2880, 2160);

    Type2Frame
        = platform::frame(this, QStringLiteral("Partition Coefficients"), 4440, 2160, 4215, 2775);
    QWidget *t2 = Type2Frame;
    AirWaterKaw = platform::label(
        t2, QStringLiteral("Air-Water (Kaw, dimensionless)"), 240, 360, 2655, 255);
    AirWaterTxtBox = fittedValueLabel(t2, 3000, 360);
    AerosolWater
        = platform::label(t2, QStringLiteral("Aerosol-Water (dimensionless)"), 240, 840, 2655, 255);
    AerosolWaterTxtBox = fittedValueLabel(t2, 3000, 840);
    SedimentWater
        = platform::label(t2, QStringLiteral("Sediment-Water (L/kg)"), 240, 1320, 2655, 255);
    SedimentWaterTxtBox = fittedValueLabel(t2, 3000, 1320);
    Suspended = platform::label(
        t2, QStringLiteral("Suspended Particles-Water (L/kg)"), 240, 1800, 2655, 255);
    SusSedWaterTxtBox = fittedValueLabel(t2, 3000, 1800);
    Resuspended = platform::label(
        t2, QStringLiteral("Resuspended Particles-Water (L/kg)"), 240, 2280, 2655, 255);
    ResusSedWaterTxtBox = fittedValueLabel(t2, 3000, 2280);
}

void Chemical_Database_Operations::connectHandlers()
{
    // Each button's clicked signal goes to the handler of the same name; the button pointers must
    // already exist, which is why createControls comes first.
    connect(
        OK_Database, &QPushButton::clicked, this, &Chemical_Database_Operations::OK_Database_Click);
    connect(Cancel_Database, &QPushButton::clicked, this,
        &Chemical_Database_Operations::Cancel_Database_Click);
    connect(Help_Database, &QPushButton::clicked, this,
        &Chemical_Database_Operations::Help_Database_Click);
}
