/*
 * Checks that every lake value travels by column name. LakeColumns lists each column with its
 * texts in DistinctLakes.h, and a LakeValues member pointer chooses which lake's texts to use.
 * store writes a row with plain SQL, expectStoredRow reads it back by name, and expectBoxes
 * compares each dialog box, found with boxOf, against the same text. A value landing in the wrong
 * column or box therefore shows as a mismatch.
 */
#include "DistinctLakes.h"
#include "EnvironmentalPropertiesFixture.h"

#include "lake/Environment_Database_Messages.h"
#include "lake/Environment_Database_Operations.h"

#include <QLabel>

using Conflict = Environment_Database_Messages;
using Ops = Environment_Database_Operations;

namespace {

// Every column read back by its name with plain SQL, and every box of the
// dialog by its own name, against the values written out in DistinctLakes.h.
class LakeColumnsTest : public LakeTest
{
protected:
    // Puts every column name in double quotes and the chosen lake's texts in unquoted, so they are
    // stored as numbers.
    void store(const QString &name, LakeValues values) const
    {
        QStringList columns { "\"Name\"" };
        QStringList texts { '\'' + name + '\'' };
        for (const LakeColumn &c : LakeColumns) {
            columns << '"' + QString::fromLatin1(c.name) + '"';
            texts << QString::fromLatin1(c.*values);
        }
        sql({ "INSERT INTO Table1 (" + columns.join(", ") + ") VALUES (" + texts.join(", ")
            + ")" });
    }

    void expectStoredRow(const QString &name, LakeValues values) const
    {
        SCOPED_TRACE("stored row " + name.toStdString());
        // Exactly one row may carry the name.
        const auto found = queryRows(dbFile(), "SELECT * FROM Table1 WHERE \"Name\" = ?", { name });
        ASSERT_EQ(found.size(), 1u);
        const QSqlRecord &row = found.front();
        EXPECT_EQ(row.count(), 26) << "Name and the 25 value columns";
        for (const LakeColumn &c : LakeColumns) {
            ASSERT_NE(row.indexOf(c.name), -1) << c.name;
            // Compared as doubles, so the form in which a number is stored does not matter.
            EXPECT_EQ(row.value(c.name).toDouble(), QString::fromLatin1(c.*values).toDouble())
                << "column " << c.name;
        }
    }

    static void expectBoxes(const Environmental_Properties_Form &f, const QString &name,
        LakeValues values, const char *when)
    {
        SCOPED_TRACE(when);
        EXPECT_EQ(f.EnvironmentCombo->currentText().toStdString(), name.toStdString());
        for (const LakeColumn &c : LakeColumns)
            EXPECT_EQ(boxOf(c, f)->text().toStdString(), c.*values) << "box of column " << c.name;
    }
};

}

TEST_F(LakeColumnsTest, PickingALakeLoadsEveryBoxFromItsOwnColumn)
{
    store("Stored Lake", StoredLake);
    Environmental_Properties_Form &f = openDialog();
    pick(f, "Stored Lake");
    expectBoxes(f, "Stored Lake", StoredLake, "loaded");
}

// The typed values must survive the hand-over, the "ADD" save and the reload, with no conflict
// dialog on the way.
TEST_F(LakeColumnsTest, NewLakeAddedStoresEveryColumnByName)
{
    Environmental_Properties_Form &f = openDialog();
    modals.on<New_Environment_Form>([](New_Environment_Form &n) {
        n.NewEnvironmentNameTxtBox->setText("Typed Lake");
        typeValues(n, TypedLake);
        n.Environmental_OK->click();
    });
    modals.on<Ops>([](Ops &o) {
        EXPECT_EQ(ModelState.EnvironmentDatabaseOperation, "ADD");
        o.OK_Database->click();
    });
    f.New_Environment_Button->click();
    expectBoxes(f, "Typed Lake", TypedLake, "handed over");
    f.Save_Environment->click();
    expectStoredRow("Typed Lake", TypedLake);
    expectBoxes(f, "Typed Lake", TypedLake, "reloaded");
    EXPECT_EQ(modals.timesShown(typeid(Conflict)), 0);
}

// Rename adds the typed values under the new name and leaves the stored
// lake; Change then overwrites every column of the stored lake.
TEST_F(LakeColumnsTest, RenameAndChangeStoreEveryColumnByName)
{
    store("Stored Lake", StoredLake);
    Environmental_Properties_Form &f = openDialog();
    QString renameTo = "Renamed Lake";
    // A non-empty renameTo answers the conflict dialog with Rename; an empty one answers with
    // Change.
    modals.on<Conflict>([&renameTo](Conflict &m) {
        if (renameTo.isEmpty()) {
            m.cmdDBMess1->click();
            return;
        }
        m.txtNewEnvironmentNm->setText(renameTo);
        m.cmdDBMess2->click();
    });
    modals.on<Ops>([](Ops &o) { o.OK_Database->click(); });

    pick(f, "Stored Lake");
    typeValues(f, TypedLake);
    f.Save_Environment->click();
    expectStoredRow("Renamed Lake", TypedLake);
    expectStoredRow("Stored Lake", StoredLake);
    expectBoxes(f, "Renamed Lake", TypedLake, "reloaded after the rename");

    // Switches the handler to Change for the second save.
    renameTo.clear();
    pick(f, "Stored Lake");
    typeValues(f, TypedLake);
    f.Save_Environment->click();
    expectStoredRow("Stored Lake", TypedLake);
    expectBoxes(f, "Stored Lake", TypedLake, "reloaded after the change");
    // One conflict dialog for the rename and one for the change.
    EXPECT_EQ(modals.timesShown(typeid(Conflict)), 2);
    EXPECT_TRUE(messages.recorded().empty());
}
