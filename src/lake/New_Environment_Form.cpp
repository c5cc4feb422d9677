/*
 * Runs the New Lake dialog. OK tests the name box and then the 25 value boxes. Only when every box
 * passes does OK copy the values into the Environmental Properties dialog's boxes, unload this
 * dialog and show a hint to save to the database. Cancel unloads without copying. A change to any
 * box's text restores that box's normal background, which removes the highlight a failed test
 * left.
 */
#include "lake/New_Environment_Form.h"

#include "lake/BuiltInLakes.h"
#include "lake/Environmental_Properties_Form.h"
#include "lake/LakeFieldCheck.h"
#include "model/MessageCatalogue.h"
#include "model/ModelState.h"
#include "platform/controls/Colours.h"
#include "platform/controls/FieldCheck.h"
#include "platform/controls/SetBoxText.h"
#include "platform/text/NumberText.h"
#include "platform/windows/HelpService.h"
#include "platform/windows/Messages.h"
#include "platform/windows/WaitCursor.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

New_Environment_Form::New_Environment_Form(QWidget *parent)
    : platform::Form(parent)
{
    createControls();
    connectHandlers();
}

std::array<QLineEdit *, 25> New_Environment_Form::valueBoxes() const
{
    // Same list and order as the Properties dialog's boxes, so UpdateEnvironmentProp can copy box
    // i into box i.
    return lake::valueBoxesOf(*this);
}

void New_Environment_Form::connectHandlers()
{
    connect(Environmental_OK, &QPushButton::clicked, this,
        &New_Environment_Form::Environmental_OK_Click);
    connect(Environmental_Cancel, &QPushButton::clicked, this,
        &New_Environment_Form::Environmental_Cancel_Click);
    connect(Environmental_Help, &QPushButton::clicked, this,
        &New_Environment_Form::Environmental_Help_Click);
    // textChanged, not textEdited: the check clears a failing box before it
    // highlights it, and the highlight must stay until the user types.
    std::vector<QLineEdit *> boxes { NewEnvironmentNameTxtBox };
    for (QLineEdit *box : valueBoxes())
        boxes.push_back(box);
    for (QLineEdit *box : boxes)
        connect(box, &QLineEdit::textChanged, this, [box] { platform::setWindowBackground(box); });
}

void New_Environment_Form::Form_Load()
{
    centreOnScreen();
    // Opens on the first page, since a failed check can leave another page in front.
    SSTab1->setCurrentIndex(0);
}

void New_Environment_Form::Environmental_OK_Click()
{
    platform::WaitCursor wait;
    // Reset so that a failure from an earlier OK does not block this one.
    FieldError = false;
    CheckEnvironmentFields();
    if (FieldError)
        return;
    // Values are copied before the dialog unloads, and the Properties dialog is prepared after it.
    UpdateEnvironmentProp();
    unload();
    handBackToPropertiesDialog();
}

void New_Environment_Form::Environmental_Cancel_Click() { unload(); }

void New_Environment_Form::Environmental_Help_Click()
{
    // The topic key is set in ModelState before the large viewer opens.
    ModelState.HelpTopic = "NEWENV";
    platform::showHelp(platform::HelpViewer::Large);
}

void New_Environment_Form::CheckEnvironmentFields()
{
    // A name of blanks is a name: only the empty text fails.
    if (NewEnvironmentNameTxtBox->text().isEmpty()) {
        ModelState.MessageAnswer = platform::reportFieldFailure(NewEnvironmentNameTxtBox, false,
            { IncompleteFieldTitle, IncompleteFieldText }, ExclamationStyle);
        FieldError = true;
        return;
    }
    // Reached only when a name is present; the boxes are tested in column order, and the first
    // failure ends the check.
    if (!lake::checkLakeFields(SSTab1, valueBoxes()))
        FieldError = true;
}

void New_Environment_Form::UpdateEnvironmentProp()
{
    Environmental_Properties_Form &properties = platform::form<Environmental_Properties_Form>();
    // The typed name goes into the Properties dialog's combo, not into the database. Each value is
    // cut to its leading number and written as plain number text.
    platform::setListText(properties.EnvironmentCombo, NewEnvironmentNameTxtBox->text());
    const auto mine = valueBoxes();
    const auto theirs = properties.valueBoxes();
    for (size_t i = 0; i < mine.size(); ++i)
        platform::setBoxText(
            theirs[i], platform::plainQText(platform::leadingNumber(mine[i]->text())));
}

void New_Environment_Form::handBackToPropertiesDialog()
{
    // The hint says the lake is not yet saved. The Properties dialog then shows its first page
    // with OK focused, and its Save and Delete buttons follow whether the name is a built-in lake.
    ModelState.MessageAnswer
        = platform::showMessage(SaveToDatabaseTitle, SaveEnvironmentHintText, ExclamationStyle);
    Environmental_Properties_Form &properties = platform::form<Environmental_Properties_Form>();
    properties.SSTab1->setCurrentIndex(0);
    properties.Environmental_OK->setFocus();
    const bool editable = !lake::isBuiltInLake(properties.EnvironmentCombo->currentText());
    properties.Save_Environment->setEnabled(editable);
    properties.Delete_From_Environment_Database->setEnabled(editable);
}
