/*
 * Collects the emission, the inflow-water concentration and the air concentration into ModelState.
 * Each box starts at 0, and a change in its text resets its background colour. OK runs
 * CheckFields, which tests the boxes in turn and stops at the first failure, then requires the
 * three values to sum above zero. Only after that are they stored, and the form is hidden. Cancel
 * unloads the form without storing anything, and Help opens the EMISS topic.
 */
#include "workflow/Emissions_and_Inflows_Form.h"

#include "model/MessageCatalogue.h"
#include "model/ModelState.h"
#include "platform/controls/Colours.h"
#include "platform/controls/Controls.h"
#include "platform/controls/FieldCheck.h"
#include "platform/controls/SetBoxText.h"
#include "platform/text/NumberText.h"
#include "platform/windows/HelpService.h"
#include "platform/windows/Messages.h"
#include "platform/windows/Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Every value box shares the same left edge and size. Its top is passed in to match its caption's
// row.
QLineEdit *valueBox(QWidget *parent, int top)
{
    auto *box = new QLineEdit(parent);
    platform::setBoxText(box, QStringLiteral("0"));
    platform::placeTwips(box, 3960, top, 1092, 288);
    return box;
}
}

Emissions_and_Inflows_Form::Emissions_and_Inflows_Form(QWidget *parent)
    : platform::Form(parent)
{
    createControls();
    connectHandlers();
}

void Emissions_and_Inflows_Form::createControls()
{
    setWindowTitle(QStringLiteral("Emissions and Inflows"));
    setClientSizeTwips(5625, 2625);

    lblTitle = platform::titleLabel(this, QStringLiteral("Emissions and Inflows"), 0, 0, 5655, 255);

    Direct_Discharges_Water = platform::label(
        this, QStringLiteral("Direct Discharges into Water (kg/year)"), 480, 600, 3375, 255);
    txtEmiss = valueBox(this, 600);
    Chemical_Concentration_Water = platform::label(this,
        QStringLiteral("Chemical Concentration in Inflow Water (ng/L)"), 480, 1080, 3375, 375);
    txtInflowConc = valueBox(this, 1080);
    Chemical_Concentration_Air = platform::label(this,
        QStringLiteral("Chemical Concentration in Air (ng/m") + QChar(0xB3) + ')', 480, 1560, 2775,
        255);
    txtAirConc = valueBox(this, 1560);
    for (QLabel *caption :
        { Direct_Discharges_Water, Chemical_Concentration_Water, Chemical_Concentration_Air })
        caption->setWordWrap(true);

    Emissions_OK = platform::button(this, QStringLiteral("O&K"), 2160, 2160, 975, 372, false);
    Emissions_Cancel
        = platform::button(this, QStringLiteral("&Cancel"), 3360, 2160, 975, 372, false);
    Emissions_Help = platform::button(this, QStringLiteral("&Help"), 4560, 2160, 975, 372, false);
    // Closing the window from its frame is tied to Cancel, not OK.
    setFrameCloseButton(Emissions_Cancel);
}

void Emissions_and_Inflows_Form::connectHandlers()
{
    // textChanged, not textEdited: clearing a box from code resets its colour too
    connect(txtEmiss, &QLineEdit::textChanged, this, &Emissions_and_Inflows_Form::txtEmiss_Change);
    connect(txtInflowConc, &QLineEdit::textChanged, this,
        &Emissions_and_Inflows_Form::txtInflowConc_Change);
    connect(
        txtAirConc, &QLineEdit::textChanged, this, &Emissions_and_Inflows_Form::txtAirConc_Change);
    connect(
        Emissions_OK, &QPushButton::clicked, this, &Emissions_and_Inflows_Form::Emissions_OK_Click);
    connect(Emissions_Cancel, &QPushButton::clicked, this,
        &Emissions_and_Inflows_Form::Emissions_Cancel_Click);
    connect(Emissions_Help, &QPushButton::clicked, this,
        &Emissions_and_Inflows_Form::Emissions_Help_Click);
}

void Emissions_and_Inflows_Form::Form_Load() { centreOnScreen(); }

void Emissions_and_Inflows_Form::txtEmiss_Change() { platform::setWindowBackground(txtEmiss); }

void Emissions_and_Inflows_Form::txtInflowConc_Change()
{
    platform::setWindowBackground(txtInflowConc);
}

void Emissions_and_Inflows_Form::txtAirConc_Change() { platform::setWindowBackground(txtAirConc); }

void Emissions_and_Inflows_Form::Emissions_OK_Click()
{
    // FieldError is cleared first, because CheckFields only ever sets it and never clears it.
    FieldError = false;
    CheckFields();
    if (FieldError)
        return;
    // each value rounded once to single precision as it is stored
    ModelState.BulkConcentrationsNg[4]
        = static_cast<float>(platform::leadingNumber(txtAirConc->text()));
    ModelState.BulkConcentrationsNg[3]
        = static_cast<float>(platform::leadingNumber(txtInflowConc->text()));
    ModelState.EmissionKg = static_cast<float>(platform::leadingNumber(txtEmiss->text()));
    // OK hides the form while Cancel unloads it.
    hide();
}

void Emissions_and_Inflows_Form::Emissions_Cancel_Click() { unload(); }

void Emissions_and_Inflows_Form::Emissions_Help_Click()
{
    ModelState.HelpTopic = "EMISS";
    platform::showHelp(platform::HelpViewer::Small);
}

void Emissions_and_Inflows_Form::CheckFields()
{
    // Boxes are checked in the order emission, inflow, air. The first failure ends the check, so
    // only one message shows.
    for (QLineEdit *box : { txtEmiss, txtInflowConc, txtAirConc }) {
        if (!passesFieldTests(box)) {
            FieldError = true;
            return;
        }
    }
    // The sum test runs only once all three boxes have passed their own tests.
    if (!atLeastOnePositive())
        FieldError = true;
}

bool Emissions_and_Inflows_Form::passesFieldTests(QLineEdit *box)
{
    const platform::CommonFieldMessages common = { { IncompleteFieldTitle, IncompleteFieldText },
        { NonNumericTitle, NonNumericText }, { OutsideBoundsTitle, OutsideBoundsText } };
    // The common tests fill CheckValue and record the answer to any message they show.
    if (!platform::passesCommonTests(
            box, common, ExclamationStyle, CheckValue, ModelState.MessageAnswer))
        return false;
    // Zero is allowed here, and only a value below zero gets the negative-value message.
    if (CheckValue >= 0)
        return true;
    ModelState.MessageAnswer = platform::reportFieldFailure(
        box, true, { NegativeValueTitle, NegativeValueText }, ExclamationStyle);
    return false;
}

bool Emissions_and_Inflows_Form::atLeastOnePositive()
{
    // For example, 0, 0 and 0.5 sum to 0.5 and pass, while three zeros sum to 0 and fail.
    const double sum = platform::leadingNumber(txtInflowConc->text())
        + platform::leadingNumber(txtEmiss->text()) + platform::leadingNumber(txtAirConc->text());
    if (sum > 0)
        return true;
    ModelState.MessageAnswer
        = platform::showMessage(OutsideBoundsTitle, AtLeastOnePositiveText, ExclamationStyle);
    // After a failed sum, focus goes to the emission box, whichever box holds the zero.
    txtEmiss->setFocus();
    return false;
}
