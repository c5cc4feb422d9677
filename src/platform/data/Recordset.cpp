/*
 * Keeps one SQLite table in memory as rows in rowid order, with a cursor, and writes changes back
 * through prepared statements with bound values. open() stores file, table and columns, then runs
 * connect() and refresh(). Every later request goes through ensureConnected(), which reconnects
 * after a failed statement or when the file's device, inode or write access no longer matches what
 * connect() saw. Writes go addNew() or edit(), then setField(), then update(), optionally between
 * beginTransaction() and commit() or rollback(). Every failure passes through fail() or failSql(),
 * which set lastError() and lastFault() and return false.
 */
#include "platform/data/Recordset.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <atomic>

#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Numbers each instance's connection name, so no two Recordsets share a QSqlDatabase connection;
// being atomic, it also stays distinct across threads.
std::atomic<int> connectionCounter { 0 };

// Plain text for an edit or delete that finds no current row, or a row no longer in the table.
const QString RecordGone = QStringLiteral("The record is no longer in the table.");

// Table and column names come from the program's own fixed lists, never from
// the user; quoting still keeps an odd name from being read as SQL. Backticks,
// because SQLite reads an unknown "name" as a string instead of failing.
QString quoted(const QString &identifier)
{
    QString inner = identifier;
    // Doubling each inner backtick keeps it from closing the quote, e.g. a`b becomes `a``b`.
    inner.replace('`', "``");
    return '`' + inner + '`';
}

bool isWritable(const QString &file)
{
    // Checked at each connect and again by sameFileAsOpened, so a change in write access forces a
    // reconnect.
    return ::access(QFile::encodeName(file).constData(), W_OK) == 0;
}
}

// Names run tarno_recordset_1, tarno_recordset_2 and so on; the connection itself is only added by
// the first connect().
Recordset::Recordset()
    : m_connection(QStringLiteral("tarno_recordset_%1").arg(++connectionCounter))
{
}

Recordset::~Recordset()
{
    if (QSqlDatabase::contains(m_connection)) {
        {
            QSqlDatabase db = QSqlDatabase::database(m_connection, false);
            if (db.isOpen())
                db.close();
        }
        // Runs after the inner block has destroyed its QSqlDatabase copy, since Qt warns when a
        // connection is removed while a handle to it still exists.
        QSqlDatabase::removeDatabase(m_connection);
    }
}

bool Recordset::open(const QString &databaseFile, const QString &table, const QStringList &columns)
{
    // Every trace of a previous binding is reset first, so a failed open leaves no rows, no
    // pending buffer and no earlier fault behind.
    disconnect();
    m_rows.clear();
    m_current = 0;
    m_pending = Pending::None;
    m_inTransaction = false;
    m_file = databaseFile;
    m_table = table;
    m_columns = columns;
    m_error.clear();
    m_fault = {};

    // Without columns the SELECT would have nothing after "rowid,", so this is refused before the
    // file is touched.
    if (columns.isEmpty())
        return fail(QStringLiteral("No columns were given for the table"), table);
    if (!connect())
        return false;
    // A file that opens but whose table cannot be read leaves the control closed, so isOpen() is
    // true only after a successful read.
    if (!refresh()) {
        disconnect();
        return false;
    }
    return true;
}

// SQLite would create a missing file; the program must never do that.
bool Recordset::connect()
{
    const QFileInfo info(m_file);
    if (!info.exists())
        return fail(QStringLiteral("The database file was not found"), m_file,
            QStringLiteral("The database file was not found."));
    if (!info.isFile())
        return fail(QStringLiteral("The database path is not a file"), m_file,
            QStringLiteral("The database path is not a file."));
    // Device and inode identify this file; sameFileAsOpened compares against them later to notice
    // a replacement at the same path.
    struct stat identity
    {
    };
    if (::stat(QFile::encodeName(m_file).constData(), &identity) != 0)
        return fail(QStringLiteral("The database file was not found"), m_file,
            QStringLiteral("The database file was not found."));
    // One connection per instance, added once and reused by every reconnect.
    QSqlDatabase db = QSqlDatabase::contains(m_connection)
        ? QSqlDatabase::database(m_connection, false)
        : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(m_file);
    // A single-user program: wait a second for a lock, then report it.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=1000"));
    if (!db.open())
        return failSql(QStringLiteral("The database could not be opened"), db.lastError());
    if (identity.st_dev != m_device || identity.st_ino != m_inode) {
        // another file: what was read of the old one says nothing of it
        m_rows.clear();
        m_current = 0;
    }
    // A reconnect to the same file keeps the cached rows and the cursor.
    m_device = identity.st_dev;
    m_inode = identity.st_ino;
    m_writable = isWritable(m_file);
    m_open = true;
    // Clears the flag that failSql set, ending the reconnect it asked for.
    m_stale = false;
    return true;
}

// The connection stays registered for connect() to reuse; the transaction flag is dropped because
// a closed connection holds no transaction.
void Recordset::disconnect()
{
    if (QSqlDatabase::contains(m_connection)) {
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        if (db.isOpen())
            db.close();
    }
    m_open = false;
    m_inTransaction = false;
}

// A file removed while open would take writes into the removed copy, a file
// put in its place would never be read, and a connection made to a file
// that could not be written stays read-only: each means connecting again.
bool Recordset::sameFileAsOpened() const
{
    struct stat identity
    {
    };
    // A failed stat, as for a deleted file, counts as a different file.
    return ::stat(QFile::encodeName(m_file).constData(), &identity) == 0
        && identity.st_dev == m_device && identity.st_ino == m_inode
        && isWritable(m_file) == m_writable;
}

bool Recordset::ensureConnected()
{
    // No reconnect inside a transaction: a new connection would not carry its uncommitted changes,
    // so the request fails if the connection is closed.
    if (m_inTransaction)
        return m_open
            || fail(QStringLiteral("The database is not open"), m_file,
                QStringLiteral("The database is not open."));
    // Open, no failed statement since, and the same file with the same write access.
    if (m_open && !m_stale && sameFileAsOpened())
        return true;
    // Once open() has stored a file and columns, even in a failed open, each request retries the
    // connection; only a control never given them fails here.
    if (m_file.isEmpty() || m_columns.isEmpty())
        return fail(QStringLiteral("The database is not open"), m_file,
            QStringLiteral("The database is not open."));
    disconnect();
    return connect();
}

bool Recordset::isOpen() const { return m_open; }

QString Recordset::databaseFile() const { return m_file; }

QString Recordset::lastError() const { return m_error; }

DatabaseFault Recordset::lastFault() const { return m_fault; }

bool Recordset::refresh()
{
    // Any pending addNew/edit buffer is dropped, since the cursor moves to the first row.
    m_pending = Pending::None;
    if (!ensureConnected()) {
        m_rows.clear();
        m_current = 0;
        return false;
    }
    QStringList selected;
    for (const QString &column : m_columns)
        selected << quoted(column);
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    // Forward-only lets Qt skip caching the result, which is copied into rows anyway.
    query.setForwardOnly(true);
    const QString sql = QStringLiteral("SELECT rowid, %1 FROM %2 ORDER BY rowid")
                            .arg(selected.join(", "), quoted(m_table));
    if (!query.exec(sql)) {
        m_rows.clear();
        m_current = 0;
        return failSql(QStringLiteral("The table could not be read"), query.lastError());
    }
    std::vector<Row> rows;
    while (query.next()) {
        Row row;
        // Column 0 is the rowid and the listed columns follow from 1, so values[i] matches
        // m_columns[i].
        row.rowId = query.value(0).toLongLong();
        for (int i = 0; i < m_columns.size(); ++i)
            row.values.push_back(query.value(i + 1));
        rows.push_back(std::move(row));
    }
    // next() also returns false on an error partway through; this check keeps a partial table from
    // being taken for the whole.
    if (query.lastError().isValid()) {
        m_rows.clear();
        m_current = 0;
        return failSql(QStringLiteral("The table could not be read"), query.lastError());
    }
    // The cache is replaced only after the whole read succeeded.
    m_rows = std::move(rows);
    m_current = 0;
    m_error.clear();
    m_fault = {};
    return true;
}

void Recordset::moveFirst() { m_current = 0; }

void Recordset::moveNext()
{
    // The cursor stops at m_rows.size(), the end position where eof() is true.
    if (m_current < m_rows.size())
        ++m_current;
}

bool Recordset::eof() const { return m_current >= m_rows.size(); }

int Recordset::recordCount() const { return static_cast<int>(m_rows.size()); }

QVariant Recordset::field(const QString &column) const
{
    const int index = columnIndex(column);
    // An unknown name or the end position gives an invalid QVariant and records no error.
    if (index < 0 || eof())
        return {};
    return m_rows[m_current].values[static_cast<size_t>(index)];
}

QVariant Recordset::field(int position) const
{
    if (position < 0 || position >= m_columns.size() || eof())
        return {};
    return m_rows[m_current].values[static_cast<size_t>(position)];
}

qint64 Recordset::currentRowId() const { return eof() ? -1 : m_rows[m_current].rowId; }

int Recordset::absolutePosition() const { return eof() ? -1 : static_cast<int>(m_current); }

bool Recordset::moveToRowId(qint64 rowId)
{
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].rowId == rowId) {
            m_current = i;
            return true;
        }
    }
    // A missing rowid leaves the cursor at the end, so eof() is true and edit and delete are
    // refused.
    m_current = m_rows.size();
    return false;
}

void Recordset::addNew()
{
    m_pending = Pending::AddNew;
    // Each call starts a fresh buffer. Only columns later passed to setField are written, so
    // setting one of three columns writes just that one.
    m_buffer.assign(static_cast<size_t>(m_columns.size()), QVariant());
    m_bufferSet.assign(static_cast<size_t>(m_columns.size()), false);
}

void Recordset::edit()
{
    m_pending = Pending::Edit;
    m_buffer.assign(static_cast<size_t>(m_columns.size()), QVariant());
    m_bufferSet.assign(static_cast<size_t>(m_columns.size()), false);
}

void Recordset::setField(const QString &column, const QVariant &value)
{
    const int index = columnIndex(column);
    // Ignored, with no error recorded, when nothing is pending or the column is unknown.
    if (m_pending == Pending::None || index < 0)
        return;
    m_buffer[static_cast<size_t>(index)] = value;
    m_bufferSet[static_cast<size_t>(index)] = true;
}

bool Recordset::update()
{
    // The pending state is cleared first, so after any failure a new addNew() or edit() is needed
    // before update() again.
    const Pending pending = m_pending;
    m_pending = Pending::None;
    if (!ensureConnected())
        return false;
    if (pending == Pending::None)
        return fail(QStringLiteral("The record could not be written"),
            QStringLiteral("no new or edited record"));
    if (pending == Pending::Edit && eof())
        return fail(QStringLiteral("The record could not be written"),
            QStringLiteral("there is no current record"), RecordGone);

    QStringList names;
    std::vector<QVariant> values;
    // Names and values are gathered in column order and bound in that same order below.
    for (size_t i = 0; i < m_bufferSet.size(); ++i) {
        if (m_bufferSet[i]) {
            names << quoted(m_columns[static_cast<int>(i)]);
            values.push_back(m_buffer[i]);
        }
    }
    // For AddNew this is the row current before the insert, so the cursor returns there and not to
    // the new row; -1 at the end.
    const qint64 keep = currentRowId();
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    if (pending == Pending::AddNew) {
        QString sql;
        // An insert with no field set uses the table's defaults.
        if (names.isEmpty()) {
            sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoted(m_table));
        } else {
            QStringList marks;
            for (qsizetype i = 0; i < names.size(); ++i)
                marks << QStringLiteral("?");
            sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(quoted(m_table), names.join(", "), marks.join(", "));
        }
        if (!query.prepare(sql))
            return failSql(QStringLiteral("The record could not be added"), query.lastError());
        for (const QVariant &value : values)
            query.addBindValue(value);
        if (!query.exec())
            return failSql(QStringLiteral("The record could not be added"), query.lastError());
    } else {
        // An edit with no field set writes nothing and only refreshes.
        if (!names.isEmpty()) {
            QStringList sets;
            for (const QString &name : names)
                sets << name + QStringLiteral(" = ?");
            const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                                    .arg(quoted(m_table), sets.join(", "));
            if (!query.prepare(sql))
                return failSql(
                    QStringLiteral("The record could not be changed"), query.lastError());
            for (const QVariant &value : values)
                query.addBindValue(value);
            // The rowid is bound last, matching the final ? of WHERE rowid = ?.
            query.addBindValue(keep);
            if (!query.exec())
                return failSql(
                    QStringLiteral("The record could not be changed"), query.lastError());
            // Zero rows changed means the row is no longer in the table.
            if (query.numRowsAffected() != 1)
                return fail(QStringLiteral("The record could not be changed"),
                    QStringLiteral("the record is no longer in the table"), RecordGone);
        }
    }
    // The cached rows must show what was written; the current record stays.
    if (!refresh())
        return false;
    // If the kept row is gone after the refresh, moveToRowId leaves the cursor at the end.
    if (keep >= 0)
        moveToRowId(keep);
    else
        m_current = m_rows.size();
    return true;
}

bool Recordset::deleteCurrent()
{
    m_pending = Pending::None;
    if (!ensureConnected())
        return false;
    if (eof())
        return fail(QStringLiteral("The record could not be deleted"),
            QStringLiteral("there is no current record"), RecordGone);
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    if (!query.prepare(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(quoted(m_table))))
        return failSql(QStringLiteral("The record could not be deleted"), query.lastError());
    // Deletes by the cached rowid, so the row removed is the one the user saw, wherever it now
    // lies in the table.
    query.addBindValue(m_rows[m_current].rowId);
    if (!query.exec())
        return failSql(QStringLiteral("The record could not be deleted"), query.lastError());
    if (query.numRowsAffected() != 1)
        return fail(QStringLiteral("The record could not be deleted"),
            QStringLiteral("the record is no longer in the table"), RecordGone);
    // The record after the deleted one becomes current.
    m_rows.erase(m_rows.begin() + static_cast<std::ptrdiff_t>(m_current));
    // Only the cache changes, with no re-read; m_current now indexes the following row, or the end
    // when the last row was deleted.
    return true;
}

bool Recordset::beginTransaction()
{
    if (!ensureConnected())
        return false;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (!db.transaction())
        return failSql(QStringLiteral("The change could not be started"), db.lastError());
    // Stops ensureConnected from reconnecting until commit() or rollback().
    m_inTransaction = true;
    return true;
}

bool Recordset::commit()
{
    // commit() never reconnects, since a new connection has no transaction to save.
    if (!m_open)
        return fail(QStringLiteral("The database is not open"), m_file,
            QStringLiteral("The database is not open."));
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (!db.commit())
        return failSql(QStringLiteral("The change could not be saved"), db.lastError());
    // After a failed commit the flag stays set, leaving the transaction for rollback() to end.
    m_inTransaction = false;
    return true;
}

void Recordset::rollback()
{
    m_pending = Pending::None;
    const bool wasOpen = m_open;
    m_inTransaction = false;
    if (!wasOpen)
        return;
    // The error that led to the rollback is kept because refresh() clears or replaces it; it is
    // restored so lastError() still tells why the operation failed.
    const QString kept = m_error;
    const DatabaseFault keptFault = m_fault;
    const qint64 keep = currentRowId();
    QSqlDatabase::database(m_connection, false).rollback();
    // The cache may hold rows that were undone.
    if (refresh() && keep >= 0)
        moveToRowId(keep);
    // Only an earlier error is restored; with none, a failure of the refresh stays reported.
    if (!kept.isEmpty()) {
        m_error = kept;
        m_fault = keptFault;
    }
}

int Recordset::columnIndex(const QString &column) const
{
    for (int i = 0; i < m_columns.size(); ++i) {
        // Names match without regard to letter case, so "name" finds "Name".
        if (m_columns[i].compare(column, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

bool Recordset::fail(const QString &what, const QString &why, const QString &plain)
{
    // For example "The record could not be deleted: there is no current record"; the plain text
    // defaults to what plus a full stop.
    m_error = why.isEmpty() ? what : what + QStringLiteral(": ") + why;
    m_fault = { plain.isEmpty() ? what + QLatin1Char('.') : plain, QString() };
    return false;
}

bool Recordset::failSql(const QString &what, const QSqlError &error)
{
    // Also marks the connection stale so the next request reconnects; fail() does not, since its
    // faults do not come from SQLite.
    m_fault = databaseFault(error);
    m_error = what + QStringLiteral(": ") + m_fault.reason;
    m_stale = true;
    return false;
}

}
