#pragma once

#include "common/DistinctModelValues.h"
#include "common/PrinterRecorder.h"
#include "model/FormatValue.h"
#include "model/MessageCatalogue.h"
#include "model/ModelState.h"

#include <QString>

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

// The display text the report must print for a member.
inline QString fv(float member) { return QString::fromStdString(FormatValue(member)); }
inline QString fv(double member) { return QString::fromStdString(FormatValue(member)); }

// A text as the recorder placed it on its line: "x|text".
using Placed = std::string;
// The expected line: (column, text) pairs, column 0 for the 500-twip line start.
std::vector<Placed> line(std::initializer_list<std::pair<int, QString>> cells);
// The twips where a column stop puts a 10-point text on the recorder (half an
// em a character: 100 twips).
constexpr int columnX(int column) { return column == 0 ? 500 : (column - 1) * 100; }

// Where the section begins: any y will do, as long as pages 3 to 5 keep it apart.
constexpr int SectionStartY = 1234;

// A computed case set straight into ModelState: every member the results
// pages read gets a value of its own (101, 102, ...), so a wrong member or
// row shows as a different text. Element 0 of each array stays 0.
class ReportResultsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        LoadErrMsgs();
        ModelState = ModelStateRecord();
        ModelState.SuperscriptThree = "³";
        ModelState.SuperscriptTwo = "²";
        ModelState.ChemicalType = 1;
        fillDistinctResults(100);
    }

    // The section as the report job prints it: page 3 already begun, the
    // page line and one empty 12-point line above. Pages 0 to 2 are the
    // report's pages 3 to 5.
    const std::vector<platform::PrinterRecorder::Page> &printSection();

    // The n-th text on a page with this text; nullptr when there is none.
    const platform::PrinterRecorder::Text *find(int page, const QString &text, int n = 0) const;
    // The same text where it must be: fails, naming the text, when there is none.
    const platform::PrinterRecorder::Text &placed(int page, const QString &text, int n = 0) const;
    // Every text on the line of the n-th such text, left to right.
    std::vector<Placed> lineOf(int page, const QString &text, int n = 0) const;

    static QString modelText(const std::string &text) { return QString::fromStdString(text); }
    static QString cube(const char *before) { return QString::fromLatin1(before) + u'\u00B3'; }

    platform::PrinterRecorder printer;
};
