#pragma once

#include "platform/printing/Printer.h"

namespace platform {

// Lays a job out as another printer would, with its page and its fonts'
// measures, and prints nothing: a program runs its job here first to learn
// how many pages it takes (pageNumber() at the end), then prints it for real.
class DryRunPrinter : public Printer
{
public:
    // Starts where the printer stands, in its font.
    explicit DryRunPrinter(Printer &printer);

    QString deviceName() const override { return m_printer.deviceName(); }
    QString port() const override { return m_printer.port(); }
    int pageWidth() const override { return m_printer.pageWidth(); }
    int pageHeight() const override { return m_printer.pageHeight(); }
    int textWidth(const QString &text) const override;
    int textHeight() const override;
    void printImage(const QImage &, const QRect &) override { }
    void printDocument(const QTextDocument &) override { }

protected:
    void drawText(int, int, const QString &) override { }
    void endPage() override { }
    JobEnd finishJob(QString &) override { return JobEnd::Printed; }

private:
    // The printer's measure of a text in this printer's font; its own font
    // is put back after.
    template <class Measure> int measured(Measure measure) const;

    Printer &m_printer;
};

}
