#include "reports/SaveCSV.h"

bool SaveCSV(const QString &, QString *error)
{
    if (error)
        *error = QStringLiteral("not written yet");
    return false;
}
