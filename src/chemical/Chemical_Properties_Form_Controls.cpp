/*
 * Lays out the Chemical Properties dialog and connects its signals. createControls builds the name
 * list, the type label and a frame of common values with Negligible check boxes beside the
 * half-lives. It adds the database-operation buttons and OK, Cancel and Help, and calls
 * createTypeFrames for the two type-specific frames. otherValueBoxes collects the value boxes that
 * need only a background reset, for connectHandlers and restoreBackgrounds. connectHandlers must
 * run after createControls, since it connects to the widgets made there.
 */
#include "chemical/Chemical_Properties_Form.h"

#include "platform/controls/Colours.h"
#include "platform/controls/Controls.h"
#include "platform/windows/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

void Chemical_Properties_Form::createControls()
{
    setWindowTitle(QStringLiteral("Chemical Properties"));
    setClientSizeTwips(8955, 5475);

    lblTitle = platform::titleLabel(this, QStringLiteral("Chemical Properties"), 0, 0, 9015, 255);

    Label1 = platform::label(this, QStringLiteral("Chemical Name"), 360, 480, 1455, 255, true);
    // An editable list, so a name missing from the table can be typed; Save then treats it as a
    // new chemical and chooses ADD.
    ChemicalCombo = platform::editableList(this, 1920, 480, 3132, 315);
    New_Chemical_Button
        = platform::button(this, QStringLiteral("&New Chemical"), 7080, 480, 1455, 372, false);

    type = platform::label(this, QStringLiteral("Type of Chemical"), 360, 960, 1455, 255, true);
    // A plain label, so the user cannot type the type; workingType parses whatever text code puts
    // here.
    Type_Label = platform::label(this, QString(), 1920, 960, 255, 255);
    Type_Label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    Chemical_Properties_Frame1
        = platform::frame(this, QStringLiteral("Chemical Properties"), 240, 1320, 3975, 2895);
    // Children created with this parent are positioned relative to the frame.
    QWidget *f = Chemical_Properties_Frame1;
    // the value boxes show in their frames' bold font
    Molecular_Mass = platform::label(f, QStringLiteral("Molar Mass (g/mol)"), 240, 360, 2175, 255);
    Molecular_Mass_TxtBox = platform::valueBox(f, 2520, 360, 852, 288, true);
    Temperature = platform::label(f, QStringLiteral("Temperature (\u00B0C)"), 240, 840, 2175, 255);
    Temperature_TxtBox = platform::valueBox(f, 2520, 840, 852, 288, true);
    Label4 = platform::label(f, QStringLiteral("Degradation Half-Life (h)"), 240, 1440, 2775, 255);
    Degradation_Water = platform::label(f, QStringLiteral("in Water"), 360, 1800, 1095, 255);
    Degradation_Water_TxtBox = platform::valueBox(f, 1560, 1800, 852, 288, true);
    // On the same row as the water half-life box; halfLifeChanged and negligibleClicked keep the
    // two in step.
    DegHalfLifeWaterNeg
        = platform::checkBox(f, QStringLiteral("Negligible"), 2760, 1800, 1092, 372);
    Degradation_Sediment = platform::label(f, QStringLiteral("in Sediment"), 360, 2400, 1095, 255);
    Degradation_Sediment_TxtBox = platform::valueBox(f, 1560, 2400, 852, 288, true);
    DegHalfLifeSedNeg = platform::checkBox(f, QStringLiteral("Negligible"), 2760, 2400, 1092, 372);

    createTypeFrames();

    Database_Operations_Frame
        = platform::frame(this, QStringLiteral("Database Operations"), 240, 4320, 3975, 975);
    Save_Chemical = platform::button(
        Database_Operations_Frame, QStringLiteral("&Save Chemical "), 360, 360, 1575, 372, false);
    Delete_From_Chemical_Database = platform::button(Database_Operations_Frame,
        QStringLiteral("&Delete Chemical "), 2160, 360, 1575, 372, false);

    OK_Chemical = platform::button(this, QStringLiteral("O&K"), 5040, 4920, 1095, 372, true);
    Cancel_Chemical
        = platform::button(this, QStringLiteral("&Cancel"), 6360, 4920, 1095, 372, true);
    Help_Chemical = platform::button(this, QStringLiteral("&Help"), 7680, 4920, 1095, 372, true);
    setFrameCloseButton(Cancel_Chemical);
}

void Chemical_Properties_Form::createTypeFrames()
{
    // Untitled and created on the same rectangle as Type2Frame; showTypeFrame shows at most one of
    // them at a time.
    Type1Frame = platform::frame(this, QString(), 4440, 1320, 4335, 2895);
    QWidget *t1 = Type1Frame;
    Vapour_Pressure
        = platform::label(t1, QStringLiteral("Vapour Pressure (Pa)"), 360, 360, 2655, 255);
    Vapour_Pressure_TxtBox = platform::valueBox(t1, 3120, 360, 852, 288, true);
    Water_Solubility
        = platform::label(t1, QStringLiteral("Water Solubility (g/m\u00B3)"), 360, 960, 2655, 255);
    Water_Solubility_TxtBox = platform::valueBox(t1, 3120, 960, 852, 288, true);
    Log_Octanol_Water = platform::label(t1,
        QStringLiteral("Log Octanol-Water Partition Coefficient (log Kow)"), 360, 1440, 2655, 495);
    Log_Octanol_Water->setWordWrap(true);
    // Placed lower than its caption's top so that it sits beside the two-line wrapped caption.
    Log_Octanol_TxtBox = platform::valueBox(t1, 3120, 1560, 852, 288, true);
    Melting_Point
        = platform::label(t1, QStringLiteral("Melting Point (\u00B0C)"), 360, 2280, 2655, 255);
    Melting_Point_TxtBox = platform::valueBox(t1, 3120, 2280, 852, 288, true);

    Type2Frame
        = platform::frame(this, QStringLiteral("Partition Coefficients"), 4440, 1320, 4335, 2895);
    QWidget *t2 = Type2Frame;
    AirWaterKaw = platform::label(
        t2, QStringLiteral("Air-Water (Kaw, dimensionless)"), 120, 360, 3015, 255);
    AirWaterKaw_TxtBox = platform::valueBox(t2, 3240, 360, 852, 288, true);
    AerosolWaterLabel
        = platform::label(t2, QStringLiteral("Aerosol-Water (dimensionless)"), 120, 840, 3015, 255);
    AerosolWater_TxtBox = platform::valueBox(t2, 3240, 840, 852, 288, true);
    SedimentWater
        = platform::label(t2, QStringLiteral("Sediment-Water (L/kg)"), 120, 1320, 3015, 255);
    SedimentWater_TxtBox = platform::valueBox(t2, 3240, 1320, 852, 288, true);
    SuspendedSedWater = platform::label(
        t2, QStringLiteral("Suspended Particles-Water (L/kg)"), 120, 1800, 3015, 255);
    SuspendedSedWater_TxtBox = platform::valueBox(t2, 3240, 1800, 852, 288, true);
    Resuspended = platform::label(
        t2, QStringLiteral("Resuspended Particles-Water (L/kg)"), 120, 2280, 3015, 255);
    Resuspended_TxtBox = platform::valueBox(t2, 3240, 2280, 852, 288, true);
}

QList<QLineEdit *> Chemical_Properties_Form::otherValueBoxes() const
{
    // The half-life boxes are left out because they connect to halfLifeChanged, which restores
    // their background itself and drives the Negligible boxes.
    return { Molecular_Mass_TxtBox, Temperature_TxtBox, Vapour_Pressure_TxtBox,
        Water_Solubility_TxtBox, Log_Octanol_TxtBox, Melting_Point_TxtBox, AirWaterKaw_TxtBox,
        AerosolWater_TxtBox, SedimentWater_TxtBox, SuspendedSedWater_TxtBox, Resuspended_TxtBox };
}

void Chemical_Properties_Form::connectHandlers()
{
    // editTextChanged follows the line edit's textChanged, so a text set from
    // code runs the change handler as typing does
    connect(ChemicalCombo, &QComboBox::editTextChanged, this,
        &Chemical_Properties_Form::ChemicalCombo_Change);
    // activated: only the user's pick loads a record, never a text set from code
    connect(
        ChemicalCombo, &QComboBox::activated, this, &Chemical_Properties_Form::ChemicalCombo_Click);
    // toggled: the click handler runs only when the value really changes
    connect(DegHalfLifeWaterNeg, &QCheckBox::toggled, this,
        &Chemical_Properties_Form::DegHalfLifeWaterNeg_Click);
    connect(DegHalfLifeSedNeg, &QCheckBox::toggled, this,
        &Chemical_Properties_Form::DegHalfLifeSedNeg_Click);
    // textChanged fires for text set from code too, so loading a record ticks or unticks
    // Negligible through the same handler as typing.
    connect(Degradation_Water_TxtBox, &QLineEdit::textChanged, this,
        &Chemical_Properties_Form::Degradation_Water_TxtBox_Change);
    connect(Degradation_Sediment_TxtBox, &QLineEdit::textChanged, this,
        &Chemical_Properties_Form::Degradation_Sediment_TxtBox_Change);
    // Each box gets its own lambda holding its pointer; with this form as the context object, the
    // connection ends when the form is destroyed.
    for (QLineEdit *box : otherValueBoxes())
        connect(box, &QLineEdit::textChanged, this, [box] { platform::setWindowBackground(box); });
    connect(OK_Chemical, &QPushButton::clicked, this, &Chemical_Properties_Form::OK_Chemical_Click);
    connect(Cancel_Chemical, &QPushButton::clicked, this,
        &Chemical_Properties_Form::Cancel_Chemical_Click);
    connect(
        Help_Chemical, &QPushButton::clicked, this, &Chemical_Properties_Form::Help_Chemical_Click);
    connect(New_Chemical_Button, &QPushButton::clicked, this,
        &Chemical_Properties_Form::New_Chemical_Button_Click);
    connect(
        Save_Chemical, &QPushButton::clicked, this, &Chemical_Properties_Form::Save_Chemical_Click);
    connect(Delete_From_Chemical_Database, &QPushButton::clicked, this,
        &Chemical_Properties_Form::Delete_From_Chemical_Database_Click);
}
