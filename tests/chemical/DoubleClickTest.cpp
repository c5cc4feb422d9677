#include "ChemicalFixture.h"

#include "chemical/Chemical_Database_Messages.h"
#include "chemical/Chemical_Database_Operations.h"
#include "common/UserInput.h"

#include <QLineEdit>
#include <QPushButton>

#include <functional>

using Ops = Chemical_Database_Operations;
using Conflict = Chemical_Database_Messages;

// The second click of a double-click on a button of the database dialogs
// lands on what lies beneath it in the properties dialog: its OK, where the
// button lies over it.
TEST_F(ChemicalTest, TheRestOfADoubleClickThatClosedADatabaseDialogCommitsNothing)
{
    Chemical_Properties_Form &f = openDialog();
    QPointF closedAt;
    modals.on<Ops>(clickKeepingWhere(&Ops::OK_Database, closedAt));
    modals.on<Conflict>(clickKeepingWhere(&Conflict::cmdDBMessCanc, closedAt));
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
                pick(f, "Toluene");
                f.Delete_From_Chemical_Database->click();
            },
            "Benzene", true },
        { "Cancel in the conflict dialog",
            [&f] {
                pick(f, "Pyrene");
                f.Temperature_TxtBox->setText("20");
                f.Save_Chemical->click();
            },
            "Pyrene", true },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        c.firstClick();
        QWidget *beneath = f.childAt(f.mapFromGlobal(closedAt).toPoint());
        ASSERT_EQ(beneath == f.OK_Chemical, c.overOK);
        clickAgainAt(beneath ? beneath : &f, closedAt);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(ModelState.ChemicalName, "");
        EXPECT_EQ(f.ChemicalCombo->currentText(), c.shown);
    }
    EXPECT_EQ(f.Temperature_TxtBox->text(), "20");

    // a click of its own commits
    clickMouse(f.OK_Chemical);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(ModelState.ChemicalName, "Pyrene");
    EXPECT_FLOAT_EQ(ModelState.TemperatureC, 20);
}

// The rest of a double-click on the confirmation dialog's Cancel gives the
// properties dialog's Cancel beneath it no focus: the next Enter acts where
// the closing left the focus, and the dialog stays with its record.
TEST_F(ChemicalTest, TheRestOfADoubleClickOnTheConfirmationCancelLeavesTheFocusWhereItWas)
{
    Chemical_Properties_Form &f = openDialog();
    QPointF closedAt;
    modals.on<Ops>(clickKeepingWhere(&Ops::Cancel_Database, closedAt));
    pick(f, "Toluene");
    clickMouse(f.Delete_From_Chemical_Database);
    ASSERT_EQ(modals.timesShown(typeid(Ops)), 1);
    QWidget *focusLeft = f.focusWidget();
    ASSERT_EQ(f.childAt(f.mapFromGlobal(closedAt).toPoint()), f.Cancel_Chemical);

    clickAgainAt(&f, closedAt);
    EXPECT_EQ(f.focusWidget(), focusLeft);
    pressKey(f.focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(modals.timesShown(typeid(Ops)), 2) << "Enter asks for the deletion again";
    EXPECT_EQ(f.ChemicalCombo->currentText(), "Toluene");
}
