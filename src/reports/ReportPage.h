#pragma once

#include "platform/printing/Printer.h"

#include <QString>

#include <initializer_list>
#include <string>

namespace report {

// The report's fixed measures: twips from the top left of the printable area.
constexpr int LineStart = 500; // where almost every line begins
constexpr int PageTop = 750; // y of pages 2 to 5
constexpr int PageColumn = 100; // column of the "Page n of 5" lines
constexpr int PageCount = 5;
constexpr double TitleSize = 14; // "TARNO MODEL"
constexpr double SectionSize = 12; // version, chemical and lake lines, section titles
constexpr double BodySize = 10; // everything else
constexpr int HeadingKeptWithLines = 6; // a heading, a blank line and four rows stay on one sheet
QString fontName(); // "Arial"

// One cell of a row: at a column stop (0: directly behind the previous
// cell), italic for an entered value.
struct Cell
{
    int column = 0;
    QString text;
    bool italic = false;
};

// The report's print statements over the printer, which keeps all state
// (position, font) from one statement to the next, so writers can be made
// wherever they are needed. Nothing here sets bold.
class ReportWriter
{
public:
    explicit ReportWriter(platform::Printer &printer);
    platform::Printer &printer() const { return m_printer; }

    void setSize(double points);
    // x to the 500-twip line start.
    void lineStart();
    // A column stop: column n begins n - 1 average character widths from the
    // left edge; where the position lies past it, on the next line.
    void column(int n);
    int columnX(int n) const;
    // A text at the position, character for character; the line stays open.
    // A line that would cross the bottom of the page goes on another sheet.
    void text(const QString &text);
    void italicText(const QString &text);
    // A number printed directly: plain text, a blank before a non-negative
    // value (a negative one brings its minus sign there) and a blank after.
    void number(float value);
    void italicNumber(float value);
    // Ends the line: x to 0, y down one line of the current font.
    void endLine();
    // An empty line, not indented.
    void blankLine();
    // A block heading: underlined, alone on its line at the line start.
    void heading(const QString &text);
    // A whole line: the line start, then each cell, then the line end.
    void row(std::initializer_list<Cell> cells);
    // A row whose texts wrap at the report's right margin (as wide as the
    // line start), each going on under its own start; the lines below move
    // down as it grows.
    void wrappedRow(std::initializer_list<Cell> cells);
    // New page, y at the page top, a blank line in the size left over, then
    // "Page n of 5" at column 100 in Arial 10 points. Where the printer has
    // counted the job's pages, n is the sheet and 5 the count.
    void pageBreak(int page);

private:
    void draw(const QString &text);
    int rightEdge() const;
    void wrappedText(const QString &text, bool italic);
    // Lines that would cross the bottom of the sheet go on the next one.
    void keepOnOneSheet(int lines);
    void continueOnNextPage();

    platform::Printer &m_printer;
};

// Texts for the report: the plain number with its two blanks, and "m" with
// a superscript from ModelState.
QString numberText(float value);
QString plainNumber(float value); // no blanks added
QString formatted(float value); // FormatValue's text
QString formatted(double value);

// The current date and time as the region writes them (short date; time with
// its seconds), for the captions and stamps.
QString dateText();
QString timeText();

}
