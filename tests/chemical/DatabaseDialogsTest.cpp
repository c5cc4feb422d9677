/*
 * Tests the two database dialogs, the confirmation dialog and the conflict message dialog, for
 * each operation code. Each case sets the code and related fields in ModelState and then loads the
 * dialog, so what it shows follows that state. It then checks captions, values and which frames
 * are visible, clicks Help, and leaves with Cancel. The fixture swaps the help opener for a
 * recorder in SetUp and puts an empty one back in TearDown. Help requests can therefore be checked
 * without opening a help viewer. Each test also checks that the chemical table and the properties
 * dialog are left as they were.
 */
#include "ChemicalFixture.h"

#include "chemical/Chemical_Database_Messages.h"
#include "chemical/Chemical_Database_Operations.h"
#include "platform/windows/HelpService.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <utility>

using Ops = Chemical_Database_Operations;
using Conflict = Chemical_Database_Messages;

namespace {

class ChemicalDialogsTest : public ChemicalTest
{
protected:
    void SetUp() override
    {
        ChemicalTest::SetUp();
        // The recorder stores the viewer together with ModelState.HelpTopic as it stands at the
        // moment of the request, so a test can check which topic the dialog set before asking for
        // help.
        platform::setHelpOpener([this](platform::HelpViewer viewer) {
            helpShown.emplace_back(viewer, ModelState.HelpTopic);
        });
    }
    void TearDown() override
    {
        // An empty opener goes back before the base teardown, so no later test can call a lambda
        // that holds this fixture's pointer.
        platform::setHelpOpener({});
        ChemicalTest::TearDown();
    }
    // One entry per help request, in order; each test clears it before each click it checks.
    std::vector<std::pair<platform::HelpViewer, std::string>> helpShown;
};

}

TEST_F(ChemicalDialogsTest, ConfirmationShowsEachModeAndTheValuesAsTyped)
{
    // One row per operation code, holding everything the confirmation dialog should show for it.
    struct Case
    {
        const char *operation;
        int type;
        const char *title;
        const char *whatHappens;
        const char *howToProceed;
        const char *okCaption;
        const char *name;
        const char *helpTopic;
    };
    const char *addHint
        = "Please check your entries, then select \"Add\" to proceed, or \"Cancel\".";
    const char *deleteHint
        = "Please check your entries, then select \"Delete\" to proceed, or \"Cancel\".";
    // ADD_R is the only case that shows ModelState.NewChemicalName ("Renamed") instead of the
    // picked "Toluene". DELETE_DB is the only case whose help topic is DBMessD. Each type appears
    // in at least one case, so both frames get checked.
    const Case cases[] = {
        { "ADD", 2, "Chemical Database Addition",
            "The following addition will be made to the Chemical Database.", addHint, "&Add",
            "Toluene", "DBMessS" },
        { "ADD_R", 1, "Chemical Database Addition",
            "The following addition will be made to the Chemical Database.", addHint, "&Add",
            "Renamed", "DBMessS" },
        { "CHANGE", 2, "Chemical Database Change",
            "The following chemical is currently in the Chemical Database.  Selection of the "
            "\"Change\" "
            "Button will cause the existing values to be replaced.",
            "You may select \"Cancel\" to go back and change the Chemical name, if desired, or "
            "select "
            "\"Change\" to proceed.",
            "Chan&ge", "Toluene", "DBMessS" },
        { "DELETE_DB", 1, "Chemical Database Deletion",
            "The following chemical will be deleted from the Chemical Database.", deleteHint,
            "D&elete", "Toluene", "DBMessD" },
        { "DELETE_SIM", 2, "Simulation Deletion",
            "The following chemical will be deleted from the current simulation", deleteHint,
            "D&elete", "Toluene", "DBMessS" },
    };
    // Values go in as unusual text, "1e3", "20.50", "2E5", "-4" and even "abc", so the checks show
    // the dialog copies each box's text as typed rather than parsing and reformatting it.
    Chemical_Properties_Form &f = openDialog();
    pick(f, "Toluene");
    f.Molecular_Mass_TxtBox->setText("1e3");
    f.Temperature_TxtBox->setText("20.50");
    f.Degradation_Water_TxtBox->setText("7");
    f.Degradation_Sediment_TxtBox->setText("8");
    f.Vapour_Pressure_TxtBox->setText("0.1");
    f.Water_Solubility_TxtBox->setText("0.2");
    f.Log_Octanol_TxtBox->setText("3.3");
    f.Melting_Point_TxtBox->setText("-4");
    f.AirWaterKaw_TxtBox->setText("0.01");
    f.AerosolWater_TxtBox->setText("2E5");
    f.SedimentWater_TxtBox->setText("30");
    f.SuspendedSedWater_TxtBox->setText("40");
    f.Resuspended_TxtBox->setText("abc");
    // A snapshot of the table; all five cases end in Cancel, so it must match after the loop.
    const auto before = rows();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.operation);
        // Cleared for each case, so the size check of 1 counts only this case's Help click.
        helpShown.clear();
        // The type label of the properties dialog decides which of the two value frames the
        // confirmation shows.
        f.Type_Label->setText(QString::number(c.type));
        ModelState.ChemicalDatabaseOperation = c.operation;
        // Set in every case, but only ADD_R should display it.
        ModelState.NewChemicalName = "Renamed";
        // Fetched after the state is set, so the texts checked below belong to this case's code
        // and type.
        Ops &d = platform::form<Ops>();
        EXPECT_EQ(d.lblTitle->text(), c.title);
        EXPECT_EQ(d.Label12->text(), c.whatHappens);
        EXPECT_EQ(d.Label13->text(), c.howToProceed);
        EXPECT_EQ(d.OK_Database->text(), c.okCaption);
        EXPECT_EQ(d.Label14->text(), c.name);
        EXPECT_EQ(d.Label15->text(), QString::number(c.type));
        EXPECT_EQ(d.Label5->text(), "1e3");
        EXPECT_EQ(d.Label6->text(), "20.50");
        EXPECT_EQ(d.Label3->text(), "7");
        EXPECT_EQ(d.Label4->text(), "8");
        // isVisibleTo is relative to the dialog, because the dialog itself is never shown here.
        EXPECT_EQ(d.Type1Frame->isVisibleTo(&d), c.type == 1);
        EXPECT_EQ(d.Type2Frame->isVisibleTo(&d), c.type == 2);
        if (c.type == 1) {
            EXPECT_EQ(d.Label7->text(), "0.1");
            EXPECT_EQ(d.Label9->text(), "0.2");
            EXPECT_EQ(d.Label8->text(), "3.3");
            EXPECT_EQ(d.Label10->text(), "-4");
        } else {
            EXPECT_EQ(d.AirWaterTxtBox->text(), "0.01");
            EXPECT_EQ(d.AerosolWaterTxtBox->text(), "2E5");
            EXPECT_EQ(d.SedimentWaterTxtBox->text(), "30");
            EXPECT_EQ(d.SusSedWaterTxtBox->text(), "40");
            EXPECT_EQ(d.ResusSedWaterTxtBox->text(), "abc");
        }

        // Help must leave the dialog loaded and the code unchanged, so the Cancel below still acts
        // on this case.
        d.Help_Database->click();
        ASSERT_EQ(helpShown.size(), 1u);
        EXPECT_EQ(helpShown[0].first, platform::HelpViewer::NoScroll);
        EXPECT_EQ(helpShown[0].second, c.helpTopic);
        EXPECT_EQ(ModelState.ChemicalDatabaseOperation, c.operation) << "help changes nothing";
        EXPECT_TRUE(platform::isLoaded<Ops>());

        // Cancel unloads the dialog and empties the code, so the next case's form<Ops>() loads a
        // fresh dialog.
        d.Cancel_Database->click();
        EXPECT_FALSE(platform::isLoaded<Ops>());
        EXPECT_EQ(ModelState.ChemicalDatabaseOperation, "");
    }
    // After five cancels, the table, the combo and the typed text, even "abc", are unchanged.
    EXPECT_EQ(rows(), before);
    EXPECT_EQ(f.ChemicalCombo->currentText(), "Toluene");
    EXPECT_EQ(f.Molecular_Mass_TxtBox->text(), "1e3");
    EXPECT_EQ(f.Resuspended_TxtBox->text(), "abc");
    // No message box was raised by any case, including the one given "abc".
    EXPECT_TRUE(messages.recorded().empty());
}

// Enter confirms at once, with either type's values shown, all in the
// regular weight.
TEST_F(ChemicalDialogsTest, ConfirmationStartsOnItsActionButtonForEitherType)
{
    Chemical_Properties_Form &f = openDialog();
    pick(f, "Toluene");
    f.AirWaterKaw_TxtBox->setText("0.01");
    f.AerosolWater_TxtBox->setText("2E5");
    f.SedimentWater_TxtBox->setText("30");
    f.SuspendedSedWater_TxtBox->setText("40");
    f.Resuspended_TxtBox->setText("50");
    // Runs when the dialog is shown modally. The focus must start on the action button, and no
    // value label may be bold. Return is sent to whatever widget has focus, so the test passes
    // only if that widget confirms.
    modals.on<Ops>([](Ops &o) {
        EXPECT_EQ(QApplication::focusWidget(), o.OK_Database);
        for (platform::FittedLabel *value : { o.AirWaterTxtBox, o.AerosolWaterTxtBox,
                 o.SedimentWaterTxtBox, o.SusSedWaterTxtBox, o.ResusSedWaterTxtBox })
            EXPECT_FALSE(value->font().bold()) << value->text().toStdString();
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(QApplication::focusWidget(), &enter);
    });
    // A fresh name per type means each pass adds a new row rather than hitting an existing one.
    for (const char *type : { "1", "2" }) {
        SCOPED_TRACE(testing::Message() << "type " << type);
        const QString name = QStringLiteral("Fresh type ") + type;
        f.ChemicalCombo->setEditText(name);
        f.Type_Label->setText(type);
        ModelState.ChemicalDatabaseOperation = "ADD";
        // showModal returns once Return has confirmed. The dialog is then unloaded and the name is
        // in the table.
        platform::showModal(platform::form<Ops>());
        EXPECT_FALSE(platform::isLoaded<Ops>());
        EXPECT_TRUE(names().contains(name));
    }
}

// The SAVE code must show the rename variant (Frame4 and cmdDBMess2), and DELETE the simulation
// variant (Frame2 and cmdDBMess3). The first button's caption changes with the variant.
TEST_F(ChemicalDialogsTest, ConflictDialogOffersTheVariantOfItsCode)
{
    struct Case
    {
        const char *operation;
        bool saveVariant;
        const char *firstButton;
        const char *conflict;
        const char *firstChoice;
    };
    // The expected texts keep their "\n\r" and "\r\n" pairs exactly as given, since the labels are
    // compared in full.
    const Case cases[] = {
        { "SAVE", true, "Change",
            "The chemical you have selected to save is in the\n\rChemical Database, however one or "
            "more of "
            "the chemical\r\nproperties differ from those in the Database.",
            "If you wish to change (or overwrite), the original values\n\rwith the current values, "
            "select "
            "\"Change\"." },
        { "DELETE", false, "Database",
            "The chemical you have selected for deletion is in the\n\rChemical Database, however "
            "one or more "
            "of the chemical\r\nproperties differ from those in the Database.",
            "If you wish to remove this chemical and its original values\n\rfrom the Chemical "
            "Database, "
            "select \"Database\"." },
    };
    Chemical_Properties_Form &f = openDialog();
    // Checked at the end to show that the conflict dialog did not touch the properties dialog.
    f.Molecular_Mass_TxtBox->setText("5");
    const auto before = rows();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.operation);
        helpShown.clear();
        ModelState.ChemicalDatabaseOperation = c.operation;
        // A leftover value proves that loading the dialog empties NewChemicalName.
        ModelState.NewChemicalName = "left over";
        Conflict &m = platform::form<Conflict>();
        EXPECT_EQ(ModelState.NewChemicalName, "") << "emptied at load";
        EXPECT_EQ(m.lblTitle->text(), "Chemical Database Message");
        EXPECT_EQ(m.Frame4->isVisibleTo(&m), c.saveVariant);
        EXPECT_EQ(m.cmdDBMess2->isVisibleTo(&m), c.saveVariant);
        EXPECT_EQ(m.Frame2->isVisibleTo(&m), !c.saveVariant);
        EXPECT_EQ(m.cmdDBMess3->isVisibleTo(&m), !c.saveVariant);
        EXPECT_EQ(m.cmdDBMess1->text(), c.firstButton);
        EXPECT_EQ(m.Label2->text(), c.conflict);
        EXPECT_EQ(m.Label3->text(), c.firstChoice);
        if (c.saveVariant) {
            EXPECT_EQ(m.Label6->text(),
                "If you wish to save these values without altering the\n\roriginal "
                "values, you must rename the chemical (ex. Benzene2)\n\rAfter "
                "entering a name, select \"Rename\".");
            EXPECT_EQ(m.Label7->text(), "New Chemical Name");
            EXPECT_EQ(m.cmdDBMess2->text(), "&Rename");
        } else {
            EXPECT_EQ(m.Label5->text(),
                "If you wish to remove the current chemical and its values from\n\r"
                "this simulation only, select \"Simulation\".");
            EXPECT_EQ(m.cmdDBMess3->text(), "&Simulation");
        }
        EXPECT_EQ(m.Label4->text(),
            "If neither action is desired, select \"Cancel\" to return\n\r"
            " to the Chemical Properties form.");
        EXPECT_EQ(m.txtNewChemNm->text(), "");

        m.cmdDBOpHelp->click();
        ASSERT_EQ(helpShown.size(), 1u);
        EXPECT_EQ(helpShown[0].first, platform::HelpViewer::NoScroll);
        EXPECT_EQ(helpShown[0].second, "DB_OP");
        EXPECT_EQ(ModelState.ChemicalDatabaseOperation, c.operation) << "help changes nothing";

        // A name typed before Cancel must not reach NewChemicalName, which stays empty.
        m.txtNewChemNm->setText("typed");
        m.cmdDBMessCanc->click();
        EXPECT_FALSE(platform::isLoaded<Conflict>());
        EXPECT_EQ(ModelState.ChemicalDatabaseOperation, "");
        EXPECT_EQ(ModelState.NewChemicalName, "");
    }
    // Neither Help nor Cancel opened any other modal dialog.
    EXPECT_TRUE(modals.shown().empty());
    EXPECT_EQ(rows(), before);
    EXPECT_EQ(f.Molecular_Mass_TxtBox->text(), "5");
}
