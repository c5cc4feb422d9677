/*
 * Checks number-to-text and text-to-number conversions against tables of cases. plainText writes
 * floats and doubles, leadingNumber and isNumeric read a string, and namesZero judges zero by its
 * digits. Each table is walked under SCOPED_TRACE, so a failure names the text of its case. The
 * last test sets a locale that writes a decimal comma, expects the same results as before, and
 * then returns to the C locale.
 */
#include "platform/text/NumberText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

using platform::isNumeric;
using platform::leadingNumber;
using platform::plainText;

TEST(NumberTextTest, PlainTextOfFloats)
{
    struct Case
    {
        float value;
        const char *text;
    };
    // Floats switch to exponent form beyond seven significant digits: 1234567 stays whole,
    // 12345678 becomes 1.234568E+07, and 9999999.5 rounds up to 1E+07.
    const Case cases[] = {
        { 0.0f, "0" },
        { 1.0f, "1" },
        { -18.0f, "-18" },
        { 0.1f, "0.1" },
        { 78.11f, "78.11" },
        { 1234567.0f, "1234567" },
        { 12345678.0f, "1.234568E+07" },
        { 1e11f, "1E+11" },
        { 2.5e-5f, "2.5E-05" },
        { 0.0001f, "0.0001" },
        { -0.5f, "-0.5" },
        { 3e38f, "3E+38" },
        { 9999999.5f, "1E+07" },
        { 1.0f / 3.0f, "0.3333333" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(plainText(c.value), c.text);
    }
}

TEST(NumberTextTest, PlainTextOfDoubles)
{
    struct Case
    {
        double value;
        const char *text;
    };
    // Doubles stay whole up to fourteen digits: 1e11 and 82000000000000 print every digit, while
    // 1e15 turns to exponent form. The value 1/3 gives fifteen threes.
    const Case cases[] = {
        { 0.1, "0.1" },
        { 1e11, "100000000000" },
        { 1e15, "1E+15" },
        { -273.15, "-273.15" },
        { 1.0 / 3.0, "0.333333333333333" },
        { 82000000000000.0, "82000000000000" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(plainText(c.value), c.text);
    }
}

TEST(NumberTextTest, LeadingNumberAndNumericTest)
{
    struct Case
    {
        const char *text;
        double value;
        bool numeric;
    };
    // leadingNumber reads the number at the start of the text, so "5abc", "1,5" and "1e" give 5, 1
    // and 1. isNumeric needs the whole trimmed text to be a number. Overflow gives plus or minus
    // HUGE_VAL and still counts as numeric; underflow gives 0.
    const Case cases[] = {
        { "", 0, false },
        { "  ", 0, false },
        { "5", 5, true },
        { " -5.25 ", -5.25, true },
        { "+7", 7, true },
        { ".5", 0.5, true },
        { "5.", 5, true },
        { "1E+11", 1e11, true },
        { "1.00E+11", 1e11, true },
        { "2e-3", 0.002, true },
        { "1,5", 1, false },
        { "5abc", 5, false },
        { "$5", 0, false },
        { "abc", 0, false },
        { "1e", 1, false },
        { "inf", 0, false },
        { "nan", 0, false },
        { "0x10", 0, false },
        { "-", 0, false },
        { "1e400", HUGE_VAL, true },
        { "-1e400", -HUGE_VAL, true },
        { "1e-400", 0, true },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(leadingNumber(c.text), c.value);
        EXPECT_EQ(isNumeric(c.text), c.numeric);
    }
}

TEST(NumberTextTest, NamesZeroByItsDigits)
{
    struct Case
    {
        const char *text;
        bool zero;
    };
    // 1E-46 and 1e-400 are not zero, even though they underflow a float or a double, because only
    // digits that are all zero name zero.
    const Case cases[] = {
        { "0", true },
        { " -0.0 ", true },
        { "0E5", true },
        { ".000e-9", true },
        { "1E-46", false },
        { "1e-400", false },
        { "0.0001", false },
        { "-10", false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(platform::namesZero(c.text), c.zero);
    }
}

TEST(NumberTextTest, IgnoresTheLocale)
{
    // A decimal comma in the environment must not change how numbers read or write.
    const char *previous = std::setlocale(LC_ALL, "de_DE.UTF-8");
    // If the German locale is missing, a French numeric locale is tried; if neither is installed,
    // the checks run under the current locale.
    if (!previous)
        previous = std::setlocale(LC_NUMERIC, "fr_FR.UTF-8");
    EXPECT_EQ(plainText(1.5f), "1.5");
    EXPECT_EQ(leadingNumber("1.5"), 1.5);
    // Set back to C whichever locale was taken, so that later tests read and write numbers as
    // before.
    std::setlocale(LC_ALL, "C");
}
