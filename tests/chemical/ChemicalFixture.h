#pragma once

#include "chemical/Chemical_Properties_Form.h"
#include "common/DatabaseFiles.h"
#include "common/ScriptedServices.h"
#include "common/TempDataDir.h"
#include "model/MessageCatalogue.h"
#include "model/ModelState.h"

#include <QComboBox>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>

#include <gtest/gtest.h>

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
    void sql(const QStringList &statements) const { execSql(dbFile(), statements); }

    // Every row of the table in rowid order.
    std::vector<StoredRow> rows() const
    {
        std::vector<StoredRow> result;
        const auto records = queryRows(dbFile(), "SELECT * FROM Table1 ORDER BY rowid");
        for (const QSqlRecord &record : records) {
            StoredRow row;
            for (int i = 0; i < record.count(); ++i)
                row[record.fieldName(i)] = record.value(i);
            result.push_back(row);
        }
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
        pickEntry(f.ChemicalCombo, name);
    }

    TempDataDir data;
    ScriptedModals modals;
    ScriptedMessages messages;
};
