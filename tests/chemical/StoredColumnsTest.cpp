#include "ChemicalFixture.h"
#include "DistinctChemicals.h"

#include "chemical/Chemical_Database_Messages.h"
#include "chemical/Chemical_Database_Operations.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using Ops = Chemical_Database_Operations;
using Conflict = Chemical_Database_Messages;

namespace {

// Every column read back by its name with plain SQL, and every box of the
// dialog by its own name, against the values written out in the tests.
class ChemicalColumnsTest : public ChemicalTest
{
protected:
    void store(const QString &name, int type, const ChemicalValues &values) const
    {
        QStringList columns { "ChemName", "Type" };
        QStringList texts { '\'' + name + '\'', QString::number(type) };
        for (const auto &[column, text] : values) {
            columns << column;
            texts << text;
        }
        sql({ "INSERT INTO Table1 (" + columns.join(", ") + ") VALUES (" + texts.join(", ")
            + ")" });
    }

    // The one row of that name: its type, the columns of the set with their
    // numbers, every other column empty.
    void expectStoredRow(const QString &name, int type, const ChemicalValues &expected) const
    {
        SCOPED_TRACE("stored row " + name.toStdString());
        const auto found = queryRows(dbFile(), "SELECT * FROM Table1 WHERE ChemName = ?", { name });
        ASSERT_EQ(found.size(), 1u);
        const QSqlRecord &row = found.front();
        EXPECT_EQ(row.value("Type").toInt(), type);
        for (const ChemicalColumn &c : ChemicalColumns) {
            const QVariant value = row.value(c.name);
            ASSERT_NE(row.indexOf(c.name), -1) << c.name;
            if (expected.count(c.name))
                EXPECT_EQ(value.toDouble(), expected.at(c.name).toDouble()) << "column " << c.name;
            else
                EXPECT_TRUE(value.isNull())
                    << "column " << c.name << " holds " << value.toString().toStdString();
        }
        EXPECT_EQ(row.count(), 15) << "ChemName, Type and the thirteen value columns";
    }

    // The boxes of the type shown, each with the text of its own column.
    static void expectBoxes(const Chemical_Properties_Form &f, const QString &name, int type,
        const ChemicalValues &values, const char *when)
    {
        SCOPED_TRACE(when);
        EXPECT_EQ(f.ChemicalCombo->currentText().toStdString(), name.toStdString());
        EXPECT_EQ(f.Type_Label->text().toStdString(), std::to_string(type));
        EXPECT_EQ(f.Type1Frame->isVisibleTo(&f), type == 1);
        EXPECT_EQ(f.Type2Frame->isVisibleTo(&f), type == 2);
        const ChemicalValues shown = valuesOfType(values, type);
        for (const ChemicalColumn &c : ChemicalColumns) {
            if (shown.count(c.name)) {
                EXPECT_EQ(boxOf(c, f)->text().toStdString(), shown.at(c.name).toStdString())
                    << "box of column " << c.name;
            }
        }
    }
};

struct TypeCase
{
    int type;
    const char *name;
    const ChemicalValues &stored;
    const ChemicalValues &typed;
};
const TypeCase BothTypes[] = {
    { 1, "Stored One", StoredType1, TypedType1 },
    { 2, "Stored Two", StoredType2, TypedType2 },
};

}

// Each box is loaded from its own column, and the boxes of the other type
// keep what they held.
TEST_F(ChemicalColumnsTest, PickingARecordLoadsEveryBoxFromItsOwnColumn)
{
    for (const TypeCase &c : BothTypes)
        store(c.name, c.type, c.stored);
    Chemical_Properties_Form &f = openDialog();
    for (const TypeCase &c : BothTypes) {
        SCOPED_TRACE(c.name);
        for (const ChemicalColumn &column : ChemicalColumns)
            boxOf(column, f)->setText("kept");
        pick(f, c.name);
        expectBoxes(f, c.name, c.type, c.stored, "loaded");
        for (const ChemicalColumn &column : ChemicalColumns) {
            if (column.type != 0 && column.type != c.type) {
                EXPECT_EQ(boxOf(column, f)->text().toStdString(), "kept")
                    << "box of column " << column.name;
            }
        }
    }
}

// A New Chemical of each type handed over, then added by Save.
TEST_F(ChemicalColumnsTest, NewChemicalAddedStoresEveryColumnOfItsType)
{
    Chemical_Properties_Form &f = openDialog();
    const TypeCase *current = nullptr;
    modals.on<New_Chemical_Form>([&current](New_Chemical_Form &n) {
        n.NewChemNameTxtBox->setText(QStringLiteral("New ") + current->name);
        n.optChemType[current->type - 1]->click();
        typeValues(n, current->typed);
        n.OK_Chemical->click();
    });
    modals.on<Ops>([](Ops &o) {
        EXPECT_EQ(ModelState.ChemicalDatabaseOperation, "ADD");
        o.OK_Database->click();
    });
    for (const TypeCase &c : BothTypes) {
        SCOPED_TRACE(c.name);
        current = &c;
        const QString name = QStringLiteral("New ") + c.name;
        f.New_Chemical_Button->click();
        expectBoxes(f, name, c.type, c.typed, "handed over");
        f.Save_Chemical->click();
        expectStoredRow(name, c.type, c.typed);
        expectBoxes(f, name, c.type, c.typed, "reloaded");
    }
    EXPECT_EQ(modals.timesShown(typeid(Conflict)), 0);
    EXPECT_EQ(
        messages.titles(), (std::vector<std::string> { SaveToDatabaseTitle, SaveToDatabaseTitle }));
}

// A stored chemical of each type edited in every box: Rename adds the
// values under a new name and leaves the stored record, Change overwrites
// the columns of its type and leaves the other type's as they were.
TEST_F(ChemicalColumnsTest, RenameAndChangeStoreEveryColumnByName)
{
    for (const TypeCase &c : BothTypes)
        store(c.name, c.type, c.stored);
    Chemical_Properties_Form &f = openDialog();
    QString renameTo;
    modals.on<Conflict>([&renameTo](Conflict &m) {
        if (renameTo.isEmpty()) {
            m.cmdDBMess1->click();
            return;
        }
        m.txtNewChemNm->setText(renameTo);
        m.cmdDBMess2->click();
    });
    modals.on<Ops>([](Ops &o) { o.OK_Database->click(); });
    for (const TypeCase &c : BothTypes) {
        SCOPED_TRACE(c.name);
        renameTo = QStringLiteral("Renamed ") + c.name;
        pick(f, c.name);
        typeValues(f, c.typed);
        f.Save_Chemical->click();
        expectStoredRow(renameTo, c.type, c.typed);
        expectStoredRow(c.name, c.type, c.stored);
        expectBoxes(f, renameTo, c.type, c.typed, "reloaded after the rename");

        renameTo.clear();
        pick(f, c.name);
        typeValues(f, c.typed);
        f.Save_Chemical->click();
        expectStoredRow(c.name, c.type, overwritten(c.stored, valuesOfType(c.typed, c.type)));
        expectBoxes(f, c.name, c.type, c.typed, "reloaded after the change");
    }
    EXPECT_EQ(modals.timesShown(typeid(Conflict)), 4);
    EXPECT_TRUE(messages.recorded().empty());
}
