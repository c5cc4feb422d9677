/*
 * Checks the printed report on the recorder: positions in twips, fonts, italics for input values,
 * wrapping of long identifiers and comments, sheet breaks and page lines, and the tables for
 * chemical types 1, 2 and 3. PrintTest supplies the computed case, the dialog script runner and
 * the lookups find, has, lineOf and columnX; this fixture adds printing of the tables alone, line
 * comparison and collection of page 1's wrapped text. Heights follow the recorder's 1.15-em lines:
 * 230 twips at 10 points, 276 at 12, 322 at 14. Two plain tests exercise numberText and
 * ReportWriter without the dialog.
 */
#include "reports/PrintFixture.h"

#include "model/FormatValue.h"
#include "model/ModelState.h"
#include "reports/ReportPage.h"
#include "reports/frmPrint.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>
#include <set>

namespace {

// Expected texts of computed values are built with the model's FormatValue, so these tests check
// where and how a value prints, not its digits.
QString fv(float member) { return QString::fromStdString(FormatValue(member)); }

using Line = std::vector<QString>;
}

class ReportPagesTest : public PrintTest
{
protected:
    // With the default case the tables alone fill exactly five sheets; callers wrap this in
    // ASSERT_NO_FATAL_FAILURE so a failed assertion here ends the test.
    void printTables(bool stamp = true)
    {
        showDialog([stamp](frmPrint &f) {
            f.chkDate->setChecked(stamp);
            print(f, true, false);
        });
        ASSERT_EQ(printer.pages().size(), 5u);
    }
    void expectLine(int page, const QString &text, const Line &expected)
    {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(lineOf(page, text), expected);
    }
    // The lines of page 1 from the label's line to the line of `next`, but
    // for the label and the date: each italic and under column 30.
    QStringList linesFrom(const QString &label, const QString &next) const
    {
        QStringList lines;
        // The band runs from the label's y up to, but not including, the y of `next`; texts come
        // in the recorder's order, left to right within a line.
        const int top = find(0, label).y;
        const int below = find(0, next).y;
        for (const auto &t : printer.pages().at(0).texts) {
            if (t.y >= top && t.y < below && t.text != label && !t.text.startsWith("Date: ")) {
                EXPECT_EQ(t.x, columnX(30)) << t.text.toStdString();
                EXPECT_TRUE(t.font.italic) << t.text.toStdString();
                lines << t.text;
            }
        }
        return lines;
    }
    void expectItalic(int page, const QString &text, bool italic)
    {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(find(page, text).font.italic, italic);
    }
    // Every page line: at column 100, one blank 10-point line below 750 twips,
    // Arial 10 regular (no italic, underline or bold).
    void expectPageLine(const platform::PrinterRecorder::Text &t, int y)
    {
        // PrintFont's flags here are italic, underline and bold, all off; the y checked is 750 +
        // 230 = 980 by every caller.
        const platform::PrintFont regular { QStringLiteral("Arial"), 10, false, false, false };
        EXPECT_EQ(t.x, columnX(100));
        EXPECT_EQ(t.y, y);
        EXPECT_EQ(t.font, regular)
            << t.font.name.toStdString() << " " << t.font.size << (t.font.italic ? " italic" : "")
            << (t.font.underline ? " underlined" : "") << (t.font.bold ? " bold" : "");
    }
};

TEST(ReportNumberTest, PlainNumbersCarryABlankOnEachSide)
{
    struct Case
    {
        float value;
        const char *text;
    };
    // A sign takes the leading blank: 5 prints " 5 ", while -5.5 prints "-5.5 " with no blank
    // before the minus.
    const Case cases[] = { { 1, " 1 " }, { 25, " 25 " }, { 5, " 5 " }, { 0, " 0 " },
        { -5.5f, "-5.5 " }, { 0.02f, " 0.02 " } };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(report::numberText(c.value).toStdString(), c.text);
    }
}

TEST_F(ReportPagesTest, HeadingStandsAtItsPlacesAndSizes)
{
    // The y values step by the height of the previous line: 1000 + 322 = 1322, + 276 = 1598, + 2 ×
    // 230 = 2058 (a blank line), + 230 = 2288 for the comment, + 230 = 2518 for the date, + 2 ×
    // 230 = 2978.
    ASSERT_NO_FATAL_FAILURE(printTables());
    struct Expect
    {
        QString text;
        int x;
        int y;
        double size;
        bool italic;
    };
    // Line heights on the recorder: 322 twips at 14 points, 276 at 12, 230 at 10.
    const Expect heading[] = {
        { "TARNO MODEL", 500, 1000, 14, false },
        { "Version 3.10", 500, 1322, 12, false },
        { "Input values are in italics.", 500, 1598, 10, false },
        { "Simulation ID", 500, 2058, 10, false },
        { "Run 7", columnX(30), 2058, 10, true },
        { "Additional Comments", 500, 2288, 10, false },
        { "Spring case", columnX(30), 2288, 10, true },
        { "Chemical:    ", 500, 2978, 12, false },
        { "Benzene", 500 + 13 * 120, 2978, 12, true },
        { "Lake:        ", 500, 3254, 12, false },
        { "Lake Ontario", 500 + 13 * 120, 3254, 12, true },
        { "CHEMICAL PARAMETERS", 500, 3806, 12, false },
        { "Physical Properties", 500, 4312, 10, false },
        { " 1 ", columnX(35), 4542, 10, true },
    };
    for (const Expect &e : heading) {
        SCOPED_TRACE(e.text.toStdString());
        const auto &t = find(0, e.text);
        EXPECT_EQ(t.x, e.x);
        EXPECT_EQ(t.y, e.y);
        EXPECT_EQ(t.font.size, e.size);
        EXPECT_EQ(t.font.italic, e.italic);
        EXPECT_EQ(t.font.name, "Arial");
    }
    ASSERT_GT(printer.pages()[0].texts.size(), 7u);
    // The date line is the eighth text of page 1, just after the comment, at 2288 + 230.
    const auto &date = printer.pages()[0].texts[7];
    EXPECT_TRUE(date.text.startsWith("Date: ")) << date.text.toStdString();
    EXPECT_TRUE(date.text.contains("      Time: "));
    EXPECT_EQ(date.y, 2518);
    EXPECT_TRUE(find(0, "Physical Properties").font.underline);
    for (int page : { 0, 1 }) {
        for (const auto &t : printer.pages()[page].texts)
            EXPECT_FALSE(t.font.bold) << t.text.toStdString();
    }
}

TEST_F(ReportPagesTest, WithoutTheStampEverythingMovesUpOneLine)
{
    ModelState.SimulationID = "";
    showDialog([](frmPrint &f) {
        f.txtSimID->clear();
        f.chkDate->setChecked(false);
        print(f, true, false);
    });
    // Without the date line everything from the chemical name on rises by one 10-point line, 230
    // twips.
    EXPECT_EQ(find(0, "Chemical:    ").y, 2978 - 230);
    EXPECT_EQ(lineOf(0, "Simulation ID"), Line { "Simulation ID" });
    ASSERT_FALSE(printer.pages().empty());
    for (const auto &t : printer.pages()[0].texts)
        EXPECT_FALSE(t.text.startsWith("Date: "));
}

// The names and the texts typed into the dialog print as they were typed,
// characters outside code page 1252 included.
TEST_F(ReportPagesTest, TextsOutsideCodePage1252PrintWhole)
{
    // The names are shown in the dialog's labels and the typed texts stored in the model
    // unchanged, and all four print in italics.
    ModelState.ChemicalName = "γ-HCH";
    ModelState.LakeName = "Lac Ōkōchi";
    QString shownNames;
    showDialog([&shownNames](frmPrint &f) {
        shownNames = f.lblName[0]->text() + '|' + f.lblName[1]->text();
        f.txtSimID->setText("Łódź run");
        f.txtComments->setText("α-HCH, β-HCH");
        print(f, true, false);
    });
    EXPECT_EQ(shownNames, "γ-HCH|Lac Ōkōchi");
    EXPECT_EQ(ModelState.SimulationID, "Łódź run");
    EXPECT_EQ(ModelState.SimulationComments, "α-HCH, β-HCH");
    for (const QString text : { "γ-HCH", "Lac Ōkōchi", "Łódź run", "α-HCH, β-HCH" })
        EXPECT_TRUE(find(0, text).font.italic) << text.toStdString();
}

namespace {
// Words of every length, and one word longer than a whole line.
QString longText(const QString &word)
{
    // Appends word plus i × 7919 and a blank until at least 180 characters, so the numbers give
    // words of growing length; 120 w's follow, more than one 81-character line.
    QString text;
    for (int i = 0; text.size() < 180; ++i)
        text += word + QString::number(i * 7919) + QStringLiteral(" ");
    return text + QString(120, QLatin1Char('w'));
}

// Where a recorded text lies: the recorder's characters are half an em wide
// and its lines 1.15 em high.
QRect extent(const platform::PrinterRecorder::Text &t)
{
    // Width is characters × size × 10 twips (half of size × 20) and height size × 23; at 10 points
    // that is 100 twips per character and a 230-twip line.
    return QRect(t.x, t.y, int(t.text.size() * t.font.size * 10), int(t.font.size * 23));
}
}

TEST_F(ReportPagesTest, ALongIdentifierAndCommentWrapWithinThePageAndPushTheLinesBelowDown)
{
    const QString id = longText(QStringLiteral("lake"));
    const QString comment = longText(QStringLiteral("spring"));
    ASSERT_GE(id.size(), 300);
    showDialog([&](frmPrint &f) {
        f.txtSimID->setText(id);
        f.txtComments->setText(comment);
        f.chkDate->setChecked(true);
        print(f, true, false);
    });
    ASSERT_EQ(printer.pages().size(), 5u);
    const auto &texts = printer.pages()[0].texts;

    // every item within the printable width, and no two on top of each other
    for (size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(texts[i].text.toStdString());
        const QRect a = extent(texts[i]);
        EXPECT_GE(a.left(), 0);
        // the report's right margin is as wide as its line start
        EXPECT_LE(a.left() + a.width(), printer.pageWidth() - 500);
        for (size_t j = i + 1; j < texts.size(); ++j)
            EXPECT_FALSE(a.intersects(extent(texts[j])))
                << "overlaps " << texts[j].text.toStdString();
    }

    // the identifier's and the comment's lines: italic, under their column, every word kept
    const QStringList idLines = linesFrom("Simulation ID", "Additional Comments");
    const QStringList commentLines = linesFrom("Additional Comments", "Chemical:    ");
    EXPECT_GE(idLines.size(), 4);
    const auto words = [](QString t) { return t.remove(QLatin1Char(' ')); };
    EXPECT_EQ(words(idLines.join(QString())), words(id));
    EXPECT_EQ(words(commentLines.join(QString())), words(comment));
    // The label shares the y of its first comment line, so n comment lines, the date and a blank
    // line put the chemical line (n + 2) × 230 below the label.
    EXPECT_EQ(find(0, "Chemical:    ").y - find(0, "Additional Comments").y,
        230 * (int(commentLines.size()) + 2))
        << "the date and a blank line follow the comment's last line";
}

// A name without blanks parts behind its last slash that fits the line (81
// of the recorder's characters), before a digit too, never inside a word;
// between words a slash stays with the digits behind it.
TEST_F(ReportPagesTest, AnIdentifierBreaksBehindItsLastSlashThatFitsNeverInsideAWord)
{
    // The identifier breaks after its second slash, not its first, since the first 62 characters
    // fit; in the comment, "site/2024" and "1/2" stay whole.
    showDialog([](frmPrint &f) {
        f.txtSimID->setText("Lake_Ontario_northern_site/2024_sampling_campaign_final_run_A/"
                            "2025_repeat_sampling_day_123");
        f.txtComments->setText("Sediment burial rates revised after the spring and autumn field "
                               "surveys at site/2024 and 1/2 of the old dose");
        f.chkDate->setChecked(false);
        print(f, true, false);
    });
    ASSERT_FALSE(printer.pages().empty());
    EXPECT_EQ(linesFrom("Simulation ID", "Additional Comments"),
        QStringList({ "Lake_Ontario_northern_site/2024_sampling_campaign_final_run_A/",
            "2025_repeat_sampling_day_123" }));
    EXPECT_EQ(linesFrom("Additional Comments", "Chemical:    "),
        QStringList({ "Sediment burial rates revised after the spring and autumn field surveys at",
            "site/2024 and 1/2 of the old dose" }));
}

namespace {
// A comment of about the given length in words of different lengths.
QString commentOf(int length)
{
    // Words are "note" plus i × 7919 mod 100003, so their lengths vary; trimmed removes the last
    // blank.
    QString text;
    for (int i = 0; text.size() < length; ++i)
        text += QStringLiteral("note%1 ").arg(i * 7919 % 100003);
    return text.trimmed();
}
}

TEST_F(ReportPagesTest, ALongCommentCarriesPage1OnFurtherSheetsAllNumberedTrue)
{
    const struct
    {
        int type;
        int length;
        int sheets; // the report's five pages, page 1 on as many as it needs
    } cases[] = { { 1, 2400, 6 }, { 2, 3400, 6 }, { 1, 8000, 7 } };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << ", " << c.length << " characters");
        // The recorder keeps the sheets of earlier cases, so this case's sheets start at this
        // index.
        const int first = int(printer.pages().size()); // the sheets of earlier cases
        ModelState.ChemicalType = c.type;
        const QString comment = commentOf(c.length);
        showDialog([&comment](frmPrint &f) {
            f.txtSimID->clear();
            f.txtComments->setText(comment);
            print(f, true, false);
        });
        ASSERT_EQ(int(printer.pages().size()) - first, c.sheets);

        QString printedComment;
        for (int sheet = 1; sheet <= c.sheets; ++sheet) {
            SCOPED_TRACE(testing::Message() << "sheet " << sheet);
            const int page = first + sheet - 1;
            for (const auto &t : printer.pages()[page].texts) {
                const QRect a = extent(t);
                EXPECT_GE(a.top(), 0) << t.text.toStdString();
                EXPECT_LE(a.top() + a.height(), printer.pageHeight()) << t.text.toStdString();
                // page 1 within the margins (the recorder's wide characters run
                // the later pages' fixed columns past them)
                if (sheet <= c.sheets - 4) {
                    EXPECT_LE(a.left() + a.width(), printer.pageWidth() - 500)
                        << t.text.toStdString();
                }
                // The identifier is cleared, so the italic texts under column 30 are the comment's
                // lines alone.
                if (t.font.italic && t.x == columnX(30))
                    printedComment += t.text;
            }
            // The page total counts sheets, not report pages: with 6 sheets the second reads "Page
            // 2 of 6"; the first sheet has no page line.
            const QString pageLine = QStringLiteral("Page %1 of %2").arg(sheet).arg(c.sheets);
            if (sheet == 1)
                EXPECT_FALSE(has(page, pageLine));
            else // continuation sheets too, whatever font the line before the break had
                expectPageLine(find(page, pageLine), 750 + 230);
        }
        EXPECT_EQ(
            printedComment.remove(QLatin1Char(' ')), QString(comment).remove(QLatin1Char(' ')));
        // the half-lives close page 1 on the sheet before the environment parameters
        const int environment = first + c.sheets - 4;
        EXPECT_TRUE(has(environment, "ENVIRONMENT PARAMETERS"));
        EXPECT_TRUE(has(environment - 1, "Half-lives"));
        EXPECT_TRUE(has(environment - 1, "1.00E+11"));
        EXPECT_TRUE(has(first + c.sheets - 1, "Rate Details"));
    }
}

TEST_F(ReportPagesTest, AHeadingOfPage1NeverEndsASheet)
{
    // comments of every length that moves page 1's blocks across a sheet's bottom
    for (int type : { 1, 2 }) {
        ModelState.ChemicalType = type;
        // 41 lengths for each type, 60 characters apart, push page 1's blocks past a sheet's
        // bottom at different points.
        for (int length = 1800; length <= 4200; length += 60) {
            SCOPED_TRACE(testing::Message() << "type " << type << ", " << length << " characters");
            const int first = int(printer.pages().size());
            const QString comment = commentOf(length);
            showDialog([&comment](frmPrint &f) {
                f.txtComments->setText(comment);
                print(f, true, false);
            });
            for (int page = first; page < int(printer.pages().size()); ++page) {
                const auto &texts = printer.pages()[page].texts;
                for (const auto &heading : texts) {
                    // Every underlined text is taken as a heading; distinct y values of texts
                    // below it on the same sheet count its following lines.
                    if (!heading.font.underline)
                        continue;
                    std::set<int> linesBelow;
                    for (const auto &t : texts) {
                        if (t.y > heading.y)
                            linesBelow.insert(t.y);
                    }
                    // a blank line, then at least the block's first rows
                    EXPECT_GE(linesBelow.size(), 3u)
                        << heading.text.toStdString() << " on sheet " << page - first + 1;
                }
            }
        }
    }
}

TEST_F(ReportPagesTest, ChemicalParametersOfType1)
{
    const ModelStateRecord &m = ModelState;
    ASSERT_NO_FATAL_FAILURE(printTables());
    expectLine(0, "Molar Mass", { "Molar Mass", "78.11  g/mol" });
    // Temperature prints as the input in °C and a computed value in K; only the input is italic.
    expectLine(0, "Temperature", { "Temperature", " 25 ", "  °C", fv(m.TemperatureK), "  K" });
    expectLine(0, "Log Kow", { "Log Kow", " 5 " });
    expectLine(0, "Solubility",
        { "Solubility", fv(m.Solubility), "  g/m³", fv(m.SolubilityMol), "  mol/m³" });
    expectLine(0, "Vapour Pressure", { "Vapour Pressure", fv(m.VapourPressure), "  Pa" });
    expectLine(
        0, "   Melting Point", { "   Melting Point", "-5.5 ", "  °C", fv(m.MeltingPointK), "  K" });
    expectLine(0, "   Fugacity Ratio", { "   Fugacity Ratio", fv(m.FugacityRatio) });
    expectLine(0, "Henry's Law Constant",
        { "Henry's Law Constant", fv(m.HenrysLawConstant), "  Pa m³/mol" });
    expectLine(0, " L/kg", { " L/kg" });
    expectLine(0, "Air-Water (Kaw)", { "Air-Water (Kaw)", fv(m.Kaw), "-" });
    expectLine(0, "Sediment-Water",
        { "Sediment-Water", fv(m.PartitionCoefficients[2][1]),
            fv(m.PartitionCoefficientsLPerKg[2][1]) });
    expectLine(0, "Aerosol-Air", { "Aerosol-Air", fv(m.PartitionCoefficients[4][2]), "-" });
    expectLine(0, "Organic Carbon-Water (Koc)", { "Organic Carbon-Water (Koc)", "-", fv(m.Koc) });
    expectLine(0, "Half-life", { "Half-life", "Rate Constant" });
    expectLine(0, " hours", { " hours", "     1/h" });
    expectLine(0, "Water", { "Water", fv(m.HalfLives[1]), fv(m.RateConstants[1]) });
    expectLine(0, "Sediment", { "Sediment", "1.00E+11", fv(m.RateConstants[2]) });

    for (const char *input : { "78.11  g/mol", " 25 ", " 5 ", "-5.5 ", "1.00E+11" })
        expectItalic(0, QString::fromUtf8(input), true);
    expectItalic(0, fv(m.Solubility), true);
    for (const char *upright : { "  °C", "  g/m³", "  Pa" })
        expectItalic(0, QString::fromUtf8(upright), false);
    expectItalic(0, fv(m.Kaw), false);
    expectItalic(0, fv(m.TemperatureK), false);

    EXPECT_EQ(find(0, " 25 ").x, columnX(35));
    // The unit follows " 25 " directly: four characters at 100 twips each.
    EXPECT_EQ(find(0, "  °C").x, columnX(35) + 4 * 100);
    EXPECT_EQ(find(0, fv(m.TemperatureK)).x, columnX(53));
    EXPECT_EQ(find(0, " L/kg").x, columnX(62));
    EXPECT_EQ(find(0, fv(m.Kaw)).x, columnX(45));
    EXPECT_EQ(find(0, fv(m.Koc)).x, columnX(62));
    EXPECT_EQ(find(0, "Half-life").x, columnX(23));
    EXPECT_EQ(find(0, "Rate Constant").x, columnX(42));
    EXPECT_TRUE(find(0, "Half-lives").font.underline);
    // Half-lives follow the Koc line with one blank 10-point line between them.
    EXPECT_EQ(find(0, "Half-lives").y, find(0, "Organic Carbon-Water (Koc)").y + 2 * 230);
}

TEST_F(ReportPagesTest, ResultsThatAreNotFinitePrintAsNotAvailable)
{
    // Infinity and NaN in computed values both print "n/a", with the unit kept.
    ModelState.SubCooledVapourPressure = INFINITY;
    ModelState.HenrysLawConstant = std::nanf("");
    ASSERT_NO_FATAL_FAILURE(printTables());
    expectLine(0, "   Sub-cooled Liquid V.P.", { "   Sub-cooled Liquid V.P.", "n/a", "  Pa" });
    expectLine(0, "Henry's Law Constant", { "Henry's Law Constant", "n/a", "  Pa m³/mol" });
}

TEST_F(ReportPagesTest, ChemicalParametersOfType2)
{
    ModelState.ChemicalType = 2;
    const ModelStateRecord &m = ModelState;
    ASSERT_NO_FATAL_FAILURE(printTables());
    EXPECT_FALSE(has(0, "Log Kow"));
    EXPECT_FALSE(has(0, "Organic Carbon-Water (Koc)"));
    // Type 2 drops Log Kow, so Partition Coefficients stand two lines below Temperature.
    EXPECT_EQ(find(0, "Partition Coefficients").y, find(0, "Temperature").y + 2 * 230);
    expectLine(0, "Air-Water (Kaw)", { "Air-Water (Kaw)", fv(m.Kaw), "-" });
    expectLine(0, "Suspended Particles-Water",
        { "Suspended Particles-Water", fv(m.PartitionCoefficients[1][1]),
            fv(m.PartitionCoefficientsLPerKg[1][1]), " L/kg" });
    expectLine(0, "Aerosol-Water", { "Aerosol-Water", fv(m.AerosolWaterKQW), "-" });
    // Type 2 puts Kaw at column 60 and the L/kg values at 85, while " L/kg" in the header stays at
    // 62.
    EXPECT_EQ(find(0, fv(m.Kaw)).x, columnX(60));
    EXPECT_EQ(find(0, fv(m.PartitionCoefficientsLPerKg[1][1])).x, columnX(85));
    expectItalic(0, fv(m.Kaw), true);
    expectItalic(0, fv(m.AerosolWaterKQW), true);
    expectItalic(0, fv(m.PartitionCoefficientsLPerKg[5][1]), true);
    expectItalic(0, fv(m.PartitionCoefficients[5][1]), false);
    // The header's unit keeps its column over the dimensionless values.
    ASSERT_FALSE(printer.pages()[0].texts.empty());
    // The first text of sheet 0 is the 14-point title, so sheet 0 is the report's first page.
    EXPECT_EQ(printer.pages()[0].texts.front().font.size, 14);
    bool headerAt62 = false;
    for (const auto &t : printer.pages()[0].texts)
        headerAt62 = headerAt62 || (t.text == " L/kg" && t.x == columnX(62));
    EXPECT_TRUE(headerAt62);
}

TEST_F(ReportPagesTest, AnotherChemicalTypeHasNoPartitionRows)
{
    ModelState.ChemicalType = 3;
    ASSERT_NO_FATAL_FAILURE(printTables());
    EXPECT_FALSE(has(0, "Air-Water (Kaw)"));
    // Type 3 prints no partition rows: Half-lives follow the " L/kg" header after one blank line.
    EXPECT_EQ(find(0, "Half-lives").y, find(0, " L/kg").y + 2 * 230);
}

TEST_F(ReportPagesTest, PageLinesOfPages2To5)
{
    ASSERT_NO_FATAL_FAILURE(printTables());
    const struct
    {
        int page; // 0 for page 1
        const char *line;
    } cases[] = { { 1, "Page 2 of 5" }, { 2, "Page 3 of 5" }, { 3, "Page 4 of 5" },
        { 4, "Page 5 of 5" } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line);
        expectPageLine(find(c.page, c.line), 750 + 230);
    }
    for (const auto &t : printer.pages()[0].texts)
        EXPECT_FALSE(t.text.startsWith("Page "));
    const auto &title = find(1, "ENVIRONMENT PARAMETERS");
    // The title stands one 10-point and one 12-point line below the page line: 980 + 230 + 276.
    EXPECT_EQ(title.y, 980 + 230 + 276);
    EXPECT_EQ(title.font.size, 12);
}

TEST_F(ReportPagesTest, EnvironmentParameters)
{
    const ModelStateRecord &m = ModelState;
    ASSERT_NO_FATAL_FAILURE(printTables());
    expectLine(1, "Area", { "Area", "Depth", "Volume" });
    expectLine(1, "m²", { "m²", "m", "m³" });
    // Rows are found by a value, since labels such as "Water" appear on more than one line.
    expectLine(1, fv(m.Areas[1]), { "Water", fv(m.Areas[1]), fv(m.Depths[1]), fv(m.Volumes[1]) });
    expectLine(
        1, fv(m.GValues[16]), { "Suspended Particles", fv(m.GValues[16]), fv(m.GValues[11]) });
    expectLine(1, "Inflow", { "Inflow", "Outflow" });
    EXPECT_TRUE(has(1, "Sediment Subcompartment Volumes    m³"));
    expectLine(1, "Pore-Water", { "Pore-Water", fv(m.SubcompartmentVolumes[2][1]) });
    expectLine(1, "Particles in Water Column",
        { "Particles in Water Column", fv(m.Densities[1]), fv(m.SolidsConcentrations[1]), " mg/L",
            fv(m.VolumeFractions[1]), " 0.02 " });
    expectLine(1, "Sediment Solids",
        { "Sediment Solids", fv(m.Densities[2]), fv(m.VolumeFractions[2]), " 0.04 " });
    expectLine(
        1, "Resuspended Particles", { "Resuspended Particles", fv(m.Densities[5]), " 0.05 " });
    expectLine(1, "Aerosols in Air",
        { "Aerosols in Air", fv(m.Densities[4]), fv(m.SolidsConcentrations[4]), " µg/m³",
            fv(m.VolumeFractions[4]) });
    expectLine(1, "    Volatilization (air side)",
        { "    Volatilization (air side)", fv(m.VolatilizationMTCAir) });
    expectLine(
        1, "Aerosol Scavenging Ratio", { "Aerosol Scavenging Ratio", fv(m.ScavengingRatio) });
    expectLine(1, "Rain Rate",
        { "Rain Rate", fv(m.GValues[12]), fv(m.RateParameters[12]), "m/year",
            "Aerosol Deposition Rate  m³/h" });
    expectLine(1, "Sediment Deposition Rate",
        { "Sediment Deposition Rate", fv(m.GValues[6]), fv(m.RateParameters[6]), "g/m²day", "Wet",
            fv(m.GValues[13]) });
    expectLine(1, "Sediment Burial Rate",
        { "Sediment Burial Rate", fv(m.GValues[1]), fv(m.RateParameters[1]), "g/m²day", "Total",
            fv(m.AerosolDepositionRate) });

    struct Place
    {
        QString text;
        int column;
        bool italic;
    };
    // Inputs are italic and computed values upright; the same kind of value can be either, as the
    // two depths in column 40 show.
    const Place places[] = {
        { fv(m.Areas[1]), 25, true },
        { fv(m.Depths[1]), 40, false },
        { fv(m.Depths[2]), 40, true },
        { fv(m.GValues[15]), 35, true },
        { fv(m.GValues[11]), 50, false },
        { fv(m.SubcompartmentVolumes[2][2]), 30, false },
        { fv(m.Densities[3]), 40, false },
        { " 0.02 ", 85, true },
        { " 0.06 ", 85, true },
        { fv(m.VolumeFractions[2]), 70, true },
        { fv(m.SolidsConcentrations[3]), 55, true },
        { "  m/h", 48, false },
        { fv(m.RateParameters[14]), 48, true },
        { fv(m.GValues[3]), 38, false },
        { fv(m.RateParameters[3]), 53, true },
        { "m/year", 63, false },
        { "Dry", 85, false },
        { fv(m.GValues[14]), 100, false },
    };
    for (const Place &p : places) {
        SCOPED_TRACE(p.text.toStdString());
        const auto &t = find(1, p.text);
        EXPECT_EQ(t.x, columnX(p.column));
        EXPECT_EQ(t.font.italic, p.italic);
    }
    expectItalic(1, " mg/L", false);
    for (const char *heading : { "Lake Data", "Particle Properties", "Transfer Rates" })
        EXPECT_TRUE(find(1, heading).font.underline) << heading;
    // Lake Data has a blank line before its first row, Particle Properties none.
    EXPECT_EQ(find(1, "Area").y, find(1, "Lake Data").y + 2 * 230);
    EXPECT_EQ(find(1, "Density").y, find(1, "Particle Properties").y + 230);
}

TEST_F(ReportPagesTest, EnvironmentPageIsTheSameForBothTypes)
{
    ASSERT_NO_FATAL_FAILURE(printTables());
    const auto type1 = printer.pages()[1].texts;
    ModelState.ChemicalType = 2;
    // Clicks Print with the ticks the dialog already holds; five more sheets make ten, and index 6
    // is page 2 of the second job.
    showDialog([](frmPrint &f) { f.cmdOKPrint->click(); });
    ASSERT_EQ(printer.pages().size(), 10u);
    const auto &type2 = printer.pages()[6].texts;
    ASSERT_EQ(type1.size(), type2.size());
    for (size_t i = 0; i < type1.size(); ++i) {
        EXPECT_EQ(type1[i].text, type2[i].text);
        EXPECT_EQ(type1[i].x, type2[i].x);
        EXPECT_EQ(type1[i].y, type2[i].y);
        EXPECT_EQ(type1[i].font, type2[i].font);
    }
}

TEST(ReportWriterTest, AColumnStopBehindThePositionGoesToTheNextLine)
{
    platform::PrinterRecorder recorder;
    report::ReportWriter out(recorder);
    // The label runs past stop 20, so "v" cannot start on this line and moves down one 10-point
    // line, 1000 + 230 = 1230, keeping column 20's x.
    recorder.setCurrentY(1000);
    out.row(
        { { 0, QStringLiteral("A label much longer than twenty") }, { 20, QStringLiteral("v") } });
    ASSERT_TRUE(recorder.endDoc());
    const auto &texts = recorder.pages().at(0).texts;
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1].x, 1900);
    EXPECT_EQ(texts[1].y, 1230);
}
