#include "platform/controls/PlainLabel.h"
#include "common/TextFit.h"
#include "platform/controls/Controls.h"
#include "platform/windows/Twips.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <memory>

namespace {

std::unique_ptr<QLabel> shownLabel(
    const QString &text, int width, int height, Qt::Alignment alignment)
{
    std::unique_ptr<QLabel> label(
        platform::label(nullptr, text, 0, 0, width, height, false, alignment));
    return label;
}

}

// Either pair of LF and CR is one line break, so no line after it begins
// with a blank, in a centred label and in a wrapped one; text() stays whole.
TEST(PlainLabelTest, EitherPairOfLineFeedAndCarriageReturnBreaksTheLineOnce)
{
    const struct
    {
        const char *text;
        Qt::Alignment alignment;
        bool wrapped;
        const char *drawn;
    } cases[] = {
        { "If you wish to change (or overwrite), the original values\n\r"
          "with the current values, select \"Change\".",
            Qt::AlignCenter, false,
            "If you wish to change (or overwrite), the original values\n"
            "with the current values, select \"Change\"." },
        { "The environment you have selected to save is in the\n\r"
          "Environment Database, however one or more of the environment\r\n"
          "properties differ from those in the Database.",
            Qt::AlignCenter, false,
            "The environment you have selected to save is in the\n"
            "Environment Database, however one or more of the environment\n"
            "properties differ from those in the Database." },
        { "Selection of the \"Change\" Button\n\rwill cause the existing values to be replaced.",
            Qt::AlignLeft | Qt::AlignVCenter, true,
            "Selection of the \"Change\" Button\nwill cause the existing values to be replaced." },
        { "one\rtwo", Qt::AlignLeft | Qt::AlignTop, false, "one\ntwo" },
        { "no break at all", Qt::AlignLeft | Qt::AlignTop, false, "no break at all" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const auto label = shownLabel(QString::fromUtf8(c.text), 6135, 735, c.alignment);
        label->setWordWrap(c.wrapped);
        const Qt::Alignment flags
            = c.wrapped ? c.alignment | Qt::Alignment(Qt::TextWordWrap) : c.alignment;
        EXPECT_TRUE(drawsText(label.get(), QString::fromUtf8(c.drawn), flags));
        EXPECT_EQ(label->text().toStdString(), c.text) << "read back as given";
    }
}

// A line too wide for its label is cut and marked, in the label's alignment:
// a number keeps its sign, its whole exponent and its magnitude, and never
// reads as another.
TEST(PlainLabelTest, ALineWiderThanItsRoomIsCutAsNoOtherNumber)
{
    const struct
    {
        const char *text;
        const char *fitsWidthOf; // the room given: the width of this text
        const char *shown;
    } cases[] = {
        { "1.91234567890123E+10", "1.9123…E+10", "1.9123…E+10" },
        { "0.1234567890123456789", "0.12345…", "0.12345…" },
        { "-1.23456789012345E-15", "-1.2…E-15", "-1.2…E-15" },
        // the digits before the full stop do not fit: exponent form, so the
        // magnitude stays
        { "12100000000000000000", "1.21…E+19", "1.21…E+19" },
        { "-123456789012.5", "-1.23…E+11", "-1.23…E+11" },
        { "123456789E+10", "1.2…E+18", "1.2…E+18" },
        { "12345678.987", "12345678…", "12345678…" }, // only digits behind the full stop cut
        { "0.000123456", "0.000…", "…" }, // not "0…": that reads as nought
        // noughts after the full stop: exponent form where it shows more digits
        { "-0.000000000000000001234", "-1.234E-18", "-1.234E-18" },
        { "-0.000000000000000001234", "-1.23E-18", "-1…E-18" }, // "…" is wider than "34"
        { "-0.0000000000000000012345678", "-1.23…E-18", "-1.23…E-18" },
        { "-0.000000000000000001234", "-0.0000000000000000012…", "-1.234E-18" },
        { "-0.000000000000000001234", "E-18", "…" },
        { ".00000000000000000987", "9.87E-18", "9.87E-18" },
        { "+0.0000123456789e-15", "+1.23…E-20", "+1.23…E-20" },
        { "0.0000000000000000000001", "1E-22", "1E-22" },
        { "-0.000000000000000000000", "-0.0000…", "-0.0000…" }, // nought has no exponent form
        { "0.5000000000000000000001", "0.5000…", "0.5000…" },
        { "1.5E+300", "E+300", "…" }, // no digit beside the exponent
        { "Lake Superior north basin", "Lake Sup…", "Lake Sup…" },
        { "0.025", "0.025", "0.025" },
    };
    const QFontMetrics metrics(platform::dialogFont());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const int room = platform::wholeLineWidth(metrics, QString::fromUtf8(c.fitsWidthOf));
        EXPECT_EQ(
            platform::cutToWidth(QString::fromUtf8(c.text), metrics, room).toStdString(), c.shown);
    }
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    // the width of the value labels in the database dialogs: drawn as shownText says
    for (const Qt::Alignment alignment : { right, Qt::Alignment(Qt::AlignCenter) }) {
        const auto label = shownLabel(QStringLiteral("1.91234567890123E+10"), 1005, 255, alignment);
        auto *plain = qobject_cast<platform::PlainLabel *>(label.get());
        ASSERT_TRUE(plain);
        const QString shown = plain->shownText();
        EXPECT_TRUE(shown.endsWith(QStringLiteral("…E+10"))) << shown.toStdString();
        EXPECT_TRUE(plain->isCut());
        EXPECT_TRUE(drawsText(label.get(), shown, alignment));
        EXPECT_EQ(label->text().toStdString(), "1.91234567890123E+10") << "read back as given";
    }
}

// A label sized to its text, as the diagram sizes its numbers, shows the text
// whole: its own size hint is room enough, although a last digit may lean a
// pixel past its advance.
TEST(PlainLabelTest, ALabelSizedToItsTextShowsItWhole)
{
    const char *texts[] = { "100", "1000", "0.0183", "0.1981", "0.2117", "0.1933", "2.23E-05",
        "2.01E-06", "1.88E-03", "0.0123", "10.11", "89.87", "8.15E-03 kg" };
    for (const char *text : texts) {
        SCOPED_TRACE(text);
        const auto label
            = shownLabel(QString::fromUtf8(text), 300, 255, Qt::AlignLeft | Qt::AlignTop);
        label->resize(label->sizeHint());
        auto *plain = qobject_cast<platform::PlainLabel *>(label.get());
        ASSERT_TRUE(plain);
        EXPECT_EQ(plain->shownText().toStdString(), text);
        EXPECT_FALSE(plain->isCut());
    }
}
