/*
 * Exercises the lake name list. The Down key must move on from whichever lake was last loaded or
 * reloaded. Wheel turns must not replace a lake handed over by New Lake. A key typed after any
 * kind of pick must replace the whole picked name.
 */
#include "LakeDatabaseTestFixture.h"

#include "common/UserInput.h"
#include "lake/Environment_Database_Messages.h"
#include "lake/Environment_Database_Operations.h"
#include "lake/New_Environment_Form.h"

#include <functional>

// Table order: the six built-in lakes, "lake erie", then "Test Pond".
TEST_F(LakeDbTest, DownMovesOnFromTheLakeShownAfterALoadOrAReload)
{
    // Test Pond copies Lake Superior, so its water volume 12100000000000 shows when Down reaches
    // it after lake erie.
    copyLake("Lake Superior", "Test Pond");
    sql({ "UPDATE Table1 SET Rain_Rate = 1.75 WHERE \"Name\" = 'Test Pond'" });
    Environmental_Properties_Form &f = openDialog();
    modals.on<Environment_Database_Messages>(
        [](Environment_Database_Messages &m) { m.cmdDBMess1->click(); }); // Change
    modals.on<Environment_Database_Operations>(
        [](Environment_Database_Operations &d) { d.OK_Database->click(); });
    struct Case
    {
        const char *what;
        std::function<void()> act;
        const char *shown;
        const char *next;
        const char *nextWaterVolume;
    };
    // After load, Lake Superior is shown and Down reaches Lake Michigan. After a Change to lake
    // erie, Down reaches Test Pond, the next row. After Test Pond is deleted, Lake Superior is
    // shown again.
    const Case cases[] = {
        { "load", [] {}, "Lake Superior", "Lake Michigan", "4920000000000" },
        { "reload after a change",
            [&f] {
                pick(f, "lake erie");
                f.Rain_Rate_TxtBox->setText("0.5");
                f.Save_Environment->click();
            },
            "lake erie", "Test Pond", "12100000000000" },
        { "reload after a deletion",
            [&f] {
                pick(f, "Test Pond");
                f.Delete_From_Environment_Database->click();
            },
            "Lake Superior", "Lake Michigan", "4920000000000" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        c.act();
        EXPECT_EQ(f.EnvironmentCombo->currentText(), c.shown);
        pressKey(f.EnvironmentCombo, Qt::Key_Down);
        EXPECT_EQ(f.EnvironmentCombo->currentText(), c.next);
        EXPECT_EQ(f.Water_Volume_TxtBox->text(), c.nextWaterVolume);
    }
    EXPECT_EQ(stored("lake erie", "Rain_Rate"), 0.5);
    EXPECT_FALSE(storedNames().contains("Test Pond"));
}

TEST_F(LakeDbTest, WheelOverTheListKeepsANewLake)
{
    Environmental_Properties_Form &f = openDialog();
    planNewLake("Test Lake");
    f.New_Environment_Button->click();
    // Turns both ways, over the combo and over its line edit alike.
    for (const int delta : { -120, 120, -120, -120 }) {
        turnWheel(f.EnvironmentCombo, delta);
        turnWheel(f.EnvironmentCombo->lineEdit(), delta);
    }
    EXPECT_EQ(f.EnvironmentCombo->currentText(), "Test Lake");
    // the 25 values as New Lake handed them over, in plain form
    const char *const shown[25] = { "25700000000", "484000000000", "0.03", "5", "10", "25", "0.1",
        "2400", "2500", "1500", "0.15", "0.025", "0.04", "0.035", "2000000", "2200000", "1", "0.5",
        "0.6", "12", "200000", "0.8", "6", "0.05", "0.0001" };
    const auto boxes = f.valueBoxes();
    for (size_t i = 0; i < boxes.size(); ++i)
        EXPECT_EQ(boxes[i]->text(), shown[i]) << "box " << i;
}

// After a pick by mouse, keys or double-click the name shows from its start,
// selected: the first key typed replaces it.
TEST_F(LakeDbTest, AKeyTypedAfterAPickReplacesThePickedName)
{
    Environmental_Properties_Form &f = openDialog();
    // Makes the form active and focuses the combo so that typed keys reach it.
    f.activateWindow();
    QApplication::setActiveWindow(&f);
    f.EnvironmentCombo->setFocus();
    const char *ways[] = { "click", "keys", "double-click" };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(ways[i]);
        // Picks entry 1, 2, then 3, wrapping if the list is shorter, so each way picks a lake
        // other than the one shown.
        const int entry = (i + 1) % f.EnvironmentCombo->count();
        const std::string name = f.EnvironmentCombo->itemText(entry).toStdString();
        pickFromOpenList(f.EnvironmentCombo, entry, ways[i]);
        ASSERT_EQ(f.EnvironmentCombo->currentText().toStdString(), name);
        EXPECT_TRUE(f.EnvironmentCombo->hasFocus());
        // The picked name is selected, so this single key replaces all of it.
        typeKey(f.EnvironmentCombo, Qt::Key_9, Qt::NoModifier, "9");
        EXPECT_EQ(f.EnvironmentCombo->currentText().toStdString(), "9");
    }
}
