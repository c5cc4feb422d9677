/*
 * Fills the four messages shown for a chosen printer that cannot be used, one for each way the
 * lookup failed. Each has a %1 where the printer is named, and each sends the user to the Print
 * Simulation dialog.
 */
#include "reports/MissingPrinter.h"

namespace report {

platform::MissingPrinterTexts missingPrinterTexts()
{
    platform::MissingPrinterTexts texts;
    texts.notFound = QStringLiteral("The printer %1 cannot be found. Please choose a printer in "
                                    "the Print Simulation dialog.");
    texts.silent = QStringLiteral("The print server does not answer, so the printer %1 cannot "
                                  "be reached. Please try again later, or choose a printer in "
                                  "the Print Simulation dialog.");
    texts.unreachable = QStringLiteral("The print server could not be reached, so the printer "
                                       "%1 cannot be used. Please try again later, or choose a "
                                       "printer in the Print Simulation dialog.");
    // Only this message offers a PDF file instead, since another printer on the same server would
    // meet the same refusal. The CR LF breaks it into two lines.
    texts.refused = QStringLiteral("The print server asks for a password or refuses this "
                                   "program, so the printer %1 cannot be used from TARNO.\r\n"
                                   "Printing to a PDF file is still possible: choose PDF file "
                                   "in the Print Simulation dialog.");
    return texts;
}

}
