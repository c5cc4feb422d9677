/*
 * Turns each print outcome into words and shows them through showPrintMessage, titled "Print" in
 * ExclamationOkStyle; a missing printer's text is picked by what the print server did.
 */
#include "platform/printing/PrintMessages.h"

#include "platform/windows/Messages.h"

namespace platform {

namespace {

// None, or any value outside the cases, falls through to notFound; e.g. Silent for "Lab" gives
// texts.silent with %1 replaced by "Lab".
QString missingText(const MissingPrinterTexts &texts, const QString &name, ServerTrouble trouble)
{
    switch (trouble) {
    case ServerTrouble::None:
        break;
    case ServerTrouble::Silent:
        return texts.silent.arg(name);
    case ServerTrouble::Unreachable:
        return texts.unreachable.arg(name);
    case ServerTrouble::Refused:
        return texts.refused.arg(name);
    }
    return texts.notFound.arg(name);
}

void showPrintMessage(const QString &text)
{
    showMessage("Print", text.toStdString(), ExclamationOkStyle);
}

}

void showPrintFailure(const QString &printer, const QString &reason)
{
    // The "\r\n" puts the reason on a line of its own.
    showPrintMessage(QStringLiteral("Printing on %1 did not succeed.\r\n%2").arg(printer, reason));
}

void showMissingPrinter(
    const MissingPrinterTexts &texts, const QString &printer, ServerTrouble trouble)
{
    showPrintFailure(printer, missingText(texts, printer, trouble));
}

void showPrintersRefused() { showPrintMessage(serverTroubleText(ServerTrouble::Refused)); }

void showPrintedNotice(const QString &notice) { showPrintMessage(notice); }

}
