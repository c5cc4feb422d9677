/*
 * Builds the whole export in memory and only then writes it: the header gets the current local
 * date and time, the section writers append in file order to one CsvWriter, and its bytes go to a
 * whole-file replacement run off the GUI thread, whose result is returned.
 */
#include "reports/SaveCSV.h"

#include "reports/CsvWriter.h"
#include "reports/SaveCSVSections.h"

#include "model/ModelState.h"
#include "platform/windows/WaitCursor.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>
#include <QTime>

namespace {

std::string currentDateText()
{
    return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
}

// The regional time format with its seconds; Qt's long format also names the
// time zone, which the file has never carried.
std::string currentTimeText()
{
    QString format = QLocale::system().timeFormat(QLocale::LongFormat);
    // Drops each standalone run of t together with the whitespace before it; a format such as
    // "h:mm:ss t" becomes "h:mm:ss", and trimmed() clears what is left at either end.
    format.remove(QRegularExpression(QStringLiteral("\\s*\\bt+\\b")));
    return QLocale::system().toString(QTime::currentTime(), format.trimmed()).toStdString();
}
}

void writeExportHeader(CsvWriter &out, const std::string &date, const std::string &time)
{
    const ModelStateRecord &s = ModelState;
    out.line("TARNO MODEL");
    out.line(CsvWriter::text(s.VersionText));
    out.line();
    out.line("Simulation ID," + CsvWriter::text(s.SimulationID));
    out.line("Additional Comments," + CsvWriter::text(s.SimulationComments));
    out.line(CsvWriter::text("Date: " + date + "      Time: " + time));
    out.line();
    out.line("Chemical," + CsvWriter::text(s.ChemicalName));
    out.line("Lake," + CsvWriter::text(s.LakeName));
    out.emptyLines(2);
}

platform::ReplaceResult SaveCSV(
    const QString &SimFileName, QString *error, platform::LateReplaceEnd endedLate)
{
    // Held until the function returns, so it spans both building the text and the file
    // replacement.
    platform::WaitCursor wait;

    CsvWriter out;
    writeExportHeader(out, currentDateText(), currentTimeText());
    writeChemicalParameters(out);
    writeEnvironmentParameters(out);
    writeChemicalInputAndConcentrations(out);
    writeAmounts(out);
    writeMassBalances(out);
    writeRateDetails(out);
    writeDValuesAndResponseTimes(out);

    const QByteArray bytes = QByteArray::fromStdString(out.bytes());
    // a slow disk or network folder may take long: the windows repaint meanwhile
    return platform::replaceFileOffGuiThread(SimFileName, bytes, error, std::move(endedLate));
}
