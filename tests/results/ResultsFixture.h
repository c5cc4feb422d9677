#pragma once

#include "common/DistinctModelValues.h"
#include "model/FormatValue.h"
#include "model/ModelState.h"
#include "platform/Form.h"
#include "platform/HelpService.h"
#include "platform/OutputGrid.h"
#include "results/Results_Form.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QString>

#include <gtest/gtest.h>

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
// gets a value of its own (101, 102, ...), so a wrong member, unit or row
// shows as a different text. Element 0 of each array stays 0.
class ResultsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ModelState = ModelStateRecord();
        ModelState.SuperscriptThree = "\xB3";
        ModelState.SuperscriptTwo = "\xB2";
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

    void fillDistinct(float start) { fillDistinctResults(start); }

    struct HelpRequest
    {
        platform::HelpViewer viewer;
        std::string topic;
    };
    std::vector<HelpRequest> helpShown;
};
