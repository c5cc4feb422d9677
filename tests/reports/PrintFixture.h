#pragma once

#include "common/PrinterRecorder.h"
#include "common/ScriptedServices.h"

#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

class frmPrint;

// The print dialog over two recorders as the only printers, with its modal
// show, message boxes and help scripted, and a computed case in ModelState
// in which every value that pages 1 and 2 print has a text of its own.
class PrintTest : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Shows the dialog modally and plays this script, and no earlier one, in it.
    void showDialog(const std::function<void(frmPrint &)> &script);
    // Ticks the items, then clicks Print.
    static void print(frmPrint &f, bool tables, bool diagram);
    // Shows the dialog, plays `first` in it, prints the items, sees the dialog
    // stay open and cancels it.
    void printStayingOpen(
        bool tables, bool diagram, const std::function<void(frmPrint &)> &first = {});

    // The text on a page (0 for page 1) of the finished jobs; fails when absent.
    const platform::PrinterRecorder::Text &find(int page, const QString &text) const;
    bool has(int page, const QString &text) const;
    // The texts of the line that holds the text, left to right.
    std::vector<QString> lineOf(int page, const QString &text) const;
    // Where a column stop puts a text of the given size on the recorder.
    static int columnX(int column, double size = 10);

    platform::PrinterRecorder printer { QStringLiteral("Recorder") };
    // a printer for which the system gives no place
    platform::PrinterRecorder other { QStringLiteral("Second Recorder"), QString() };
    ScriptedModals modals;
    ScriptedMessages messages;
    std::vector<std::string> helpTopics;

private:
    std::function<void(frmPrint &)> m_script;
};
