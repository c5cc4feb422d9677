/*
 * Checks that the model's shown results carry distinct labels and that non-finite values among
 * them are found and reported. Each test starts from the state set by setLindaneInLakeOntario, may
 * switch to a type 2 chemical, runs ComputeModel, and then reads ShownResults, NonFiniteResults or
 * NonFiniteResultsMessage. firstLabel and lineCount reduce the findings and the message to values
 * that are easy to compare.
 */
#include "model/ShownResults.h"
#include "EngineTestInputs.h"
#include "model/Engine.h"
#include "model/ModelState.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

using namespace engine_test;

namespace {

class ShownResultsTest : public ::testing::Test
{
protected:
    void SetUp() override { setLindaneInLakeOntario(ModelState); }

    static std::string firstLabel()
    {
        const auto found = NonFiniteResults();
        // front() on an empty list would be undefined, so "nothing found" becomes an empty label
        // and the comparison fails instead of crashing.
        return found.empty() ? std::string() : found.front().label;
    }

    // m refers to the shared ModelState, so edits made through it feed the next ComputeModel and
    // NonFiniteResults.
    ModelStateRecord &m = ModelState;
};

int lineCount(const std::string &text, const std::string &prefix)
{
    int count = 0;
    // Only lines that follow a CRLF are matched, so the message's first line is never counted. at
    // + 2 resumes past the CRLF just found. For example, "A\r\n  x\r\n  y" with prefix "  " counts
    // 2.
    for (size_t at = text.find("\r\n" + prefix); at != std::string::npos;
         at = text.find("\r\n" + prefix, at + 2))
        ++count;
    return count;
}

} // namespace

TEST_F(ShownResultsTest, FiniteResultsGiveNoMessage)
{
    // Type 1 runs on the state as SetUp left it; only type 2 is changed first.
    for (const int type : { 1, 2 }) {
        SCOPED_TRACE(type);
        // Kaw = 0: no volatilization, whose response time stays finite
        if (type == 2)
            setType2Chemical(m, 0);
        ComputeModel();
        EXPECT_TRUE(NonFiniteResults().empty());
        EXPECT_EQ(NonFiniteResultsMessage(), "");
    }
}

TEST_F(ShownResultsTest, LabelsAreDistinctAndTheTypesShowTheirOwnRows)
{
    for (const int type : { 1, 2 }) {
        SCOPED_TRACE(type);
        if (type == 2)
            setType2Chemical(m, 0.01f);
        ComputeModel();
        std::set<std::string> labels;
        for (const ShownResult &r : ShownResults())
            EXPECT_TRUE(labels.insert(r.label).second) << r.label;
        // Fugacity rows belong only to type 1 and aquivalence rows only to type 2, while the
        // residence time row is shown for both.
        EXPECT_EQ(labels.count("Physical Properties: Fugacity Ratio"), type == 1 ? 1u : 0u);
        EXPECT_EQ(labels.count("f Z = C: Bulk Water, Fugacity"), type == 1 ? 1u : 0u);
        EXPECT_EQ(labels.count("f Z = C: Bulk Water, Aquivalence"), type == 2 ? 1u : 0u);
        EXPECT_EQ(labels.count("Diagram: Overall Residence Time, y"), 1u);
    }
}

TEST_F(ShownResultsTest, UnitsAreWrittenAsTheWindowsShowThem)
{
    ComputeModel();
    std::set<std::string> labels;
    for (const ShownResult &r : ShownResults()) {
        labels.insert(r.label);
        // No label may spell cubic metres as plain "m3"; the expected labels below use the
        // superscript three, U+00B3.
        EXPECT_EQ(r.label.find("m3"), std::string::npos) << r.label;
    }
    for (const char *label : { "Physical Properties: Solubility, mol/m\u00B3",
             "Physical Properties: Sub-cooled Liquid Vapour Pressure, Pa",
             "Physical Properties: Henry's Law Constant, Pa.m\u00B3/mol",
             "f Z = C: Bulk Water, Concentration kg/m\u00B3",
             "f Z = C: Rain, Concentration mol/m\u00B3", "f Z = C: Bulk Sediment, ng/m\u00B3",
             "f Z = C: Bulk Water, ng/L" })
        EXPECT_EQ(labels.count(label), 1u) << label;
}

TEST_F(ShownResultsTest, AHighMeltingPointIsTracedToTheChemical)
{
    m.MeltingPointC = 5000; // an infinite sub-cooled vapour pressure
    ComputeModel();
    ASSERT_FALSE(std::isfinite(m.SubCooledVapourPressure));
    EXPECT_EQ(firstLabel(), "Physical Properties: Sub-cooled Liquid Vapour Pressure, Pa");

    const std::string text = NonFiniteResultsMessage();
    // The message names the affected values with the quoted marker "n/a".
    EXPECT_NE(text.find("\"n/a\""), std::string::npos) << text;
    EXPECT_NE(text.find("      Physical Properties: Sub-cooled Liquid Vapour Pressure, Pa\r\n"),
        std::string::npos);
    EXPECT_NE(text.find("melting point"), std::string::npos);
    // five named, the rest counted
    const size_t found = NonFiniteResults().size();
    ASSERT_GT(found, 5u);
    // Six indented lines are expected while only five results are named.
    EXPECT_EQ(lineCount(text, "      "), 6);
    // The remainder is counted, not listed. With nine results found, the text must hold "and 4
    // more.".
    EXPECT_NE(text.find("and " + std::to_string(found - 5) + " more."), std::string::npos);
}

TEST_F(ShownResultsTest, HugeEmissionsAreTracedToTheEmissionsForBothTypes)
{
    for (const int type : { 1, 2 }) {
        SCOPED_TRACE(type);
        if (type == 2)
            setType2Chemical(m, 0.01f);
        // 3e38 is close to the largest float, so results computed from these emissions overflow to
        // infinity.
        setEmissions(m, 3e38f, 3e38f, 3e38f);
        ComputeModel();
        const auto found = NonFiniteResults();
        ASSERT_FALSE(found.empty());
        // For both types, the first non-finite result must come from the simulation, and the
        // message must point at the emissions and inflows.
        EXPECT_EQ(found.front().source, ResultSource::Simulation);
        const std::string text = NonFiniteResultsMessage();
        EXPECT_NE(text.find(found.front().label), std::string::npos);
        EXPECT_NE(text.find("emission and the inflow and air concentrations"), std::string::npos);
    }
}

TEST_F(ShownResultsTest, NotANumberCountsAsWellAsInfinity)
{
    ComputeModel();
    // These values are set after ComputeModel, so they are the only non-finite ones. The list
    // gives the Amounts row before the response time row, and a NaN counts just as -inf does.
    m.AmountsPercent[1] = std::nanf("");
    m.ResponseTimesSedimentY[1] = -INFINITY;
    const auto found = NonFiniteResults();
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].label, "Amounts: Bulk Water, %");
    EXPECT_EQ(found[1].label, "D Values: Burial, Response Time of Sediment, years");
    // With only two results found, nothing is summed up as "more".
    EXPECT_EQ(NonFiniteResultsMessage().find("more"), std::string::npos);
}
