#pragma once

#include "common/DistinctModelValues.h"
#include "model/FormatValue.h"
#include "model/ModelState.h"
#include "platform/controls/OutputGrid.h"
#include "platform/windows/Form.h"
#include "platform/windows/HelpService.h"
#include "results/Results_Form.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QString>

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <vector>

// The display text the window must show for a member, whatever state the
// formatter is in.
inline QString fv(float member) { return QString::fromStdString(FormatValue(member)); }
inline QString fv(double member) { return QString::fromStdString(FormatValue(member)); }

// One cell that a page must show.
struct Cell
{
    const platform::OutputGrid *grid;
    int row;
    int column;
    QString text;
    const char *what;
};

inline void expectCells(const std::vector<Cell> &cells)
{
    for (const Cell &c : cells) {
        SCOPED_TRACE(testing::Message() << c.what << " at (" << c.row << ", " << c.column << ")");
        EXPECT_EQ(c.grid->text(c.row, c.column).toStdString(), c.text.toStdString());
    }
}

// Every text of a grid, row by row: what a page must show, written out.
using Table = std::vector<std::vector<QString>>;

inline void expectGrid(const platform::OutputGrid *grid, const Table &expected)
{
    ASSERT_EQ(grid->rowCount(), int(expected.size()));
    for (int r = 0; r < grid->rowCount(); ++r) {
        ASSERT_EQ(grid->columnCount(), int(expected[r].size())) << "row " << r;
        for (int c = 0; c < grid->columnCount(); ++c)
            EXPECT_EQ(grid->text(r, c).toStdString(), expected[r][c].toStdString())
                << "at (" << r << ", " << c << ")";
    }
}

// The table with one column replaced, for a unit switch.
inline Table withColumn(Table table, int column, const std::vector<QString> &texts)
{
    for (size_t r = 0; r < table.size(); ++r)
        table[r][column] = texts.at(r);
    return table;
}

// The captions of an option array, and which one is chosen.
template <size_t N>
void expectOptions(const std::array<QRadioButton *, N> &options,
    const std::array<const char *, N> &captions, size_t chosen)
{
    for (size_t i = 0; i < N; ++i) {
        EXPECT_EQ(options[i]->text().toStdString(), captions[i]) << "option " << i;
        EXPECT_EQ(options[i]->isChecked(), i == chosen) << captions[i];
    }
}

// Every text of a grid, to compare before and after a switch.
inline std::vector<QString> snapshot(const platform::OutputGrid *grid)
{
    std::vector<QString> texts;
    for (int r = 0; r < grid->rowCount(); ++r)
        for (int c = 0; c < grid->columnCount(); ++c)
            texts.push_back(grid->text(r, c));
    return texts;
}

// A computed case set straight into ModelState: every member the pages read
// gets a value of its own (see DistinctModelValues.h), so a wrong member,
// unit, row or precision shows as a different text. Element 0 of each array
// stays 0.
class ResultsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ModelState = ModelStateRecord();
        ModelState.SuperscriptThree = "³";
        ModelState.SuperscriptTwo = "²";
        ModelState.ChemicalName = "Benzene";
        ModelState.LakeName = "Lake Ontario";
        ModelState.ChemicalType = 1;
        fillDistinct(100);
        platform::setHelpOpener([this](platform::HelpViewer viewer) {
            helpShown.push_back({ viewer, ModelState.HelpTopic });
        });
    }
    void TearDown() override
    {
        platform::setHelpOpener(nullptr);
        platform::unloadAllForms();
    }

    Results_Form &open() { return platform::form<Results_Form>(); }

    void closeWithOk(Results_Form &f)
    {
        f.OK_Results->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void fillDistinct(int start) { fillDistinctResults(start); }

    struct HelpRequest
    {
        platform::HelpViewer viewer;
        std::string topic;
    };
    std::vector<HelpRequest> helpShown;
};
