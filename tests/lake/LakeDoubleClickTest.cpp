#include "LakeDatabaseTestFixture.h"

#include "common/UserInput.h"
#include "lake/Environment_Database_Messages.h"
#include "lake/Environment_Database_Operations.h"

#include <functional>

// The buttons of the database dialogs lie over OK of the properties dialog:
// the second click of a double-click on them lands there.
TEST_F(LakeDbTest, TheRestOfADoubleClickThatClosedADatabaseDialogCommitsNothing)
{
    copyLake("Lake Michigan", "Test Pond");
    Environmental_Properties_Form &f = openDialog();
    modals.on<Environment_Database_Operations>(
        [](Environment_Database_Operations &d) { d.OK_Database->click(); });
    modals.on<Environment_Database_Messages>(
        [](Environment_Database_Messages &m) { m.cmdDBMessCanc->click(); });
    struct Case
    {
        const char *what;
        std::function<void()> firstClick;
        const char *shown;
    };
    const Case cases[] = {
        {"Delete in the confirmation dialog",
         [&f] {
             pick(f, "Test Pond");
             f.Delete_From_Environment_Database->click();
         },
         "Lake Superior"},
        {"Cancel in the conflict dialog",
         [&f] {
             pick(f, "lake erie");
             f.Rain_Rate_TxtBox->setText("0.25");
             f.Save_Environment->click();
         },
         "lake erie"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        c.firstClick();
        clickMouse(f.Environmental_OK);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(ModelState.LakeName, "");
        EXPECT_EQ(f.EnvironmentCombo->currentText(), c.shown);
    }
    EXPECT_FALSE(storedNames().contains("Test Pond"));

    waitOutDoubleClick(); // a click of its own commits
    clickMouse(f.Environmental_OK);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(ModelState.LakeName, "lake erie");
    EXPECT_FLOAT_EQ(ModelState.RateParameters[12], 0.25f);
    EXPECT_FLOAT_EQ(ModelState.Volumes[1], 100) << "the water volume of lake erie";
}
