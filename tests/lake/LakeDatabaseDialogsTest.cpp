/*
 * Tests the two database dialogs of the lake properties form: the confirmation,
 * Environment_Database_Operations, and the conflict message, Environment_Database_Messages. Each
 * case sets ModelState.EnvironmentDatabaseOperation, and for the confirmation NewEnvironmentName
 * too, before the dialog is loaded, then checks the titles, texts, captions and visible controls
 * that follow from that code. Help must record one NoScroll request with the mode's topic and
 * change nothing else. Cancel on the confirmation must unload it and empty both ModelState fields.
 * The modals handlers answer a dialog shown modally from a form button, so a test can drive the
 * whole Delete or Rename path.
 */
#include "LakeDatabaseTestFixture.h"

#include "lake/Environment_Database_Messages.h"
#include "lake/Environment_Database_Operations.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

TEST_F(LakeDbTest, ConfirmationShowsEachModeAndTheValuesAsTyped)
{
    // One confirmation mode: the operation code, the texts and OK caption it must show, the name
    // shown and the help topic.
    struct Case
    {
        const char *operation;
        const char *title;
        const char *whatHappens;
        const char *howToProceed;
        const char *okCaption;
        const char *name;
        const char *helpTopic;
    };
    // Shared by both deletion modes.
    const char *deleteHint
        = "Please check your entries, then select \"Delete\" to proceed, or \"Cancel\".";
    // Only ADD_R shows NewEnvironmentName, "Renamed", as the name; the other modes show the name
    // picked on the form.
    const Case cases[] = {
        { "ADD", "Environment Database Addition",
            "The following addition will be made to the Environment Database.",
            "Please check your entries,then select \"Add\" to proceed, or \"Cancel\".", "&Add",
            "lake erie", "DBMessEnvS" },
        { "ADD_R", "Environment Database Addition",
            "The following addition will be made to the Environment Database.",
            "Please check your entries,then select \"Add\" to proceed, or \"Cancel\".", "&Add",
            "Renamed", "DBMessEnvS" },
        { "CHANGE", "Environment Database Change",
            "The following environment is currently in the Environment Database.  Selection of the "
            "\"Change\" Button\n\rwill cause the existing values to be replaced.",
            "You may select \"Cancel\" to go back and change the Environment name, if desired, or "
            "select "
            "\"Change\" to proceed.",
            "Chan&ge", "lake erie", "DBMessEnvS" },
        { "DELETE_DB", "Environment Database Deletion",
            "The following environment will be deleted from the Environment Database.", deleteHint,
            "D&elete", "lake erie", "DBMessEnvD" },
        { "DELETE_SIM", "Simulation Deletion",
            "The following environment will be deleted from the current simulation", deleteHint,
            "D&elete", "lake erie", "DBMessEnvS" },
    };
    Environmental_Properties_Form &f = openDialog();
    pick(f, "lake erie");
    // "1e3" is not in plain decimal form and "abc" is no number; the confirmation must still show
    // both exactly as typed.
    f.Water_Volume_TxtBox->setText("1e3");
    f.Sediment_Water_Diffusion_TxtBox->setText("abc");
    // Row snapshot compared after all five modes, so loading, Help and Cancel must write nothing.
    const auto before = exactRows();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.operation);
        // Cleared so the size check below counts only this mode's help request.
        helpShown.clear();
        ModelState.EnvironmentDatabaseOperation = c.operation;
        // Set for every mode, although only ADD_R shows it, so the empty value after Cancel proves
        // Cancel cleared it.
        ModelState.NewEnvironmentName = "Renamed";
        auto &d = platform::form<Environment_Database_Operations>();
        EXPECT_EQ(d.lblTitle->text(), c.title);
        EXPECT_EQ(d.Label12->text(), c.whatHappens);
        EXPECT_EQ(d.Label13->text(), c.howToProceed);
        EXPECT_EQ(d.OK_Database->text(), c.okCaption);
        EXPECT_EQ(d.Label14->text(), c.name);
        // Every mode opens on the first tab.
        EXPECT_EQ(d.SSTab1->currentIndex(), 0);
        EXPECT_EQ(d.Volume_Fraction_Particles->text(), QString::fromUtf8("in Sediment (m³/m³)"));
        // The labels and boxes are expected in the same order, so the i-th label mirrors the i-th
        // box.
        const auto labels = d.valueLabels();
        const auto boxes = f.valueBoxes();
        for (size_t i = 0; i < labels.size(); ++i)
            EXPECT_EQ(labels[i]->text(), boxes[i]->text()) << i;
        EXPECT_EQ(d.LakeLabel2->text(), "1e3");
        EXPECT_EQ(d.TransLabel6->text(), "abc");

        d.Help_Database->click();
        ASSERT_EQ(helpShown.size(), 1u);
        EXPECT_EQ(helpShown[0].first, platform::HelpViewer::NoScroll);
        EXPECT_EQ(helpShown[0].second, c.helpTopic);
        EXPECT_EQ(ModelState.EnvironmentDatabaseOperation, c.operation) << "help changes nothing";

        d.Cancel_Database->click();
        // Cancel unloads the dialog and empties both ModelState fields, so the next mode starts
        // from a fresh load.
        EXPECT_FALSE(platform::isLoaded<Environment_Database_Operations>());
        EXPECT_EQ(ModelState.EnvironmentDatabaseOperation, "");
        EXPECT_EQ(ModelState.NewEnvironmentName, "");
    }
    EXPECT_EQ(exactRows(), before);
    // The form keeps what was typed.
    EXPECT_EQ(f.Water_Volume_TxtBox->text(), "1e3");
}

// Not on the tab bar: Enter carries the operation out at once.
TEST_F(LakeDbTest, ConfirmationStartsOnItsActionButton)
{
    Environmental_Properties_Form &f = openDialog();
    pick(f, "lake erie");
    // Runs when Delete shows the confirmation modally: the operation must be DELETE_DB and focus
    // on OK, so a Return sent to the focused widget carries out the deletion.
    modals.on<Environment_Database_Operations>([](Environment_Database_Operations &d) {
        EXPECT_EQ(ModelState.EnvironmentDatabaseOperation, "DELETE_DB");
        EXPECT_EQ(QApplication::focusWidget(), d.OK_Database);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(QApplication::focusWidget(), &enter);
    });
    f.Delete_From_Environment_Database->click();
    // Return both closed the dialog and deleted the record.
    EXPECT_FALSE(platform::isLoaded<Environment_Database_Operations>());
    EXPECT_FALSE(storedNames().contains("lake erie"));
}

TEST_F(LakeDbTest, ConflictDialogOffersTheVariantOfItsCode)
{
    // renameVariant says whether Frame4 and cmdDBMess2 are shown in place of Frame2 and
    // cmdDBMess3.
    struct Case
    {
        const char *operation;
        bool renameVariant;
        const char *firstButton;
        const char *conflict;
        const char *firstChoice;
    };
    const Case cases[] = {
        { "SAVE", true, "Change",
            "The environment you have selected to save is in the\n\rEnvironment Database, however "
            "one or "
            "more of the environment\r\nproperties differ from those in the Database.",
            "If you wish to change (or overwrite), the original values\n\rwith the current values, "
            "select "
            "\"Change\"." },
        { "DELETE", false, "Database",
            "The environment you have selected for deletion is in the\n\rEnvironment Database, "
            "however one "
            "or more of the environment\r\nproperties differ from those in the Database.",
            "If you wish to remove this environment and its original values\n\rfrom the "
            "Environment "
            "Database, select \"Database\"." },
    };
    openDialog();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.operation);
        helpShown.clear();
        ModelState.EnvironmentDatabaseOperation = c.operation;
        // A left-over name, so the check below proves that loading the dialog empties it.
        ModelState.NewEnvironmentName = "left over";
        auto &m = platform::form<Environment_Database_Messages>();
        EXPECT_EQ(ModelState.NewEnvironmentName, "") << "emptied at load";
        // isVisibleTo(&m) checks visibility relative to the dialog, which holds even though the
        // dialog itself is never shown here.
        EXPECT_EQ(m.Frame4->isVisibleTo(&m), c.renameVariant);
        EXPECT_EQ(m.cmdDBMess2->isVisibleTo(&m), c.renameVariant);
        EXPECT_EQ(m.Frame2->isVisibleTo(&m), !c.renameVariant);
        EXPECT_EQ(m.cmdDBMess3->isVisibleTo(&m), !c.renameVariant);
        EXPECT_EQ(m.cmdDBMess1->text(), c.firstButton);
        EXPECT_EQ(m.Label2->text(), c.conflict);
        EXPECT_EQ(m.Label3->text(), c.firstChoice);
        EXPECT_EQ(m.Label4->text(),
            "If neither action is desired, select \"Cancel\" to return\n\r"
            " to the Environment Properties form.");
        EXPECT_EQ(m.txtNewEnvironmentNm->text(), "");

        // Both variants use the same help topic.
        m.cmdDBOpHelp->click();
        ASSERT_EQ(helpShown.size(), 1u);
        EXPECT_EQ(helpShown[0].first, platform::HelpViewer::NoScroll);
        EXPECT_EQ(helpShown[0].second, "DB_OPEnv");
        m.cmdDBMessCanc->click();
        EXPECT_EQ(ModelState.EnvironmentDatabaseOperation, "");
    }
    // The dialogs were loaded directly, never shown modally, so no handler ran.
    EXPECT_TRUE(modals.shown().empty());
}

// Rename takes a name of blanks as a name, exactly as typed.
TEST_F(LakeDbTest, RenameWithANameOfBlanksIsAccepted)
{
    Environmental_Properties_Form &f = openDialog();
    pick(f, "lake erie");
    // SAVE gives the rename variant, whose cmdDBMess2 is clicked below.
    ModelState.EnvironmentDatabaseOperation = "SAVE";
    std::string nameAtConfirmation;
    // Records the name the confirmation receives, then cancels so nothing is written.
    modals.on<Environment_Database_Operations>([&](Environment_Database_Operations &d) {
        nameAtConfirmation = ModelState.NewEnvironmentName;
        d.Cancel_Database->click();
    });
    auto &m = platform::form<Environment_Database_Messages>();
    m.txtNewEnvironmentNm->setText("  ");
    // Two blanks raise no message and reach the confirmation unchanged, and the conflict dialog
    // unloads itself.
    m.cmdDBMess2->click();
    EXPECT_TRUE(messages.recorded().empty());
    EXPECT_EQ(nameAtConfirmation, "  ");
    EXPECT_FALSE(platform::isLoaded<Environment_Database_Messages>());
}
