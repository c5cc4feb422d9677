#include "ChemicalFixture.h"

#include "chemical/Chemical_Database_Messages.h"
#include "chemical/Chemical_Database_Operations.h"
#include "common/UserInput.h"

#include <QLineEdit>
#include <QPushButton>

#include <functional>

using Ops = Chemical_Database_Operations;
using Conflict = Chemical_Database_Messages;

// The buttons of the database dialogs lie over OK of the properties dialog:
// the second click of a double-click on them lands there.
TEST_F(ChemicalTest, TheRestOfADoubleClickThatClosedADatabaseDialogCommitsNothing)
{
    Chemical_Properties_Form &f = openDialog();
    modals.on<Ops>([](Ops &o) { o.OK_Database->click(); });
    modals.on<Conflict>([](Conflict &c) { c.cmdDBMessCanc->click(); });
    struct Case
    {
        const char *what;
        std::function<void()> firstClick;
        const char *shown;
    };
    const Case cases[] = {
        {"Delete in the confirmation dialog",
         [&f] {
             pick(f, "Toluene");
             f.Delete_From_Chemical_Database->click();
         },
         "Benzene"},
        {"Cancel in the conflict dialog",
         [&f] {
             pick(f, "Pyrene");
             f.Temperature_TxtBox->setText("20");
             f.Save_Chemical->click();
         },
         "Pyrene"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        c.firstClick();
        clickMouse(f.OK_Chemical);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(ModelState.ChemicalName, "");
        EXPECT_EQ(f.ChemicalCombo->currentText(), c.shown);
    }
    EXPECT_EQ(f.Temperature_TxtBox->text(), "20");

    waitOutDoubleClick(); // a click of its own commits
    clickMouse(f.OK_Chemical);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(ModelState.ChemicalName, "Pyrene");
    EXPECT_FLOAT_EQ(ModelState.TemperatureC, 20);
}
