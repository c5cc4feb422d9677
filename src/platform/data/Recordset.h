#pragma once

#include "platform/data/DatabaseFault.h"
#include <QString>

#include <QStringList>
#include <QVariant>

#include <sys/types.h>

#include <vector>

namespace platform {

// The data control and its recordset over one table of a SQLite file: the
// table is read in rowid order and one record is current. Values and names
// only ever reach SQLite as bound parameters; column names come from the
// fixed list given to open(). A missing, locked, read-only or damaged file
// gives an error text, never a crash. Each request opens the file again when
// the last one failed or the file at the path is gone or another: a lock
// that has gone, or write access given back, serves the next request.
class Recordset
{
public:
    Recordset();
    ~Recordset();
    Recordset(const Recordset &) = delete;
    Recordset &operator=(const Recordset &) = delete;

    // Binds the control to a database file and table with its known columns
    // (the first is the one read by position 0) and refreshes it. False, with
    // lastError(), when the file is missing or cannot be read as a database.
    bool open(const QString &databaseFile, const QString &table, const QStringList &columns);
    bool isOpen() const;
    QString databaseFile() const;
    QString lastError() const;
    DatabaseFault lastFault() const;

    // Re-reads the table; the first record becomes current.
    bool refresh();
    void moveFirst();
    void moveNext();
    bool eof() const;
    int recordCount() const;

    // The current record's field, by column name or by position (0 the first).
    QVariant field(const QString &column) const;
    QVariant field(int position) const;
    // The current record, as its rowid; -1 at the end.
    qint64 currentRowId() const;
    // The current record's place in table order, from 0; -1 at the end.
    int absolutePosition() const;
    // Makes the record of that rowid current; false when it is gone.
    bool moveToRowId(qint64 rowId);

    // AddNew or Edit, then setField for each column, then update(), which
    // writes the buffer in one statement: a new row, or the current row.
    void addNew();
    void edit();
    void setField(const QString &column, const QVariant &value);
    bool update();
    // Deletes the current record.
    bool deleteCurrent();

    // One operation all or nothing: a failure between begin and commit is
    // undone by rollback().
    bool beginTransaction();
    bool commit();
    void rollback();

private:
    struct Row
    {
        qint64 rowId = -1;
        std::vector<QVariant> values;
    };
    int columnIndex(const QString &column) const;
    bool fail(const QString &what, const QString &why, const QString &plain = QString());
    bool failSql(const QString &what, const QSqlError &error);
    bool connect();
    void disconnect();
    bool ensureConnected();
    bool sameFileAsOpened() const;

    QString m_connection;
    QString m_file;
    QString m_table;
    QStringList m_columns;
    std::vector<Row> m_rows;
    size_t m_current = 0;
    bool m_open = false;
    // set by a failed statement: the next request reconnects
    bool m_stale = false;
    bool m_inTransaction = false;
    dev_t m_device = 0;
    ino_t m_inode = 0;
    bool m_writable = false;
    enum class Pending { None, AddNew, Edit } m_pending = Pending::None;
    std::vector<QVariant> m_buffer;
    std::vector<bool> m_bufferSet;
    QString m_error;
    DatabaseFault m_fault;
};

}
