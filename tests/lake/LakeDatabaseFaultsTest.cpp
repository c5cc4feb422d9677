/*
 * Tests what the lake database dialogs do when a write cannot or must not happen: a record deleted
 * between search and OK, a built-in name, a table or file that refuses writes, further write
 * faults and a lock held while the form opens. Each case drives the form's Save or Delete, or
 * shows the confirmation directly after SearchEnvironmentDatabase, with modals handlers clicking
 * the dialog buttons. It then compares exactRows with a snapshot, checks the recorded message
 * titles and texts and the form's entries, and matches the form's list against storedNames. The
 * tests that touch lakes named like the built-in one end with expectBuiltInErieUntouched.
 */
#include "LakeDatabaseTestFixture.h"

#include "lake/Environment_Database_Messages.h"
#include "lake/Environment_Database_Operations.h"
#include "lake/LakeRecordOperations.h"

#include <QLabel>
#include <QPushButton>

// Change and Delete act on the record that Save or Delete found by its exact
// name. When that record is gone by the time of OK, a search without regard
// to letter case would find the built-in "Lake Erie" instead.
TEST_F(LakeDbTest, ChangeOrDeleteOfALakeGoneMeanwhileTouchesNoOtherRecord)
{
    // Each mode unloads all forms and clears messages, so no dialog or message carries over from
    // the last one.
    for (const char *operation : { "CHANGE", "DELETE_DB" }) {
        SCOPED_TRACE(operation);
        platform::unloadAllForms();
        messages.clear();
        // A copy under a lower-case name, so a search without regard to letter case would hit the
        // built-in "Lake Erie".
        copyLake("Lake Erie", "lake erie");
        Environmental_Properties_Form &f = openDialog();
        pick(f, "lake erie");
        f.Water_Volume_TxtBox->setText("7");
        // Finds the copy by its exact name; NameFound must be set before the copy is removed.
        f.SearchEnvironmentDatabase();
        ASSERT_TRUE(f.NameFound);
        // The record found goes away between the search and OK.
        sql({ "DELETE FROM Table1 WHERE \"Name\" = 'lake erie'" });
        const auto before = exactRows();

        ModelState.EnvironmentDatabaseOperation = operation;
        // Clicks OK as soon as the confirmation is shown modally.
        modals.on<Environment_Database_Operations>(
            [](Environment_Database_Operations &d) { d.OK_Database->click(); });
        platform::showModal(platform::form<Environment_Database_Operations>());

        EXPECT_EQ(exactRows(), before);
        // Exactly one message, with the database title, and its text names the missing lake.
        ASSERT_EQ(messages.titles(), std::vector<std::string> { lake::EnvironmentDatabaseTitle });
        EXPECT_NE(messages.recorded()[0].text.find("lake erie"), std::string::npos);
        EXPECT_EQ(f.EnvironmentCombo->currentText(), "lake erie")
            << "nothing written: the entries stay";
        EXPECT_EQ(f.Water_Volume_TxtBox->text(), "7");
        // The form's list matches what the database holds.
        EXPECT_EQ(listed(f), storedNames());
        EXPECT_EQ(ModelState.EnvironmentDatabaseOperation, "");
        EXPECT_FALSE(platform::isLoaded<Environment_Database_Operations>());
    }
    expectBuiltInErieUntouched();
}

// The disabled buttons are not the only guard of a built-in lake.
TEST_F(LakeDbTest, ARecordOfABuiltInNameIsNeverChangedOrDeleted)
{
    for (const char *operation : { "CHANGE", "DELETE_DB" }) {
        SCOPED_TRACE(operation);
        platform::unloadAllForms();
        messages.clear();
        Environmental_Properties_Form &f = openDialog();
        pick(f, "Lake Erie");
        // The Save and Delete buttons are disabled for a built-in name, so the test sets the
        // operation and shows the confirmation itself.
        ASSERT_FALSE(saveAndDeleteEnabled(f));
        f.Water_Volume_TxtBox->setText("7");
        f.SearchEnvironmentDatabase();
        ASSERT_TRUE(f.NameFound);
        const auto before = exactRows();

        ModelState.EnvironmentDatabaseOperation = operation;
        modals.on<Environment_Database_Operations>(
            [](Environment_Database_Operations &d) { d.OK_Database->click(); });
        platform::showModal(platform::form<Environment_Database_Operations>());

        // Even with NameFound set and OK clicked, no row changes and one message is shown.
        EXPECT_EQ(exactRows(), before);
        EXPECT_EQ(messages.titles(), std::vector<std::string> { lake::EnvironmentDatabaseTitle });
        EXPECT_EQ(f.EnvironmentCombo->currentText(), "Lake Erie");
        EXPECT_EQ(f.Water_Volume_TxtBox->text(), "7");
        EXPECT_FALSE(saveAndDeleteEnabled(f));
    }
    expectBuiltInErieUntouched();
}

// A write that the database refuses is undone and reported once; the dialog
// keeps what was typed.
TEST_F(LakeDbTest, AFailingWriteChangesNothingAndSaysSo)
{
    struct Case
    {
        const char *what;
        bool readOnlyFile;
    };
    // Two ways a write is refused: triggers that abort every insert and update on Table1, or a
    // write-protected database file.
    const Case cases[] = { { "a refusing table", false }, { "a read-only file", true } };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        platform::unloadAllForms();
        messages.clear();
        if (c.readOnlyFile) {
            // Drops any triggers left by an earlier case so only the file protection refuses.
            sql({ "DROP TRIGGER IF EXISTS refuse_insert", "DROP TRIGGER IF EXISTS refuse_update" });
            // The case is skipped where the file system cannot write-protect the file.
            if (!setWriteProtected(dbFile(), true)) {
                GTEST_SKIP() << "files cannot be write-protected here";
            }
        } else {
            sql({ "CREATE TRIGGER refuse_insert BEFORE INSERT ON Table1 BEGIN SELECT RAISE(ABORT, "
                  "'refused'); END",
                "CREATE TRIGGER refuse_update BEFORE UPDATE ON Table1 BEGIN SELECT RAISE(ABORT, "
                "'refused'); END" });
        }
        // Restores the file's write access when the case ends, also when an ASSERT leaves early,
        // so later cases and tests can write.
        struct Unprotect
        {
            QString f;
            bool on;
            ~Unprotect()
            {
                if (on)
                    setWriteProtected(f, false);
            }
        } unprotect { dbFile(), c.readOnlyFile };
        const auto before = exactRows();

        Environmental_Properties_Form &f = openDialog();
        // cmdDBMess1 answers the conflict over a changed stored lake, and OK the confirmation, so
        // both Saves below run through to the refused write.
        modals.on<Environment_Database_Messages>(
            [](Environment_Database_Messages &m) { m.cmdDBMess1->click(); });
        modals.on<Environment_Database_Operations>(
            [](Environment_Database_Operations &d) { d.OK_Database->click(); });
        pick(f, "lake erie");
        f.Water_Volume_TxtBox->setText("7");
        f.Save_Environment->click(); // a change
        EXPECT_EQ(f.EnvironmentCombo->currentText(), "lake erie");
        EXPECT_EQ(f.Water_Volume_TxtBox->text(), "7") << "as typed, not the stored 100";
        f.EnvironmentCombo->setEditText("New One");
        f.Save_Environment->click(); // an addition

        // Neither the change nor the addition wrote a row, and each was reported once.
        EXPECT_EQ(exactRows(), before);
        EXPECT_EQ(messages.titles(),
            (std::vector<std::string> {
                lake::EnvironmentDatabaseTitle, lake::EnvironmentDatabaseTitle }));
        EXPECT_EQ(f.EnvironmentCombo->currentText(), "New One");
        EXPECT_EQ(f.Water_Volume_TxtBox->text(), "7");
        // The buttons stay enabled for a name that is not built in.
        EXPECT_TRUE(saveAndDeleteEnabled(f));
        EXPECT_EQ(listed(f), storedNames());
        EXPECT_EQ(ModelState.EnvironmentDatabaseOperation, "");
    }
    expectBuiltInErieUntouched();
}

// Nothing is written, the message says why in the words of the chemical
// side, the entries stay as typed, and the same dialog saves once the fault
// has gone.
TEST_F(LakeDbTest, AFailedWriteKeepsTheEntriesAndTheNextSaveWorks)
{
    // Set per fault before the form opens; the confirmation handler reads it to spoil the right
    // file.
    QString db;
    const WriteFault *spoilAtConfirmation = nullptr;
    modals.on<Environment_Database_Messages>(
        [](Environment_Database_Messages &m) { m.cmdDBMess1->click(); });
    // For faults not applied before opening, the database is spoiled once, while the confirmation
    // is shown, then OK is clicked; later saves find the pointer empty and only click OK.
    modals.on<Environment_Database_Operations>([&](Environment_Database_Operations &d) {
        if (spoilAtConfirmation) {
            ASSERT_TRUE(spoilAtConfirmation->spoil(db));
            spoilAtConfirmation = nullptr;
        }
        d.OK_Database->click();
    });
    for (const WriteFault &fault : writeFaults()) {
        SCOPED_TRACE(fault.what);
        TempDataDir fresh;
        db = fresh.file("databases/Environ.mdb");
        // A fault that must be applied before opening and cannot be applied here skips this
        // iteration.
        if (fault.beforeOpening && !fault.spoil(db))
            continue; // cannot be done here
        spoilAtConfirmation = fault.beforeOpening ? nullptr : &fault;
        messages.clear();
        Environmental_Properties_Form &f = openDialog();
        typeName(f, "My Lake");
        f.Water_Volume_TxtBox->setText("7");
        f.Rain_Rate_TxtBox->setText("0.9");
        f.Save_Environment->click();
        ASSERT_EQ(messages.titles(), std::vector<std::string> { lake::EnvironmentDatabaseTitle });
        // The message is a fixed line, the fault's plain reason and the file path; the SQLite
        // reason is added only when the fault has one. With an empty reason the text has exactly
        // three lines joined by "\r\n".
        QString expected
            = "The Environment Database could not be changed. Nothing has been written.\r\n"
            + fault.plain + "\r\nFile: " + db;
        if (!fault.reason.isEmpty())
            expected += "\r\n(SQLite: " + fault.reason + ")";
        EXPECT_EQ(QString::fromStdString(messages.recorded()[0].text), expected);
        EXPECT_EQ(f.EnvironmentCombo->currentText(), "My Lake");
        EXPECT_EQ(f.Water_Volume_TxtBox->text(), "7");
        EXPECT_EQ(f.Rain_Rate_TxtBox->text(), "0.9");
        // The list keeps its six entries; after the successful save it has seven, so the failed
        // save added none.
        EXPECT_EQ(f.EnvironmentCombo->count(), 6);
        EXPECT_TRUE(saveAndDeleteEnabled(f)) << "the rule for a name of the user's";

        // Gives the stored volume and rain rate, or -1 for both unless exactly one row has the
        // name.
        const auto stored = [&db] {
            const auto rows = queryRows(
                db, "SELECT Water_Volume, Rain_Rate FROM Table1 WHERE \"Name\" = 'My Lake'");
            return rows.size() == 1
                ? std::make_pair(rows[0].value(0).toDouble(), rows[0].value(1).toDouble())
                : std::make_pair(-1.0, -1.0);
        };
        // With the fault mended the row is still absent, which proves the failed save wrote
        // nothing.
        fault.mend(db);
        EXPECT_EQ(stored(), std::make_pair(-1.0, -1.0));
        messages.clear();
        // The same form, without reopening, now saves the entries as typed.
        f.Save_Environment->click();
        EXPECT_TRUE(messages.recorded().empty()) << messages.recorded()[0].text;
        EXPECT_EQ(stored(), std::make_pair(7.0, 0.9));
        EXPECT_EQ(f.EnvironmentCombo->count(), 7);
        // Unloaded so the next fault starts from a fresh form.
        platform::unloadAllForms();
    }
}

// A dialog opened while the database was locked works as soon as the lock has gone.
TEST_F(LakeDbTest, ADialogOpenedWhileLockedServesOnceTheLockHasGone)
{
    // The lock is held while the form opens, so reading the database fails once with the message
    // checked below.
    DatabaseLock lock(dbFile());
    Environmental_Properties_Form &f = openDialog();
    ASSERT_EQ(messages.titles(), std::vector<std::string> { lake::EnvironmentDatabaseTitle });
    EXPECT_EQ(QString::fromStdString(messages.recorded()[0].text),
        "The Environment Database cannot be read.\r\nThe database is locked: another program is "
        "using it.\r\nFile: "
            + dbFile() + "\r\n(SQLite: database is locked)");
    typeName(f, "My Lake");
    for (size_t i = 0; i < ValidLakeTexts.size(); ++i)
        f.valueBoxes()[i]->setText(ValidLakeTexts[i]);
    // The lock goes but the form stays open; the save and delete below must work without reloading
    // it.
    lock.release();
    messages.clear();
    modals.on<Environment_Database_Operations>(
        [](Environment_Database_Operations &d) { d.OK_Database->click(); });
    f.Save_Environment->click();
    EXPECT_TRUE(messages.recorded().empty()) << messages.recorded()[0].text;
    // The save reached the database with the typed volume.
    EXPECT_EQ(stored("My Lake", "Water_Volume"), 4.84E11);
    EXPECT_EQ(f.EnvironmentCombo->currentText(), "My Lake");
    // Delete through the same form also succeeds without a message.
    f.Delete_From_Environment_Database->click();
    EXPECT_TRUE(messages.recorded().empty());
    EXPECT_FALSE(storedNames().contains("My Lake"));
}
