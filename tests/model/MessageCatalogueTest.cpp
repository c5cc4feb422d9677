/*
 * Checks that LoadErrMsgs fills each global message string with its exact text. A static table
 * pairs each string's name, the address of its global and the expected bytes, line breaks
 * included, and expectCatalogue compares each one after loading. A second load must leave every
 * text unchanged, so loading sets the strings rather than appending to them.
 */
#include "model/MessageCatalogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One table row: name only labels a failure, while member points at the global, so its value is
// read at comparison time, after loading.
struct Entry
{
    const char *name;
    const std::string *member;
    std::string expected;
};

// Built once, on first call, as a function-local static. It holds addresses rather than copies, so
// building it before LoadErrMsgs runs does no harm.
const std::vector<Entry> &catalogue()
{
    // Texts are compared byte for byte, so the exact mix of CR and LF bytes and every leading or
    // trailing space in each entry is part of what is checked.
    static const std::vector<Entry> entries = {
        { "ExclamationStyle", &ExclamationStyle, "48" },
        { "IncompleteFieldTitle", &IncompleteFieldTitle, "Incomplete Field" },
        { "IncompleteFieldText", &IncompleteFieldText,
            "The highlighted field has not\r\nbeen completed." },
        { "ZeroNotPermittedTitle", &ZeroNotPermittedTitle, "Zero Not Permitted" },
        { "ZeroNotPermittedText", &ZeroNotPermittedText,
            "The highlighted field may not have\na zero value." },
        { "NegativeValueTitle", &NegativeValueTitle, "Negative Value Detected" },
        { "NegativeValueText", &NegativeValueText,
            "The highlighted field must not be given a negative value.\r\n"
            "Please enter a positive value." },
        { "NonNumericTitle", &NonNumericTitle, "Non-numeric" },
        { "NonNumericText", &NonNumericText,
            "The highlighted field contains a non-numeric\r\ncharacter.  Please enter a number." },
        { "OutsideBoundsTitle", &OutsideBoundsTitle, "Outside Reasonable Bounds" },
        { "OutsideBoundsText", &OutsideBoundsText,
            "The value entered for the highlighted field is\r\n"
            "outside the allowed range of -3E-38 to 3E+38.\r\n"
            "      Please enter a reasonable value." },
        { "AtLeastOnePositiveText", &AtLeastOnePositiveText,
            "At least one of the fields on this form\r\n"
            "       must be greater than zero.      \r\n"
            "Please enter at least one positive value." },
        { "LogKowRangeText", &LogKowRangeText,
            "The value entered is outside\r\nreasonable bounds. This value\r\n"
            "should fall between -3 and +12.\r\nNote that this value is a logarithm.\r\n"
            "Please enter a valid number." },
        { "ZeroToOneText", &ZeroToOneText,
            "The value entered for the highlighted field exceeds a\r\n"
            "valid range.  A valid range is between zero and\r\n"
            "one.  Please reenter a numeric value." },
        { "OrganicCarbonRangeText", &OrganicCarbonRangeText,
            "The organic carbon content must\r\n    be between zero and one." },
        { "SaveToDatabaseTitle", &SaveToDatabaseTitle, "Save to Database" },
        { "SaveChemicalHintText", &SaveChemicalHintText,
            "If you wish to add this chemical permanently\r\n"
            "to the Chemical database, you must click on\n\r"
            "the \"Save\" key under \"Database Operations\" " },
        { "SaveEnvironmentHintText", &SaveEnvironmentHintText,
            "If you wish to add this environment permanently\r\n"
            "to the Environment database, you must click on\n\r"
            "the \"Save\" key under \"Database Operations\" " },
        { "CannotSaveChemicalTitle", &CannotSaveChemicalTitle, "Cannot Save Current Chemical" },
        { "ChemicalExistsText", &ChemicalExistsText,
            "This chemical already exists\r\nin the Chemical Database." },
        { "CannotSaveEnvironmentTitle", &CannotSaveEnvironmentTitle,
            "Cannot Save Current Environment" },
        { "EnvironmentExistsText", &EnvironmentExistsText,
            "This environment already exists\r\nin the Database." },
        { "DuplicateChemicalNameTitle", &DuplicateChemicalNameTitle, "Duplicate Chemical Name" },
        { "ChemicalNameInUseText", &ChemicalNameInUseText,
            "This Chemical Name is already in use.\r\nPlease enter a different name." },
        { "DuplicateEnvironmentNameTitle", &DuplicateEnvironmentNameTitle,
            "Duplicate Environment Name" },
        { "EnvironmentNameInUseText", &EnvironmentNameInUseText,
            "This Environment Name is already in use.\r\nPlease enter a different name." },
    };
    return entries;
}

void expectCatalogue()
{
    // EXPECT_EQ rather than an assertion, so one run reports every string that differs, not just
    // the first.
    for (const auto &e : catalogue())
        EXPECT_EQ(*e.member, e.expected) << e.name;
}

TEST(MessageCatalogue, LoadErrMsgsSetsEveryTextByteForByte)
{
    LoadErrMsgs();
    expectCatalogue();
}

// Loading twice must neither double nor alter any text.
TEST(MessageCatalogue, CallingTwiceGivesTheSame)
{
    LoadErrMsgs();
    LoadErrMsgs();
    expectCatalogue();
}

}
