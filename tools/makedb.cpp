// Builds a database file from its SQL text, only when the file is missing.
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>

#include <cstdio>

// Comment lines starting with -- are dropped, lines build up until one ends in a semicolon, and
// any unterminated tail becomes a final statement; for example, "CREATE TABLE t(" then "a);" yield
// one statement.
static QStringList statementsOf(const QString &sql)
{
    // Statements end with a semicolon at the end of a line; the delivered
    // files hold no semicolons inside texts.
    QStringList statements;
    QString current;
    for (const QString &line : sql.split('\n')) {
        if (line.trimmed().startsWith("--"))
            continue;
        current += line + '\n';
        if (line.trimmed().endsWith(';')) {
            statements << current.trimmed();
            current.clear();
        }
    }
    if (!current.trimmed().isEmpty())
        statements << current.trimmed();
    return statements;
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: tarno_makedb SQLFILE DATABASE\n");
        return 2;
    }
    const QString sqlPath = QString::fromLocal8Bit(argv[1]);
    const QString dbPath = QString::fromLocal8Bit(argv[2]);
    // An existing database is left as it is, and a missing SQL file counts as success, so repeated
    // runs exit 0 without doing any work.
    if (QFileInfo::exists(dbPath) || !QFileInfo::exists(sqlPath))
        return 0;
    QFile sqlFile(sqlPath);
    if (!sqlFile.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "tarno_makedb: cannot read %s\n", argv[1]);
        return 1;
    }
    const QString sql = QString::fromUtf8(sqlFile.readAll());
    // Statements run against a .part file that is renamed to the target only after all of them
    // succeed, so a failed run never leaves a half-built database under the final name.
    const QString partial = dbPath + ".part";
    QFile::remove(partial);
    bool ok = true;
    {
        // The named connection lives in this scope so db and query are destroyed before
        // removeDatabase is called.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "makedb");
        db.setDatabaseName(partial);
        ok = db.open();
        QSqlQuery query(db);
        for (const QString &statement : statementsOf(sql)) {
            // A failed open also ends the loop before any statement runs.
            if (!ok)
                break;
            if (!query.exec(statement)) {
                std::fprintf(stderr, "tarno_makedb: %s: %s\n", argv[1],
                    qPrintable(query.lastError().text()));
                ok = false;
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase("makedb");
    if (!ok || !QFile::rename(partial, dbPath)) {
        QFile::remove(partial);
        return 1;
    }
    return 0;
}
