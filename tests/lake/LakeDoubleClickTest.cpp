#include "LakeDatabaseTestFixture.h"

#include "common/UserInput.h"
#include "lake/Environment_Database_Messages.h"
#include "lake/Environment_Database_Operations.h"
#include "lake/New_Environment_Form.h"

#include <functional>

// The second click of a double-click on a button of the database dialogs
// lands on what lies beneath it in the properties dialog: its OK, where the
// button lies over it.
TEST_F(LakeDbTest, TheRestOfADoubleClickThatClosedADatabaseDialogCommitsNothing)
{
    copyLake("Lake Michigan", "Test Pond");
    Environmental_Properties_Form &f = openDialog();
    QPointF closedAt;
    modals.on<Environment_Database_Operations>(
        clickKeepingWhere(&Environment_Database_Operations::OK_Database, closedAt));
    modals.on<Environment_Database_Messages>(
        clickKeepingWhere(&Environment_Database_Messages::cmdDBMessCanc, closedAt));
    struct Case
    {
        const char *what;
        std::function<void()> firstClick;
        const char *shown;
        bool overOK;
    };
    const Case cases[] = {
        { "Delete in the confirmation dialog",
            [&f] {
                pick(f, "Test Pond");
                f.Delete_From_Environment_Database->click();
            },
            "Lake Superior", true },
        { "Cancel in the conflict dialog",
            [&f] {
                pick(f, "lake erie");
                f.Rain_Rate_TxtBox->setText("0.25");
                f.Save_Environment->click();
            },
            "lake erie", false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        c.firstClick();
        QWidget *beneath = f.childAt(f.mapFromGlobal(closedAt).toPoint());
        ASSERT_EQ(beneath == f.Environmental_OK, c.overOK);
        clickAgainAt(beneath ? beneath : &f, closedAt);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(ModelState.LakeName, "");
        EXPECT_EQ(f.EnvironmentCombo->currentText(), c.shown);
    }
    EXPECT_FALSE(storedNames().contains("Test Pond"));

    // a click of its own commits
    clickMouse(f.Environmental_OK);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(ModelState.LakeName, "lake erie");
    EXPECT_FLOAT_EQ(ModelState.RateParameters[12], 0.25f);
    EXPECT_FLOAT_EQ(ModelState.Volumes[1], 100) << "the water volume of lake erie";
}

// The rest of a double-click on the Cancel of a dialog over the properties
// dialog gives its control beneath no focus: the next Enter acts where the
// closing left the focus, and what the user typed stays.
TEST_F(LakeDbTest, TheRestOfADoubleClickOnACancelLeavesTheFocusWhereTheClosingLeftIt)
{
    copyLake("Lake Michigan", "Test Pond");
    Environmental_Properties_Form &f = openDialog();
    QPointF closedAt;
    modals.on<New_Environment_Form>(
        clickKeepingWhere(&New_Environment_Form::Environmental_Cancel, closedAt));
    modals.on<Environment_Database_Operations>(
        clickKeepingWhere(&Environment_Database_Operations::Cancel_Database, closedAt));
    struct Case
    {
        const char *what;
        QPushButton *opener;
        const char *rainRate; // typed before; a changed value asks no deletion
    };
    pick(f, "Test Pond");
    const QString stored = f.Rain_Rate_TxtBox->text();
    const Case cases[] = {
        { "New Lake's Cancel", f.New_Environment_Button, "0.25" },
        { "the confirmation dialog's Cancel", f.Delete_From_Environment_Database, nullptr },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString typed = c.rainRate ? QString(c.rainRate) : stored;
        f.Rain_Rate_TxtBox->setText(typed);
        const int shown = int(modals.shown().size());
        clickMouse(c.opener);
        ASSERT_EQ(modals.shown().size(), shown + 1);
        QWidget *focusLeft = f.focusWidget();
        ASSERT_EQ(f.childAt(f.mapFromGlobal(closedAt).toPoint()), f.Environmental_Cancel);
        clickAgainAt(&f, closedAt);
        EXPECT_EQ(f.focusWidget(), focusLeft);
        pressKey(f.focusWidget(), Qt::Key_Return);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(modals.shown().size(), shown + 2) << "Enter opens the dialog again";
        EXPECT_EQ(f.Rain_Rate_TxtBox->text(), typed);
    }
    EXPECT_TRUE(storedNames().contains("Test Pond"));
}
