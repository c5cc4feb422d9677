#pragma once

#include <string>
#include <vector>

// Where a shown result comes from, which says what the user should check.
enum class ResultSource { Chemical, Lake, Simulation };

// One value the output windows show (the report, the diagram and the file
// show the same ones), under the label its window gives it:
// "Physical Properties: Fugacity Ratio", "Amounts: Bulk Water, kg".
struct ShownResult
{
    std::string label;
    double value;
    ResultSource source;
};

// The values of the last Compute in the order the windows show them, each
// once, for the chemical type in ModelState.
std::vector<ShownResult> ShownResults();

// Those of them that are not finite numbers (infinite or not a number).
std::vector<ShownResult> NonFiniteResults();

// The message that names the first few results that are not finite and the
// inputs to check; the empty text when every result is finite.
std::string NonFiniteResultsMessage();
