/*
 * Shows the confirmation dialog for a lake database operation named by
 * ModelState.EnvironmentDatabaseOperation. FormSettings picks one of four text sets from that code
 * and shows the lake name. It also copies the Environmental Properties form's 25 value boxes into
 * labels, pairing them by position. OK runs the add, change or database delete that the code calls
 * for, then updates the environment properties for any code. It then returns that form to its
 * first tab, clears the shared operation and name, and closes. Cancel clears the same shared state
 * without acting.
 */
#include "lake/Environment_Database_Operations.h"

#include "lake/Environmental_Properties_Form.h"
#include "model/ModelState.h"
#include "platform/controls/Pictures.h"
#include "platform/files/AppPath.h"
#include "platform/windows/HelpService.h"
#include "platform/windows/WaitCursor.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

// The texts are plain C strings, converted with fromLatin1 when shown.
struct ModeTexts
{
    const char *title;
    const char *whatHappens;
    const char *howToProceed;
    const char *okCaption;
};

const ModeTexts AddTexts { "Environment Database Addition",
    "The following addition will be made to the Environment Database.",
    "Please check your entries,then select \"Add\" to proceed, or \"Cancel\".", "&Add" };
// Breaks the line with LF then CR, as the conflict dialog's texts do.
const ModeTexts ChangeTexts { "Environment Database Change",
    "The following environment is currently in the Environment Database.  Selection of the "
    "\"Change\" Button\n\rwill cause the existing values to be replaced.",
    "You may select \"Cancel\" to go back and change the Environment name, if desired, or "
    "select \"Change\" to proceed.",
    "Chan&ge" };
const ModeTexts DeleteTexts { "Environment Database Deletion",
    "The following environment will be deleted from the Environment Database.",
    "Please check your entries, then select \"Delete\" to proceed, or \"Cancel\".", "D&elete" };
const ModeTexts SimulationDeleteTexts { "Simulation Deletion",
    "The following environment will be deleted from the current simulation",
    "Please check your entries, then select \"Delete\" to proceed, or \"Cancel\".", "D&elete" };

// "ADD" and "ADD_R" share the add texts. Every other code, "DELETE_SIM" among them, falls to the
// simulation texts.
const ModeTexts &textsFor(const std::string &operation)
{
    if (operation == "ADD" || operation == "ADD_R")
        return AddTexts;
    if (operation == "CHANGE")
        return ChangeTexts;
    if (operation == "DELETE_DB")
        return DeleteTexts;
    return SimulationDeleteTexts;
}

}

Environment_Database_Operations::Environment_Database_Operations(QWidget *parent)
    : platform::Form(parent)
{
    createControls();
    connectHandlers();
}

void Environment_Database_Operations::connectHandlers()
{
    connect(OK_Database, &QPushButton::clicked, this,
        &Environment_Database_Operations::OK_Database_Click);
    connect(Cancel_Database, &QPushButton::clicked, this,
        &Environment_Database_Operations::Cancel_Database_Click);
    connect(Help_Database, &QPushButton::clicked, this,
        &Environment_Database_Operations::Help_Database_Click);
}

// The order matches the value boxes position by position, not the label numbers. For example,
// LakeLabel14 sits seventh, ahead of LakeLabel7.
std::array<platform::FittedLabel *, 25> Environment_Database_Operations::valueLabels() const
{
    return { LakeLabel1, LakeLabel2, LakeLabel3, LakeLabel4, LakeLabel5, LakeLabel6, LakeLabel14,
        LakeLabel11, LakeLabel12, LakeLabel13, LakeLabel7, LakeLabel8, LakeLabel9, LakeLabel10,
        FlowsLabel1, FlowsLabel2, FlowsLabel3, FlowsLabel4, FlowsLabel5, TransLabel1, TransLabel2,
        TransLabel3, TransLabel4, TransLabel5, TransLabel6 };
}

void Environment_Database_Operations::Form_Load()
{
    centreOnScreen();
    platform::setPicture(Image1, platform::appFile(QStringLiteral("/Images/W95Info.ico")));
    // The caption is built from two copies of ModelState.SuperscriptThree.
    Volume_Fraction_Particles->setText(QString::fromStdString(
        "in Sediment (m" + ModelState.SuperscriptThree + "/m" + ModelState.SuperscriptThree + ")"));
    SSTab1->setCurrentIndex(0);
    FormSettings();
    OK_Database->setFocus(); // not the tab bar: Enter carries the operation out
}

void Environment_Database_Operations::FormSettings()
{
    platform::WaitCursor wait;
    const std::string &operation = ModelState.EnvironmentDatabaseOperation;
    const ModeTexts &texts = textsFor(operation);
    lblTitle->setText(QString::fromLatin1(texts.title));
    Label12->setText(QString::fromLatin1(texts.whatHappens));
    Label13->setText(QString::fromLatin1(texts.howToProceed));
    OK_Database->setText(QString::fromLatin1(texts.okCaption));
    // A rename shows the name typed in the conflict dialog. Every other operation shows the lake
    // currently chosen in the Environmental Properties combo.
    if (operation == "ADD_R")
        Label14->setText(QString::fromStdString(ModelState.NewEnvironmentName));
    else
        Label14->setText(
            platform::form<Environmental_Properties_Form>().EnvironmentCombo->currentText());
    SetEnvironmentDatabaseLabels();
}

void Environment_Database_Operations::SetEnvironmentDatabaseLabels()
{
    // The loop indexes boxes by the labels' count of 25, so valueBoxes must supply at least that
    // many, in the same order.
    const auto boxes = platform::form<Environmental_Properties_Form>().valueBoxes();
    const auto labels = valueLabels();
    for (size_t i = 0; i < labels.size(); ++i)
        labels[i]->setText(boxes[i]->text());
}

void Environment_Database_Operations::OK_Database_Click()
{
    platform::WaitCursor wait;
    // The flag is reset before each attempt.
    m_notWritten = false;
    // Taken as a copy rather than a reference, so it keeps its value even if the record calls
    // below change the shared operation.
    const std::string operation = ModelState.EnvironmentDatabaseOperation;
    if (operation == "ADD" || operation == "ADD_R") {
        AddEnvironmentRecord();
        // Only add and change record the name in XName. Both deletes leave it as it was.
        XName = Label14->text();
    } else if (operation == "CHANGE") {
        ChangeEnvironmentRecord();
        XName = Label14->text();
    } else if (operation == "DELETE_DB") {
        DeleteEnvironmentRecord();
    }
    // Runs for every code, including "DELETE_SIM", which has no branch above.
    UpdateEnvironmentProperties();
    platform::form<Environmental_Properties_Form>().SSTab1->setCurrentIndex(0);
    // The shared state is cleared only after the work is done, since the calls above still read
    // it.
    ModelState.EnvironmentDatabaseOperation.clear();
    ModelState.NewEnvironmentName.clear();
    unload();
}

void Environment_Database_Operations::Cancel_Database_Click()
{
    ModelState.EnvironmentDatabaseOperation.clear();
    ModelState.NewEnvironmentName.clear();
    unload();
}

void Environment_Database_Operations::Help_Database_Click()
{
    // Only a database deletion gets its own topic, and all other operations share "DBMessEnvS".
    ModelState.HelpTopic
        = ModelState.EnvironmentDatabaseOperation == "DELETE_DB" ? "DBMessEnvD" : "DBMessEnvS";
    platform::showHelp(platform::HelpViewer::NoScroll);
}
