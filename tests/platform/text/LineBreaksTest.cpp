#include "platform/text/LineBreaks.h"
#include "common/ModalDriver.h"
#include "platform/windows/Messages.h"
#include "platform/windows/Twips.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// One unit a character, so a width is a number of characters.
int characters(const QString &text) { return int(text.size()); }

TEST(LineBreaksTest, BreaksAtBlanksInsideLongWordsAndAtLineFeeds)
{
    const struct
    {
        const char *text;
        int width;
        QStringList lines;
    } cases[] = {
        { "short", 10, { "short" } },
        { "", 10, { "" } },
        { "exactly10!", 10, { "exactly10!" } },
        { "one two three four", 9, { "one two", "three", "four" } },
        { "one two", 3, { "one", "two" } }, // the blank after a full line
        { "a  b", 1, { "a", "b" } }, // blanks at a break are dropped
        { "abcdefghijkl", 5, { "abcde", "fghij", "kl" } },
        { "ab cdefghijkl", 5, { "ab", "cdefg", "hijkl" } },
        { "Simulation Id.: \nRun 7", 30, { "Simulation Id.: ", "Run 7" } },
        { "one\n\rtwo\r\nthree", 30, { "one", "two", "three" } }, // either pair: one break
        { "abc", 0, { "a", "b", "c" } }, // never stuck on a width too small
        // behind a hyphen or a slash between words, not between a slash and a
        // digit or at an underscore; a word wider than a line ends behind the
        // last slash or hyphen that fits, before a digit too, and where none
        // fits, where the line is full
        { "river-mouth_site/2024", 8, { "river-", "mouth_si", "te/2024" } },
        { "river-mouth_site/2024", 20, { "river-", "mouth_site/2024" } },
        { "Lake_Ontario_northern_site/2024_sampling", 30,
            { "Lake_Ontario_northern_site/", "2024_sampling" } },
        { "a/1_b/2_cdefgh/3", 9, { "a/1_b/", "2_cdefgh/", "3" } },
        { "run-2024_sampling_day", 12, { "run-", "2024_samplin", "g_day" } },
        { "at site/2024", 10, { "at", "site/2024" } },
        { "dose 1/2 of site/B", 12, { "dose 1/2 of", "site/B" } },
        { "inflow/outflow", 10, { "inflow/", "outflow" } },
        { "river/mouth site", 8, { "river/", "mouth", "site" } },
        { "ab-cdefghij", 5, { "ab-", "cdefg", "hij" } },
        { "a-b-c-d-e", 5, { "a-b-", "c-d-e" } },
        { "ab cd-efgh", 7, { "ab cd-", "efgh" } }, // the later of blank and hyphen
        { "  indented and ending  ", 30, { "  indented and ending  " } },
        { "abcd-ef gh", 8, { "abcd-ef", "gh" } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(platform::breakLines(QString::fromUtf8(c.text), c.width, characters), c.lines);
    }
}

TEST(LineBreaksTest, ALongTextKeepsEveryWordAndEveryLineFits)
{
    QString text;
    for (int i = 0; i < 60; ++i)
        text += QStringLiteral("word%1 ").arg(i * 37);
    text += QString(150, QLatin1Char('x'));
    const QStringList lines = platform::breakLines(text, 40, characters);
    for (const QString &line : lines)
        EXPECT_LE(line.size(), 40) << line.toStdString();
    EXPECT_EQ(lines.join(QLatin1Char(' ')).remove(QLatin1Char(' ')),
        QString(text).remove(QLatin1Char(' ')));
}

// The width of a text in the font, to the pixel above: a line fits its room
// when this is at most the room.
int pixelsOf(const QFont &font, const QString &text)
{
    return int(std::ceil(QFontMetricsF(font).horizontalAdvance(text)));
}

// The lines of a text as Qt lays it out in a paragraph of the width.
QStringList laidOut(const QString &text, const QFont &font, int width)
{
    QStringList lines;
    for (const QString &paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            QString part = paragraph.mid(line.textStart(), line.textLength());
            const bool last = line.textStart() + line.textLength() == paragraph.size();
            while (!last && !part.isEmpty() && part.back().isSpace())
                part.chop(1); // the blanks at a break go; those that end the text stay
            lines << part;
        }
        layout.endLayout();
    }
    return lines;
}

// Labels and printers break a text as Qt lays it out, in the font's measure
// or a printer's own, but for a slash before a digit, which Qt breaks behind.
TEST(LineBreaksTest, ATextBreaksAsQtLaysItOutButNeverBetweenASlashAndADigit)
{
    const QFont font = platform::dialogFont();
    const auto measure = [&font](const QString &line) { return pixelsOf(font, line); };
    const char *texts[] = {
        "Lake Huron (excluding Georgian Bay) and its long description",
        "2,3,7,8-Tetrachlorodibenzo-p-dioxin  in  Lake of the Woods",
        "river-mouth/site_2024 data set, second trial",
        "Tetrachlorodibenzoparadioxin and  two  blanks ",
        "Simulation Id.: \nrun 7 of the spring inflow\nsecond line",
    };
    for (const char *text : texts) {
        for (const int width : { 1, 40, 75, 120, 200, 1000 }) {
            SCOPED_TRACE(std::string(text) + " at " + std::to_string(width));
            const QString t = QString::fromUtf8(text);
            EXPECT_EQ(platform::breakLines(t, font, width), laidOut(t, font, width));
            EXPECT_EQ(platform::breakLines(t, width, measure), laidOut(t, font, width));
        }
    }

    // a word with no other break place parts behind its last slash that
    // fits, as Qt's layout does, not inside a word
    const QString id = QStringLiteral("Lake_Ontario_northern_site/2024_sampling_campaign_final");
    const int room = pixelsOf(font, QStringLiteral("Lake_Ontario_northern_site/2024_sampl"));
    const QStringList parted = { "Lake_Ontario_northern_site/", "2024_sampling_campaign_final" };
    ASSERT_EQ(laidOut(id, font, room), parted);
    EXPECT_EQ(platform::breakLines(id, font, room), parted);
    EXPECT_EQ(platform::breakLines(id, room, measure), parted);
}

// A text that exactly fills its line is one line; one character more breaks
// it, and a line cut with "…" keeps every character that fits before it.
TEST(LineBreaksTest, ATextThatExactlyFillsItsRoomStaysWholeAndOneCharacterMoreIsCut)
{
    const QFont font = platform::dialogFont();
    const QString text = QStringLiteral("Lake of the Woods");
    const int full = pixelsOf(font, text);
    EXPECT_EQ(platform::breakLines(text, font, full), QStringList { text });
    EXPECT_EQ(
        platform::breakLines(text + "s", font, full), QStringList({ "Lake of the", "Woodss" }));
    EXPECT_EQ(platform::breakLines(text, full, [&](const QString &l) { return pixelsOf(font, l); }),
        QStringList { text });

    const QStringList lines = { "Lake of the Woods", "and more" };
    const QString ellipsis = QStringLiteral("\u2026");
    const int withEllipsis = pixelsOf(font, "Lake of the Woods" + ellipsis);
    EXPECT_EQ(platform::firstLines(lines, 2, font, 10), lines) << "both lines kept";
    EXPECT_EQ(platform::firstLines(lines, 1, font, withEllipsis),
        QStringList { "Lake of the Woods" + ellipsis });
    EXPECT_EQ(platform::firstLines(lines, 1, font, withEllipsis - 1),
        QStringList { "Lake of the Wood" + ellipsis });
    EXPECT_EQ(platform::firstLines(lines, 0, font, withEllipsis),
        QStringList { "Lake of the Woods" + ellipsis })
        << "one line at least";
    // a blank before the cut goes
    EXPECT_EQ(platform::firstLines({ "Lake of", "x" }, 1, font, pixelsOf(font, "Lake " + ellipsis)),
        QStringList { "Lake" + ellipsis });
}

// Each pair, either way round, and each lone LF or CR is one break; two
// breaks in a row are an empty line.
TEST(LineBreaksTest, EitherPairOfLineFeedAndCarriageReturnIsOneBreak)
{
    const struct
    {
        const char *text;
        const char *shown;
    } cases[] = {
        { "a\n\rb", "a\nb" },
        { "a\r\nb", "a\nb" },
        { "a\nb", "a\nb" },
        { "a\rb", "a\nb" },
        { "a\r\n\r\nb", "a\n\nb" },
        { "a\n\r\n\rb", "a\n\nb" },
        { "a\n\nb", "a\n\nb" },
        { "a\r\rb", "a\n\nb" },
        { "end \n\r", "end \n" },
        { "\r\nstart", "\nstart" },
        { "no break", "no break" },
        { "", "" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.text)));
        EXPECT_EQ(platform::shownLineBreaks(QString::fromUtf8(c.text)).toStdString(), c.shown);
    }
}

// The hint after a new record breaks its lines with CR LF and then LF CR: the
// box shows three lines, no empty one between them.
TEST(LineBreaksTest, AMessageBoxShowsEachBreakOnce)
{
    const QString hint = QStringLiteral("If you wish to add this chemical permanently\r\n"
                                        "to the Chemical database, you must click on\n\r"
                                        "the \"Save\" key under \"Database Operations\" ");
    QString shown;
    bool answered = false;
    const ModalDriver driver([&](QWidget &top) {
        auto *box = qobject_cast<QMessageBox *>(&top);
        if (!box || answered)
            return;
        answered = true;
        auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        if (label)
            shown = label->text();
        box->button(QMessageBox::Ok)->click();
    });
    platform::messages().show(QStringLiteral("Save to Database"), hint, 48);

    EXPECT_EQ(shown.toStdString(),
        "If you wish to add this chemical permanently\nto the Chemical database, you must click "
        "on\nthe \"Save\" key under \"Database Operations\" ");
}
}
