#pragma once

#include "chemical/Chemical_Properties_Form.h"
#include "common/ScriptedServices.h"
#include "common/TempDataDir.h"
#include "model/MessageCatalogue.h"
#include "model/ModelState.h"

#include <QComboBox>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QFile>
#include <QStringList>
#include <QVariant>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <map>
#include <vector>

// One stored chemical as the test reads it back: column name to value.
using StoredRow = std::map<QString, QVariant>;

// Each test on its own copy of the delivered database, with the scripted
// modal and message services and a fresh model state.
class ChemicalTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(data.isValid());
        LoadErrMsgs();
        ModelState = ModelStateRecord();
    }
    void TearDown() override { platform::unloadAllForms(); }

    QString dbFile() const { return data.file("databases/Chemicals.mdb"); }

    // Runs statements on the copy through a connection of the test's own.
    void sql(const QStringList &statements) const { sqlOn(dbFile(), statements); }
    static void sqlOn(const QString &file, const QStringList &statements)
    {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "test");
            db.setDatabaseName(file);
            ASSERT_TRUE(db.open());
            QSqlQuery query(db);
            for (const QString &statement : statements)
                ASSERT_TRUE(query.exec(statement)) << statement.toStdString();
        }
        QSqlDatabase::removeDatabase("test");
    }

    // Every row of the table in rowid order.
    std::vector<StoredRow> rows() const
    {
        std::vector<StoredRow> result;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "test");
            db.setDatabaseName(dbFile());
            EXPECT_TRUE(db.open());
            QSqlQuery query(db);
            EXPECT_TRUE(query.exec("SELECT * FROM Table1 ORDER BY rowid"));
            while (query.next()) {
                StoredRow row;
                for (int i = 0; i < query.record().count(); ++i)
                    row[query.record().fieldName(i)] = query.value(i);
                result.push_back(row);
            }
        }
        QSqlDatabase::removeDatabase("test");
        return result;
    }

    QStringList names() const
    {
        QStringList list;
        for (const StoredRow &row : rows())
            list << row.at("ChemName").toString();
        return list;
    }

    StoredRow rowNamed(const QString &name) const
    {
        for (const StoredRow &row : rows()) {
            if (row.at("ChemName").toString() == name)
                return row;
        }
        ADD_FAILURE() << "no row " << name.toStdString();
        return {};
    }

    // The loaded and shown dialog, as the main window opens it.
    Chemical_Properties_Form &openDialog()
    {
        Chemical_Properties_Form &f = platform::form<Chemical_Properties_Form>();
        f.show();
        return f;
    }

    // What the user does picking an entry of the list.
    static void pick(Chemical_Properties_Form &f, const QString &name)
    {
        const int index = f.ChemicalCombo->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
        ASSERT_GE(index, 0) << name.toStdString();
        f.ChemicalCombo->setCurrentIndex(index);
        emit f.ChemicalCombo->activated(index);
    }

    std::vector<std::string> titles() const
    {
        std::vector<std::string> list;
        for (const auto &box : messages.recorded())
            list.push_back(box.title);
        return list;
    }

    TempDataDir data;
    ScriptedModals modals;
    ScriptedMessages messages;
};

// Write-protects a file; where the user ignores permissions (root), the
// immutable attribute does it. False when neither works here.
inline bool setWriteProtected(const QString &file, bool on)
{
    QFile::setPermissions(file, on ? QFileDevice::ReadOwner : QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (on && access(QFile::encodeName(file).constData(), W_OK) != 0)
        return true;
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY);
    if (fd < 0)
        return false;
    int flags = 0;
    bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    done = done && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    return done || !on;
}
