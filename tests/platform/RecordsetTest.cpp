/*
 * Tests platform::Recordset against a small SQLite table that SetUp writes into a temporary file.
 * The tests cover opening a chosen list of columns, walking records in rowid order, adding,
 * editing and deleting records, transactions, and the error texts for missing, junk, read-only and
 * locked files. Each test opens its own Recordset on the fixture file. Meanwhile execSql or a
 * second connection changes or locks that file, so refresh and the handling of stale records can
 * be checked.
 */
#include "platform/Recordset.h"

#include "common/DatabaseFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The table's fourth column, Other, is left out on purpose so that reading it can be shown to give
// an empty value.
const QStringList Columns{"Name", "Kind", "Value"};

// Refreshes first, so the names reflect other writers' changes, and it leaves the recordset at
// eof.
QStringList namesIn(platform::Recordset &rs)
{
    QStringList names;
    rs.refresh();
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        names << rs.field(0).toString();
    return names;
}

class RecordsetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A new folder per test, so the rows always start as rowid 1 'b' and rowid 2 'a'.
        file = dir.path() + "/t.db";
        execSql(file, {"CREATE TABLE T (Name TEXT, Kind SMALLINT, Value DOUBLE, Other DOUBLE)",
                      "INSERT INTO T VALUES ('b', 1, 2.5, 7)",
                      "INSERT INTO T VALUES ('a', 2, NULL, 8)"});
    }
    QTemporaryDir dir;
    QString file;
};

}

TEST_F(RecordsetTest, WalksInRowidOrderAndRefreshSeesOtherWriters)
{
    platform::Recordset rs;
    ASSERT_TRUE(rs.open(file, "T", Columns)) << rs.lastError().toStdString();
    EXPECT_EQ(rs.recordCount(), 2);
    // Field names are matched regardless of case: "name" finds the Name column.
    EXPECT_EQ(rs.field("name").toString(), "b");
    EXPECT_EQ(rs.field("Value").toDouble(), 2.5);
    EXPECT_EQ(rs.field("Other"), QVariant()) << "only the listed columns are read";
    rs.moveNext();
    EXPECT_EQ(rs.field(0).toString(), "a");
    EXPECT_TRUE(rs.field("Value").isNull());
    rs.moveNext();
    EXPECT_TRUE(rs.eof());
    // Past the last record there is no rowid and no field value, and a further moveNext stays at
    // eof.
    EXPECT_EQ(rs.currentRowId(), -1);
    EXPECT_FALSE(rs.field(0).isValid());
    rs.moveNext();
    EXPECT_TRUE(rs.eof());

    // Another writer removes rowid 1 and adds 'c' as rowid 3.
    execSql(file, {"DELETE FROM T WHERE Name = 'b'", "INSERT INTO T VALUES ('c', 1, 3, 0)"});
    EXPECT_EQ(namesIn(rs), (QStringList{"a", "c"}));
    rs.moveNext();
    ASSERT_TRUE(rs.refresh());
    EXPECT_EQ(rs.field(0).toString(), "a") << "refresh makes the first record current";
}

TEST_F(RecordsetTest, AddEditDeleteTouchOnlyWhatTheyAreGiven)
{
    platform::Recordset rs;
    ASSERT_TRUE(rs.open(file, "T", Columns));
    // Quotes and SQL text in a value must come back exactly as given.
    const QString hostile = "x'); DROP TABLE T; --\"";
    rs.addNew();
    rs.setField("Name", hostile);
    rs.setField("Kind", "2");
    // A name that is not among the opened columns is ignored, and the update still succeeds.
    rs.setField("NotAColumn", 1);
    ASSERT_TRUE(rs.update()) << rs.lastError().toStdString();
    EXPECT_EQ(rs.field(0).toString(), "b") << "adding keeps the current record";
    EXPECT_EQ(namesIn(rs), (QStringList{"b", "a", hostile}));

    // The added record follows rowids 1 and 2.
    ASSERT_TRUE(rs.moveToRowId(3));
    EXPECT_EQ(rs.field("Kind").toInt(), 2) << "text stored as the number it denotes";
    EXPECT_TRUE(rs.field("Value").isNull()) << "columns not assigned stay empty";

    // Makes rowid 1, 'b', current again, so edit acts on it.
    rs.refresh();
    rs.edit();
    rs.setField("Value", "9.75");
    ASSERT_TRUE(rs.update());
    EXPECT_EQ(rs.currentRowId(), 1);
    EXPECT_EQ(rs.field("Value").toDouble(), 9.75);
    EXPECT_EQ(rs.field("Name").toString(), "b") << "columns not assigned keep their values";

    ASSERT_TRUE(rs.deleteCurrent());
    EXPECT_EQ(rs.field(0).toString(), "a");
    EXPECT_EQ(namesIn(rs), (QStringList{"a", hostile}));

    // Rowid 2 is made current and then removed by another writer, so the delete and the edit both
    // fail, and after a refresh rowid 2 is not found.
    rs.moveToRowId(2);
    execSql(file, {"DELETE FROM T WHERE rowid = 2"});
    EXPECT_FALSE(rs.deleteCurrent()) << "a record gone since the last read";
    EXPECT_FALSE(rs.lastError().isEmpty());
    rs.edit();
    rs.setField("Value", 1);
    EXPECT_FALSE(rs.update());
    rs.refresh();
    EXPECT_FALSE(rs.moveToRowId(2));
    EXPECT_TRUE(rs.eof());
}

TEST_F(RecordsetTest, RollbackUndoesEverySinceBegin)
{
    platform::Recordset rs;
    ASSERT_TRUE(rs.open(file, "T", Columns));
    // The rollback undoes both the delete and the add.
    ASSERT_TRUE(rs.beginTransaction());
    ASSERT_TRUE(rs.deleteCurrent());
    rs.addNew();
    rs.setField("Name", "z");
    ASSERT_TRUE(rs.update());
    rs.rollback();
    EXPECT_EQ(namesIn(rs), (QStringList{"b", "a"}));

    ASSERT_TRUE(rs.beginTransaction());
    rs.addNew();
    rs.setField("Name", "z");
    ASSERT_TRUE(rs.update());
    ASSERT_TRUE(rs.commit());
    // A separate Recordset sees 'z' only if the commit reached the file.
    platform::Recordset other;
    ASSERT_TRUE(other.open(file, "T", Columns));
    EXPECT_EQ(namesIn(other), (QStringList{"b", "a", "z"}));
}

TEST_F(RecordsetTest, BadFilesGiveErrorTextsAndAreNotCreatedOrChanged)
{
    platform::Recordset rs;
    const QString missing = dir.path() + "/missing.db";
    EXPECT_FALSE(rs.open(missing, "T", Columns));
    EXPECT_TRUE(rs.lastError().contains("missing.db"));
    // Opening a missing file must not create it.
    EXPECT_FALSE(QFileInfo::exists(missing));
    EXPECT_FALSE(rs.isOpen());
    EXPECT_FALSE(rs.refresh());
    EXPECT_TRUE(rs.eof());
    EXPECT_FALSE(rs.update());
    EXPECT_FALSE(rs.beginTransaction());

    const QString junk = dir.path() + "/junk.db";
    {
        QFile f(junk);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'j'));
    }
    EXPECT_FALSE(rs.open(junk, "T", Columns));
    EXPECT_FALSE(rs.lastError().isEmpty());
    // The size stays 4096, so a failed open wrote nothing to the file.
    EXPECT_EQ(QFileInfo(junk).size(), 4096);

    EXPECT_FALSE(rs.open(file, "NoSuchTable", Columns));
    EXPECT_FALSE(rs.open(file, "T", {"Name", "NoSuchColumn"}));
    EXPECT_TRUE(rs.open(file, "T", Columns)) << "the same object opens a good file afterwards";
}

TEST_F(RecordsetTest, ReadOnlyFileReadsButRefusesWrites)
{
    if (!setWriteProtected(file, true))
        GTEST_SKIP() << "files cannot be write-protected here";
    struct Unprotect { QString f; ~Unprotect() { setWriteProtected(f, false); } } unprotect{file};
    platform::Recordset rs;
    ASSERT_TRUE(rs.open(file, "T", Columns)) << rs.lastError().toStdString();
    EXPECT_EQ(rs.recordCount(), 2);
    // Starting a transaction is allowed; only the write in update is refused.
    EXPECT_TRUE(rs.beginTransaction());
    rs.addNew();
    rs.setField("Name", "z");
    EXPECT_FALSE(rs.update());
    EXPECT_TRUE(rs.lastError().contains("readonly", Qt::CaseInsensitive)
                || rs.lastError().contains("read-only", Qt::CaseInsensitive))
        << rs.lastError().toStdString();
    rs.rollback();
    EXPECT_EQ(namesIn(rs), (QStringList{"b", "a"}));
}

TEST_F(RecordsetTest, LockedFileGivesAnErrorText)
{
    QSqlDatabase holder = QSqlDatabase::addDatabase("QSQLITE", "holder");
    holder.setDatabaseName(file);
    ASSERT_TRUE(holder.open());
    {
        QSqlQuery lock(holder);
        // An exclusive lock blocks even reading, so open fails until the rollback.
        ASSERT_TRUE(lock.exec("BEGIN EXCLUSIVE"));
        platform::Recordset rs;
        EXPECT_FALSE(rs.open(file, "T", Columns));
        EXPECT_TRUE(rs.lastError().contains("locked", Qt::CaseInsensitive)) << rs.lastError().toStdString();
        ASSERT_TRUE(lock.exec("ROLLBACK"));
        EXPECT_TRUE(rs.open(file, "T", Columns));

        // An immediate lock leaves reading open but blocks writing, so only the update fails.
        ASSERT_TRUE(lock.exec("BEGIN IMMEDIATE"));
        rs.addNew();
        rs.setField("Name", "z");
        EXPECT_FALSE(rs.update());
        EXPECT_TRUE(rs.lastError().contains("locked", Qt::CaseInsensitive)) << rs.lastError().toStdString();
        ASSERT_TRUE(lock.exec("ROLLBACK"));
    }
    // The handle is closed and let go before removeDatabase, since Qt warns about removing a
    // connection that is still in use.
    holder.close();
    holder = QSqlDatabase();
    QSqlDatabase::removeDatabase("holder");
}
