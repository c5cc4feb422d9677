/*
 * Shows the calculation notes in a read-only rich-text box and prints them. Form_Load centres the
 * window under a wait cursor and loads Calcs.rtf from the program's help folder. Print asks for a
 * print run and returns quietly if none starts. If text is selected it prints only the selection,
 * otherwise the whole document, and then it ends the job.
 */
#include "workflow/Display_Calculations.h"

#include "platform/controls/Colours.h"
#include "platform/controls/Controls.h"
#include "platform/controls/RichTextFile.h"
#include "platform/files/AppPath.h"
#include "platform/printing/PrinterRegistry.h"
#include "platform/windows/Twips.h"
#include "platform/windows/WaitCursor.h"
#include "reports/MissingPrinter.h"

#include <QLabel>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>

Display_Calculations::Display_Calculations(QWidget *parent)
    : platform::Form(parent)
{
    createControls();
    connectHandlers();
}

void Display_Calculations::createControls()
{
    setClientSizeTwips(8505, 5850);

    lblTitle = platform::titleLabel(this, QStringLiteral("Calculations"), 0, 0, 8532, 252);

    // Read-only: nothing is ever saved from it, but text can be selected
    // for printing.
    RichTextBox1 = new QTextEdit(this);
    RichTextBox1->setReadOnly(true);
    // Text can only be selected, by mouse or keyboard, and not edited, so the print selection
    // comes from the user.
    RichTextBox1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // With no horizontal scroll bar, lines wrap to the box's width rather than scrolling sideways.
    RichTextBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    platform::placeTwips(RichTextBox1, 120, 240, 8292, 5052);

    Command1 = platform::button(this, QStringLiteral("C&lose"), 3120, 5400, 975, 372);
    CalcPrint = platform::button(this, QStringLiteral("&Print"), 4440, 5400, 975, 372);
    setFrameCloseButton(Command1);
}

void Display_Calculations::connectHandlers()
{
    connect(CalcPrint, &QPushButton::clicked, this, &Display_Calculations::CalcPrint_Click);
    connect(Command1, &QPushButton::clicked, this, &Display_Calculations::Command1_Click);
}

void Display_Calculations::Form_Load()
{
    platform::WaitCursor wait;
    centreOnScreen();
    const QString notes = platform::appFile(QStringLiteral("\\HelpFiles\\Calcs.rtf"));
    platform::loadRichTextFile(*RichTextBox1, notes);
}

void Display_Calculations::CalcPrint_Click()
{
    platform::WaitCursor wait;
    // If no print run starts, the method returns and nothing is printed or ended.
    const platform::PrintRun run = platform::startPrintRun(report::missingPrinterTexts());
    if (!run)
        return;
    platform::Printer &printer = run.printer();
    const QTextCursor selected = RichTextBox1->textCursor();
    if (selected.hasSelection()) {
        // The selection as a document of its own, its formatting kept.
        QTextDocument part;
        // The new document starts with the box's default font, so text without an explicit font in
        // the fragment prints as it is shown.
        part.setDefaultFont(RichTextBox1->document()->defaultFont());
        QTextCursor(&part).insertFragment(selected.selection());
        printer.printDocument(part);
    } else {
        printer.printDocument(*RichTextBox1->document());
    }
    // The job is ended on either branch, after the selection or after the whole document has been
    // printed.
    platform::endPrintJob(printer, report::missingPrinterTexts());
}

void Display_Calculations::Command1_Click() { unload(); }
