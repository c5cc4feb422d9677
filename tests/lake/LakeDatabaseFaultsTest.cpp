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
    struct Case { const char *operation; const char *nameShownAfter; };
    const Case cases[] = {{"CHANGE", ""}, {"DELETE_DB", "Lake Superior"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.operation);
        platform::unloadAllForms();
        messages.clear();
        copyLake("Lake Erie", "lake erie");
        Environmental_Properties_Form &f = openDialog();
        pick(f, "lake erie");
        f.Water_Volume_TxtBox->setText("7");
        f.SearchEnvironmentDatabase();
        ASSERT_TRUE(f.NameFound);
        sql({"DELETE FROM Table1 WHERE \"Name\" = 'lake erie'"});
        const auto before = exactRows();

        ModelState.EnvironmentDatabaseOperation = c.operation;
        modals.on<Environment_Database_Operations>(
            [](Environment_Database_Operations &d) { d.OK_Database->click(); });
        platform::showModal(platform::form<Environment_Database_Operations>());

        EXPECT_EQ(exactRows(), before);
        ASSERT_EQ(messages.titles(), std::vector<std::string>{lake::EnvironmentDatabaseTitle});
        EXPECT_NE(messages.recorded()[0].text.find("lake erie"), std::string::npos);
        EXPECT_EQ(f.EnvironmentCombo->currentText(), c.nameShownAfter);
        EXPECT_EQ(ModelState.EnvironmentDatabaseOperation, "");
        EXPECT_FALSE(platform::isLoaded<Environment_Database_Operations>());
    }
    expectBuiltInErieUntouched();
}

// The disabled buttons are not the only guard of a built-in lake.
TEST_F(LakeDbTest, ARecordOfABuiltInNameIsNeverChangedOrDeleted)
{
    // a deletion's reload shows the first lake of the table
    struct Case { const char *operation; const char *nameShownAfter; };
    const Case cases[] = {{"CHANGE", "Lake Erie"}, {"DELETE_DB", "Lake Superior"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.operation);
        platform::unloadAllForms();
        messages.clear();
        Environmental_Properties_Form &f = openDialog();
        pick(f, "Lake Erie");
        ASSERT_FALSE(saveAndDeleteEnabled(f));
        f.Water_Volume_TxtBox->setText("7");
        f.SearchEnvironmentDatabase();
        ASSERT_TRUE(f.NameFound);
        const auto before = exactRows();

        ModelState.EnvironmentDatabaseOperation = c.operation;
        modals.on<Environment_Database_Operations>(
            [](Environment_Database_Operations &d) { d.OK_Database->click(); });
        platform::showModal(platform::form<Environment_Database_Operations>());

        EXPECT_EQ(exactRows(), before);
        EXPECT_EQ(messages.titles(), std::vector<std::string>{lake::EnvironmentDatabaseTitle});
        EXPECT_EQ(f.EnvironmentCombo->currentText(), c.nameShownAfter);
        EXPECT_FALSE(saveAndDeleteEnabled(f));
    }
    expectBuiltInErieUntouched();
}

// A write that the database refuses is undone and reported once; the dialog
// still closes and reloads what the table holds.
TEST_F(LakeDbTest, AFailingWriteChangesNothingAndSaysSo)
{
    struct Case { const char *what; bool readOnlyFile; };
    const Case cases[] = {{"a refusing table", false}, {"a read-only file", true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        platform::unloadAllForms();
        messages.clear();
        if (c.readOnlyFile) {
            sql({"DROP TRIGGER IF EXISTS refuse_insert", "DROP TRIGGER IF EXISTS refuse_update"});
            if (!setWriteProtected(dbFile(), true)) {
                GTEST_SKIP() << "files cannot be write-protected here";
            }
        } else {
            sql({"CREATE TRIGGER refuse_insert BEFORE INSERT ON Table1 BEGIN SELECT RAISE(ABORT, 'refused'); END",
                 "CREATE TRIGGER refuse_update BEFORE UPDATE ON Table1 BEGIN SELECT RAISE(ABORT, 'refused'); END"});
        }
        struct Unprotect { QString f; bool on; ~Unprotect() { if (on) setWriteProtected(f, false); } }
        unprotect{dbFile(), c.readOnlyFile};
        const auto before = exactRows();

        Environmental_Properties_Form &f = openDialog();
        modals.on<Environment_Database_Messages>(
            [](Environment_Database_Messages &m) { m.cmdDBMess1->click(); });
        modals.on<Environment_Database_Operations>(
            [](Environment_Database_Operations &d) { d.OK_Database->click(); });
        pick(f, "lake erie");
        f.Water_Volume_TxtBox->setText("7");
        f.Save_Environment->click(); // a change
        EXPECT_EQ(f.EnvironmentCombo->currentText(), "lake erie");
        EXPECT_EQ(f.Water_Volume_TxtBox->text(), "100") << "the reload shows the stored lake";
        f.EnvironmentCombo->setEditText("New One");
        f.Save_Environment->click(); // an addition

        EXPECT_EQ(exactRows(), before);
        EXPECT_EQ(messages.titles(), (std::vector<std::string>{lake::EnvironmentDatabaseTitle,
                                                      lake::EnvironmentDatabaseTitle}));
        EXPECT_EQ(f.EnvironmentCombo->currentText(), "") << "no record of the name written";
        EXPECT_EQ(f.Water_Volume_TxtBox->text(), "100");
        EXPECT_TRUE(saveAndDeleteEnabled(f));
        EXPECT_EQ(listed(f), storedNames());
        EXPECT_EQ(ModelState.EnvironmentDatabaseOperation, "");
    }
    expectBuiltInErieUntouched();
}
