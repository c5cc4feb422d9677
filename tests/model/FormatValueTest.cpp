#include "model/FormatValue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

template <class T> struct Case
{
    T value;
    const char *expected;
};

template <class T> void expectAll(const std::vector<Case<T>> &cases)
{
    for (const auto &c : cases) {
        EXPECT_EQ(FormatValue(c.value), c.expected) << "value " << static_cast<double>(c.value);
    }
}

TEST(FormatValue, FloatBandsRoundingAndCarry)
{
    expectAll<float>({
        // Scientific above 100000.
        { 1.2345E+05f, "1.23E+05" },
        { std::nextafter(100000.0f, 1e6f), "1.00E+05" },
        { 3.4028235e38f, "3.40E+38" },
        { 9.995e5f, "1.00E+06" }, // carry raises the exponent
        { 2.665e6f, "2.67E+06" }, // exact tie goes away from zero, not to even
        // Integer band, edges included.
        { 100000.0f, " 100000" },
        { 9.99996E+04f, " 100000" },
        { 999.5f, " 1000" },
        { 100.5f, " 101" },
        { 102.5f, " 103" },
        { 100.0f, " 100" },
        // Two decimals.
        { 99.996f, " 100.00" },
        { 12.345f, " 12.35" },
        { 1.005f, " 1.01" }, // binary value lies below the half; its 7 digits do not
        { 1.0f, " 1.00" },
        // Four decimals.
        { 0.99996f, "1.0000" },
        { 0.5f, "0.5000" },
        { 0.11115f, "0.1112" },
        { 0.0123f, "0.0123" },
        // Below 0.01: a float 0.01 widens to just under the edge.
        { 0.01f, "1.00E-02" },
        { 0.0099996f, "1.00E-02" },
        { 0.0012345f, "1.23E-03" },
        { 1e-40f, "1.00E-40" },
        // Zero, either sign.
        { 0.0f, "0" },
        { -0.0f, "0" },
        // Negatives: the magnitude's text behind a minus sign.
        { -1.2345E+05f, "-1.23E+05" },
        { -100000.0f, "- 100000" },
        { -100.0f, "- 100" },
        { -95.0f, "- 95.00" },
        { -1.0f, "- 1.00" },
        { -0.99996f, "-1.0000" },
        { -0.25f, "-0.2500" },
        { -0.01f, "-1.00E-02" },
        { -0.0012345f, "-1.23E-03" },
    });
}

TEST(FormatValue, DoubleBandsRoundingAndCarry)
{
    expectAll<double>({
        { 1e11, "1.00E+11" },
        { 1e300, "1.00E+300" },
        { std::nextafter(100000.0, 1e6), "1.00E+05" },
        { 100000.0, " 100000" },
        { 99999.99999, " 100000" },
        { 100.0, " 100" },
        { 2.675, " 2.68" }, // 2.67499999999999982... in binary
        { 1.0, " 1.00" },
        { 0.1 + 0.2, "0.3000" },
        { 0.01, "0.0100" },
        { std::nextafter(0.01, 0.0), "1.00E-02" },
        { static_cast<double>(0.01f), "1.00E-02" },
        { 1e-300, "1.00E-300" },
        { 0.0, "0" },
        { -0.01, "-0.0100" },
        { -95.0, "- 95.00" },
        { -1e11, "-1.00E+11" },
    });
}

TEST(FormatValue, ArgumentPrecisionDecidesTheDigits)
{
    // The same number: 7 digits read 1.005000, 15 digits 1.00499995231628.
    const float f = 1.005f;
    EXPECT_EQ(FormatValue(f), " 1.01");
    EXPECT_EQ(FormatValue(static_cast<double>(f)), " 1.00");
}

TEST(FormatValue, NonFiniteGivesNotAvailable)
{
    for (const double v : { std::numeric_limits<double>::quiet_NaN(),
             std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity() }) {
        EXPECT_EQ(FormatValue(v), "n/a") << v;
        EXPECT_EQ(FormatValue(static_cast<float>(v)), "n/a") << v;
    }
}

}
