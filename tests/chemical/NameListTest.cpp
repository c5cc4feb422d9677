/*
 * Tests how the properties dialog's name list responds to the keyboard, the mouse wheel and
 * typing. Down must move on from the record shown after a load, a change or a deletion. Wheel
 * turns must not replace a chemical brought in from the New Chemical dialog. A letter typed after
 * a pick replaces the whole picked name. Modals are scripted beforehand with modals.on and the
 * input is simulated by fixture helpers such as pressKey, turnWheel, pickFromOpenList and typeKey.
 */
#include "ChemicalFixture.h"

#include "chemical/Chemical_Database_Messages.h"
#include "chemical/Chemical_Database_Operations.h"
#include "chemical/New_Chemical_Form.h"
#include "common/UserInput.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

using Ops = Chemical_Database_Operations;
using Conflict = Chemical_Database_Messages;

TEST_F(ChemicalTest, DownMovesOnFromTheRecordShownAfterALoadOrAReload)
{
    Chemical_Properties_Form &f = openDialog();
    modals.on<Conflict>([](Conflict &c) { c.cmdDBMess1->click(); }); // Change
    modals.on<Ops>([](Ops &o) { o.OK_Database->click(); });
    struct Case
    {
        const char *what;
        std::function<void()> act;
        const char *shown;
        const char *next;
        const char *nextMolarMass;
    };
    // The cases run in order on one dialog, so each starts from the state the previous case left
    // behind.
    const Case cases[] = {
        { "load", [] {}, "Benzene", "Toluene", "92.14" },
        { "reload after a change",
            [&f] {
                pick(f, "Pyrene");
                f.Temperature_TxtBox->setText("20");
                f.Save_Chemical->click();
            },
            "Pyrene", "Benzo[a]pyrene", "252.31" },
        { "reload after a deletion",
            [&f] {
                pick(f, "Lindane");
                f.Delete_From_Chemical_Database->click();
            },
            "Benzene", "Toluene", "92.14" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        c.act();
        EXPECT_EQ(f.ChemicalCombo->currentText(), c.shown);
        pressKey(f.ChemicalCombo, Qt::Key_Down);
        EXPECT_EQ(f.ChemicalCombo->currentText(), c.next);
        EXPECT_EQ(f.Molecular_Mass_TxtBox->text(), c.nextMolarMass);
    }
    EXPECT_FALSE(names().contains("Lindane"));
}

TEST_F(ChemicalTest, WheelOverTheListKeepsANewChemical)
{
    Chemical_Properties_Form &f = openDialog();
    // The handler fills in a type-2 chemical, since optChemType[1] makes the type label read 2,
    // and accepts it.
    modals.on<New_Chemical_Form>([](New_Chemical_Form &n) {
        n.NewChemNameTxtBox->setText("Copper");
        n.optChemType[1]->click();
        n.Molecular_Mass_TxtBox->setText("63.5");
        n.Temperature_TxtBox->setText("12");
        n.Degradation_Water_TxtBox->setText("300");
        n.Degradation_Sediment_TxtBox->setText("400");
        n.AirWaterKaw_TxtBox->setText("0.001");
        n.AerosolWater_TxtBox->setText("2000");
        n.SedimentWater_TxtBox->setText("35");
        n.SuspendedSedWater_TxtBox->setText("46");
        n.Resuspended_TxtBox->setText("57");
        n.OK_Chemical->click();
    });
    f.New_Chemical_Button->click();
    // The wheel is turned both ways over the combo and over its line edit. Neither may swap the
    // new chemical for a list entry.
    for (const int delta : { -120, 120, -120, -120 }) {
        turnWheel(f.ChemicalCombo, delta);
        turnWheel(f.ChemicalCombo->lineEdit(), delta);
    }
    // Every box must still hold what the New Chemical dialog handed over.
    const std::pair<QString, QString> shown[] = {
        { f.ChemicalCombo->currentText(), "Copper" },
        { f.Type_Label->text(), "2" },
        { f.Molecular_Mass_TxtBox->text(), "63.5" },
        { f.Temperature_TxtBox->text(), "12" },
        { f.Degradation_Water_TxtBox->text(), "300" },
        { f.Degradation_Sediment_TxtBox->text(), "400" },
        { f.AirWaterKaw_TxtBox->text(), "0.001" },
        { f.AerosolWater_TxtBox->text(), "2000" },
        { f.SedimentWater_TxtBox->text(), "35" },
        { f.SuspendedSedWater_TxtBox->text(), "46" },
        { f.Resuspended_TxtBox->text(), "57" },
    };
    for (const auto &[actual, expected] : shown)
        EXPECT_EQ(actual, expected);
}

// After a pick by mouse, keys or double-click the name shows from its start,
// selected: the first letter typed replaces it and loads nothing.
TEST_F(ChemicalTest, ALetterTypedAfterAPickReplacesThePickedName)
{
    Chemical_Properties_Form &f = openDialog();
    // The window is made active and the combo is focused, so the simulated key presses reach it.
    f.activateWindow();
    QApplication::setActiveWindow(&f);
    f.ChemicalCombo->setFocus();
    const struct
    {
        const char *how;
        const char *name;
    } cases[] = { { "click", "Hexachlorobenzene" }, { "keys", "Dieldrin" },
        { "double-click", "Pyrene" } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.how);
        const int entry = f.ChemicalCombo->findText(c.name);
        ASSERT_GE(entry, 0);
        // The picked name must end up selected, with focus left on the combo.
        pickFromOpenList(f.ChemicalCombo, entry, c.how);
        ASSERT_EQ(f.ChemicalCombo->currentText().toStdString(), c.name);
        EXPECT_TRUE(f.ChemicalCombo->hasFocus());
        // Because the name is selected, "Z" replaces it entirely and does not load a chemical
        // starting with those letters.
        typeKey(f.ChemicalCombo, Qt::Key_Z, Qt::NoModifier, "Z");
        EXPECT_EQ(f.ChemicalCombo->currentText().toStdString(), "Z");
    }
}
