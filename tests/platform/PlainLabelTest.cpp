#include "common/TextFit.h"
#include "platform/Controls.h"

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

// A value wider than its label shows from its first character, whatever the
// label's alignment, so that a long fraction never reads as a whole number;
// one that fits keeps its alignment.
TEST(PlainLabelTest, ALineWiderThanTheLabelShowsFromItsFirstCharacter)
{
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const struct
    {
        const char *text;
        Qt::Alignment alignment;
        Qt::Alignment drawn;
    } cases[] = {
        { "0.1234567890123456789", right, left },
        { "0.1234567890123456789", Qt::AlignCenter, left },
        { "12100000000000000000", right, left },
        { "0.025", right, right },
        { "0.025", Qt::AlignCenter, Qt::AlignCenter },
        { "0.025\n\r0.1234567890123456789", right | Qt::AlignTop, left | Qt::AlignTop },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        // the width of the value labels in the database dialogs
        const auto label = shownLabel(QString::fromUtf8(c.text), 1005, 600, c.alignment);
        const QString drawn = QString::fromUtf8(c.text).replace(QStringLiteral("\n\r"), "\n");
        EXPECT_TRUE(drawsText(label.get(), drawn, c.drawn));
        EXPECT_EQ(label->text().toStdString(), c.text) << "read back as given";
    }
}
