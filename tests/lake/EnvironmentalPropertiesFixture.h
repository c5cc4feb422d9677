#pragma once

#include "common/DatabaseFiles.h"
#include "common/ScriptedServices.h"
#include "common/TempDataDir.h"
#include "lake/BuiltInLakes.h"
#include "lake/Environmental_Properties_Form.h"
#include "model/MessageCatalogue.h"
#include "model/ModelState.h"
#include "platform/controls/Colours.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlRecord>
#include <QStringList>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

// Each test on its own copy of the delivered lake database, with the scripted
// modal and message services and a fresh model state.
class LakeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(data.isValid());
        LoadErrMsgs();
        ModelState = ModelStateRecord();
        ModelState.SuperscriptThree = "³";
    }
    void TearDown() override { platform::unloadAllForms(); }

    QString dbFile() const { return data.file("databases/Environ.mdb"); }

    // Runs statements on the copy through a connection of the test's own.
    void sql(const QStringList &statements) const { execSql(dbFile(), statements); }

    // A copy of a stored lake under another name, at the end of the table.
    void copyLake(const QString &from, const QString &to) const
    {
        const QString columns = '"' + lake::valueColumns().join("\", \"") + '"';
        sql({ QStringLiteral("INSERT INTO Table1 (\"Name\", %1) SELECT '%2', %1 FROM Table1 "
                             "WHERE \"Name\" = '%3'")
                  .arg(columns, to, from) });
    }

    qint64 rowIdOf(const QString &name, int nth = 0) const
    {
        const std::vector<QSqlRecord> rows = queryRows(
            dbFile(), "SELECT rowid FROM Table1 WHERE \"Name\" = ? ORDER BY rowid", { name });
        if (rows.empty()) {
            ADD_FAILURE() << "no stored lake " << name.toStdString();
            return -1;
        }
        // past the last match, the last one
        return rows[std::min<size_t>(nth, rows.size() - 1)].value(0).toLongLong();
    }

    // The loaded and shown dialog, as the main window opens it.
    Environmental_Properties_Form &openDialog()
    {
        Environmental_Properties_Form &f = platform::form<Environmental_Properties_Form>();
        f.show();
        return f;
    }

    // What the user does picking an entry of the list.
    static void pick(Environmental_Properties_Form &f, const QString &name)
    {
        pickEntry(f.EnvironmentCombo, name);
    }

    // What the user does typing a name and leaving the list.
    static void typeName(Environmental_Properties_Form &f, const QString &name)
    {
        f.activateWindow();
        QApplication::setActiveWindow(&f);
        f.EnvironmentCombo->setFocus();
        f.EnvironmentCombo->setEditText(name);
        f.Environmental_OK->setFocus();
    }

    static bool highlighted(const QWidget *w)
    {
        return platform::backColour(w) == platform::fromBgr(platform::HighlightBackColour);
    }

    TempDataDir data;
    ScriptedModals modals;
    ScriptedMessages messages;
};
