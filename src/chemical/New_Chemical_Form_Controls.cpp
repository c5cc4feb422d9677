/*
 * Builds the New Chemical form's widgets at twip positions, then sets their tab order and wires
 * their signals. A left frame holds the name, the type buttons and the properties common to both
 * types. Two frames of equal size sit at the same spot on the right, both hidden at creation until
 * optChemType_Click shows one of them. The local valueBox helper places a caption and a box on one
 * row, so every value box is laid out the same way. createControls must run before
 * connectHandlers, which the constructor ensures.
 */
#include "chemical/New_Chemical_Form.h"

#include "platform/controls/Colours.h"
#include "platform/controls/Controls.h"
#include "platform/windows/Twips.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// A value box with its label on the same row at the left of the frame.
QLineEdit *valueBox(QWidget *parent, const QString &caption, int labelLeft, int left, int top,
    int width, int height)
{
    // the log Kow caption takes two lines
    const int labelHeight = caption.size() > 40 ? 495 : 255;
    // The label fills the gap up to the box less 60 twips. For example, labelLeft 240 and left
    // 2640 give a width of 2640 - 240 - 60 = 2340.
    platform::label(parent, caption, labelLeft, top, left - labelLeft - 60, labelHeight)
        ->setWordWrap(true);
    return platform::valueBox(parent, left, top, width, height);
}

}

void New_Chemical_Form::createControls()
{
    setWindowTitle(QStringLiteral("New Chemical"));
    setClientSizeTwips(9000, 5475);
    lblTitle = platform::titleLabel(this, QStringLiteral("New Chemical"), -120, 0, 9135, 255);

    // The name box is created directly rather than through valueBox, so it keeps its own label and
    // size.
    Label2 = platform::label(this, QStringLiteral("Chemical Name"), 360, 480, 1395, 255, true);
    NewChemNameTxtBox = new QLineEdit(this);
    platform::placeTwips(NewChemNameTxtBox, 1800, 480, 2412, 288);

    Frame1 = platform::frame(this, QStringLiteral("Chemical Type"), 240, 960, 3975, 615);
    optChemType[0] = new QRadioButton(QStringLiteral("Type &1"), Frame1);
    optChemType[1] = new QRadioButton(QStringLiteral("Type &2"), Frame1);
    for (int i = 0; i < 2; ++i) {
        optChemType[i]->setFont(platform::dialogFont(8.25, false));
        platform::placeTwips(optChemType[i], i == 0 ? 1080 : 2280, 240, 975, 255);
    }
    // The signals are not yet connected here, so setting this button does not show Type1Frame.
    // Form_Load shows it by calling optChemType_Click itself.
    optChemType[0]->setChecked(true);

    Chemical_Properties_Frame1
        = platform::frame(this, QStringLiteral("Chemical Properties"), 240, 1800, 3975, 3015);
    QWidget *f = Chemical_Properties_Frame1;
    Molecular_Mass_TxtBox
        = valueBox(f, QStringLiteral("Molar Mass (g/mol)"), 240, 2640, 480, 852, 288);
    Temperature_TxtBox
        = valueBox(f, QStringLiteral("Temperature (\u00B0C)"), 240, 2640, 960, 852, 288);
    // This caption heads the two half-life rows. The rows' own labels start further right, at 600,
    // beneath it.
    Label4 = platform::label(f, QStringLiteral("Degradation Half-Life (h)"), 240, 1440, 2775, 255);
    Degradation_Water_TxtBox = valueBox(f, QStringLiteral("in Water"), 600, 1800, 1800, 852, 288);
    DegHalfLifeWaterNeg
        = platform::checkBox(f, QStringLiteral("Negligible"), 2760, 1800, 1092, 372);
    Degradation_Sediment_TxtBox
        = valueBox(f, QStringLiteral("in Sediment"), 600, 1800, 2280, 852, 288);
    DegHalfLifeSedNeg = platform::checkBox(f, QStringLiteral("Negligible"), 2760, 2280, 1092, 372);

    // The type frames are built after the common frame, so they come later among the form's
    // children.
    createTypeFrames();

    OK_Chemical = platform::button(this, QStringLiteral("O&K"), 5040, 4920, 1095, 372);
    Cancel_Chemical = platform::button(this, QStringLiteral("&Cancel"), 6360, 4920, 1095, 372);
    Help_Chemical = platform::button(this, QStringLiteral("&Help"), 7680, 4920, 1095, 372);
    // The Cancel button is passed to setFrameCloseButton.
    setFrameCloseButton(Cancel_Chemical);
    setTabOrder();
}

void New_Chemical_Form::createTypeFrames()
{
    // Both type frames use left 4440, top 1800 and size 4335 by 3015, so they overlap exactly.
    // Type 1's frame has no caption.
    Type1Frame = platform::frame(this, QString(), 4440, 1800, 4335, 3015);
    QWidget *t1 = Type1Frame;
    Vapour_Pressure_TxtBox
        = valueBox(t1, QStringLiteral("Vapour Pressure (Pa)"), 360, 3120, 360, 852, 288);
    Water_Solubility_TxtBox
        = valueBox(t1, QStringLiteral("Water Solubility (g/m\u00B3)"), 360, 3120, 960, 852, 288);
    Log_Octanol_TxtBox
        = valueBox(t1, QStringLiteral("Log Octanol-Water Partition Coefficient (log Kow)"), 360,
            3120, 1560, 852, 288);
    Melting_Point_TxtBox
        = valueBox(t1, QStringLiteral("Melting Point (\u00B0C)"), 360, 3120, 2280, 852, 288);
    // Both frames start hidden, and the chosen type's frame is shown later by optChemType_Click.
    Type1Frame->hide();

    Type2Frame
        = platform::frame(this, QStringLiteral("Partition Coefficients"), 4440, 1800, 4335, 3015);
    QWidget *t2 = Type2Frame;
    AirWaterKaw_TxtBox
        = valueBox(t2, QStringLiteral("Air-Water (Kaw, dimensionless)"), 240, 3120, 480, 855, 285);
    AerosolWater_TxtBox
        = valueBox(t2, QStringLiteral("Aerosol-Water (dimensionless)"), 240, 3120, 960, 852, 288);
    SedimentWater_TxtBox
        = valueBox(t2, QStringLiteral("Sediment-Water (L/kg)"), 240, 3120, 1440, 855, 285);
    SuspendedSedWater_TxtBox = valueBox(
        t2, QStringLiteral("Suspended Particles-Water (L/kg)"), 240, 3120, 1920, 855, 285);
    Resuspended_TxtBox = valueBox(
        t2, QStringLiteral("Resuspended Particles-Water (L/kg)"), 240, 3120, 2400, 855, 285);
    Type2Frame->hide();
}

void New_Chemical_Form::setTabOrder()
{
    // The buttons come first, then the fields from top left to bottom right. Boxes in the hidden
    // type frame stay in the chain, and Qt passes over them because hidden widgets take no focus.
    const QList<QWidget *> order { OK_Chemical, Cancel_Chemical, Help_Chemical, NewChemNameTxtBox,
        optChemType[0], optChemType[1], Molecular_Mass_TxtBox, Temperature_TxtBox,
        Degradation_Water_TxtBox, DegHalfLifeWaterNeg, Degradation_Sediment_TxtBox,
        DegHalfLifeSedNeg, Vapour_Pressure_TxtBox, Water_Solubility_TxtBox, Log_Octanol_TxtBox,
        Melting_Point_TxtBox, AirWaterKaw_TxtBox, AerosolWater_TxtBox, SedimentWater_TxtBox,
        SuspendedSedWater_TxtBox, Resuspended_TxtBox };
    // Each widget is linked to the one before it, so the 21 widgets give 20 links.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

QList<QLineEdit *> New_Chemical_Form::textBoxes() const
{
    // Lists all 14 line edits the form creates, including the name box.
    return { NewChemNameTxtBox, Molecular_Mass_TxtBox, Temperature_TxtBox, Degradation_Water_TxtBox,
        Degradation_Sediment_TxtBox, Vapour_Pressure_TxtBox, Water_Solubility_TxtBox,
        Log_Octanol_TxtBox, Melting_Point_TxtBox, AirWaterKaw_TxtBox, AerosolWater_TxtBox,
        SedimentWater_TxtBox, SuspendedSedWater_TxtBox, Resuspended_TxtBox };
}

void New_Chemical_Form::connectHandlers()
{
    // toggled on the button that becomes set: the choice runs for clicks and for code alike
    for (int i = 0; i < 2; ++i) {
        // Only the button that becomes set acts, because the button being cleared emits
        // toggled(false) as well. The index is captured by value.
        connect(optChemType[i], &QRadioButton::toggled, this, [this, i](bool set) {
            if (set)
                optChemType_Click(i);
        });
    }
    // The handler ignores toggled's bool argument and reads isChecked itself. It also runs when
    // code calls setChecked, such as in UpdateChemProp on the target form.
    connect(DegHalfLifeWaterNeg, &QCheckBox::toggled, this,
        &New_Chemical_Form::DegHalfLifeWaterNeg_Click);
    connect(
        DegHalfLifeSedNeg, &QCheckBox::toggled, this, &New_Chemical_Form::DegHalfLifeSedNeg_Click);
    // the change of a box only takes a failed check's highlight away
    for (QLineEdit *box : textBoxes())
        connect(box, &QLineEdit::textChanged, this, [box] { platform::setWindowBackground(box); });
    connect(OK_Chemical, &QPushButton::clicked, this, &New_Chemical_Form::OK_Chemical_Click);
    connect(
        Cancel_Chemical, &QPushButton::clicked, this, &New_Chemical_Form::Cancel_Chemical_Click);
    connect(Help_Chemical, &QPushButton::clicked, this, &New_Chemical_Form::Help_Chemical_Click);
}
