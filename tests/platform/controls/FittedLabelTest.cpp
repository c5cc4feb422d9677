#include "platform/controls/FittedLabel.h"
#include "common/TextFit.h"
#include "platform/controls/Controls.h"
#include "platform/windows/Twips.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <type_traits>

namespace {

const QString Ellipsis = QStringLiteral("\u2026");

}

TEST(FittedLabelTest, ANameLongerThanTheLabelShowsItsBeginningAndCarriesTheWholeAsTooltip)
{
    platform::FittedLabel *label = platform::fittedNameLabel(nullptr, 0, 0, 1500, 255, true);
    const QString name = QStringLiteral("2,3,7,8-Tetrachlorodibenzo-para-dioxin (technical grade)");
    label->setText(name);

    EXPECT_EQ(label->text(), name); // read back whole, as a database save needs it
    const QString shown = label->shownText();
    EXPECT_TRUE(label->isCut());
    EXPECT_TRUE(shown.endsWith(Ellipsis)) << shown.toStdString();
    EXPECT_GT(shown.size(), 1);
    EXPECT_TRUE(name.startsWith(shown.chopped(1))) << shown.toStdString();
    EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(shown), label->textRoom().width());
    EXPECT_EQ(label->toolTip(), name);
    // and the cut form is what it paints, in its alignment
    EXPECT_TRUE(showsCut(label, name));
    EXPECT_TRUE(drawsText(label, shown, Qt::AlignLeft | Qt::AlignVCenter));
    EXPECT_FALSE(drawsText(label, name, Qt::AlignLeft | Qt::AlignVCenter));
    delete label;
}

TEST(FittedLabelTest, ANameThatFitsShowsWholeWithNoTooltipAndTheTooltipFollowsWidthAndText)
{
    platform::FittedLabel label(platform::FittedLabel::Room::Placed);
    label.setGeometry(0, 0, 400, 20);
    label.show(); // a hidden label is told of a resize only once it shows
    label.setText(QStringLiteral("Lake Ontario"));
    EXPECT_EQ(label.shownText(), "Lake Ontario");
    EXPECT_FALSE(label.isCut());
    EXPECT_EQ(label.toolTip(), "");
    EXPECT_TRUE(drawsText(&label, "Lake Ontario", label.alignment()));

    label.resize(30, 20); // narrowed: now it is cut
    EXPECT_TRUE(label.isCut());
    EXPECT_EQ(label.toolTip(), "Lake Ontario");
    EXPECT_TRUE(showsCut(&label, "Lake Ontario"));

    label.setText(QStringLiteral("Erie")); // a new text carries its own tooltip
    label.resize(400, 20);
    EXPECT_EQ(label.shownText(), "Erie");
    EXPECT_EQ(label.toolTip(), "");
}

namespace {

// A wrapped label in the dialog font, `lines` lines high and `width` pixels
// wide inside.
std::unique_ptr<platform::FittedLabel> wrappedLabel(int width, int lines)
{
    std::unique_ptr<platform::FittedLabel> label(
        platform::fittedNameLabel(nullptr, 0, 0, 1000, 255));
    label->setWordWrap(true);
    label->resize(width, lines * label->fontMetrics().lineSpacing());
    return label;
}

}

// The lines that a wrapped label shows of a few telling texts.
TEST(FittedLabelTest, AWrappedLabelShowsTheLinesThatItsHeightHolds)
{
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
TEST(FittedLabelTest, LinesThatExactlyFillTheLabelShowWholeAndOneCharacterMoreIsCut)
{
    const QString name = QStringLiteral("Lake of the Woods");
    const auto probe = wrappedLabel(100, 1);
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
        label->resize(label->width(), label->height() - c.lessHeight);
        label->setText(QString::fromUtf8(c.text));
        EXPECT_EQ(label->shownText().toStdString(), c.shown);
        const bool cut = QByteArray(c.shown).endsWith("\u2026");
        EXPECT_EQ(label->isCut(), cut);
        EXPECT_EQ(label->toolTip().isEmpty(), !cut);
    }
}

// A value label widens to the left into the room its row leaves, clear of
// its caption's text, its right edge kept in its column; where that is too
// little, it cuts the value and carries it whole as its tooltip; a short
// value takes its place again.
TEST(FittedLabelTest, AValueLabelWidensAsFarAsItsRowLeavesRoomThenCuts)
{
    QWidget frame;
    frame.resize(300, 100);
    // the caption's label runs on under the value label, its text does not
    QLabel *caption = platform::label(&frame, QStringLiteral("Rain (m)"), 150, 300, 3600, 255);
    platform::FittedLabel *value = platform::fittedValueLabel(&frame, 2700, 300, 1005, 255);
    QLabel *below = platform::label(&frame, QStringLiteral("Other row text"), 150, 660, 4000, 255);
    const QRect placed = value->geometry();
    const QFontMetrics metrics(value->font());
    const int captionEnds = caption->x() + metrics.boundingRect(caption->text()).right();

    const struct
    {
        const char *value;
        bool whole;
    } cases[] = {
        { "0.025", true },
        { "1.91234567890123E+10", true },
        { "-1.23456789012345678901234567890123456789E-15", false },
        { "6.5", true },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        value->setText(QString::fromUtf8(c.value));
        const QRect now = value->geometry();
        EXPECT_EQ(now.top(), placed.top());
        EXPECT_EQ(now.height(), placed.height());
        EXPECT_LE(now.left(), placed.left());
        EXPECT_EQ(now.right(), placed.right()) << "the column's right edge stays";
        EXPECT_LT(now.right(), frame.width() - 1) << "clear of the frame's edge";
        EXPECT_EQ(value->isCut(), !c.whole) << value->shownText().toStdString();
        EXPECT_EQ(value->toolTip().toStdString(), c.whole ? "" : c.value);
        const int textStarts = now.right() - metrics.horizontalAdvance(value->shownText());
        EXPECT_GT(textStarts, captionEnds) << "clear of the caption's text";
        EXPECT_TRUE(drawsText(value, value->shownText(), value->alignment()));
        if (QString::fromUtf8(c.value).size() <= 5) {
            EXPECT_EQ(now, placed) << "a value that fits keeps its place";
        }
    }
    EXPECT_EQ(below->geometry().width(), platform::twips(4000)) << "another row untouched";
}

// A tiny value typed out in full, as Temperature, Log Kow or a lake's
// Sediment Active Layer Depth may be, keeps its sign, its first digit and
// its exponent in its value label's row: never a bare "…".
TEST(FittedLabelTest, ATinyValueWrittenInFullShowsInExponentForm)
{
    // the Temperature row of the chemical database window
    QWidget frame;
    frame.resize(platform::twips(3972), platform::twips(2775));
    platform::label(&frame, QStringLiteral("Temperature (\u00B0C)"), 360, 1080, 1935, 255);
    platform::FittedLabel *value = platform::fittedValueLabel(&frame, 2400, 1080, 1005, 255);
    const struct
    {
        const char *value;
        const char *shown;
    } cases[] = {
        { "-0.000000000000000001234", "-1.234E-18" },
        { "0.0000000000000000000000000000456", "4.56E-29" },
        { "-0.000000000000000000000000000000001234567890123456789", "-1.2345678901234…E-33" },
        { "-.0000000000000000000000000000000000000000005", "-5E-43" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        value->setText(QString::fromUtf8(c.value));
        EXPECT_EQ(value->shownText().toStdString(), c.shown);
        EXPECT_TRUE(value->isCut());
        EXPECT_EQ(value->toolTip().toStdString(), c.value);
        EXPECT_TRUE(drawsText(value, value->shownText(), value->alignment()));
    }
}

// No path sets the text past its fit: the piece is no QLabel, so no QLabel
// pointer reaches a setText that skips it, and its text property, as a
// style sheet or a designer tool sets it, widens, cuts and tooltips alike.
TEST(FittedLabelTest, TheTextSetByAnyPathKeepsItsFitAndTooltip)
{
    static_assert(!std::is_base_of_v<QLabel, platform::FittedLabel>);
    QWidget frame;
    frame.resize(300, 100);
    platform::FittedLabel *value = platform::fittedValueLabel(&frame, 2700, 300, 1005, 255);
    platform::FittedLabel *name = platform::fittedNameLabel(&frame, 150, 660, 1005, 255);
    const QRect placed = value->geometry();
    ASSERT_EQ(qobject_cast<QLabel *>(static_cast<QWidget *>(value)), nullptr);

    const QString wide = QStringLiteral("1.912345678E+10");
    ASSERT_TRUE(value->setProperty("text", wide));
    EXPECT_EQ(value->text(), wide);
    EXPECT_LT(value->x(), placed.x()) << "widened to the left";
    EXPECT_EQ(value->geometry().right(), placed.right());
    EXPECT_FALSE(value->isCut());

    const QString longValue = QStringLiteral("-1.23456789012345678901234567890123456789E-15");
    value->setProperty("text", longValue);
    EXPECT_TRUE(value->isCut());
    EXPECT_EQ(value->toolTip(), longValue);
    EXPECT_TRUE(drawsText(value, value->shownText(), value->alignment()));

    const QString lake = QStringLiteral("Lake of the Northern Reaches and its Forty Bays");
    name->setProperty("text", lake);
    EXPECT_TRUE(showsCut(name, lake));
}

// A name label cuts a text that looks like a number as a text, where a value
// label beside it with the same text keeps the value's magnitude: a name
// rewritten in exponent form would read as another name.
TEST(FittedLabelTest, ANameLabelCutsANumbersTextAsATextAndAValueLabelAsAValue)
{
    const struct
    {
        const char *text;
        const char *asName;
        const char *asValue;
    } cases[] = {
        { "-0.000000000000000000001234", "-0.00000000…", "-1.234E-21" },
        { "12100000000000000000", "1210000000…", "1.2100…E+19" },
        { "1.9123456789012E+10", "1.91234567…", "1.9123…E+10" },
        { "+.0000000000000000000000987", "+.00000000…", "+9.87E-23" },
    };
    QWidget frame; // as wide as the labels: the value label has no room to widen into
    frame.resize(platform::twips(1005), 100);
    platform::FittedLabel *name = platform::fittedNameLabel(&frame, 0, 0, 1005, 255);
    platform::FittedLabel *value = platform::fittedValueLabel(&frame, 0, 600, 1005, 255);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        name->setText(QString::fromUtf8(c.text));
        value->setText(QString::fromUtf8(c.text));
        EXPECT_EQ(name->shownText().toStdString(), c.asName);
        EXPECT_EQ(value->shownText().toStdString(), c.asValue);
        EXPECT_TRUE(showsCut(name, QString::fromUtf8(c.text)));
    }
}
