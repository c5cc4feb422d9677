/*
 * Tests what the Save and Delete buttons of the environmental properties dialog do before any
 * database change. For each request the tests check the operation code left in the model state,
 * which of the conflict or confirmation dialog opens, and which record is handed on in FoundRowId.
 * Other tests check how a request refuses an unchanged lake, a bad field, a built-in lake and a
 * locked database file. Each pass opens the dialog and unloads all forms at its end, so the next
 * pass works on a freshly loaded dialog.
 */
#include "EnvironmentalPropertiesFixture.h"

#include "lake/Environment_Database_Messages.h"
#include "lake/Environment_Database_Operations.h"
#include "platform/windows/WaitCursor.h"

#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

enum class Button { Save, Delete };
enum class Opens { Nothing, Conflict, Confirmation };

}

// What Save and Delete hand on: the code, the dialog opened (the conflict
// dialog in its save or delete variant) and the record that the exact search
// found. The dialogs are closed straight away; their flows are tested apart.
TEST_F(LakeTest, SaveAndDeleteRequestsSetTheirCodeAndOpenTheirDialog)
{
    // Each case either picks a name from the list, which loads its values, or types it, which
    // loads nothing. A changedColumn of -1 leaves every box as it is; otherwise changedText goes
    // into the box of that column.
    struct Case
    {
        const char *what;
        const char *name;
        bool picked;
        int changedColumn;
        const char *changedText;
        Button button;
        const char *code;
        Opens opens;
        const char *foundName; // the record handed on, by its exact name
    };
    const Case cases[] = {
        { "save of a new lake", "Nowhere", false, -1, "", Button::Save, "ADD", Opens::Confirmation,
            nullptr },
        { "save of a changed lake", "My Erie", true, 24, "0.0002", Button::Save, "SAVE",
            Opens::Conflict, "My Erie" },
        { "save in other letter case", "my erie", false, -1, "", Button::Save, "ADD",
            Opens::Confirmation, nullptr },
        { "delete of an unchanged lake", "My Erie", true, -1, "", Button::Delete, "DELETE_DB",
            Opens::Confirmation, "My Erie" },
        { "delete of a changed lake", "My Erie", true, 0, "2.5700001E10", Button::Delete, "DELETE",
            Opens::Conflict, "My Erie" },
        { "delete with an empty box, unchecked", "My Erie", true, 5, "", Button::Delete, "DELETE",
            Opens::Conflict, "My Erie" },
        { "delete of an unknown name", "Nowhere", false, -1, "", Button::Delete, "DELETE_SIM",
            Opens::Confirmation, nullptr },
        { "delete in other letter case", "my erie", false, -1, "", Button::Delete, "DELETE_SIM",
            Opens::Confirmation, nullptr },
        // the user's "lake erie" stands after the built-in "Lake Erie": only
        // the user's record may be handed on
        { "delete of a name that a built-in one shadows", "lake erie", true, -1, "", Button::Delete,
            "DELETE_DB", Opens::Confirmation, "lake erie" },
        { "save of a name that a built-in one shadows", "lake erie", true, 3, "9", Button::Save,
            "SAVE", Opens::Conflict, "lake erie" },
    };
    // There are two stored copies: one under a new name, and one whose name differs from the
    // built-in "Lake Erie" only in letter case.
    copyLake("Lake Erie", "My Erie");
    copyLake("Lake Erie", "lake erie");
    std::string codeSeen;
    QString conflictVariant;
    // The handlers record the code at the moment each dialog shows; the text of the conflict
    // dialog's cmdDBMess1 tells its save variant from its delete variant.
    modals.on<Environment_Database_Messages>([&](Environment_Database_Messages &d) {
        codeSeen = ModelState.EnvironmentDatabaseOperation;
        conflictVariant = d.cmdDBMess1->text();
    });
    modals.on<Environment_Database_Operations>([&](Environment_Database_Operations &) {
        codeSeen = ModelState.EnvironmentDatabaseOperation;
    });
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // This is reset before each pass, so a pass that opens no dialog leaves "not shown" to
        // compare against.
        codeSeen = "not shown";
        conflictVariant.clear();
        Environmental_Properties_Form &f = openDialog();
        if (c.picked)
            pick(f, c.name);
        else
            typeName(f, c.name);
        if (c.changedColumn >= 0)
            f.valueBoxes()[c.changedColumn]->setText(c.changedText);
        messages.clear();
        // The counts of shown dialogs accumulate over the loop, so each pass measures the
        // difference from these baselines.
        const int conflicts = modals.timesShown(typeid(Environment_Database_Messages));
        const int confirmations = modals.timesShown(typeid(Environment_Database_Operations));

        (c.button == Button::Save ? f.Save_Environment : f.Delete_From_Environment_Database)
            ->click();

        EXPECT_TRUE(messages.recorded().empty());
        EXPECT_EQ(codeSeen, c.code);
        EXPECT_EQ(modals.timesShown(typeid(Environment_Database_Messages)) - conflicts,
            c.opens == Opens::Conflict ? 1 : 0);
        EXPECT_EQ(modals.timesShown(typeid(Environment_Database_Operations)) - confirmations,
            c.opens == Opens::Confirmation ? 1 : 0);
        if (c.opens == Opens::Conflict) {
            EXPECT_EQ(conflictVariant, c.button == Button::Save ? "Change" : "Database");
        }
        // The handed-on record is the first stored row of that exact name; cases without a found
        // name expect -1.
        EXPECT_EQ(f.FoundRowId, c.foundName ? rowIdOf(c.foundName) : -1);
        // The wait cursor must not stay shown after the request returns.
        EXPECT_FALSE(platform::WaitCursor::isShown());
        platform::unloadAllForms();
    }
}

TEST_F(LakeTest, SaveOfAnUnchangedLakeOnlySaysSo)
{
    copyLake("Lake Erie", "My Erie");
    Environmental_Properties_Form &f = openDialog();
    pick(f, "My Erie");
    // The text is a different spelling of the same number. Because the comparison is numeric, the
    // lake still counts as unchanged.
    f.Water_Surface_TxtBox->setText("2.570E10"); // the same number in other words
    // The code is set beforehand to show that the refusal clears it to an empty string.
    ModelState.EnvironmentDatabaseOperation = "ADD";

    f.Save_Environment->click();

    ASSERT_EQ(messages.recorded().size(), 1u);
    EXPECT_EQ(messages.recorded()[0].title, "Cannot Save Current Environment");
    EXPECT_EQ(messages.recorded()[0].text, "This environment already exists\r\nin the Database.");
    EXPECT_EQ(messages.recorded()[0].style, 48);
    EXPECT_EQ(ModelState.MessageAnswer, "1");
    EXPECT_EQ(ModelState.EnvironmentDatabaseOperation, "");
    EXPECT_TRUE(modals.shown().empty());
    EXPECT_EQ(f.SSTab1->currentIndex(), 2);
}

TEST_F(LakeTest, SaveWithABadFieldReportsItAndAsksNothing)
{
    copyLake("Lake Erie", "My Erie");
    Environmental_Properties_Form &f = openDialog();
    pick(f, "My Erie");
    f.Scavenging_Ratio_TxtBox->clear();
    // A marker value: a bad field must leave the code untouched, unlike the refusal above, which
    // clears it.
    ModelState.EnvironmentDatabaseOperation = "pending";

    f.Save_Environment->click();

    EXPECT_EQ(messages.titles(), std::vector<std::string> { IncompleteFieldTitle });
    EXPECT_EQ(ModelState.EnvironmentDatabaseOperation, "pending");
    EXPECT_TRUE(modals.shown().empty());
    EXPECT_TRUE(f.FieldError);
    EXPECT_EQ(f.SSTab1->currentIndex(), 2);
}

// The buttons' enabled state is one guard; the requests themselves refuse a
// built-in lake too, whatever path enabled the buttons.
TEST_F(LakeTest, RequestsRefuseABuiltInLake)
{
    for (Button button : { Button::Save, Button::Delete }) {
        SCOPED_TRACE(button == Button::Save ? "save" : "delete");
        Environmental_Properties_Form &f = openDialog();
        pick(f, "Lake Erie");
        // A value is changed and both buttons are enabled by hand, so that only the request's own
        // check can refuse the built-in lake.
        f.Rain_Rate_TxtBox->setText("0.95");
        f.Save_Environment->setEnabled(true);
        f.Delete_From_Environment_Database->setEnabled(true);
        messages.clear();

        (button == Button::Save ? f.Save_Environment : f.Delete_From_Environment_Database)->click();

        ASSERT_EQ(messages.recorded().size(), 1u);
        // The single message names the refused lake.
        EXPECT_NE(messages.recorded()[0].text.find("Lake Erie"), std::string::npos);
        EXPECT_TRUE(modals.shown().empty());
        EXPECT_EQ(ModelState.EnvironmentDatabaseOperation, "");
        // After the refusal, both buttons are disabled again.
        EXPECT_FALSE(f.Save_Environment->isEnabled());
        EXPECT_FALSE(f.Delete_From_Environment_Database->isEnabled());
        platform::unloadAllForms();
    }
}

TEST_F(LakeTest, RequestsOnALockedDatabaseSayWhyAndOpenNothing)
{
    copyLake("Lake Erie", "My Erie");
    Environmental_Properties_Form &f = openDialog();
    pick(f, "My Erie");
    {
        // another program holds the file locked
        QSqlDatabase locker = QSqlDatabase::addDatabase("QSQLITE", "locker");
        locker.setDatabaseName(dbFile());
        ASSERT_TRUE(locker.open());
        ASSERT_TRUE(QSqlQuery(locker).exec("BEGIN EXCLUSIVE"));
        // Each button in turn must give exactly one message that names the database file.
        for (QPushButton *button : { f.Save_Environment, f.Delete_From_Environment_Database }) {
            messages.clear();
            button->click();
            ASSERT_EQ(messages.recorded().size(), 1u);
            EXPECT_NE(messages.recorded()[0].text.find("Environ.mdb"), std::string::npos);
        }
        QSqlQuery(locker).exec("ROLLBACK");
        locker.close();
    }
    // The connection is removed only after its handle leaves the inner block, which is why the
    // lock lives in its own scope.
    QSqlDatabase::removeDatabase("locker");
    EXPECT_TRUE(modals.shown().empty());
    EXPECT_EQ(ModelState.EnvironmentDatabaseOperation, "");
}
