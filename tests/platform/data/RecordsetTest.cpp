/*
 * Tests for Recordset, which opens one table of an SQLite file for a listed set of columns and
 * walks its records in rowid order. It can add, edit and delete records inside or outside a
 * transaction, and it reports faults as plain words plus SQLite's own reason. execSql,
 * setWriteProtected and DatabaseLock set up the file and the conditions each test needs. The tests
 * check a number of cases: refresh sees other writers, values such as quoted text are stored as
 * given, and bad or missing files are neither created nor changed. Locks and write protection give
 * error texts, and a file removed or replaced under an open Recordset is never written by it.
 */
#include "platform/data/Recordset.h"

#include "common/DatabaseFiles.h"
#include "platform/data/DatabaseMessages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// "Other" is left out on purpose, so reading it shows that only listed columns are fetched.
const QStringList Columns { "Name", "Kind", "Value" };

// The refresh comes first, so the names reflect the file as it is now. The walk leaves the
// Recordset at eof.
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
        file = dir.path() + "/t.db";
        // The rows get rowid 1 ('b') and rowid 2 ('a'); 'a' has a NULL Value.
        execSql(file,
            { "CREATE TABLE T (Name TEXT, Kind SMALLINT, Value DOUBLE, Other DOUBLE)",
                "INSERT INTO T VALUES ('b', 1, 2.5, 7)",
                "INSERT INTO T VALUES ('a', 2, NULL, 8)" });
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
    // The column is named "Name" but looked up as "name", and the lookup still finds it.
    EXPECT_EQ(rs.field("name").toString(), "b");
    EXPECT_EQ(rs.field("Value").toDouble(), 2.5);
    EXPECT_EQ(rs.field("Other"), QVariant()) << "only the listed columns are read";
    EXPECT_EQ(rs.absolutePosition(), 0);
    rs.moveNext();
    EXPECT_EQ(rs.field(0).toString(), "a");
    EXPECT_TRUE(rs.field("Value").isNull());
    EXPECT_EQ(rs.absolutePosition(), 1);
    rs.moveNext();
    EXPECT_TRUE(rs.eof());
    // Past the last record there is no current row: the rowid and position are both -1, a field
    // read gives an invalid QVariant, and a further moveNext stays at eof.
    EXPECT_EQ(rs.currentRowId(), -1);
    EXPECT_EQ(rs.absolutePosition(), -1);
    EXPECT_FALSE(rs.field(0).isValid());
    rs.moveNext();
    EXPECT_TRUE(rs.eof());

    // Deleting rowid 1 and inserting 'c' leaves rows a (rowid 2) and c (rowid 3), which the
    // refreshed walk shows in that order.
    execSql(file, { "DELETE FROM T WHERE Name = 'b'", "INSERT INTO T VALUES ('c', 1, 3, 0)" });
    EXPECT_EQ(namesIn(rs), (QStringList { "a", "c" }));
    rs.moveNext();
    ASSERT_TRUE(rs.refresh());
    EXPECT_EQ(rs.field(0).toString(), "a") << "refresh makes the first record current";
}

TEST_F(RecordsetTest, AddEditDeleteTouchOnlyWhatTheyAreGiven)
{
    platform::Recordset rs;
    ASSERT_TRUE(rs.open(file, "T", Columns));
    // The name is full of quotes and SQL text, yet it is expected to be stored and read back
    // unchanged, with table T still there.
    const QString hostile = "x'); DROP TABLE T; --\"";
    rs.addNew();
    rs.setField("Name", hostile);
    rs.setField("Kind", "2");
    // An unknown column name is ignored rather than making update() fail.
    rs.setField("NotAColumn", 1);
    ASSERT_TRUE(rs.update()) << rs.lastError().toStdString();
    EXPECT_EQ(rs.field(0).toString(), "b") << "adding keeps the current record";
    EXPECT_EQ(namesIn(rs), (QStringList { "b", "a", hostile }));

    // The new record got rowid 3, one past the highest existing rowid.
    ASSERT_TRUE(rs.moveToRowId(3));
    EXPECT_EQ(rs.field("Kind").toInt(), 2) << "text stored as the number it denotes";
    EXPECT_TRUE(rs.field("Value").isNull()) << "columns not assigned stay empty";

    // The refresh makes rowid 1 ('b') current again for the edit.
    rs.refresh();
    rs.edit();
    rs.setField("Value", "9.75");
    ASSERT_TRUE(rs.update());
    EXPECT_EQ(rs.currentRowId(), 1);
    EXPECT_EQ(rs.field("Value").toDouble(), 9.75);
    EXPECT_EQ(rs.field("Name").toString(), "b") << "columns not assigned keep their values";

    // Deleting the current record makes the next one, 'a', current.
    ASSERT_TRUE(rs.deleteCurrent());
    EXPECT_EQ(rs.field(0).toString(), "a");
    EXPECT_EQ(namesIn(rs), (QStringList { "a", hostile }));

    rs.moveToRowId(2);
    // Another writer removes the current record, so deleting or updating it must fail rather than
    // touch some other row.
    execSql(file, { "DELETE FROM T WHERE rowid = 2" });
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
    ASSERT_TRUE(rs.beginTransaction());
    ASSERT_TRUE(rs.deleteCurrent());
    rs.addNew();
    rs.setField("Name", "z");
    ASSERT_TRUE(rs.update());
    // The rollback undoes both the delete and the add made since beginTransaction.
    rs.rollback();
    EXPECT_EQ(namesIn(rs), (QStringList { "b", "a" }));

    ASSERT_TRUE(rs.beginTransaction());
    rs.addNew();
    rs.setField("Name", "z");
    ASSERT_TRUE(rs.update());
    ASSERT_TRUE(rs.commit());
    // A second, separate Recordset sees the committed 'z', so the commit reached the file.
    platform::Recordset other;
    ASSERT_TRUE(other.open(file, "T", Columns));
    EXPECT_EQ(namesIn(other), (QStringList { "b", "a", "z" }));
}

TEST_F(RecordsetTest, BadFilesGiveErrorTextsAndAreNotCreatedOrChanged)
{
    platform::Recordset rs;
    const QString missing = dir.path() + "/missing.db";
    // Opening a missing file fails and names the file in the error. The file is not created, and
    // every later call fails while the Recordset stays at eof.
    EXPECT_FALSE(rs.open(missing, "T", Columns));
    EXPECT_TRUE(rs.lastError().contains("missing.db"));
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
        // 4096 bytes of 'j' are not an SQLite file. Opening it must fail without rewriting it, so
        // its size stays 4096.
        f.write(QByteArray(4096, 'j'));
    }
    EXPECT_FALSE(rs.open(junk, "T", Columns));
    EXPECT_FALSE(rs.lastError().isEmpty());
    EXPECT_EQ(QFileInfo(junk).size(), 4096);

    // A bad table or column fails the open, and the same object can still open a good file
    // afterwards.
    EXPECT_FALSE(rs.open(file, "NoSuchTable", Columns));
    EXPECT_FALSE(rs.open(file, "T", { "Name", "NoSuchColumn" }));
    EXPECT_TRUE(rs.open(file, "T", Columns)) << "the same object opens a good file afterwards";
}

TEST_F(RecordsetTest, ReadOnlyFileReadsButRefusesWrites)
{
    if (!setWriteProtected(file, true))
        GTEST_SKIP() << "files cannot be write-protected here";
    // The destructor restores write access even when an ASSERT ends the test early, so the
    // temporary directory can still be cleaned.
    struct Unprotect
    {
        QString f;
        ~Unprotect() { setWriteProtected(f, false); }
    } unprotect { file };
    platform::Recordset rs;
    ASSERT_TRUE(rs.open(file, "T", Columns)) << rs.lastError().toStdString();
    EXPECT_EQ(rs.recordCount(), 2);
    // A transaction can still begin on a read-only file. It is the write that fails, with an error
    // naming either spelling of read-only.
    EXPECT_TRUE(rs.beginTransaction());
    rs.addNew();
    rs.setField("Name", "z");
    EXPECT_FALSE(rs.update());
    EXPECT_TRUE(rs.lastError().contains("readonly", Qt::CaseInsensitive)
        || rs.lastError().contains("read-only", Qt::CaseInsensitive))
        << rs.lastError().toStdString();
    rs.rollback();
    EXPECT_EQ(namesIn(rs), (QStringList { "b", "a" }));
}

TEST_F(RecordsetTest, LockedFileGivesAnErrorText)
{
    // A second connection named "holder" takes the locks. BEGIN EXCLUSIVE blocks even reads, so
    // the open fails. BEGIN IMMEDIATE still allows reads but blocks writes, so update() fails.
    QSqlDatabase holder = QSqlDatabase::addDatabase("QSQLITE", "holder");
    holder.setDatabaseName(file);
    ASSERT_TRUE(holder.open());
    {
        QSqlQuery lock(holder);
        ASSERT_TRUE(lock.exec("BEGIN EXCLUSIVE"));
        platform::Recordset rs;
        EXPECT_FALSE(rs.open(file, "T", Columns));
        EXPECT_TRUE(rs.lastError().contains("locked", Qt::CaseInsensitive))
            << rs.lastError().toStdString();
        ASSERT_TRUE(lock.exec("ROLLBACK"));
        EXPECT_TRUE(rs.open(file, "T", Columns));

        ASSERT_TRUE(lock.exec("BEGIN IMMEDIATE"));
        rs.addNew();
        rs.setField("Name", "z");
        EXPECT_FALSE(rs.update());
        EXPECT_TRUE(rs.lastError().contains("locked", Qt::CaseInsensitive))
            << rs.lastError().toStdString();
        ASSERT_TRUE(lock.exec("ROLLBACK"));
    }
    holder.close();
    // The handle is dropped before removeDatabase, since Qt warns when a connection being removed
    // is still in use.
    holder = QSqlDatabase();
    QSqlDatabase::removeDatabase("holder");
}

namespace {

bool addRecord(platform::Recordset &rs, const QString &name)
{
    rs.addNew();
    rs.setField("Name", name);
    return rs.update();
}

}

TEST_F(RecordsetTest, RequestsAfterAFaultOpenTheFileAgain)
{
    platform::Recordset rs;
    {
        // The lock lasts only for this block. lastFault gives both the plain wording and SQLite's
        // own reason.
        DatabaseLock lock(file);
        EXPECT_FALSE(rs.open(file, "T", Columns));
        EXPECT_FALSE(rs.isOpen());
        EXPECT_EQ(rs.lastFault().plain, "The database is locked: another program is using it.");
        EXPECT_EQ(rs.lastFault().reason, "database is locked");
        EXPECT_FALSE(rs.refresh()) << "still locked";
    }
    // A Recordset whose open failed tries the file again on refresh and clears its fault once the
    // lock has gone.
    ASSERT_TRUE(rs.refresh()) << "the lock has gone: " << rs.lastError().toStdString();
    EXPECT_EQ(rs.recordCount(), 2);
    EXPECT_TRUE(rs.lastFault().plain.isEmpty());
    ASSERT_TRUE(addRecord(rs, "z"));

    // write access given back serves the next request on the same object
    if (!setWriteProtected(file, true))
        GTEST_SKIP() << "files cannot be write-protected here";
    struct Unprotect
    {
        QString f;
        ~Unprotect() { setWriteProtected(f, false); }
    } unprotect { file };
    platform::Recordset readOnly;
    ASSERT_TRUE(readOnly.open(file, "T", Columns));
    EXPECT_FALSE(addRecord(readOnly, "r"));
    EXPECT_EQ(readOnly.lastFault().plain, "The database file is read-only.");
    EXPECT_EQ(readOnly.lastFault().reason, "attempt to write a readonly database");
    // Once write access is given back, the same object that was refused begins a transaction and
    // adds a record.
    setWriteProtected(file, false);
    ASSERT_TRUE(readOnly.beginTransaction()) << readOnly.lastError().toStdString();
    ASSERT_TRUE(addRecord(readOnly, "r")) << readOnly.lastError().toStdString();
    ASSERT_TRUE(readOnly.commit());
    EXPECT_EQ(namesIn(rs), (QStringList { "b", "a", "z", "r" }));
}

// SQLite would go on writing into a removed file, and would never read the
// one put in its place.
TEST_F(RecordsetTest, AFileRemovedOrReplacedIsNeverWrittenBehindTheUsersBack)
{
    platform::Recordset rs;
    ASSERT_TRUE(rs.open(file, "T", Columns));
    const QString kept = dir.path() + "/kept.db";
    // With the file moved away, every write or read fails with "not found" and no SQLite reason,
    // and no new file appears at the old path.
    ASSERT_TRUE(QFile::rename(file, kept));
    EXPECT_FALSE(rs.beginTransaction());
    EXPECT_FALSE(addRecord(rs, "lost"));
    EXPECT_EQ(rs.lastFault().plain, "The database file was not found.");
    EXPECT_TRUE(rs.lastFault().reason.isEmpty());
    EXPECT_FALSE(rs.refresh());
    EXPECT_TRUE(rs.eof());
    EXPECT_FALSE(QFileInfo::exists(file)) << "never created";
    ASSERT_TRUE(QFile::rename(kept, file));
    EXPECT_EQ(namesIn(rs), (QStringList { "b", "a" })) << "back in its place";

    // another file put in its place is read afresh, and the current record
    // of the old one is nobody's
    const QString other = dir.path() + "/other.db";
    execSql(other,
        { "CREATE TABLE T (Name TEXT, Kind SMALLINT, Value DOUBLE)",
            "INSERT INTO T VALUES ('new', 1, 1)" });
    // This refresh makes rowid 1 current in the old file. After the swap, editing it must fail
    // rather than write into the new file's rowid 1.
    ASSERT_TRUE(rs.refresh());
    ASSERT_TRUE(QFile::remove(file));
    ASSERT_TRUE(QFile::rename(other, file));
    rs.edit();
    rs.setField("Value", 5);
    EXPECT_FALSE(rs.update());
    EXPECT_EQ(namesIn(rs), QStringList { "new" });
    ASSERT_TRUE(addRecord(rs, "added"));
    platform::Recordset fresh;
    ASSERT_TRUE(fresh.open(file, "T", Columns));
    EXPECT_EQ(namesIn(fresh), (QStringList { "new", "added" }));
}

TEST_F(RecordsetTest, FaultTextsGivePlainWordsFirstAndSQLitesReasonLast)
{
    const QString database = QStringLiteral("Test Database");
    // The file line starts with CR LF and shows the path with the platform's separators.
    const QString shownFile = "\r\nFile: " + QDir::toNativeSeparators(file);
    platform::Recordset rs;
    DatabaseLock lock(file);
    EXPECT_FALSE(rs.open(file, "T", Columns));
    // The fault text is ordered as the heading, the plain reason, the file, then SQLite's reason
    // in brackets.
    EXPECT_EQ(platform::databaseUnreadableText(database, rs),
        "The Test Database cannot be read.\r\nThe database is locked: another program is using it."
            + shownFile + "\r\n(SQLite: database is locked)");
    // A fault with an empty reason gets no SQLite line.
    EXPECT_EQ(platform::databaseNotChangedText(database, file, { "The record is gone.", {} }),
        "The Test Database could not be changed. Nothing has been written.\r\nThe record is gone."
            + shownFile);
    lock.release();
    ASSERT_TRUE(rs.refresh());
    // After the lock is released and the refresh succeeds, there is no fault, so the text ends
    // with the file line and no SQLite reason.
    EXPECT_EQ(platform::databaseEmptyText(database, "tests", rs),
        "The Test Database holds no tests." + shownFile);
}
