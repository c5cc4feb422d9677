#include "reports/MissingPrinter.h"

namespace report {

platform::MissingPrinterTexts missingPrinterTexts()
{
    platform::MissingPrinterTexts texts;
    texts.notFound = QStringLiteral("The printer %1 cannot be found. Please choose a printer in "
                                    "the Print Simulation dialog.");
    texts.notReached = QStringLiteral("The print server does not answer, so the printer %1 "
                                      "cannot be reached. Please try again later, or choose a "
                                      "printer in the Print Simulation dialog.");
    return texts;
}

}
