/*
 * Loads one SQLite table into memory as rows of rowid plus the chosen columns, and walks them with
 * a cursor through moveFirst, moveNext, eof and field. Writes go through a pending buffer: addNew
 * or edit starts it, setField fills only the columns named, and update turns it into an INSERT or
 * an UPDATE keyed by rowid. update then reloads the cache and puts the cursor back on the row it
 * was on. Every failing call returns false and leaves its text in lastError through fail. Each
 * instance has its own named Qt connection, which the destructor closes and removes.
 */
#include "platform/Recordset.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <atomic>

namespace platform {

namespace {

// Gives each Recordset its own connection name. It is atomic, so instances made on different
// threads still get different numbers.
std::atomic<int> connectionCounter{0};

// Table and column names come from the program's own fixed lists, never from
// the user; quoting still keeps an odd name from being read as SQL. Backticks,
// because SQLite reads an unknown "name" as a string instead of failing.
QString quoted(const QString &identifier)
{
    QString inner = identifier;
    // A backtick inside the name is doubled: a`b becomes `a``b`.
    inner.replace('`', "``");
    return '`' + inner + '`';
}

QString errorText(const QSqlError &error)
{
    // The driver's own text comes first, then Qt's, then a fixed text, so the message is never
    // empty.
    QString text = error.databaseText().trimmed();
    if (text.isEmpty())
        text = error.text().trimmed();
    return text.isEmpty() ? QStringLiteral("unknown error") : text;
}

}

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
        QSqlDatabase::removeDatabase(m_connection);
    }
}

bool Recordset::open(const QString &databaseFile, const QString &table, const QStringList &columns)
{
    // Everything is reset first, so a failed open leaves a closed, empty recordset with only the
    // error set.
    m_open = false;
    m_rows.clear();
    m_current = 0;
    m_pending = Pending::None;
    m_file = databaseFile;
    m_table = table;
    m_columns = columns;
    m_error.clear();

    // SQLite would create a missing file; the program must never do that.
    const QFileInfo info(databaseFile);
    if (!info.exists())
        return fail(QStringLiteral("The database file was not found"), databaseFile);
    if (!info.isFile())
        return fail(QStringLiteral("The database path is not a file"), databaseFile);
    // With no columns the SELECT would read "rowid,  FROM", so the call is refused before any SQL
    // runs.
    if (columns.isEmpty())
        return fail(QStringLiteral("No columns were given for the table"), table);

    {
        // Reopening reuses this instance's connection and points it at the new file.
        QSqlDatabase db = QSqlDatabase::contains(m_connection)
            ? QSqlDatabase::database(m_connection, false)
            : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
        if (db.isOpen())
            db.close();
        db.setDatabaseName(databaseFile);
        // A single-user program: wait a second for a lock, then report it.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=1000"));
        if (!db.open())
            return fail(QStringLiteral("The database could not be opened"), errorText(db.lastError()));
    }
    // m_open must be true before refresh, which refuses to run otherwise.
    m_open = true;
    if (!refresh()) {
        // The reason from refresh is saved and put back, so lastError still reports it after the
        // connection is closed.
        const QString why = m_error;
        QSqlDatabase::database(m_connection, false).close();
        m_open = false;
        m_error = why;
        return false;
    }
    return true;
}

bool Recordset::isOpen() const
{
    return m_open;
}

QString Recordset::databaseFile() const
{
    return m_file;
}

QString Recordset::lastError() const
{
    return m_error;
}

bool Recordset::refresh()
{
    // Any pending addNew or edit is dropped.
    m_pending = Pending::None;
    if (!m_open)
        return fail(QStringLiteral("The database is not open"), m_file);
    QStringList selected;
    for (const QString &column : m_columns)
        selected << quoted(column);
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.setForwardOnly(true);
    // Columns Name and Age of table People give SELECT rowid, `Name`, `Age` FROM `People` ORDER BY
    // rowid.
    const QString sql = QStringLiteral("SELECT rowid, %1 FROM %2 ORDER BY rowid")
                            .arg(selected.join(", "), quoted(m_table));
    if (!query.exec(sql)) {
        m_rows.clear();
        m_current = 0;
        return fail(QStringLiteral("The table could not be read"), errorText(query.lastError()));
    }
    // Rows are collected separately and swapped in only when the whole read succeeded.
    std::vector<Row> rows;
    while (query.next()) {
        Row row;
        row.rowId = query.value(0).toLongLong();
        for (int i = 0; i < m_columns.size(); ++i)
            row.values.push_back(query.value(i + 1));
        rows.push_back(std::move(row));
    }
    // next() returning false can also mean an error partway through; lastError tells this apart
    // from the normal end of the rows.
    if (query.lastError().isValid()) {
        m_rows.clear();
        m_current = 0;
        return fail(QStringLiteral("The table could not be read"), errorText(query.lastError()));
    }
    m_rows = std::move(rows);
    m_current = 0;
    m_error.clear();
    return true;
}

void Recordset::moveFirst()
{
    m_current = 0;
}

void Recordset::moveNext()
{
    // The cursor stops at m_rows.size(), the eof position, and never moves past it.
    if (m_current < m_rows.size())
        ++m_current;
}

bool Recordset::eof() const
{
    return m_current >= m_rows.size();
}

int Recordset::recordCount() const
{
    return static_cast<int>(m_rows.size());
}

QVariant Recordset::field(const QString &column) const
{
    // Column names match without regard to case. An unknown name, or a cursor at eof, gives an
    // invalid QVariant.
    const int index = columnIndex(column);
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

qint64 Recordset::currentRowId() const
{
    // -1 means there is no current row; update and rollback test for it.
    return eof() ? -1 : m_rows[m_current].rowId;
}

bool Recordset::moveToRowId(qint64 rowId)
{
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].rowId == rowId) {
            m_current = i;
            return true;
        }
    }
    // If no row matches, the cursor goes to eof rather than staying where it was.
    m_current = m_rows.size();
    return false;
}

void Recordset::addNew()
{
    m_pending = Pending::AddNew;
    // Every column starts unset. Only the columns given to setField are written, so on edit the
    // others keep their values in the table.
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
    // The call is ignored when no addNew or edit is pending, or when the column is unknown.
    if (m_pending == Pending::None || index < 0)
        return;
    m_buffer[static_cast<size_t>(index)] = value;
    m_bufferSet[static_cast<size_t>(index)] = true;
}

bool Recordset::update()
{
    const Pending pending = m_pending;
    // The pending state is cleared at once, so every path, including a failing one, ends the edit.
    // Trying again needs a new addNew or edit.
    m_pending = Pending::None;
    if (!m_open)
        return fail(QStringLiteral("The database is not open"), m_file);
    if (pending == Pending::None)
        return fail(QStringLiteral("The record could not be written"), QStringLiteral("no new or edited record"));
    if (pending == Pending::Edit && eof())
        return fail(QStringLiteral("The record could not be written"), QStringLiteral("there is no current record"));

    QStringList names;
    std::vector<QVariant> values;
    for (size_t i = 0; i < m_bufferSet.size(); ++i) {
        if (m_bufferSet[i]) {
            names << quoted(m_columns[static_cast<int>(i)]);
            values.push_back(m_buffer[i]);
        }
    }
    // For addNew this is the row that was current before, or -1 at eof.
    const qint64 keep = currentRowId();
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    if (pending == Pending::AddNew) {
        QString sql;
        if (names.isEmpty()) {
            // No field was set, so the row gets each column's default.
            sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoted(m_table));
        } else {
            QStringList marks;
            for (qsizetype i = 0; i < names.size(); ++i)
                marks << QStringLiteral("?");
            // Two fields set give INSERT INTO `People` (`Name`, `Age`) VALUES (?, ?), bound in
            // buffer order.
            sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(quoted(m_table), names.join(", "), marks.join(", "));
        }
        if (!query.prepare(sql))
            return fail(QStringLiteral("The record could not be added"), errorText(query.lastError()));
        for (const QVariant &value : values)
            query.addBindValue(value);
        if (!query.exec())
            return fail(QStringLiteral("The record could not be added"), errorText(query.lastError()));
    } else {
        // An edit with no field set writes nothing, but the cache is still reloaded.
        if (!names.isEmpty()) {
            QStringList sets;
            for (const QString &name : names)
                sets << name + QStringLiteral(" = ?");
            const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                                    .arg(quoted(m_table), sets.join(", "));
            if (!query.prepare(sql))
                return fail(QStringLiteral("The record could not be changed"), errorText(query.lastError()));
            for (const QVariant &value : values)
                query.addBindValue(value);
            // The rowid is bound last, matching the final ? after the SET list.
            query.addBindValue(keep);
            if (!query.exec())
                return fail(QStringLiteral("The record could not be changed"), errorText(query.lastError()));
            // No row changed means the row was deleted since the cache was read.
            if (query.numRowsAffected() != 1)
                return fail(QStringLiteral("The record could not be changed"), QStringLiteral("the record is no longer in the table"));
        }
    }
    // The cached rows must show what was written; the current record stays.
    if (!refresh())
        return false;
    // After addNew the cursor returns to the row that was current, not to the new row; from eof it
    // stays at eof.
    if (keep >= 0)
        moveToRowId(keep);
    else
        m_current = m_rows.size();
    return true;
}

bool Recordset::deleteCurrent()
{
    m_pending = Pending::None;
    if (!m_open)
        return fail(QStringLiteral("The database is not open"), m_file);
    if (eof())
        return fail(QStringLiteral("The record could not be deleted"), QStringLiteral("there is no current record"));
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    if (!query.prepare(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(quoted(m_table))))
        return fail(QStringLiteral("The record could not be deleted"), errorText(query.lastError()));
    // The row is deleted by rowid, so a changed column value does not matter.
    query.addBindValue(m_rows[m_current].rowId);
    if (!query.exec())
        return fail(QStringLiteral("The record could not be deleted"), errorText(query.lastError()));
    if (query.numRowsAffected() != 1)
        return fail(QStringLiteral("The record could not be deleted"), QStringLiteral("the record is no longer in the table"));
    // The record after the deleted one becomes current.
    m_rows.erase(m_rows.begin() + static_cast<std::ptrdiff_t>(m_current));
    return true;
}

bool Recordset::beginTransaction()
{
    if (!m_open)
        return fail(QStringLiteral("The database is not open"), m_file);
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (!db.transaction())
        return fail(QStringLiteral("The change could not be started"), errorText(db.lastError()));
    return true;
}

bool Recordset::commit()
{
    if (!m_open)
        return fail(QStringLiteral("The database is not open"), m_file);
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (!db.commit())
        return fail(QStringLiteral("The change could not be saved"), errorText(db.lastError()));
    return true;
}

void Recordset::rollback()
{
    m_pending = Pending::None;
    if (!m_open)
        return;
    // The earlier error is saved first, because a successful refresh clears m_error.
    const QString kept = m_error;
    const qint64 keep = currentRowId();
    // The rollback result is not checked; the refresh below shows whatever state the table is in.
    QSqlDatabase::database(m_connection, false).rollback();
    // The cache may hold rows that were undone.
    if (refresh() && keep >= 0)
        moveToRowId(keep);
    if (!kept.isEmpty())
        m_error = kept;
}

int Recordset::columnIndex(const QString &column) const
{
    for (int i = 0; i < m_columns.size(); ++i) {
        // Matches case-insensitively and returns the first match, so two column names that differ
        // only in case reach only the first.
        if (m_columns[i].compare(column, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

bool Recordset::fail(const QString &what, const QString &why)
{
    // fail("The table could not be read", "no such table") gives "The table could not be read: no
    // such table"; an empty why leaves just the first part.
    m_error = why.isEmpty() ? what : what + QStringLiteral(": ") + why;
    return false;
}

}
