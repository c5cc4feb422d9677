/*
 * Builds and runs the conflict dialog for a chosen chemical whose name is already in the table
 * with different values. Form_Load reads ModelState.ChemicalDatabaseOperation: "SAVE" shows the
 * rename frame and Rename button, and any other value shows the simulation frame and Simulation
 * button. fillTexts words the labels to match. Each action button writes the next operation
 * (CHANGE, ADD_R, DELETE_DB or DELETE_SIM) into ModelState, unloads this dialog and opens
 * Chemical_Database_Operations modally, which reads that state. Cancel clears the state instead.
 */
#include "chemical/Chemical_Database_Messages.h"

#include "chemical/ChemicalRecords.h"
#include "chemical/Chemical_Database_Operations.h"
#include "chemical/Chemical_Properties_Form.h"
#include "model/MessageCatalogue.h"
#include "model/ModelState.h"
#include "platform/controls/Colours.h"
#include "platform/controls/Controls.h"
#include "platform/controls/FieldCheck.h"
#include "platform/controls/Pictures.h"
#include "platform/files/AppPath.h"
#include "platform/windows/HelpService.h"
#include "platform/windows/Modal.h"
#include "platform/windows/Twips.h"
#include "platform/windows/WaitCursor.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// the message texts stand centred under one another
constexpr Qt::Alignment MessageText = Qt::AlignHCenter | Qt::AlignTop;
}

Chemical_Database_Messages::Chemical_Database_Messages(QWidget *parent)
    : platform::Form(parent)
{
    createControls();
    connectHandlers();
}

void Chemical_Database_Messages::createControls()
{
    setWindowTitle(QStringLiteral("Chemical Database Message"));
    // Sizes and positions throughout are given in twips to the platform helpers.
    setClientSizeTwips(6615, 5655);
    lblTitle
        = platform::titleLabel(this, QStringLiteral("Chemical Database Message"), 0, 0, 6612, 252);

    Image1 = new QLabel(this);
    Image1->setScaledContents(true);
    platform::placeTwips(Image1, 240, 480, 480, 480);
    Label2 = platform::label(this, QString(), 840, 480, 5532, 612, false, MessageText);
    Frame1 = platform::frame(this, QString(), 120, 1320, 6375, 855, false);
    Label3 = platform::label(Frame1, QString(), 120, 240, 6135, 495, false, MessageText);
    Frame4 = platform::frame(this, QString(), 120, 2400, 6372, 1572, false);
    Label6 = platform::label(Frame4, QString(), 120, 240, 6135, 615, false, MessageText);
    Label7 = platform::label(
        Frame4, QStringLiteral("New Chemical Name"), 600, 1200, 1935, 255, false, MessageText);
    txtNewChemNm = new QLineEdit(Frame4);
    txtNewChemNm->setFont(platform::dialogFont(9.75));
    platform::placeTwips(txtNewChemNm, 2640, 1080, 2895, 375);
    // Frame2 lies over most of Frame4's area; Form_Load makes only one of them visible.
    Frame2 = platform::frame(this, QString(), 120, 2640, 6375, 1095, false);
    Label5 = platform::label(Frame2, QString(), 240, 360, 5895, 495, false, MessageText);
    Frame3 = platform::frame(this, QString(), 120, 4200, 6375, 855, false);
    Label4 = platform::label(Frame3, QString(), 240, 240, 5895, 495, false, MessageText);
    Frame4->hide();
    Frame2->hide();

    cmdDBMess1 = platform::button(this, QString(), 1800, 5160, 1095, 375);
    // Rename and Simulation share one position; Form_Load shows only the button of the current
    // variant.
    cmdDBMess2 = platform::button(this, QStringLiteral("&Rename"), 3000, 5160, 1095, 375);
    cmdDBMess3 = platform::button(this, QStringLiteral("&Simulation"), 3000, 5160, 1095, 375);
    cmdDBMessCanc = platform::button(this, QStringLiteral("&Cancel"), 4200, 5160, 1095, 375);
    cmdDBOpHelp = platform::button(this, QStringLiteral("&Help"), 5400, 5160, 1095, 375);
    setCancelButton(cmdDBMessCanc);
}

void Chemical_Database_Messages::connectHandlers()
{
    connect(cmdDBMess1, &QPushButton::clicked, this, &Chemical_Database_Messages::cmdDBMess1_Click);
    connect(cmdDBMess2, &QPushButton::clicked, this, &Chemical_Database_Messages::cmdDBMess2_Click);
    connect(cmdDBMess3, &QPushButton::clicked, this, &Chemical_Database_Messages::cmdDBMess3_Click);
    connect(cmdDBMessCanc, &QPushButton::clicked, this,
        &Chemical_Database_Messages::cmdDBMessCanc_Click);
    connect(
        cmdDBOpHelp, &QPushButton::clicked, this, &Chemical_Database_Messages::cmdDBOpHelp_Click);
    connect(txtNewChemNm, &QLineEdit::textChanged, this,
        &Chemical_Database_Messages::txtNewChemNm_Change);
}

void Chemical_Database_Messages::Form_Load()
{
    centreOnScreen();
    platform::WaitCursor wait;
    // Cleared on every load so a new name typed in an earlier conflict is not carried into this
    // one.
    ModelState.NewChemicalName.clear();
    // a missing picture leaves the image empty
    platform::setPicture(Image1, platform::appFile(QStringLiteral("/Images/W95Info.ico")));
    // Any operation other than "SAVE", including an empty one, gives the delete variant.
    const bool saveVariant = ModelState.ChemicalDatabaseOperation == "SAVE";
    Frame4->setVisible(saveVariant);
    cmdDBMess2->setVisible(saveVariant);
    Frame2->setVisible(!saveVariant);
    cmdDBMess3->setVisible(!saveVariant);
    fillTexts(saveVariant);
}

void Chemical_Database_Messages::fillTexts(bool saveVariant)
{
    const QString selected = saveVariant ? QStringLiteral("selected to save")
                                         : QStringLiteral("selected for deletion");
    // %1 takes the variant's phrase, e.g. "selected for deletion" in the delete variant.
    Label2->setText(QStringLiteral("The chemical you have %1 is in the\n\r"
                                   "Chemical Database, however one or more of the chemical\r\n"
                                   "properties differ from those in the Database.")
                        .arg(selected));
    if (saveVariant) {
        Label3->setText(
            QStringLiteral("If you wish to change (or overwrite), the original values\n\r"
                           "with the current values, select \"Change\"."));
        Label6->setText(
            QStringLiteral("If you wish to save these values without altering the\n\r"
                           "original values, you must rename the chemical (ex. Benzene2)\n\r"
                           "After entering a name, select \"Rename\"."));
        cmdDBMess1->setText(QStringLiteral("Change"));
    } else {
        Label3->setText(
            QStringLiteral("If you wish to remove this chemical and its original values\n\r"
                           "from the Chemical Database, select \"Database\"."));
        // Label5 is filled only in the delete variant; in the save variant its frame is hidden.
        Label5->setText(
            QStringLiteral("If you wish to remove the current chemical and its values from\n\r"
                           "this simulation only, select \"Simulation\"."));
        cmdDBMess1->setText(QStringLiteral("Database"));
    }
    // Label4 sits in Frame3, which both variants show.
    Label4->setText(QStringLiteral("If neither action is desired, select \"Cancel\" to return\n\r"
                                   " to the Chemical Properties form."));
}

void Chemical_Database_Messages::cmdDBMess1_Click()
{
    // The caption tells the variant: fillTexts sets "Change" for save, so any other caption,
    // "Database", maps to DELETE_DB.
    ModelState.ChemicalDatabaseOperation
        = cmdDBMess1->text() == QStringLiteral("Change") ? "CHANGE" : "DELETE_DB";
    openConfirmation();
}

void Chemical_Database_Messages::cmdDBMess2_Click()
{
    // An empty name is refused before any search; the box keeps its text and the pending operation
    // stays as it was.
    if (txtNewChemNm->text().isEmpty()) {
        refuseNewName(IncompleteFieldTitle, IncompleteFieldText);
        return;
    }
    // The search ignores letter case, so "benzene" counts as in use when "Benzene" is stored.
    SearchDB();
    if (NameFound) {
        refuseNewName(DuplicateChemicalNameTitle, ChemicalNameInUseText);
        return;
    }
    // ADD_R makes the confirmation dialog show and store NewChemicalName instead of the Properties
    // combo's name.
    ModelState.ChemicalDatabaseOperation = "ADD_R";
    ModelState.NewChemicalName = txtNewChemNm->text().toStdString();
    openConfirmation();
}

void Chemical_Database_Messages::refuseNewName(const std::string &title, const std::string &text)
{
    // The box's text is not cleared, and the message's answer is kept in ModelState.MessageAnswer.
    ModelState.MessageAnswer
        = platform::reportFieldFailure(txtNewChemNm, false, { title, text }, ExclamationStyle);
}

void Chemical_Database_Messages::cmdDBMess3_Click()
{
    ModelState.ChemicalDatabaseOperation = "DELETE_SIM";
    openConfirmation();
}

void Chemical_Database_Messages::openConfirmation()
{
    // unloaded first, then the confirmation dialog runs inside this click
    unload();
    platform::showModal(platform::form<Chemical_Database_Operations>());
}

void Chemical_Database_Messages::cmdDBMessCanc_Click()
{
    // Both are cleared so nothing later acts on this conflict.
    ModelState.NewChemicalName.clear();
    ModelState.ChemicalDatabaseOperation.clear();
    unload();
}

void Chemical_Database_Messages::cmdDBOpHelp_Click()
{
    // The help service reads ModelState.HelpTopic, so the topic must be set before showHelp.
    ModelState.HelpTopic = "DB_OP";
    platform::showHelp(platform::HelpViewer::NoScroll);
}

void Chemical_Database_Messages::txtNewChemNm_Change()
{
    // Typing resets the box to the window background colour.
    platform::setWindowBackground(txtNewChemNm);
}

void Chemical_Database_Messages::SearchDB()
{
    platform::WaitCursor wait;
    // Walks the Properties form's own recordset, so its current record moves. A false leaves it at
    // end of file.
    NameFound = chemical::walkForName(platform::form<Chemical_Properties_Form>().ChemicalData,
        txtNewChemNm->text(), chemical::NameMatch::IgnoringCase);
}
