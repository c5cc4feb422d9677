/*
 * Tests ElidedLabel, which returns its whole text from text() but shows a cut form ending in an
 * ellipsis when the text does not fit. While the text is cut, the whole text is also its tooltip.
 * The checks read shownText, isElided and toolTip, and use TextFit's showsCut and drawsText for
 * what is actually painted. Wrapped labels are checked line by line: how many lines the height
 * holds, where words break, and what happens at an exact fit.
 */
#include "platform/ElidedLabel.h"
#include "common/TextFit.h"
#include "platform/Controls.h"

#include <QFontMetrics>
#include <QFontMetricsF>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

const QString Ellipsis = QStringLiteral("\u2026");

}

TEST(ElidedLabelTest, ANameLongerThanTheLabelShowsItsBeginningAndCarriesTheWholeAsTooltip)
{
    // The label is created with no parent, so the test deletes it itself.
    platform::ElidedLabel *label = platform::elidedLabel(nullptr, 0, 0, 1500, 255, true);
    const QString name = QStringLiteral("2,3,7,8-Tetrachlorodibenzo-para-dioxin (technical grade)");
    label->setText(name);

    EXPECT_EQ(label->text(), name); // read back whole, as a database save needs it
    const QString shown = label->shownText();
    EXPECT_TRUE(label->isElided());
    EXPECT_TRUE(shown.endsWith(Ellipsis)) << shown.toStdString();
    EXPECT_GT(shown.size(), 1);
    // chopped(1) drops the ellipsis, and what remains must be the start of the name.
    EXPECT_TRUE(name.startsWith(shown.chopped(1))) << shown.toStdString();
    // The cut text must fit in the label's text room.
    EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(shown), label->textRoom().width());
    EXPECT_EQ(label->toolTip(), name);
    // and the cut form is what it paints, in its alignment
    EXPECT_TRUE(showsCut(label, name));
    EXPECT_TRUE(drawsText(label, shown, Qt::AlignLeft | Qt::AlignVCenter));
    EXPECT_FALSE(drawsText(label, name, Qt::AlignLeft | Qt::AlignVCenter));
    delete label;
}

TEST(ElidedLabelTest, ANameThatFitsShowsWholeWithNoTooltipAndTheTooltipFollowsWidthAndText)
{
    platform::ElidedLabel label;
    label.setGeometry(0, 0, 400, 20);
    label.show(); // a hidden label is told of a resize only once it shows
    label.setText(QStringLiteral("Lake Ontario"));
    EXPECT_EQ(label.shownText(), "Lake Ontario");
    EXPECT_FALSE(label.isElided());
    EXPECT_EQ(label.toolTip(), "");
    EXPECT_TRUE(drawsText(&label, "Lake Ontario", label.alignment()));

    // Narrowing the label is enough to cut the text and set the tooltip.
    label.resize(30, 20); // narrowed: now it is cut
    EXPECT_TRUE(label.isElided());
    EXPECT_EQ(label.toolTip(), "Lake Ontario");
    EXPECT_TRUE(showsCut(&label, "Lake Ontario"));

    // Once the new text fits, the tooltip of the old one is cleared.
    label.setText(QStringLiteral("Erie")); // a new text carries its own tooltip
    label.resize(400, 20);
    EXPECT_EQ(label.shownText(), "Erie");
    EXPECT_EQ(label.toolTip(), "");
}

namespace {

// A wrapped label in the dialog font, `lines` lines high and `width` pixels
// wide inside.
std::unique_ptr<platform::ElidedLabel> wrappedLabel(int width, int lines)
{
    std::unique_ptr<platform::ElidedLabel> label(platform::elidedLabel(nullptr, 0, 0, 1000, 255));
    label->setWordWrap(true);
    // The height is a whole number of line spacings, so the label holds exactly `lines` lines.
    label->resize(width, lines * label->fontMetrics().lineSpacing());
    return label;
}

}

// The lines that a wrapped label shows of a few telling texts.
TEST(ElidedLabelTest, AWrappedLabelShowsTheLinesThatItsHeightHolds)
{
    // The cases cover these behaviours: text needing three of four lines shows whole, while two
    // lines cut the second one. A "\n\r" pair breaks the line once. A word wider than the label
    // breaks mid-word, or is cut when only one line fits. Breaks fall after a hyphen or a slash.
    // Runs of spaces are kept.
    const struct
    {
        const char *text;
        int width;
        int lines;
        const char *shown;
    } cases[] = {
        { "Lake Huron (excluding Georgian Bay) and its long description", 110, 4,
            "Lake Huron (excluding\nGeorgian Bay) and its\nlong description" },
        { "Lake Huron (excluding Georgian Bay) and its long description", 110, 2,
            "Lake Huron (excluding\nGeorgian Bay) and its\u2026" },
        { "The environment you have selected to save is in the\n\rEnvironment Database", 400, 3,
            "The environment you have selected to save is in the\nEnvironment Database" },
        { "Tetrachlorodibenzoparadioxin", 60, 3, "Tetrachlorodi\nbenzoparadi\noxin" },
        { "Tetrachlorodibenzoparadioxin", 60, 1, "Tetrachloro\u2026" },
        { "river-mouth/site_2024 data set", 50, 4, "river-\nmouth/\nsite_2024\ndata set" },
        { "a  b   c", 400, 1, "a  b   c" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const auto label = wrappedLabel(c.width, c.lines);
        label->setText(QString::fromUtf8(c.text));
        EXPECT_EQ(label->shownText().toStdString(), c.shown);
    }
}

// Lines that exactly fill the label, across and down, show whole; one
// character more, or one pixel less, cuts them.
TEST(ElidedLabelTest, LinesThatExactlyFillTheLabelShowWholeAndOneCharacterMoreIsCut)
{
    const QString name = QStringLiteral("Lake of the Woods");
    const auto probe = wrappedLabel(100, 1);
    // full is the name's width rounded up to whole pixels, so "Lake of the Woods" exactly fills a
    // label of that width.
    const int full = int(std::ceil(QFontMetricsF(probe->font()).horizontalAdvance(name)));

    const struct
    {
        const char *text;
        bool wrapped;
        int lines; // the label's height in lines
        int lessHeight; // pixels
        const char *shown;
    } cases[] = {
        { "Lake of the Woods", false, 1, 0, "Lake of the Woods" },
        { "Lake of the Woodss", false, 1, 0, "Lake of the Woo\u2026" },
        { "Lake of the Woods", true, 1, 0, "Lake of the Woods" },
        { "Lake of the Woodss", true, 1, 0, "Lake of the\u2026" },
        { "Lake of the Woods\nand more", true, 2, 0, "Lake of the Woods\nand more" },
        { "Lake of the Woods\nand more", true, 2, 1, "Lake of the Woo\u2026" },
        { "Lake of the Woods\nand more x", true, 2, 0, "Lake of the Woods\nand more x" },
        { "Lake of the Woods\nand more\nx", true, 2, 0, "Lake of the Woods\nand more\u2026" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const auto label = wrappedLabel(full, c.lines);
        label->setWordWrap(c.wrapped);
        // The height is shortened by lessHeight after wrappedLabel has sized it to whole lines.
        label->resize(label->width(), label->height() - c.lessHeight);
        label->setText(QString::fromUtf8(c.text));
        EXPECT_EQ(label->shownText().toStdString(), c.shown);
        // A case counts as cut when its expected text ends in the ellipsis, and only then must the
        // tooltip be set.
        const bool cut = QByteArray(c.shown).endsWith("\u2026");
        EXPECT_EQ(label->isElided(), cut);
        EXPECT_EQ(label->toolTip().isEmpty(), !cut);
    }
}
