/*
 * Drives whole save, rename, delete and new-chemical flows through the properties dialog, then
 * checks the stored rows through names(), rows() and rowNamed(). Handlers registered with
 * modals.on answer the conflict, confirmation and New Chemical dialogs as each one is shown
 * modally during a click. Tests with several handlers of one type register them in the order the
 * flow shows those dialogs. ModelState.ChemicalDatabaseOperation carries the step from the
 * conflict dialog to the confirmation, and it is expected to be empty again once a flow ends.
 * enterType2 fills the New Chemical dialog for a type 2 chemical.
 */
#include "ChemicalFixture.h"

#include "chemical/Chemical_Database_Messages.h"
#include "chemical/Chemical_Database_Operations.h"
#include "chemical/New_Chemical_Form.h"
#include "common/TextFit.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using Ops = Chemical_Database_Operations;
using Conflict = Chemical_Database_Messages;

namespace {

// A new chemical of type 2 under the name, every value box holding the text; OK.
void enterType2(New_Chemical_Form &n, const QString &name, const QString &value)
{
    n.NewChemNameTxtBox->setText(name);
    // The second option button selects type 2.
    n.optChemType[1]->click();
    for (QLineEdit *box :
        { n.Molecular_Mass_TxtBox, n.Temperature_TxtBox, n.Degradation_Water_TxtBox,
            n.Degradation_Sediment_TxtBox, n.AirWaterKaw_TxtBox, n.AerosolWater_TxtBox,
            n.SedimentWater_TxtBox, n.SuspendedSedWater_TxtBox, n.Resuspended_TxtBox })
        box->setText(value);
    // OK hands the new chemical to the properties dialog; the tests then save it with
    // Save_Chemical.
    n.OK_Chemical->click();
}

}

// Saving a picked record whose values match the stored ones raises one message box, shows no
// dialog, sets no operation code and writes nothing.
TEST_F(ChemicalTest, SaveOfAnUnchangedChemicalIsRefused)
{
    Chemical_Properties_Form &f = openDialog();
    pick(f, "Toluene");
    const auto before = rows();
    f.Save_Chemical->click();
    ASSERT_EQ(messages.titles(), std::vector<std::string> { "Cannot Save Current Chemical" });
    EXPECT_EQ(
        messages.recorded()[0].text, "This chemical already exists\r\nin the Chemical Database.");
    EXPECT_TRUE(modals.shown().empty());
    EXPECT_TRUE(ModelState.ChemicalDatabaseOperation.empty());
    EXPECT_EQ(rows(), before);
}

// An edited value leads from SAVE in the conflict dialog, through Change, to the CHANGE
// confirmation. OK there replaces the record in place.
TEST_F(ChemicalTest, SaveOfAChangedChemicalChangesItsRecord)
{
    Chemical_Properties_Form &f = openDialog();
    pick(f, "Toluene");
    f.Molecular_Mass_TxtBox->setText("92.5");
    modals.on<Conflict>([](Conflict &c) {
        EXPECT_EQ(ModelState.ChemicalDatabaseOperation, "SAVE");
        EXPECT_EQ(c.cmdDBMess1->text(), "Change");
        EXPECT_TRUE(c.cmdDBMess2->isVisible());
        EXPECT_FALSE(c.cmdDBMess3->isVisible());
        EXPECT_TRUE(c.Frame4->isVisible());
        EXPECT_TRUE(
            c.Label2->text().startsWith("The chemical you have selected to save is in the\n\r"));
        c.cmdDBMess1->click();
    });
    modals.on<Ops>([](Ops &o) {
        EXPECT_EQ(ModelState.ChemicalDatabaseOperation, "CHANGE");
        EXPECT_EQ(o.lblTitle->text(), "Chemical Database Change");
        EXPECT_EQ(o.OK_Database->text(), "Chan&ge");
        EXPECT_EQ(o.Label14->text(), "Toluene");
        EXPECT_EQ(o.Label5->text(), "92.5");
        EXPECT_TRUE(o.Type1Frame->isVisible());
        o.OK_Database->click();
    });
    f.Save_Chemical->click();
    // Only Toluene changes: Benzene keeps 78.11, and the count stays 12, so no row was added.
    EXPECT_EQ(rowNamed("Toluene").at("MolecularMass").toDouble(), 92.5);
    EXPECT_EQ(rowNamed("Benzene").at("MolecularMass").toDouble(), 78.11);
    EXPECT_EQ(rows().size(), 12u);
    EXPECT_EQ(f.ChemicalCombo->currentText(), "Toluene");
    EXPECT_EQ(f.Molecular_Mass_TxtBox->text(), "92.5");
    EXPECT_TRUE(ModelState.ChemicalDatabaseOperation.empty());
    EXPECT_TRUE(messages.recorded().empty());
    EXPECT_FALSE(platform::isLoaded<Ops>());
    EXPECT_FALSE(platform::isLoaded<Conflict>());
}

// Nothing is picked, so the dialog shows Benzene, the first record, and the edited melting point
// makes Save raise the conflict dialog.
TEST_F(ChemicalTest, RenameRefusesNamesInUseAndAddsUnderTheNewName)
{
    Chemical_Properties_Form &f = openDialog();
    f.Melting_Point_TxtBox->setText("6");
    modals.on<Conflict>([this, &f](Conflict &c) {
        EXPECT_EQ(f.Melting_Point_TxtBox->text(), "6")
            << "an edited value survives the focus change";
        // Three refused renames in a row: an empty name gives "Incomplete Field", while "BENZENE"
        // and "toluene" give "Duplicate Chemical Name", so the check ignores case. A refused name
        // stays in the box.
        c.cmdDBMess2->click();
        c.txtNewChemNm->setText("BENZENE");
        c.cmdDBMess2->click();
        c.txtNewChemNm->setText("toluene");
        c.cmdDBMess2->click();
        ASSERT_EQ(messages.titles(),
            (std::vector<std::string> {
                "Incomplete Field", "Duplicate Chemical Name", "Duplicate Chemical Name" }));
        EXPECT_EQ(messages.recorded()[1].text, ChemicalNameInUseText);
        EXPECT_EQ(c.txtNewChemNm->text(), "toluene");
        // The trailing space is kept; the confirmation, the table and the combo all show the name
        // with it.
        c.txtNewChemNm->setText("Benzene (melted) ");
        c.cmdDBMess2->click();
    });
    // Answers the second conflict dialog, raised by the save at the end of the test, with Cancel.
    modals.on<Conflict>([](Conflict &c) { c.cmdDBMessCanc->click(); });
    modals.on<Ops>([](Ops &o) {
        EXPECT_EQ(ModelState.ChemicalDatabaseOperation, "ADD_R");
        EXPECT_EQ(o.Label14->text(), "Benzene (melted) ");
        EXPECT_EQ(o.OK_Database->text(), "&Add");
        EXPECT_EQ(o.Label10->text(), "6");
        o.OK_Database->click();
    });
    f.Save_Chemical->click();
    EXPECT_EQ(names().size(), 13u);
    EXPECT_EQ(names().last(), "Benzene (melted) ");
    const StoredRow added = rowNamed("Benzene (melted) ");
    // The new row takes the edited melting point and Benzene's other type-1 values; its type-2
    // columns are null, and Benzene itself keeps 5.5.
    EXPECT_EQ(added.at("MeltingPoint").toDouble(), 6);
    EXPECT_EQ(added.at("MolecularMass").toDouble(), 78.11);
    EXPECT_TRUE(added.at("AirWaterKaw").isNull());
    EXPECT_EQ(rowNamed("Benzene").at("MeltingPoint").toDouble(), 5.5);
    EXPECT_EQ(f.ChemicalCombo->currentText(), "Benzene (melted) ");
    EXPECT_EQ(f.ChemicalCombo->count(), 13);
    EXPECT_TRUE(ModelState.NewChemicalName.empty());

    // Cancel in the conflict dialog leaves everything as it was
    f.Melting_Point_TxtBox->setText("7");
    // The edit differs from the stored record, so the conflict dialog appears again. The second
    // handler cancels, and the count, the typed text and the empty code show that nothing
    // happened.
    f.Save_Chemical->click();
    EXPECT_EQ(names().size(), 13u);
    EXPECT_EQ(f.Melting_Point_TxtBox->text(), "7");
    EXPECT_TRUE(ModelState.ChemicalDatabaseOperation.empty());
}

TEST_F(ChemicalTest, DeleteFromTheDatabaseOrFromTheSimulationOnly)
{
    Chemical_Properties_Form &f = openDialog();
    // The two confirmation handlers answer in order: first the database deletion of Toluene, then
    // the simulation-only deletion of Pyrene.
    modals.on<Ops>([](Ops &o) {
        EXPECT_EQ(ModelState.ChemicalDatabaseOperation, "DELETE_DB");
        EXPECT_EQ(o.lblTitle->text(), "Chemical Database Deletion");
        o.OK_Database->click();
    });
    modals.on<Ops>([](Ops &o) {
        EXPECT_EQ(ModelState.ChemicalDatabaseOperation, "DELETE_SIM");
        EXPECT_EQ(o.lblTitle->text(), "Simulation Deletion");
        o.OK_Database->click();
    });
    modals.on<Conflict>([](Conflict &c) {
        EXPECT_EQ(c.cmdDBMess1->text(), "Database");
        EXPECT_TRUE(c.cmdDBMess3->isVisible());
        EXPECT_FALSE(c.cmdDBMess2->isVisible());
        c.cmdDBMess3->click();
    });
    pick(f, "Toluene");
    // Toluene is unedited, so no conflict dialog appears and the DELETE_DB confirmation comes
    // straight away. Afterwards the dialog reloads the first record.
    f.Delete_From_Chemical_Database->click();
    EXPECT_FALSE(names().contains("Toluene"));
    EXPECT_EQ(names().size(), 11u);
    EXPECT_EQ(f.ChemicalCombo->currentText(), "Benzene") << "the first record is shown";
    EXPECT_EQ(f.ChemicalCombo->findText("Toluene"), -1);

    // edited values: the conflict dialog's delete variant; Simulation leaves the table
    pick(f, "Pyrene");
    // An emptied temperature makes Pyrene differ from its record, which brings up the conflict
    // dialog's delete variant. Its handler picks Simulation.
    f.Temperature_TxtBox->setText("");
    const auto before = rows();
    // Set beforehand, so the check below shows that a simulation-only deletion leaves
    // ModelState.ChemicalName alone.
    ModelState.ChemicalName = "Pyrene";
    f.Delete_From_Chemical_Database->click();
    EXPECT_EQ(rows(), before);
    EXPECT_EQ(ModelState.ChemicalName, "Pyrene");
    EXPECT_EQ(f.ChemicalCombo->currentText(), "Benzene");

    // a typed name not in the table: simulation only, straight away
    f.ChemicalCombo->setEditText("Unknown");
    // A name not in the table never reaches the conflict dialog; its count stays at the 1 from
    // Pyrene.
    f.Delete_From_Chemical_Database->click();
    EXPECT_EQ(rows(), before);
    EXPECT_EQ(modals.timesShown(typeid(Conflict)), 1);
}

TEST_F(ChemicalTest, NewChemicalOfEachTypeHandedOverAndSaved)
{
    Chemical_Properties_Form &f = openDialog();
    int chosen = 1;
    modals.on<New_Chemical_Form>([&chosen](New_Chemical_Form &n) {
        // chosen 1 gives "benzene" of type 1, chosen 2 gives "Copper" of type 2, and any other
        // value gives "Toluene" of type 2. All thirteen boxes get 3.5, so the stored nulls show
        // which columns each type writes.
        n.NewChemNameTxtBox->setText(chosen == 1 ? "benzene" : chosen == 2 ? "Copper" : "Toluene");
        n.optChemType[chosen == 1 ? 0 : 1]->click();
        for (QLineEdit *box : { n.Molecular_Mass_TxtBox, n.Temperature_TxtBox,
                 n.Degradation_Water_TxtBox, n.Degradation_Sediment_TxtBox,
                 n.Vapour_Pressure_TxtBox, n.Water_Solubility_TxtBox, n.Log_Octanol_TxtBox,
                 n.Melting_Point_TxtBox, n.AirWaterKaw_TxtBox, n.AerosolWater_TxtBox,
                 n.SedimentWater_TxtBox, n.SuspendedSedWater_TxtBox, n.Resuspended_TxtBox })
            box->setText("3.5");
        n.OK_Chemical->click();
    });
    modals.on<Ops>([](Ops &o) { o.OK_Database->click(); });
    modals.on<Conflict>([](Conflict &c) { c.cmdDBMess1->click(); });
    for (int type : { 1, 2 }) {
        SCOPED_TRACE(type);
        chosen = type;
        const QString name = type == 1 ? "benzene" : "Copper";
        f.New_Chemical_Button->click();
        // A new name goes straight to the ADD confirmation with no conflict dialog; this is why
        // only the later Toluene save counts toward Conflict.
        f.Save_Chemical->click();
        const StoredRow row = rowNamed(name);
        EXPECT_EQ(row.at("Type").toInt(), type);
        EXPECT_EQ(row.at("MolecularMass").toDouble(), 3.5);
        for (const char *column : { "VapourPressure", "Solubility", "LKOW", "MeltingPoint" })
            EXPECT_EQ(row.at(column).isNull(), type == 2) << column;
        for (const char *column : { "AirWaterKaw", "AerosolWaterKQW", "SedimentWater",
                 "SuspendedSedimentWater", "Resuspended" })
            EXPECT_EQ(row.at(column).isNull(), type == 1) << column;
        EXPECT_EQ(f.ChemicalCombo->currentText(), name);
        EXPECT_EQ(f.Type_Label->text(), QString::number(type));
    }
    // 12 + 2. "benzene" was added as a separate row, even though the rename check above refuses
    // "BENZENE".
    EXPECT_EQ(names().size(), 14u);
    EXPECT_EQ(rowNamed("Benzene").at("MolecularMass").toDouble(), 78.11)
        << "benzene is a name of its own";

    // type 2 saved over a stored type-1 name: Change keeps the old type-1 columns
    chosen = 3;
    f.New_Chemical_Button->click();
    f.Save_Chemical->click();
    const StoredRow toluene = rowNamed("Toluene");
    EXPECT_EQ(toluene.at("Type").toInt(), 2);
    EXPECT_EQ(toluene.at("AirWaterKaw").toDouble(), 3.5);
    EXPECT_EQ(toluene.at("LKOW").toDouble(), 2.73);
    EXPECT_TRUE(f.Type2Frame->isVisible());
    EXPECT_EQ(f.Resuspended_TxtBox->text(), "3.5");
    EXPECT_EQ(modals.timesShown(typeid(Conflict)), 1);
}

// Names outside code page 1252 are stored, listed and handed over whole. In
// that code page both Greek names below read "?-HCH", so a narrowed name would
// pass the duplicate check and store a second "?-HCH".
TEST_F(ChemicalTest, RenamesKeepNamesOutsideCodePage1252Whole)
{
    struct Rename
    {
        QString name, meltingPoint;
    };
    // Distinct melting points let the reload check tell the two records apart.
    const Rename renames[] = { { "γ-HCH", "112.5" }, { "α-HCH", "158" } };
    Chemical_Properties_Form &f = openDialog();
    // Each save edits Benzene's melting point, so the conflict dialog appears, and its handler
    // renames to the current newName.
    pick(f, "Benzene");
    QString newName;
    modals.on<Conflict>([&newName](Conflict &c) {
        c.txtNewChemNm->setText(newName);
        c.cmdDBMess2->click();
    });
    modals.on<Ops>([](Ops &o) { o.OK_Database->click(); });
    for (const Rename &r : renames) {
        SCOPED_TRACE(r.name.toStdString());
        newName = r.name;
        f.Melting_Point_TxtBox->setText(r.meltingPoint);
        f.Save_Chemical->click();
        EXPECT_EQ(names().last(), r.name);
        EXPECT_EQ(f.ChemicalCombo->currentText(), r.name);
    }
    EXPECT_EQ(names().size(), 14u);
    EXPECT_TRUE(messages.recorded().empty());

    // the same name in capitals is the same chemical
    newName = "Γ-HCH";
    f.Melting_Point_TxtBox->setText("1");
    f.Save_Chemical->click();
    EXPECT_EQ(messages.titles(), std::vector<std::string> { "Duplicate Chemical Name" });
    EXPECT_EQ(names().size(), 14u);

    // Reopening after unloading every form makes the names and values come back from the table
    // rather than from the open dialog.
    platform::unloadAllForms();
    Chemical_Properties_Form &reopened = openDialog();
    for (const Rename &r : renames) {
        SCOPED_TRACE(r.name.toStdString());
        pick(reopened, r.name);
        EXPECT_EQ(reopened.Melting_Point_TxtBox->text(), r.meltingPoint);
        // OK hides the dialog and hands the name over whole; show() brings it back for the next
        // pick.
        reopened.OK_Chemical->click();
        EXPECT_EQ(ModelState.ChemicalName, r.name.toStdString());
        reopened.show();
    }
}

TEST_F(ChemicalTest, NewChemicalNamedOutsideCodePage1252IsAddedWhole)
{
    Chemical_Properties_Form &f = openDialog();
    modals.on<New_Chemical_Form>([](New_Chemical_Form &n) { enterType2(n, "Łódź sample", "2"); });
    QString confirmed;
    modals.on<Ops>([&confirmed](Ops &o) {
        confirmed = o.Label14->text();
        o.OK_Database->click();
    });
    f.New_Chemical_Button->click();
    f.Save_Chemical->click();
    EXPECT_EQ(confirmed, "Łódź sample");
    EXPECT_EQ(names().last(), "Łódź sample");
    EXPECT_EQ(rowNamed("Łódź sample").at("Type").toInt(), 2);
    // OK hands the added name over to ModelState.ChemicalName whole.
    f.OK_Chemical->click();
    EXPECT_EQ(ModelState.ChemicalName, "Łódź sample");
}

// The reload after a write shows a negligible half-life as 1.00E+11 with its
// box ticked, whether or not the box was ticked before.
TEST_F(ChemicalTest, ReloadShowsANegligibleHalfLifeTickedEitherWay)
{
    // Both of Benzene's half-lives are set to 1e11 before the dialog opens, so Benzene loads with
    // that value.
    sql({ "UPDATE Table1 SET HLWater = 1e11, HLSediment = 1e11 WHERE ChemName = 'Benzene'" });
    Chemical_Properties_Form &f = openDialog();
    modals.on<Conflict>([](Conflict &c) { c.cmdDBMess1->click(); });
    modals.on<Ops>([](Ops &o) { o.OK_Database->click(); });
    const auto expectNegligible = [&f] {
        EXPECT_EQ(f.ChemicalCombo->currentText(), "Benzene");
        EXPECT_EQ(f.Degradation_Water_TxtBox->text(), "1.00E+11");
        EXPECT_EQ(f.Degradation_Sediment_TxtBox->text(), "1.00E+11");
        EXPECT_TRUE(f.DegHalfLifeWaterNeg->isChecked());
        EXPECT_TRUE(f.DegHalfLifeSedNeg->isChecked());
    };

    // not ticked before: deleting Toluene reloads the first record, Benzene
    pick(f, "Toluene");
    ASSERT_FALSE(f.DegHalfLifeWaterNeg->isChecked());
    // Toluene's box was not ticked; its deletion reloads Benzene, which must arrive with both
    // boxes ticked.
    f.Delete_From_Chemical_Database->click();
    ASSERT_FALSE(names().contains("Toluene"));
    expectNegligible();

    // ticked before: Benzene changed and reloaded
    f.Molecular_Mass_TxtBox->setText("80");
    // Now ticked: Change writes Benzene back, HLWater is still 1e11, and the reload ticks both
    // boxes again.
    f.Save_Chemical->click();
    EXPECT_EQ(rowNamed("Benzene").at("MolecularMass").toDouble(), 80);
    EXPECT_EQ(rowNamed("Benzene").at("HLWater").toDouble(), 1e11);
    expectNegligible();
    EXPECT_EQ(f.Molecular_Mass_TxtBox->text(), "80");
    EXPECT_TRUE(messages.recorded().empty());
}

// The confirmation shows a long name cut, to be checked by its beginning and
// its tooltip; what it adds and deletes is the whole name.
TEST_F(ChemicalTest, ALongNameIsConfirmedCutAndStoredAndDeletedWhole)
{
    const QString name = "1,2,3,4,5,6-Hexachlorocyclohexane, technical mixture of isomers";
    Chemical_Properties_Form &f = openDialog();
    modals.on<New_Chemical_Form>([&name](New_Chemical_Form &n) { enterType2(n, name, "3"); });
    std::vector<std::string> confirmed;
    // Registered twice, once for the addition and once for the deletion. Each call records the
    // code, so the order can be checked. showsCut checks the label by its beginning and its
    // tooltip.
    auto confirm = [&](Ops &o) {
        confirmed.push_back(ModelState.ChemicalDatabaseOperation);
        EXPECT_TRUE(showsCut(o.Label14, name));
        o.OK_Database->click();
    };
    modals.on<Ops>(confirm);
    modals.on<Ops>(confirm);
    f.New_Chemical_Button->click();
    f.Save_Chemical->click();
    EXPECT_EQ(names().last(), name);
    EXPECT_EQ(f.ChemicalCombo->currentText(), name);

    // Deleting the shown long name removes the whole name, leaving the 12 rows the test began
    // with.
    f.Delete_From_Chemical_Database->click();
    EXPECT_EQ(confirmed, (std::vector<std::string> { "ADD", "DELETE_DB" }));
    EXPECT_FALSE(names().contains(name));
    EXPECT_EQ(names().size(), 12u);
}
