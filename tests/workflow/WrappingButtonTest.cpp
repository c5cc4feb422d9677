/*
 * Checks that a WrappingButton wraps a long caption onto at least two lines kept inside the
 * button, and that a shorter caption set later fits on one line and still renders.
 */
#include "workflow/WrappingButton.h"
#include "platform/windows/Twips.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

TEST(WrappingButtonTest, LongCaptionWrapsAtBlanksInsideTheButton)
{
    WrappingButton button(QStringLiteral("Comp&ute        -->"));
    button.setFont(platform::dialogFont(8.25, true));
    platform::placeTwips(&button, 0, 0, 975, 615);
    EXPECT_EQ(button.text(), "Comp&ute        -->"); // the caption as given

    const QRect caption = button.captionRect();
    const int line = QFontMetrics(button.font()).lineSpacing();
    EXPECT_GE(caption.height(), 2 * line);
    EXPECT_LE(caption.width(), button.width());
    EXPECT_TRUE(button.rect().contains(caption));

    button.setText(QStringLiteral("&Help"));
    // Fewer than two line spacings means the new caption is no longer wrapped.
    EXPECT_LT(button.captionRect().height(), 2 * line);
    EXPECT_FALSE(button.grab().isNull());
}
