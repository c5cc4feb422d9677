/*
 * Checks the shared numeric field tests: commonFieldTests sorts a text into empty, non-numeric,
 * out of range or valid with its single-precision value, and passesCommonTests acts on a failure
 * through a line edit. Shown messages are recorded by ScriptedMessages, so their titles and styles
 * can be checked.
 */
#include "platform/controls/FieldCheck.h"
#include "common/ScriptedServices.h"
#include "platform/controls/Colours.h"

#include <QLineEdit>

#include <gtest/gtest.h>

using platform::CommonFault;

TEST(FieldCheckTest, CommonTestsInOrder)
{
    struct Case
    {
        const char *text;
        CommonFault fault;
        float value;
    };
    // An empty text reports Empty rather than NonNumeric, and a lone space or a comma decimal is
    // NonNumeric. The range edges show as 3E+38 passing and 3.1E+38 failing, and 3E-38 passing and
    // 1E-38 failing; an exact zero passes in every spelling shown.
    const Case cases[] = {
        { "", CommonFault::Empty, 0 },
        { " ", CommonFault::NonNumeric, 0 },
        { "abc", CommonFault::NonNumeric, 0 },
        { "1,5", CommonFault::NonNumeric, 0 },
        { "3E+38", CommonFault::None, 3e38f },
        { "3E-38", CommonFault::None, 3e-38f },
        { "3.1E+38", CommonFault::OutOfRange, 0 },
        { "1E+39", CommonFault::OutOfRange, 0 },
        { "1E-38", CommonFault::OutOfRange, 0 },
        { "-40", CommonFault::None, -40 },
        // zero in single precision, but not zero as typed: too small
        { "1E-46", CommonFault::OutOfRange, 0 },
        { "-1E-50", CommonFault::OutOfRange, 0 },
        { "1e-400", CommonFault::OutOfRange, 0 },
        { "0.0000001E-45", CommonFault::OutOfRange, 0 },
        { "0", CommonFault::None, 0 },
        { "0.0", CommonFault::None, 0 },
        { "-0", CommonFault::None, 0 },
        { "0E5", CommonFault::None, 0 },
        { "1e400", CommonFault::OutOfRange, 0 },
        { "1.00E+11", CommonFault::None, 1e11f },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const auto result = platform::commonFieldTests(c.text);
        EXPECT_EQ(result.fault, c.fault);
        EXPECT_EQ(result.value, c.value);
    }
}

TEST(FieldCheckTest, FailureClearsHighlightsReportsAndFocuses)
{
    ScriptedMessages messages;
    QWidget window;
    auto *box = new QLineEdit(&window);
    window.show();
    box->setText("abc");
    const platform::CommonFieldMessages catalogue { { "E", "empty" }, { "N", "non-numeric" },
        { "O", "range" } };
    float value = -1;
    std::string answer;
    // On failure the box is cleared and painted the highlight colour, the message whose title
    // matches the fault is shown with the given style, and the answer comes back through the last
    // parameter.
    EXPECT_FALSE(platform::passesCommonTests(box, catalogue, "48", value, answer));
    EXPECT_EQ(box->text(), "");
    EXPECT_EQ(platform::backColour(box), QColor(0, 192, 192)); // &H00C0C000&
    ASSERT_EQ(messages.recorded().size(), 1u);
    EXPECT_EQ(messages.recorded()[0].title, "N");
    EXPECT_EQ(messages.recorded()[0].style, 48);
    EXPECT_EQ(answer, "1");

    box->setText("");
    EXPECT_FALSE(platform::passesCommonTests(box, catalogue, "48", value, answer));
    EXPECT_EQ(messages.recorded().back().title, "E");
}
