/*
 * Checks that a &H00BBGGRR& value turns into the intended red, green and blue, and that labels,
 * line edits and editable combo boxes, when drawn, show a set back colour and later the window
 * background again. The title label style is checked for its band colour, white text and bold
 * font.
 */
#include "platform/controls/Colours.h"
#include "common/ShownColour.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

// &H00BBGGRR&: blue in the high byte, red in the low one.
TEST(ColoursTest, ReadsBlueGreenRedFromHighToLow)
{
    struct Case
    {
        uint32_t bgr;
        Rgb rgb;
    };
    const Case cases[] = {
        { 0x00404000, { 0, 64, 64 } },
        { 0x00C0C000, { 0, 192, 192 } },
        { 0x00808080, { 128, 128, 128 } },
        { 0x000000FF, { 255, 0, 0 } },
        { 0x0000FF00, { 0, 255, 0 } },
        { 0x00FF0000, { 0, 0, 255 } },
        { 0x00123456, { 0x56, 0x34, 0x12 } },
        { 0x00FFFFFF, { 255, 255, 255 } },
        { 0, { 0, 0, 0 } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.bgr);
        // Example: 0x00123456 must read as red 0x56, green 0x34 and blue 0x12, so a reversed byte
        // order fails this uneven case even where the symmetric greys pass.
        EXPECT_EQ(rgbOf(platform::fromBgr(c.bgr)), c.rgb);
    }
}

// What each kind of control shows, drawn, after a back colour is set and after
// the window background is given back.
TEST(ColoursTest, ControlsShowTheBackColourAndGiveItBack)
{
    QWidget window;
    window.resize(400, 300);
    auto *label = new QLabel(QStringLiteral("Title"), &window);
    auto *box = new QLineEdit(&window);
    auto *list = new QComboBox(&window);
    list->setEditable(true);
    for (QWidget *w : std::initializer_list<QWidget *> { label, box, list })
        w->resize(120, 24);
    window.show();
    // Read from the application palette's Base role; this is the colour each control is expected
    // to show again after setWindowBackground.
    const Rgb windowBackground = rgbOf(QApplication::palette().color(QPalette::Base));

    for (QWidget *w : std::initializer_list<QWidget *> { label, box, list }) {
        SCOPED_TRACE(w->metaObject()->className());
        // Two different colours in turn show that a second call replaces the first rather than
        // keeping it.
        platform::setBackColour(w, 0x00C0C000);
        EXPECT_EQ(rgbOf(shownBackColour(w)), (Rgb { 0, 192, 192 }));
        platform::setBackColour(w, 0x00404000);
        EXPECT_EQ(rgbOf(shownBackColour(w)), (Rgb { 0, 64, 64 }));
        platform::setWindowBackground(w);
        EXPECT_EQ(rgbOf(shownBackColour(w)), windowBackground);
    }
}

TEST(ColoursTest, TitleLabelIsWhiteBoldOnItsBand)
{
    QLabel title(QStringLiteral("A title"));
    title.resize(200, 20);
    platform::styleTitleLabel(&title);
    EXPECT_EQ(rgbOf(shownBackColour(&title)), (Rgb { 0, 64, 64 }));
    EXPECT_EQ(rgbOf(title.palette().color(QPalette::WindowText)), (Rgb { 255, 255, 255 }));
    EXPECT_TRUE(title.font().bold());
}
