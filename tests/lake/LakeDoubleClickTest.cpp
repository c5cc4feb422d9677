#include "LakeDatabaseTestFixture.h"

#include "common/UserInput.h"
#include "lake/Environment_Database_Messages.h"
#include "lake/Environment_Database_Operations.h"

#include <functional>

// The second click of a double-click on a button of the database dialogs
// lands on what lies beneath it in the properties dialog: its OK, where the
// button lies over it.
TEST_F(LakeDbTest, TheRestOfADoubleClickThatClosedADatabaseDialogCommitsNothing)
{
    copyLake("Lake Michigan", "Test Pond");
    Environmental_Properties_Form &f = openDialog();
    QPointF closedAt;
    modals.on<Environment_Database_Operations>([&closedAt](Environment_Database_Operations &d) {
        closedAt = middleOnScreen(d.OK_Database);
        clickMouse(d.OK_Database);
    });
    modals.on<Environment_Database_Messages>([&closedAt](Environment_Database_Messages &m) {
        closedAt = middleOnScreen(m.cmdDBMessCanc);
        clickMouse(m.cmdDBMessCanc);
    });
    struct Case
    {
        const char *what;
        std::function<void()> firstClick;
        const char *shown;
        bool overOK;
    };
    const Case cases[] = {
        {"Delete in the confirmation dialog",
         [&f] {
             pick(f, "Test Pond");
             f.Delete_From_Environment_Database->click();
         },
         "Lake Superior", true},
        {"Cancel in the conflict dialog",
         [&f] {
             pick(f, "lake erie");
             f.Rain_Rate_TxtBox->setText("0.25");
             f.Save_Environment->click();
         },
         "lake erie", false},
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
