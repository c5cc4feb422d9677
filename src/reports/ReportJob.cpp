/*
 * Prints the simulation report in two passes of printReport(). The first goes to a DryRunPrinter
 * and only counts the sheets, and the second goes to the real printer. Each pass sets the font and
 * the starting height, then prints the heading and the chemical, then the lake and the results
 * after their page breaks.
 */
#include "model/ModelState.h"
#include "platform/printing/DryRunPrinter.h"
#include "reports/ReportPage.h"
#include "reports/ReportPages.h"
#include "reports/frmPrint.h"

#include <QCheckBox>

using report::Cell;

// The report is laid out once without printing, to count its sheets: a long
// comment or name can carry page 1 onto more than one.
void frmPrint::PrintSim(platform::Printer &printer)
{
    platform::DryRunPrinter dryRun(printer);
    printReport(dryRun);
    // The dry run's page number after its last line is the number of sheets, including any that
    // page 1 spilled onto.
    printer.setPageCount(dryRun.pageNumber());
    // Both passes must lay out alike, so nothing that printReport reads, such as chkDate or
    // ModelState, may change between them.
    printReport(printer);
}

void frmPrint::printReport(platform::Printer &printer)
{
    report::ReportWriter out(printer);
    printer.setFontName(report::fontName());
    printer.setCurrentY(1000);
    out.setSize(report::TitleSize);
    printHeading(out);
    PrintChem(printer);

    out.pageBreak(2);
    PrintLake(printer);

    out.pageBreak(3);
    out.setSize(report::SectionSize);
    out.blankLine();
    PrintResults(printer);
}

void frmPrint::printHeading(report::ReportWriter &out)
{
    const auto text = [](const std::string &model) { return QString::fromStdString(model); };
    // The title is printed at TitleSize, set by printReport. The version line follows at
    // SectionSize and the notes at BodySize.
    out.row({ { 0, QStringLiteral("TARNO MODEL") } });
    out.setSize(report::SectionSize);
    out.row({ { 0, text(ModelState.VersionText) } });
    out.setSize(report::BodySize);
    out.row({ { 0, QStringLiteral("Input values are in italics.") } });
    out.blankLine();
    out.wrappedRow(
        { { 0, QStringLiteral("Simulation ID") }, { 30, text(ModelState.SimulationID), true } });
    out.wrappedRow({ { 0, QStringLiteral("Additional Comments") },
        { 30, text(ModelState.SimulationComments), true } });
    // The date line is printed only when chkDate is checked. It is read on both passes, so the
    // sheet count includes it.
    if (chkDate->isChecked()) {
        out.row({ { 0,
            QStringLiteral("Date: ") + report::dateText() + QStringLiteral("      Time: ")
                + report::timeText() } });
    }
    out.blankLine();
    out.setSize(report::SectionSize);
    out.wrappedRow(
        { { 0, QStringLiteral("Chemical:    ") }, { 0, text(ModelState.ChemicalName), true } });
    out.wrappedRow(
        { { 0, QStringLiteral("Lake:        ") }, { 0, text(ModelState.LakeName), true } });
    out.blankLine();
}
