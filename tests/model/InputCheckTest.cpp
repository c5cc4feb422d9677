/*
 * Checks MeaninglessInputMessage, which reads the global ModelState and returns empty text when
 * the inputs can be computed, or a message naming a problem otherwise. Each test starts from
 * lindane in Lake Ontario and changes one input at a time.
 */
#include "model/InputCheck.h"
#include "EngineTestInputs.h"
#include "model/ModelState.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace engine_test;

namespace {

class InputCheckTest : public ::testing::Test
{
protected:
    // Resets the shared record before each test, and the tests with several cases call it again
    // themselves.
    void SetUp() override { setLindaneInLakeOntario(ModelState); }
    ModelStateRecord &m = ModelState;
};

} // namespace

TEST_F(InputCheckTest, MeaningfulInputsGiveTheEmptyText)
{
    EXPECT_EQ(MeaninglessInputMessage(), "");
    setType2Chemical(m, 0);
    EXPECT_EQ(MeaninglessInputMessage(), "");
    // Just above absolute zero still computes.
    m.TemperatureC = -273.1f;
    EXPECT_EQ(MeaninglessInputMessage(), "");
}

TEST_F(InputCheckTest, NamesTheProblem)
{
    // A NaN temperature is also expected to get the absolute-zero text.
    struct Case
    {
        const char *what;
        void (*set)(ModelStateRecord &);
        const char *named;
    } cases[] = {
        { "type 0", [](ModelStateRecord &s) { s.ChemicalType = 0; }, "chemical type is 0" },
        { "type 3", [](ModelStateRecord &s) { s.ChemicalType = 3; }, "chemical type is 3" },
        { "entered -273.15", [](ModelStateRecord &s) { s.TemperatureC = -273.15f; },
            "absolute zero" },
        { "below absolute zero", [](ModelStateRecord &s) { s.TemperatureC = -300; },
            "absolute zero" },
        { "temperature not a number", [](ModelStateRecord &s) { s.TemperatureC = std::nanf(""); },
            "absolute zero" },
        { "water particles", [](ModelStateRecord &s) { s.SolidsConcentrations[1] = 2.5e6f; },
            "particles in the water column" },
        { "aerosol", [](ModelStateRecord &s) { s.SolidsConcentrations[4] = 1.6e12f; },
            "aerosol particles" },
    };
    // SetUp runs between cases so that only the one change is present.
    for (const Case &c : cases) {
        SetUp();
        c.set(m);
        const std::string message = MeaninglessInputMessage();
        EXPECT_NE(message.find(c.named), std::string::npos) << c.what << ": " << message;
    }
}

TEST_F(InputCheckTest, VolumeFractionsAreRoundedAsTheCalculationRoundsThem)
{
    // 1.5e12 µg/m³ is stored as 1500000026624, a little more than the 1.5e12 µg/m³ of
    // aerosol of 1500 kg/m³; the stored volume fraction rounds to exactly 1, so the
    // calculation sees air filled once, no more.
    m.SolidsConcentrations[4] = 1.5e12f;
    EXPECT_GT(double(m.SolidsConcentrations[4]), 1.5e12);
    EXPECT_EQ(MeaninglessInputMessage(), "");
    m.SolidsConcentrations[4] = std::nextafter(1.5e12f, 2e12f);
    EXPECT_NE(MeaninglessInputMessage(), "");
    m.SolidsConcentrations[4] = 25;
    // 2.4e6 mg/L of particles of 2400 kg/m³ is a volume fraction of exactly 1 and is still
    // accepted; the next float above it is refused.
    m.SolidsConcentrations[1] = 2.4e6f;
    EXPECT_EQ(MeaninglessInputMessage(), "");
    m.SolidsConcentrations[1] = std::nextafter(2.4e6f, 3e6f);
    EXPECT_NE(MeaninglessInputMessage(), "");
}

// Every input starts out bad and is fixed one at a time, so each message shows the next check in
// order: type, then temperature, then water particles.
TEST_F(InputCheckTest, ChecksInOrderTypeTemperatureParticles)
{
    m.SolidsConcentrations[1] = 3e6f;
    m.TemperatureC = -300;
    m.ChemicalType = 5;
    EXPECT_NE(MeaninglessInputMessage().find("chemical type"), std::string::npos);
    m.ChemicalType = 1;
    EXPECT_NE(MeaninglessInputMessage().find("absolute zero"), std::string::npos);
    m.TemperatureC = 25;
    EXPECT_NE(MeaninglessInputMessage().find("water column"), std::string::npos);
    // Message lines break with CR LF; the degree sign is UTF-8, as every text.
    m.TemperatureC = -300;
    EXPECT_NE(MeaninglessInputMessage().find("\r\n"), std::string::npos);
    EXPECT_NE(MeaninglessInputMessage().find("°C"), std::string::npos);
}
