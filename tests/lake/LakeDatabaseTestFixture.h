#pragma once

#include "EnvironmentalPropertiesFixture.h"

#include "lake/New_Environment_Form.h"
#include "platform/windows/HelpService.h"

#include <QSqlRecord>
#include <QVariant>

#include <array>
#include <cstring>

// Valid texts for the 25 value boxes, in column order, each a number of its own.
inline const std::array<QString, 25> ValidLakeTexts = { "2.57E10", "4.84E11", "0.03", "5", "10",
    "25", "0.1", "2400", "2500", "1500", "0.15", "0.025", "0.04", "0.035", "2.0E6", "2.2E6", "1",
    "0.5", "0.6", "12", "2E5", "0.8", "6", "0.05", "1E-4" };

// One stored row as exact text: every column's type and value, doubles with
// all their digits, so that any change to a stored byte shows.
using ExactRow = QStringList;

// The lake database flows, with a user lake "lake erie" stored after the
// built-in "Lake Erie" whose values it shares but for the water volume: a
// record operation that finds its record without regard to letter case
// lands on the built-in lake first.
class LakeDbTest : public LakeTest
{
protected:
    void SetUp() override
    {
        LakeTest::SetUp();
        copyLake("Lake Erie", "lake erie");
        sql({ "UPDATE Table1 SET Water_Volume = 100 WHERE \"Name\" = 'lake erie'" });
        builtInErie = exactRow(rowIdOf("Lake Erie"));
        ASSERT_FALSE(builtInErie.isEmpty());
        platform::setHelpOpener([this](platform::HelpViewer viewer) {
            helpShown.push_back({ viewer, ModelState.HelpTopic });
        });
    }
    void TearDown() override
    {
        platform::setHelpOpener({});
        LakeTest::TearDown();
    }

    std::vector<ExactRow> exactRows(const QString &where = QString()) const
    {
        std::vector<ExactRow> rows;
        for (const QSqlRecord &record :
            queryRows(dbFile(), "SELECT rowid, * FROM Table1 " + where + " ORDER BY rowid")) {
            ExactRow row;
            for (int i = 0; i < record.count(); ++i) {
                const QVariant v = record.value(i);
                row << QString::fromLatin1(v.typeName()) + ':'
                        + (v.typeId() == QMetaType::Double ? QString::number(v.toDouble(), 'g', 17)
                                                           : v.toString());
            }
            rows.push_back(row);
        }
        return rows;
    }

    ExactRow exactRow(qint64 rowId) const
    {
        const auto rows = exactRows(QStringLiteral("WHERE rowid = %1").arg(rowId));
        return rows.empty() ? ExactRow() : rows.front();
    }

    // A stored value of the first record of that exact name.
    double stored(const QString &name, const QString &column) const
    {
        const std::vector<QSqlRecord> rows = queryRows(dbFile(),
            "SELECT \"" + column + "\" FROM Table1 WHERE \"Name\" = ? ORDER BY rowid", { name });
        if (rows.empty()) {
            ADD_FAILURE() << "no stored lake " << name.toStdString();
            return -1;
        }
        return rows.front().value(0).toDouble();
    }

    QStringList storedNames() const
    {
        QStringList names;
        for (const ExactRow &row : exactRows())
            names << row[1].section(':', 1);
        return names;
    }

    static QStringList listed(const Environmental_Properties_Form &f)
    {
        QStringList names;
        for (int i = 0; i < f.EnvironmentCombo->count(); ++i)
            names << f.EnvironmentCombo->itemText(i);
        return names;
    }

    // New Lake, when it opens, is given this name and valid values, then OK.
    void planNewLake(const QString &name)
    {
        modals.on<New_Environment_Form>([name](New_Environment_Form &n) {
            n.NewEnvironmentNameTxtBox->setText(name);
            const auto boxes = n.valueBoxes();
            for (size_t i = 0; i < boxes.size(); ++i)
                boxes[i]->setText(ValidLakeTexts[i]);
            n.Environmental_OK->click();
        });
    }

    void expectBuiltInErieUntouched() const
    {
        EXPECT_EQ(exactRow(rowIdOf("Lake Erie")), builtInErie);
    }

    static bool saveAndDeleteEnabled(const Environmental_Properties_Form &f)
    {
        EXPECT_EQ(f.Save_Environment->isEnabled(), f.Delete_From_Environment_Database->isEnabled());
        return f.Save_Environment->isEnabled();
    }

    ExactRow builtInErie;
    std::vector<std::pair<platform::HelpViewer, std::string>> helpShown;
};
