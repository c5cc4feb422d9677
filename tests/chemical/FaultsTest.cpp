/*
 * Tests how the chemical properties dialog behaves when the database misbehaves: names that differ
 * only in letter case, a record deleted before its confirmation, a trigger that refuses a write,
 * files spoiled before or during a write, a missing, foreign, empty or locked database, and a
 * record of an unknown type. Each test opens the dialog through the fixture's openDialog and
 * scripts the modal dialogs with modals.on before the click that shows them: Ops for the
 * confirmation, Conflict for the question asked when a name already exists. It then checks the
 * recorded messages, the table read back through names and rowNamed, and the dialog's boxes. The
 * two checks that matter most are that a fault writes nothing and that the typed entries survive
 * it.
 */
#include "ChemicalFixture.h"

#include "chemical/Chemical_Database_Messages.h"
#include "chemical/Chemical_Database_Operations.h"

#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>

using Ops = Chemical_Database_Operations;
using Conflict = Chemical_Database_Messages;

// "benzene" after "Benzene": the record confirmed is the one changed or deleted.
TEST_F(ChemicalTest, ChangeAndDeleteActOnTheRecordFoundLetterForLetter)
{
    // The fixture's table already holds "Benzene" at 78.11. This lowercase twin gives the
    // confirmation two names that differ only in case.
    sql({ "INSERT INTO Table1 (ChemName, Type, Temperature, MolecularMass, HLWater, HLSediment, "
          "VapourPressure, Solubility, LKOW, MeltingPoint) VALUES ('benzene', 1, 25, 80, 1, 2, 3, "
          "4, 5, 6)" });
    Chemical_Properties_Form &f = openDialog();
    // Conflict is answered with cmdDBMess1, which the name-list tests mark as Change, and every
    // confirmation is accepted.
    modals.on<Conflict>([](Conflict &c) { c.cmdDBMess1->click(); });
    modals.on<Ops>([](Ops &o) { o.OK_Database->click(); });
    pick(f, "benzene");
    f.Molecular_Mass_TxtBox->setText("81");
    f.Save_Chemical->click();
    // The change must land on the record picked letter for letter. The capitalised record keeping
    // 78.11 shows that no case-insensitive match was written instead.
    EXPECT_EQ(rowNamed("benzene").at("MolecularMass").toDouble(), 81);
    EXPECT_EQ(rowNamed("Benzene").at("MolecularMass").toDouble(), 78.11);
    // After the save reloads the list, the box still shows the value just saved.
    EXPECT_EQ(f.Molecular_Mass_TxtBox->text(), "81");

    pick(f, "benzene");
    f.Delete_From_Chemical_Database->click();
    // The delete must also take the exact record and leave "Benzene" in place. An empty message
    // list shows that neither step hit a conflict or a fault.
    EXPECT_FALSE(names().contains("benzene"));
    EXPECT_TRUE(names().contains("Benzene"));
    EXPECT_TRUE(messages.recorded().empty());
}

TEST_F(ChemicalTest, ARecordGoneBeforeTheConfirmationChangesNothing)
{
    // The dialog opens first, so its list and boxes show the original "Benzene". The lowercase
    // twin is added behind its back.
    Chemical_Properties_Form &f = openDialog();
    sql({ "INSERT INTO Table1 (ChemName, Type, MolecularMass) VALUES ('benzene', 1, 1)" });
    // Between the click and the confirmation, the handler removes the shown record. The =
    // comparison is case-sensitive, so only "Benzene" goes and "benzene" stays.
    modals.on<Ops>([this](Ops &o) {
        sql({ "DELETE FROM Table1 WHERE ChemName = 'Benzene'" });
        o.OK_Database->click();
    });
    f.Delete_From_Chemical_Database->click();
    // Exactly one message comes back. It says nothing could be changed and names the vanished
    // record.
    ASSERT_EQ(messages.titles(), std::vector<std::string> { "Chemical Database" });
    EXPECT_NE(messages.recorded()[0].text.find("could not be changed"), std::string::npos);
    EXPECT_NE(messages.recorded()[0].text.find("\"Benzene\" is no longer in the database."),
        std::string::npos);
    // The deletion must not fall back to the twin that is equal ignoring case.
    EXPECT_TRUE(names().contains("benzene")) << "not the first name equal in another letter case";
    // That leaves 12 rows: the original twelve minus Benzene, plus benzene.
    EXPECT_EQ(names().size(), 12u);
    EXPECT_EQ(f.ChemicalCombo->currentText(), "Benzene") << "nothing written: the entries stay";
    EXPECT_EQ(f.Molecular_Mass_TxtBox->text(), "78.11");
    // The list is reloaded from the table, so it has 12 entries and no "Benzene", while the edit
    // text and boxes keep what the user saw.
    EXPECT_EQ(f.ChemicalCombo->count(), 12) << "the list shows what the table holds";
    EXPECT_EQ(f.ChemicalCombo->findText("Benzene"), -1);
    // The pending operation is cleared even though nothing was written.
    EXPECT_TRUE(ModelState.ChemicalDatabaseOperation.empty());
}

TEST_F(ChemicalTest, AFailingOperationIsRolledBackAndReportedOnce)
{
    // the record is written, then the commit's trigger refuses it
    sql({ "CREATE TRIGGER refuse AFTER INSERT ON Table1 WHEN NEW.MolecularMass = 13 "
          "BEGIN SELECT RAISE(ABORT, 'refused by the test'); END" });
    Chemical_Properties_Form &f = openDialog();
    modals.on<Ops>([](Ops &o) { o.OK_Database->click(); });
    // A name that is not in the list, so Save attempts an addition.
    f.ChemicalCombo->setEditText("Unlucky");
    f.Molecular_Mass_TxtBox->setText("13");
    f.Save_Chemical->click();
    ASSERT_EQ(messages.titles(), std::vector<std::string> { "Chemical Database" });
    EXPECT_NE(
        messages.recorded()[0].text.find("The database refused the record."), std::string::npos);
    // The SQLite error text is appended in brackets after the plain explanation.
    EXPECT_NE(messages.recorded()[0].text.find("(SQLite: refused by the test)"), std::string::npos);
    // The table and the list still hold 12, so the refused insert was rolled back and the dialog
    // did not add the name either.
    EXPECT_EQ(names().size(), 12u);
    EXPECT_EQ(f.ChemicalCombo->count(), 12);
    EXPECT_EQ(f.ChemicalCombo->currentText(), "Unlucky");
    EXPECT_EQ(f.Molecular_Mass_TxtBox->text(), "13");
    // The confirmation form is unloaded after the failure.
    EXPECT_FALSE(platform::isLoaded<Ops>());
}

// Nothing is written, the message says why in plain words, the entries stay
// as typed, and the same dialog saves once the fault has gone.
TEST_F(ChemicalTest, AFailedWriteKeepsTheEntriesAndTheNextSaveWorks)
{
    // The path of the current case's database file. The handler captures it by reference, so it
    // always sees the file of the running iteration.
    QString db;
    // Faults that can only be applied after the dialog has opened are set here. The handler
    // applies them at the confirmation and then resets this to null, so the second save in the
    // same case runs unspoiled.
    const WriteFault *spoilAtConfirmation = nullptr;
    modals.on<Conflict>([](Conflict &c) { c.cmdDBMess1->click(); });
    modals.on<Ops>([&](Ops &o) {
        if (spoilAtConfirmation) {
            ASSERT_TRUE(spoilAtConfirmation->spoil(db));
            spoilAtConfirmation = nullptr;
        }
        o.OK_Database->click();
    });
    // Each WriteFault from the fixture carries a label, whether it spoils the file before opening,
    // spoil and mend actions, a plain explanation and an optional SQLite reason.
    for (const WriteFault &fault : writeFaults()) {
        SCOPED_TRACE(fault.what);
        // Each fault gets its own fresh copy of the data directory, so one spoiled file cannot
        // leak into the next case.
        TempDataDir fresh;
        db = fresh.file("databases/Chemicals.mdb");
        // When spoil reports false, the fault cannot be produced on this machine and the case is
        // skipped.
        if (fault.beforeOpening && !fault.spoil(db))
            continue; // cannot be done here
        spoilAtConfirmation = fault.beforeOpening ? nullptr : &fault;
        messages.clear();
        Chemical_Properties_Form &f = openDialog();
        pick(f, "Toluene");
        f.Molecular_Mass_TxtBox->setText("1");
        f.Water_Solubility_TxtBox->setText("2");
        f.Save_Chemical->click();
        ASSERT_EQ(messages.titles(), std::vector<std::string> { "Chemical Database" });
        // The exact message joins its parts with \r\n: the fixed first sentence, the fault's plain
        // reason and the file path. The SQLite reason line is added only when the fault has one.
        QString expected
            = "The Chemical Database could not be changed. Nothing has been written.\r\n"
            + fault.plain + "\r\nFile: " + db;
        if (!fault.reason.isEmpty())
            expected += "\r\n(SQLite: " + fault.reason + ")";
        EXPECT_EQ(QString::fromStdString(messages.recorded()[0].text), expected);
        // A failed write keeps everything typed, leaves the list at its 12 entries and leaves both
        // database buttons enabled for another try.
        EXPECT_EQ(f.ChemicalCombo->currentText(), "Toluene");
        EXPECT_EQ(f.Molecular_Mass_TxtBox->text(), "1");
        EXPECT_EQ(f.Water_Solubility_TxtBox->text(), "2");
        EXPECT_EQ(f.Type_Label->text(), "1");
        EXPECT_EQ(f.ChemicalCombo->count(), 12);
        EXPECT_TRUE(f.Save_Chemical->isEnabled());
        EXPECT_TRUE(f.Delete_From_Chemical_Database->isEnabled());

        // Reads Toluene straight from the file, bypassing the dialog. Any count of rows other than
        // one yields (-1, -1), so a lost or duplicated record also fails the comparison.
        const auto stored = [&db] {
            const auto rows = queryRows(
                db, "SELECT MolecularMass, Solubility FROM Table1 WHERE ChemName = 'Toluene'");
            return rows.size() == 1
                ? std::make_pair(rows[0].value(0).toDouble(), rows[0].value(1).toDouble())
                : std::make_pair(-1.0, -1.0);
        };
        // The file is mended before it is read, because a spoiled file may not open at all.
        // Toluene's seed values 92.14 and 526 show that nothing was written.
        fault.mend(db);
        EXPECT_EQ(stored(), std::make_pair(92.14, 526.0));
        messages.clear();
        // The same dialog, without reopening, must now save the same entries.
        f.Save_Chemical->click();
        EXPECT_TRUE(messages.recorded().empty()) << messages.recorded()[0].text;
        EXPECT_EQ(stored(), std::make_pair(1.0, 2.0));
        // All forms are unloaded so the next case's openDialog starts with a new dialog on the new
        // file.
        platform::unloadAllForms();
    }
}

TEST_F(ChemicalTest, UnusableDatabaseStillLetsTheUserTypeAChemical)
{
    // One unusable database: a label, how the copy is spoiled, and a piece of the expected
    // message.
    struct Case
    {
        const char *what;
        std::function<void(const QString &)> spoil;
        const char *says;
    };
    // A missing file and a file of 2048 'x' bytes cannot be read at all. An emptied table opens
    // fine but yields no names.
    const Case cases[] = {
        { "missing", [](const QString &db) { QFile::remove(db); },
            "cannot be read.\r\nThe database file was not found." },
        { "not a database",
            [](const QString &db) {
                QFile file(db);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
                file.write(QByteArray(2048, 'x'));
            },
            "cannot be read.\r\nThe file is not a database." },
        { "empty table", [](const QString &db) { execSql(db, { "DELETE FROM Table1" }); },
            "holds no chemicals" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TempDataDir fresh; // a new copy for each case
        c.spoil(fresh.file("databases/Chemicals.mdb"));
        messages.clear();
        Chemical_Properties_Form &f = openDialog();
        // Each case reports exactly one message when the dialog opens, and that message names the
        // file.
        ASSERT_EQ(messages.recorded().size(), 1u);
        const std::string text = messages.recorded()[0].text;
        EXPECT_NE(text.find(c.says), std::string::npos) << text;
        EXPECT_NE(text.find("Chemicals.mdb"), std::string::npos) << text;
        EXPECT_EQ(f.ChemicalCombo->count(), 0);
        if (std::string(c.what) == "missing") {
            // Opening a missing database must not create an empty file in its place.
            EXPECT_FALSE(QFile::exists(fresh.file("databases/Chemicals.mdb"))) << "never created";
        }
        EXPECT_TRUE(f.ChemicalCombo->currentText().isEmpty());
        EXPECT_TRUE(f.Molecular_Mass_TxtBox->text().isEmpty());

        f.ChemicalCombo->setEditText("Typed");
        // The values pair with the boxes by index, so Log_Octanol_TxtBox receives "3".
        const char *values[] = { "50", "20", "100", "200", "1", "2", "3", "4" };
        QLineEdit *boxes[] = { f.Molecular_Mass_TxtBox, f.Temperature_TxtBox,
            f.Degradation_Water_TxtBox, f.Degradation_Sediment_TxtBox, f.Vapour_Pressure_TxtBox,
            f.Water_Solubility_TxtBox, f.Log_Octanol_TxtBox, f.Melting_Point_TxtBox };
        for (int i = 0; i < 8; ++i)
            boxes[i]->setText(values[i]);
        messages.clear();
        // Only the emptied table can still be written to.
        const bool usable = std::string(c.what) == "empty table";
        f.Save_Chemical->click();
        f.Delete_From_Chemical_Database->click();
        if (usable) {
            EXPECT_TRUE(messages.recorded().empty());
            // Save adds the typed chemical and Delete then shows a second confirmation, as the
            // failure message describes.
            EXPECT_EQ(modals.timesShown(typeid(Ops)), 2)
                << "an addition, then a simulation-only deletion";
        } else {
            // An unreadable database repeats its opening message for Save and for Delete, and
            // shows no confirmation.
            ASSERT_EQ(messages.titles(),
                (std::vector<std::string> { "Chemical Database", "Chemical Database" }));
            EXPECT_EQ(messages.recorded()[1].text, messages.recorded()[0].text);
            EXPECT_TRUE(modals.shown().empty());
        }
        // OK copies the typed values into ModelState whatever the state of the database. The type
        // defaults to 1 with an empty list.
        f.OK_Chemical->click();
        EXPECT_EQ(ModelState.ChemicalName, "Typed");
        EXPECT_EQ(ModelState.ChemicalType, 1);
        EXPECT_FLOAT_EQ(ModelState.LogKow, 3);
        platform::unloadAllForms();
        // Pending events are run before this case's directory goes out of scope.
        QCoreApplication::processEvents();
    }
}

// A dialog opened while the database was locked works as soon as the lock has gone.
TEST_F(ChemicalTest, LockedDatabaseOpensEmptyWithAMessageAndServesOnceFree)
{
    // The lock is held while the dialog opens, so loading fails with SQLite's busy text and the
    // list stays empty.
    DatabaseLock lock(dbFile());
    Chemical_Properties_Form &f = openDialog();
    EXPECT_EQ(f.ChemicalCombo->count(), 0);
    ASSERT_EQ(messages.titles(), std::vector<std::string> { "Chemical Database" });
    EXPECT_EQ(QString::fromStdString(messages.recorded()[0].text),
        "The Chemical Database cannot be read.\r\nThe database is locked: another program is "
        "using it.\r\nFile: "
            + dbFile() + "\r\n(SQLite: database is locked)");
    f.ChemicalCombo->setEditText("Typed");
    for (QLineEdit *box : { f.Molecular_Mass_TxtBox, f.Temperature_TxtBox,
             f.Degradation_Water_TxtBox, f.Degradation_Sediment_TxtBox, f.Vapour_Pressure_TxtBox,
             f.Water_Solubility_TxtBox, f.Log_Octanol_TxtBox, f.Melting_Point_TxtBox })
        box->setText("3");
    // Save while still locked adds a second message and never reaches the confirmation.
    f.Save_Chemical->click();
    EXPECT_EQ(messages.recorded().size(), 2u) << "still locked";
    EXPECT_TRUE(modals.shown().empty());

    // Once the lock is released, the same dialog saves without reopening. Adding "Typed" to the 12
    // seeds gives 13 entries and keeps it shown.
    lock.release();
    messages.clear();
    modals.on<Ops>([](Ops &o) { o.OK_Database->click(); });
    f.Save_Chemical->click();
    EXPECT_TRUE(messages.recorded().empty()) << messages.recorded()[0].text;
    EXPECT_EQ(rowNamed("Typed").at("LKOW").toDouble(), 3);
    EXPECT_EQ(f.ChemicalCombo->count(), 13);
    EXPECT_EQ(f.ChemicalCombo->currentText(), "Typed");

    // A second confirmation is scripted for the deletion, which also has to reach the freed file.
    modals.on<Ops>([](Ops &o) { o.OK_Database->click(); });
    f.Delete_From_Chemical_Database->click();
    EXPECT_TRUE(messages.recorded().empty());
    EXPECT_FALSE(names().contains("Typed"));
}

TEST_F(ChemicalTest, RecordOfAnUnknownTypeIsListedButNotCommitted)
{
    // Type 3 is neither of the two types the dialog has frames for.
    sql({ "INSERT INTO Table1 (ChemName, Type, Temperature, MolecularMass, HLWater, HLSediment) "
          "VALUES ('Odd', 3, 25, 10, 1, 2)" });
    Chemical_Properties_Form &f = openDialog();
    pick(f, "Odd");
    // The record still loads: its type and mass show, but neither type frame is visible.
    EXPECT_EQ(f.Type_Label->text(), "3");
    EXPECT_EQ(f.Molecular_Mass_TxtBox->text(), "10");
    EXPECT_FALSE(f.Type1Frame->isVisible());
    EXPECT_FALSE(f.Type2Frame->isVisible());
    f.OK_Chemical->click();
    f.Save_Chemical->click();
    // OK and Save are both refused with the same title. The dialog stays open, ModelState stays
    // untouched and no confirmation appears.
    EXPECT_EQ(messages.titles(),
        (std::vector<std::string> { "Unknown Chemical Type", "Unknown Chemical Type" }));
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(ModelState.ChemicalName.empty());
    EXPECT_EQ(ModelState.ChemicalType, 0);
    EXPECT_TRUE(modals.shown().empty());
}
