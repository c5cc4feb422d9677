#pragma once

#include "platform/controls/FittedLabel.h"
#include "platform/printing/PrinterRegistry.h"
#include "platform/windows/Form.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace report {
class ReportWriter;
}

// The Print Simulation dialog: the identifier and comment that the printouts
// carry, the date stamp, what to print and the printer. Loaded once and only
// hidden afterwards, so it keeps its entries for the whole run.
class frmPrint : public platform::Form
{
    Q_OBJECT
public:
    explicit frmPrint(QWidget *parent = nullptr);

    std::array<platform::FittedLabel *, 2> lblName {};
    std::array<QLabel *, 3> Label1 {};
    QLineEdit *txtSimID = nullptr;
    QLineEdit *txtComments = nullptr;
    QCheckBox *chkDate = nullptr;
    std::array<QCheckBox *, 2> chkPrint {};
    QComboBox *cboPrinters = nullptr;
    QPushButton *cmdOKPrint = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *cmdPS_Help = nullptr;

    void Form_Load() override;
    // What Main's Print Simulation does: proposes the model's texts, then
    // shows the dialog modally.
    void showFromMain();
    void Form_Activate();
    void cmdOKPrint_Click();
    void Command2_Click();
    void cmdPS_Help_Click();

    // The five-page report on the run's printer; the caller ends the document.
    void PrintSim(platform::Printer &printer);

private:
    void createControls();
    void connectHandlers();
    // How a print run went: the jobs that reached the printer, and whether
    // every chosen item did.
    struct ItemsPrinted
    {
        int jobsPrinted = 0;
        bool allPrinted = false;
        bool printedNothing() const { return jobsPrinted == 0; }
    };

    void proposeSimulationTexts();
    void setNameLabels();
    void fillPrinterList();
    static bool confirmPrinter(const platform::Printer &printer);
    static QString printerConfirmationText(const platform::Printer &printer);
    void chooseListedPrinter();
    ItemsPrinted printChosenItems(platform::Printer &printer);
    void printReport(platform::Printer &printer);
    void printHeading(report::ReportWriter &out);

    // The look-up that filled the list, for the first print of the showing.
    platform::PrinterLookUp m_lookUp;
};
