/*
 * Measures text with the wrapped printer itself, lending it this printer's font for one call at a
 * time.
 */
#include "platform/printing/DryRunPrinter.h"

namespace platform {

DryRunPrinter::DryRunPrinter(Printer &printer)
    : m_printer(printer)
{
    setFont(printer.font());
    setCurrentX(printer.currentX());
    setCurrentY(printer.currentY());
}

template <class Measure> int DryRunPrinter::measured(Measure measure) const
{
    const PrintFont own = m_printer.font();
    m_printer.setFont(font());
    const int result = measure();
    // Without putting the font back, the real printer would go on in whatever font the dry run
    // last measured.
    m_printer.setFont(own);
    return result;
}

int DryRunPrinter::textWidth(const QString &text) const
{
    return measured([&] { return m_printer.textWidth(text); });
}

int DryRunPrinter::textHeight() const
{
    return measured([&] { return m_printer.textHeight(); });
}

}
