// Printing in a process of its own, for the cases of the printing tests that
// need a file size limit or a terminal of their own. Arguments: the settings
// (ProbeSettings), then one of
//   pdf FILE       a report of two pages printed to the PDF file FILE; it
//                  writes the one message shown, as the windows show it
//   ask PRINTER    the print server's list and a job for PRINTER; it writes
//                  how each ended ("none", "silent", "unreachable", "refused")
#include "common/ProbeSettings.h"
#include "common/ScriptedServices.h"
#include "platform/printing/PainterPrinter.h"
#include "platform/printing/PrintSystem.h"
#include "platform/printing/PrinterRegistry.h"

#include <QApplication>
#include <QFile>
#include <QTextDocument>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

std::string troubleName(platform::ServerTrouble trouble)
{
    switch (trouble) {
    case platform::ServerTrouble::None:
        return "none";
    case platform::ServerTrouble::Silent:
        return "silent";
    case platform::ServerTrouble::Unreachable:
        return "unreachable";
    case platform::ServerTrouble::Refused:
        return "refused";
    }
    return "?";
}

// Painted whole before anything is written: the settings bind the write.
std::string printPdf(const QString &file, const ProbeSettings &settings)
{
    ScriptedMessages messages;
    ScriptedSaveDialog saveDialog;
    saveDialog.answerNext(file);
    platform::PainterPrinter printer(platform::pdfPrinterName(), nullptr);
    printer.setDocumentName("Lake Report");
    printer.printLine({ { 720, "Report" }, { 4000, "1.5" } });
    QTextDocument document;
    document.setHtml("<p>Page 1</p>");
    printer.printDocument(document);
    if (const std::string failed = settings.apply(); !failed.empty())
        return failed;
    const bool printed = platform::endPrintJob(printer,
        { "No printer %1 here.", "%1 is out of reach.", "No server for %1.", "%1 is kept." });
    return printed || messages.recorded().size() != 1 ? "printed, or not told once"
                                                      : messages.recorded()[0].text;
}

std::string askServer(const QString &printer, const ProbeSettings &settings)
{
    if (const std::string failed = settings.apply(); !failed.empty())
        return failed;
    platform::PrintSystem &system = platform::cupsPrintSystem();
    const platform::ServerTrouble list = system.listPrinters().trouble;
    const platform::JobAnswer job = system.submitJob(printer, "%PDF-1.4 a job", "T");
    return troubleName(list) + " "
        + (job.kind == platform::JobAnswer::Kind::Trouble ? troubleName(job.trouble)
                                                          : "not trouble");
}

}

int main(int argc, char **argv)
{
    const ProbeSettings settings = ProbeSettings::take(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 3)
        return 2;
    const QString name = QFile::decodeName(argv[2]);
    std::string told;
    if (std::strcmp(argv[1], "pdf") == 0)
        told = printPdf(name, settings);
    else if (std::strcmp(argv[1], "ask") == 0)
        told = askServer(name, settings);
    else
        return 2;
    std::fwrite(told.data(), 1, told.size(), stdout);
    std::fflush(stdout);
    return 0;
}
