#include "reports/frmPrint.h"

#include "model/MessageCatalogue.h"
#include "model/ModelState.h"
#include "platform/controls/Colours.h"
#include "platform/controls/SetBoxText.h"
#include "platform/printing/PrinterRegistry.h"
#include "platform/windows/HelpService.h"
#include "platform/windows/Messages.h"
#include "platform/windows/Modal.h"
#include "platform/windows/WaitCursor.h"
#include "reports/MissingPrinter.h"
#include "reports/PrintDiagram.h"
#include "reports/ReportPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// A system device that is no printer of the user's.
const QString HiddenPrinter = QStringLiteral("Rendering subsystem");
// OK and Cancel, no icon.
constexpr int OkCancelStyle = 1;
}

void frmPrint::Form_Load()
{
    platform::WaitCursor wait;
    centreOnScreen();
    proposeSimulationTexts();
    fillPrinterList();
    chkPrint[0]->setChecked(false);
    chkPrint[1]->setChecked(false);
}

void frmPrint::showFromMain()
{
    Form_Activate();
    platform::showModal(*this);
    // the list's look-up serves a print of the showing it was made for, no later one
    m_lookUp = {};
}

// Main's Print Simulation only, never a show by the window system (a restore
// after a minimise, a workspace switch): that would throw away what the user
// typed. The identifier, comment, chemical or lake may have changed since the
// last showing (Simulation ID, New Simulation), and Enter prints even when
// the last showing ended with the focus elsewhere. The ticks and the printer
// stay as the user left them.
void frmPrint::Form_Activate()
{
    proposeSimulationTexts();
    cmdOKPrint->setDefault(true);
    cmdOKPrint->setFocus(Qt::OtherFocusReason);
}

void frmPrint::proposeSimulationTexts()
{
    setNameLabels();
    platform::setBoxText(txtSimID, QString::fromStdString(ModelState.SimulationID));
    platform::setBoxText(txtComments, QString::fromStdString(ModelState.SimulationComments));
    chkDate->setText(QStringLiteral("Print Date and Time Stamp   (") + report::dateText()
        + QStringLiteral("; ") + report::timeText() + QStringLiteral(")"));
}

void frmPrint::setNameLabels()
{
    lblName[0]->setText(QString::fromStdString(ModelState.ChemicalName));
    lblName[1]->setText(QString::fromStdString(ModelState.LakeName));
}

// The look-up that fills the list serves the first print too: one wait a print.
void frmPrint::fillPrinterList()
{
    m_lookUp = platform::lookUpPrinters();
    cboPrinters->clear();
    for (const QString &name : platform::printerNames()) {
        if (name != HiddenPrinter)
            cboPrinters->addItem(name);
    }
    cboPrinters->setCurrentIndex(-1);
    platform::setListText(cboPrinters, platform::currentPrinterName());
}

void frmPrint::cmdOKPrint_Click()
{
    platform::WaitCursor wait;
    if (!chkPrint[0]->isChecked() && !chkPrint[1]->isChecked()) {
        ModelState.MessageAnswer = platform::showMessage("Print Selection Required",
            "Please select the information to be printed.", ExclamationStyle);
        return;
    }
    // the printer confirmed is the printer printed on, and a chosen printer
    // that has gone prints nothing
    chooseListedPrinter();
    const platform::PrintRun run
        = platform::startPrintRun(report::missingPrinterTexts(), std::move(m_lookUp));
    if (!run || !confirmPrinter(run.printer()))
        return;
    // The printouts read the texts from the model; a run that printed
    // nothing puts the model's own texts back.
    const std::string previousID = ModelState.SimulationID;
    const std::string previousComments = ModelState.SimulationComments;
    ModelState.SimulationID = txtSimID->text().toStdString();
    ModelState.SimulationComments = txtComments->text().toStdString();
    const ItemsPrinted printed = printChosenItems(run.printer());
    if (printed.printedNothing()) {
        ModelState.SimulationID = previousID;
        ModelState.SimulationComments = previousComments;
    }
    // A failed or cancelled job leaves the dialog open for another try; a
    // failure has told the user why.
    if (!printed.allPrinted)
        return;
    hide();
}

void frmPrint::Command2_Click() { hide(); }

void frmPrint::cmdPS_Help_Click()
{
    platform::setBackColour(lblTitle, platform::GreyedTitleBackColour);
    ModelState.HelpTopic = "PRINT";
    platform::showHelp(platform::HelpViewer::Large);
}

// Only an entry picked from the list changes the printer; a typed text does not.
void frmPrint::chooseListedPrinter()
{
    const int index = cboPrinters->currentIndex();
    if (index < 0 || cboPrinters->itemText(index) != cboPrinters->currentText())
        return;
    // an entry of the list that the user saw, even one gone since: the check
    // that follows names it, and nothing prints elsewhere
    platform::setCurrentPrinterName(cboPrinters->itemText(index));
}

bool frmPrint::confirmPrinter(const platform::Printer &printer)
{
    return platform::messages().show(
               QStringLiteral("Print"), printerConfirmationText(printer), OkCancelStyle)
        == platform::AnswerOk;
}

// The printer's place is named only where the system gives one.
QString frmPrint::printerConfirmationText(const platform::Printer &printer)
{
    QString destination;
    if (printer.deviceName() == platform::pdfPrinterName())
        destination = QStringLiteral("a PDF file");
    else if (printer.port().isEmpty())
        destination = QStringLiteral("the ") + printer.deviceName() + QStringLiteral(" printer");
    else
        destination = QStringLiteral("the ") + printer.deviceName() + QStringLiteral(" printer on ")
            + printer.port();
    return QStringLiteral("All printing for this application will be sent to ") + destination;
}

frmPrint::ItemsPrinted frmPrint::printChosenItems(platform::Printer &printer)
{
    ItemsPrinted printed;
    // Each job has a name of its own, so a second PDF file is not proposed
    // over the first. A job starts before it is laid out: a PDF file's name
    // is asked before anything is painted, and a job that did not start is
    // not laid out at all.
    if (chkPrint[0]->isChecked()) {
        printer.setDocumentName(QStringLiteral("TARNO Report"));
        if (printer.startDoc())
            PrintSim(printer);
        if (!platform::endPrintJob(printer, report::missingPrinterTexts()))
            return printed;
        ++printed.jobsPrinted;
    }
    if (chkPrint[1]->isChecked()) {
        printer.setDocumentName(QStringLiteral("TARNO Diagram"));
        if (printer.startDoc())
            PrintDiagram(printer, chkDate->isChecked());
        if (!platform::endPrintJob(printer, report::missingPrinterTexts()))
            return printed;
        ++printed.jobsPrinted;
    }
    printed.allPrinted = true;
    return printed;
}
