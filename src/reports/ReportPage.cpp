#include "reports/ReportPage.h"

#include "model/FormatValue.h"
#include "platform/text/LineBreaks.h"
#include "platform/text/NumberText.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>
#include <QTime>

#include <cmath>
#include <utility>

namespace report {

namespace {
// The average character width as a font's metrics define it: the lower-case
// letters and the blank weighted by their frequency in English text (weights
// summing to 1000). A plain average of both alphabets is far wider and runs
// the columns past 100 off the page.
QString averageWidthSample()
{
    static const std::pair<char, int> weights[] = { { 'a', 64 }, { 'b', 14 }, { 'c', 27 },
        { 'd', 35 }, { 'e', 100 }, { 'f', 20 }, { 'g', 14 }, { 'h', 42 }, { 'i', 63 }, { 'j', 3 },
        { 'k', 6 }, { 'l', 35 }, { 'm', 20 }, { 'n', 56 }, { 'o', 56 }, { 'p', 17 }, { 'q', 4 },
        { 'r', 49 }, { 's', 56 }, { 't', 71 }, { 'u', 31 }, { 'v', 10 }, { 'w', 18 }, { 'x', 3 },
        { 'y', 18 }, { 'z', 2 }, { ' ', 166 } };
    QString sample;
    for (const auto &[letter, weight] : weights)
        sample += QString(weight, QChar::fromLatin1(letter));
    return sample;
}
const QString AverageWidthSample = averageWidthSample();
}

QString fontName() { return QStringLiteral("Arial"); }

ReportWriter::ReportWriter(platform::Printer &printer)
    : m_printer(printer)
{
}

void ReportWriter::setSize(double points) { m_printer.setFontSize(points); }

void ReportWriter::lineStart() { m_printer.setCurrentX(LineStart); }

int ReportWriter::columnX(int n) const
{
    const double average
        = m_printer.textWidth(AverageWidthSample) / double(AverageWidthSample.size());
    return static_cast<int>(std::lround((n - 1) * average));
}

void ReportWriter::column(int n)
{
    const int x = columnX(n);
    if (m_printer.currentX() > x)
        m_printer.setCurrentY(m_printer.currentY() + m_printer.textHeight());
    m_printer.setCurrentX(x);
}

void ReportWriter::text(const QString &text)
{
    if (text.isEmpty())
        return;
    keepOnOneSheet(1);
    draw(text);
}

void ReportWriter::draw(const QString &text)
{
    // printLine always ends its line: print the text, then stand behind it.
    const int x = m_printer.currentX();
    const int y = m_printer.currentY();
    m_printer.printLine({ { x, text } });
    m_printer.setCurrentY(y);
    m_printer.setCurrentX(x + m_printer.textWidth(text));
}

void ReportWriter::italicText(const QString &value)
{
    m_printer.setFontItalic(true);
    text(value);
    m_printer.setFontItalic(false);
}

void ReportWriter::number(float value) { text(numberText(value)); }

void ReportWriter::italicNumber(float value) { italicText(numberText(value)); }

void ReportWriter::endLine()
{
    m_printer.setCurrentX(0);
    m_printer.setCurrentY(m_printer.currentY() + m_printer.textHeight());
}

void ReportWriter::blankLine() { endLine(); }

void ReportWriter::heading(const QString &value)
{
    // a heading never ends a sheet: it goes on with the first lines of its block
    keepOnOneSheet(HeadingKeptWithLines);
    lineStart();
    m_printer.setFontUnderline(true);
    text(value);
    m_printer.setFontUnderline(false);
    endLine();
}

void ReportWriter::row(std::initializer_list<Cell> cells)
{
    lineStart();
    for (const Cell &cell : cells) {
        if (cell.column > 0)
            column(cell.column);
        if (cell.italic)
            italicText(cell.text);
        else
            text(cell.text);
    }
    endLine();
}

void ReportWriter::wrappedRow(std::initializer_list<Cell> cells)
{
    lineStart();
    for (const Cell &cell : cells) {
        if (cell.column > 0)
            column(cell.column);
        wrappedText(cell.text, cell.italic);
    }
    endLine();
}

void ReportWriter::wrappedText(const QString &value, bool italic)
{
    m_printer.setFontItalic(italic);
    const int start = m_printer.currentX();
    const QStringList lines = platform::breakLines(value, rightEdge() - start,
        [this](const QString &line) { return m_printer.textWidth(line); });
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            m_printer.setCurrentX(start);
            m_printer.setCurrentY(m_printer.currentY() + m_printer.textHeight());
        }
        text(lines[i]);
    }
    m_printer.setFontItalic(false);
}

int ReportWriter::rightEdge() const { return m_printer.pageWidth() - LineStart; }

void ReportWriter::pageBreak(int page)
{
    m_printer.newPage();
    // Once the job's pages are counted, every page line names its sheet, so
    // that sheets added to a long page 1 keep the numbers true.
    const bool counted = m_printer.pageCount() > 0;
    const int number = counted ? m_printer.pageNumber() : page;
    const int count = counted ? m_printer.pageCount() : PageCount;
    m_printer.setCurrentY(PageTop);
    blankLine();
    m_printer.setFontName(fontName());
    m_printer.setFontSize(BodySize);
    column(PageColumn);
    draw(QStringLiteral("Page %1 of %2").arg(number).arg(count));
    endLine();
}

void ReportWriter::keepOnOneSheet(int lines)
{
    if (m_printer.currentY() + lines * m_printer.textHeight() > m_printer.pageHeight())
        continueOnNextPage();
}

// A line that would cross the bottom goes on at its place on a further
// sheet, below a page line of its own, in the font it had.
void ReportWriter::continueOnNextPage()
{
    const platform::PrintFont font = m_printer.font();
    const int x = m_printer.currentX();
    m_printer.setFontItalic(false);
    m_printer.setFontUnderline(false);
    pageBreak(m_printer.pageNumber() + 1);
    blankLine();
    m_printer.setFont(font);
    m_printer.setCurrentX(x);
}

QString numberText(float value)
{
    const QString plain = platform::plainQText(value);
    return (value < 0 ? plain : QStringLiteral(" ") + plain) + QStringLiteral(" ");
}

QString plainNumber(float value) { return platform::plainQText(value); }

QString formatted(float value) { return QString::fromStdString(FormatValue(value)); }

QString formatted(double value) { return QString::fromStdString(FormatValue(value)); }

QString dateText()
{
    return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
}

// Qt's long time format also names the time zone, which the report never carried.
QString timeText()
{
    QString format = QLocale::system().timeFormat(QLocale::LongFormat);
    format.remove(QRegularExpression(QStringLiteral("\\s*\\bt+\\b")));
    return QLocale::system().toString(QTime::currentTime(), format.trimmed());
}

}
