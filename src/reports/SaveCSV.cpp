#include "reports/SaveCSV.h"

#include "reports/CsvWriter.h"
#include "reports/SaveCSVSections.h"

#include "model/ModelState.h"
#include "platform/WaitCursor.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>
#include <QSaveFile>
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
    format.remove(QRegularExpression(QStringLiteral("\\s*\\bt+\\b")));
    return QLocale::system().toString(QTime::currentTime(), format.trimmed()).toStdString();
}

bool fail(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return false;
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

bool SaveCSV(const QString &SimFileName, QString *error)
{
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

    // Through a temporary file beside the target: a failed save leaves the
    // file that was there before, never a half-written one. A folder that
    // takes no new file still lets a writable file there be replaced, written
    // in place. Unbuffered, and written until done: a short write (a full
    // disk) is an error that commit would not see.
    QSaveFile file(SimFileName);
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(error, file.errorString());
    const QByteArray bytes = QByteArray::fromStdString(out.bytes());
    for (qint64 written = 0; written < bytes.size();) {
        const qint64 step = file.write(bytes.constData() + written, bytes.size() - written);
        if (step <= 0) {
            const QString reason = file.errorString();
            file.cancelWriting();
            return fail(error, reason);
        }
        written += step;
    }
    if (!file.commit())
        return fail(error, file.errorString());
    return true;
}
