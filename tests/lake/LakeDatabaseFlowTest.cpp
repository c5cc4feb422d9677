/*
 * Drives whole save, change, rename and delete flows of the lake database dialogs. Each test
 * registers handlers on modals for the dialogs it expects (New Lake, the conflict dialog
 * Environment_Database_Messages, the confirmation Environment_Database_Operations) before the
 * button click that opens them. The outcome is then checked in four places: the fixture's exact
 * rows, the form's list and boxes, ModelState, and the recorded messages. Because the fixture
 * stores "lake erie" after the built-in "Lake Erie", expectBuiltInErieUntouched catches any
 * operation that matched the built-in row without regard to letter case.
 */
#include "LakeDatabaseTestFixture.h"

#include "common/TextFit.h"
#include "lake/Environment_Database_Messages.h"
#include "lake/Environment_Database_Operations.h"
#include "lake/New_Environment_Form.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

TEST_F(LakeDbTest, NewLakeHandedOverThenAddedBySave)
{
    Environmental_Properties_Form &f = openDialog();
    modals.on<New_Environment_Form>([](New_Environment_Form &n) {
        n.NewEnvironmentNameTxtBox->setText("Test Lake");
        // The 25 value boxes come in column order, so box i takes ValidLakeTexts[i]; the water
        // volume is then overwritten with a form that has to be converted.
        const auto boxes = n.valueBoxes();
        for (size_t i = 0; i < boxes.size(); ++i)
            boxes[i]->setText(ValidLakeTexts[i]);
        n.Water_Volume_TxtBox->setText("1.5e2");
        n.Environmental_OK->click();
    });
    // Captured inside the handler and checked after Save, because Label14 carries the name the
    // confirmation is about to add.
    QString confirmedName;
    modals.on<Environment_Database_Operations>([&](Environment_Database_Operations &d) {
        confirmedName = d.Label14->text();
        EXPECT_EQ(d.OK_Database->text(), "&Add");
        d.OK_Database->click();
    });
    f.New_Environment_Button->click();
    EXPECT_EQ(f.EnvironmentCombo->currentText(), "Test Lake");
    EXPECT_FALSE(listed(f).contains("Test Lake")) << "the hand-over leaves the list alone";
    // Taken after the hand-over, so that only the effect of Save is compared.
    const auto before = exactRows();

    f.Save_Environment->click();
    EXPECT_EQ(confirmedName, "Test Lake");
    const auto after = exactRows();
    ASSERT_EQ(after.size(), before.size() + 1);
    // The existing rows must come first and unchanged, byte for byte, in rowid order; the one new
    // row follows them.
    EXPECT_TRUE(std::equal(before.begin(), before.end(), after.begin()));
    EXPECT_EQ(storedNames().back(), "Test Lake");
    // The typed "1.5e2" is stored as the number 150.
    EXPECT_EQ(stored("Test Lake", "Water_Volume"), 150);
    // The last entry of ValidLakeTexts, "1E-4", comes back from its column as 1e-4.
    EXPECT_EQ(stored("Test Lake", "Sediment-Water_Diffusion"), 1e-4);
    ASSERT_FALSE(listed(f).isEmpty());
    EXPECT_EQ(listed(f).back(), "Test Lake");
    EXPECT_EQ(f.EnvironmentCombo->currentText(), "Test Lake");
    // After the reload, the box shows the stored value in plain form, "150", not the text that was
    // typed.
    EXPECT_EQ(f.Water_Volume_TxtBox->text(), "150");
    EXPECT_EQ(f.EnvironmentData.field(0).toString(), "Test Lake") << "the record shown is current";
    EXPECT_TRUE(saveAndDeleteEnabled(f));
    // The pending operation is cleared once the flow ends.
    EXPECT_EQ(ModelState.EnvironmentDatabaseOperation, "");
    EXPECT_EQ(messages.titles(), std::vector<std::string> { SaveToDatabaseTitle });
    expectBuiltInErieUntouched();
}

// With the form's values equal to the stored ones, Save opens no dialog and leaves only the
// "exists" message; the table stays byte-identical.
TEST_F(LakeDbTest, SaveOfAnUnchangedLakeOnlySaysSo)
{
    Environmental_Properties_Form &f = openDialog();
    pick(f, "lake erie");
    const auto before = exactRows();
    f.Save_Environment->click();
    EXPECT_TRUE(modals.shown().empty());
    ASSERT_EQ(messages.recorded().size(), 1u);
    EXPECT_EQ(messages.recorded()[0].text, EnvironmentExistsText);
    EXPECT_EQ(exactRows(), before);
}

// Change overwrites the user lake in place: "2.5E+3" appears as typed in the confirmation, is
// stored as 2500 and comes back as "2500"; likewise "0.10" is stored as 0.1 and shown as "0.1".
TEST_F(LakeDbTest, ChangeOverwritesTheLakeShownAndReloadsItInPlainForm)
{
    Environmental_Properties_Form &f = openDialog();
    pick(f, "lake erie");
    f.Water_Volume_TxtBox->setText("2.5E+3");
    f.Fraction_OC_Water_TxtBox->setText("0.10");
    modals.on<Environment_Database_Messages>([](Environment_Database_Messages &m) {
        EXPECT_EQ(m.cmdDBMess1->text(), "Change");
        m.cmdDBMess1->click();
    });
    modals.on<Environment_Database_Operations>([](Environment_Database_Operations &d) {
        EXPECT_EQ(d.LakeLabel2->text(), "2.5E+3") << "shown as typed";
        d.OK_Database->click();
    });
    // The rowid is kept so the test can show the row was overwritten rather than deleted and added
    // again.
    const qint64 twin = rowIdOf("lake erie");
    const size_t count = exactRows().size();

    f.Save_Environment->click();
    EXPECT_EQ(exactRows().size(), count);
    EXPECT_EQ(rowIdOf("lake erie"), twin);
    EXPECT_EQ(stored("lake erie", "Water_Volume"), 2500);
    EXPECT_EQ(stored("lake erie", "Fraction_OC_Water"), 0.1);
    EXPECT_EQ(f.EnvironmentCombo->currentText(), "lake erie");
    EXPECT_EQ(f.Water_Volume_TxtBox->text(), "2500");
    EXPECT_EQ(f.Fraction_OC_Water_TxtBox->text(), "0.1");
    EXPECT_TRUE(saveAndDeleteEnabled(f));
    // The reload brings the first tab page forward.
    EXPECT_EQ(f.SSTab1->currentIndex(), 0);
    EXPECT_TRUE(messages.recorded().empty());
    expectBuiltInErieUntouched();
}

// Rename refuses a name that matches a stored one in any letter case, and refuses an empty name.
// The dialog stays open with the box highlighted and the refused text kept. A fresh name then
// becomes an "ADD_R" addition.
TEST_F(LakeDbTest, RenameRefusesANameInUseInAnyLetterCaseThenAddsTheNewName)
{
    Environmental_Properties_Form &f = openDialog();
    pick(f, "lake erie");
    f.Rain_Rate_TxtBox->setText("0.95");
    modals.on<Environment_Database_Messages>([this](Environment_Database_Messages &m) {
        struct Refusal
        {
            const char *name;
            std::string title;
        };
        // "LAKE ERIE" and "Lake erie" each match both the built-in and the user lake when letter
        // case is ignored.
        const Refusal refusals[] = { { "LAKE ERIE", DuplicateEnvironmentNameTitle },
            { "Lake erie", DuplicateEnvironmentNameTitle }, { "", IncompleteFieldTitle } };
        for (const Refusal &r : refusals) {
            SCOPED_TRACE(r.name);
            // Cleared on each round so the titles hold only this refusal.
            messages.clear();
            m.txtNewEnvironmentNm->setText(r.name);
            m.cmdDBMess2->click();
            ASSERT_EQ(messages.titles(), std::vector<std::string> { r.title });
            EXPECT_TRUE(highlighted(m.txtNewEnvironmentNm));
            EXPECT_FALSE(m.isUnloaded());
            EXPECT_EQ(m.txtNewEnvironmentNm->text(), r.name) << "the refused name stays";
        }
        m.txtNewEnvironmentNm->setText("Erie Two");
        EXPECT_FALSE(highlighted(m.txtNewEnvironmentNm)) << "typing takes the highlight away";
        messages.clear();
        m.cmdDBMess2->click();
    });
    modals.on<Environment_Database_Operations>([](Environment_Database_Operations &d) {
        EXPECT_EQ(ModelState.EnvironmentDatabaseOperation, "ADD_R");
        EXPECT_EQ(d.Label14->text(), "Erie Two");
        EXPECT_EQ(d.OK_Database->text(), "&Add");
        d.OK_Database->click();
    });
    // Snapshot of the user lake, which a rename must leave untouched.
    const auto twinBefore = exactRow(rowIdOf("lake erie"));

    f.Save_Environment->click();
    ASSERT_FALSE(storedNames().isEmpty());
    EXPECT_EQ(storedNames().back(), "Erie Two");
    EXPECT_EQ(stored("Erie Two", "Rain_Rate"), 0.95);
    // 100 is the water volume the fixture gave "lake erie", so the new row was copied from the
    // user lake and not from the built-in one.
    EXPECT_EQ(stored("Erie Two", "Water_Volume"), 100);
    EXPECT_EQ(exactRow(rowIdOf("lake erie")), twinBefore);
    EXPECT_EQ(f.EnvironmentCombo->currentText(), "Erie Two");
    // The new name is cleared from the model once it has been added.
    EXPECT_EQ(ModelState.NewEnvironmentName, "");
    EXPECT_EQ(ModelState.EnvironmentDatabaseOperation, "");
    expectBuiltInErieUntouched();
}

TEST_F(LakeDbTest, DeleteFromTheDatabaseShowsTheFirstLakeUnderTheBuiltInRule)
{
    // Equal values go straight to the confirmation; other values through the
    // conflict dialog's Database.
    modals.on<Environment_Database_Messages>([](Environment_Database_Messages &m) {
        EXPECT_EQ(m.cmdDBMess1->text(), "Database");
        m.cmdDBMess1->click();
    });
    modals.on<Environment_Database_Operations>([](Environment_Database_Operations &d) {
        EXPECT_EQ(ModelState.EnvironmentDatabaseOperation, "DELETE_DB");
        d.OK_Database->click();
    });
    // The flow is run twice on a fresh copy: once with values equal to the stored ones, once with
    // Sediment changed.
    for (const bool changed : { false, true }) {
        SCOPED_TRACE(changed ? "through the conflict dialog" : "straight");
        // Closes the form so that openDialog lists the table again, including the new copy.
        platform::unloadAllForms();
        // The copy is the last row, so the expected table is the previous one minus its last row.
        copyLake("lake erie", "other lake");
        Environmental_Properties_Form &f = openDialog();
        pick(f, "other lake");
        if (changed)
            f.Sediment_TxtBox->setText("0.04");
        const auto before = exactRows();

        f.Delete_From_Environment_Database->click();
        auto expected = before;
        expected.pop_back();
        EXPECT_EQ(exactRows(), expected);
        EXPECT_FALSE(listed(f).contains("other lake"));
        // After the deletion the form shows "Lake Superior" with its water volume in plain form,
        // and Save and Delete are disabled.
        EXPECT_EQ(f.EnvironmentCombo->currentText(), "Lake Superior");
        EXPECT_EQ(f.Water_Volume_TxtBox->text(), "12100000000000");
        EXPECT_FALSE(saveAndDeleteEnabled(f));
        EXPECT_TRUE(messages.recorded().empty());
    }
    expectBuiltInErieUntouched();
}

// cmdDBMess3 takes the simulation-deletion path: the table and the list stay equal to the stored
// names, while the form moves to "Lake Superior" with Save and Delete disabled.
TEST_F(LakeDbTest, DeleteFromTheSimulationOnlyLeavesTheTable)
{
    Environmental_Properties_Form &f = openDialog();
    pick(f, "lake erie");
    f.Sediment_TxtBox->setText("0.04");
    modals.on<Environment_Database_Messages>(
        [](Environment_Database_Messages &m) { m.cmdDBMess3->click(); });
    modals.on<Environment_Database_Operations>([](Environment_Database_Operations &d) {
        EXPECT_EQ(d.lblTitle->text(), "Simulation Deletion");
        d.OK_Database->click();
    });
    const auto before = exactRows();

    f.Delete_From_Environment_Database->click();
    EXPECT_EQ(exactRows(), before);
    EXPECT_EQ(listed(f), storedNames());
    EXPECT_EQ(f.EnvironmentCombo->currentText(), "Lake Superior");
    EXPECT_FALSE(saveAndDeleteEnabled(f));
    EXPECT_EQ(ModelState.EnvironmentDatabaseOperation, "");
}

TEST_F(LakeDbTest, CancelInEitherDialogChangesNothing)
{
    Environmental_Properties_Form &f = openDialog();
    pick(f, "lake erie");
    f.Sediment_TxtBox->setText("0.04");
    modals.on<Environment_Database_Messages>([](Environment_Database_Messages &m) {
        // A name typed into the rename box before Esc must not reach NewEnvironmentName.
        m.txtNewEnvironmentNm->setText("Typed");
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(&m, &esc);
    });
    modals.on<Environment_Database_Operations>(
        [](Environment_Database_Operations &d) { d.Cancel_Database->click(); });
    const auto before = exactRows();

    f.Save_Environment->click(); // conflict dialog, Esc
    // Esc closes the conflict dialog without ever opening the confirmation.
    EXPECT_EQ(modals.timesShown(typeid(Environment_Database_Operations)), 0);
    // A name that is not stored skips the conflict dialog and goes straight to confirming an
    // addition.
    f.EnvironmentCombo->setEditText("not stored");
    f.Save_Environment->click(); // confirmation of an addition, Cancel
    EXPECT_EQ(modals.timesShown(typeid(Environment_Database_Operations)), 1);

    EXPECT_EQ(exactRows(), before);
    EXPECT_EQ(f.EnvironmentCombo->currentText(), "not stored");
    // Cancel keeps the name and values the user typed in the form.
    EXPECT_EQ(f.Sediment_TxtBox->text(), "0.04");
    EXPECT_EQ(ModelState.EnvironmentDatabaseOperation, "");
    EXPECT_EQ(ModelState.NewEnvironmentName, "");
}

// A lake named outside code page 1252, added from New Lake and renamed, keeps
// its name whole in the table, the list and the model.
TEST_F(LakeDbTest, LakeNamesOutsideCodePage1252AreKeptWhole)
{
    // The first Save adds the New Lake name. The second, after Rain_Rate changes, meets the
    // conflict dialog and renames to "Łódź". Both names pass through Label14.
    Environmental_Properties_Form &f = openDialog();
    planNewLake("Lac Ōkōchi");
    modals.on<Environment_Database_Messages>([](Environment_Database_Messages &m) {
        m.txtNewEnvironmentNm->setText("Łódź");
        m.cmdDBMess2->click();
    });
    QStringList confirmed;
    modals.on<Environment_Database_Operations>([&confirmed](Environment_Database_Operations &d) {
        confirmed << d.Label14->text();
        d.OK_Database->click();
    });
    f.New_Environment_Button->click();
    f.Save_Environment->click();
    f.Rain_Rate_TxtBox->setText("0.95");
    f.Save_Environment->click();
    const QStringList names = { "Lac Ōkōchi", "Łódź" };
    EXPECT_EQ(confirmed, names);
    EXPECT_EQ(storedNames().mid(storedNames().size() - 2), names);
    EXPECT_EQ(stored("Łódź", "Rain_Rate"), 0.95);
    EXPECT_EQ(messages.titles(), std::vector<std::string> { SaveToDatabaseTitle });

    // Closing and reopening the form reads the list back from the table.
    platform::unloadAllForms();
    Environmental_Properties_Form &reopened = openDialog();
    EXPECT_EQ(listed(reopened).mid(listed(reopened).size() - 2), names);
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        pick(reopened, name);
        // OK commits the picked lake to ModelState and hides the form; show() brings it back for
        // the next name.
        reopened.Environmental_OK->click();
        EXPECT_EQ(ModelState.LakeName, name.toStdString());
        reopened.show();
    }
}

// The confirmation shows a long name cut, to be checked by its beginning and
// its tooltip; what it adds and deletes is the whole name.
TEST_F(LakeDbTest, ALongNameIsConfirmedCutAndStoredAndDeletedWhole)
{
    // Too long for Label14, so showsCut checks the label's beginning and tooltip. The two
    // confirmations, "ADD" and then "DELETE_DB", must still act on the whole name.
    const QString name = "Lake Winnipegosis with Cedar Lake and the marshes along the Saskatchewan";
    Environmental_Properties_Form &f = openDialog();
    modals.on<New_Environment_Form>([&name](New_Environment_Form &n) {
        n.NewEnvironmentNameTxtBox->setText(name);
        const auto boxes = n.valueBoxes();
        for (size_t i = 0; i < boxes.size(); ++i)
            boxes[i]->setText(ValidLakeTexts[i]);
        n.Environmental_OK->click();
    });
    std::vector<std::string> confirmed;
    auto confirm = [&](Environment_Database_Operations &d) {
        confirmed.push_back(ModelState.EnvironmentDatabaseOperation);
        EXPECT_TRUE(showsCut(d.Label14, name));
        d.OK_Database->click();
    };
    modals.on<Environment_Database_Operations>(confirm);
    modals.on<Environment_Database_Operations>(confirm);
    const auto before = storedNames();
    f.New_Environment_Button->click();
    f.Save_Environment->click();
    EXPECT_EQ(storedNames().back(), name);
    EXPECT_EQ(f.EnvironmentCombo->currentText(), name);

    f.Delete_From_Environment_Database->click();
    EXPECT_EQ(confirmed, (std::vector<std::string> { "ADD", "DELETE_DB" }));
    // Deleting the added lake leaves the stored names exactly as they were before.
    EXPECT_EQ(storedNames(), before);
}
