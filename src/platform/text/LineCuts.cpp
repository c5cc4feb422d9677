#include "platform/text/LineCuts.h"

#include "platform/text/LineBreaks.h"
#include "platform/text/NumberText.h"

#include <QFontMetrics>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <utility>

namespace platform {

int wholeLineWidth(const QFontMetrics &metrics, const QString &line)
{
    return std::max(metrics.horizontalAdvance(line), metrics.boundingRect(line).right() + 1);
}

namespace {

const QString Mark = QStringLiteral("\u2026");

// The longest cut of the digits, marked, that fits between the sign and
// the exponent and keeps at least `shortest` digits; none where none fits.
QString cutDigits(const QString &sign, const QString &digits, const QString &exponent,
    qsizetype shortest, const QFontMetrics &metrics, int width)
{
    for (qsizetype keep = digits.size() - 1; keep > 0 && keep >= shortest; --keep) {
        QString kept = digits.left(keep);
        if (kept.endsWith(QLatin1Char('.')))
            kept.chop(1);
        // "0…" of 0.000123 would read as nought
        if (kept.isEmpty() || (namesZero(kept) && !namesZero(digits)))
            continue;
        const QString cut = sign + kept + Mark + exponent;
        if (metrics.horizontalAdvance(cut) <= width)
            return cut;
    }
    return QString();
}

// The same value with one digit before the full stop and the exponent
// that keeps its magnitude: "12100000000000000000" is "1.2100000000000000000"
// and "E+19".
std::pair<QString, QString> inExponentForm(const QString &digits, const QString &exponent)
{
    QString whole = digits.section(QLatin1Char('.'), 0, 0);
    while (whole.size() > 1 && whole.front() == QLatin1Char('0'))
        whole.remove(0, 1);
    const qsizetype given = exponent.isEmpty() ? 0 : exponent.mid(1).toLongLong();
    const qsizetype power = given + whole.size() - 1;
    const QString mantissa
        = whole.left(1) + QLatin1Char('.') + whole.mid(1) + digits.section(QLatin1Char('.'), 1);
    return { mantissa, QString::fromStdString(exponentText(power)) };
}

}

// A line fits where its advance does, as QLabel sizes itself: a last digit
// that leans a pixel past it reads whole all the same.
QString cutToWidth(const QString &text, const QFontMetrics &metrics, int width)
{
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    // sign, digits with a full stop, exponent: cut only the digits
    static const QRegularExpression number(
        QStringLiteral("^(\\s*[-+]?)(\\d+\\.?\\d*|\\.\\d+)([eEdD][-+]?\\d+)?\\s*$"));
    const QRegularExpressionMatch parts = number.match(text);
    if (!parts.hasMatch())
        return metrics.elidedText(text, Qt::ElideRight, width);
    const QString sign = parts.captured(1).trimmed();
    const QString digits = parts.captured(2);
    const QString exponent = parts.captured(3);
    // a cut among the digits before the full stop would read as a smaller
    // number: there the value is cut in exponent form ("1.21…E+19")
    const qsizetype point = digits.indexOf(QLatin1Char('.'));
    const qsizetype wholeDigits = point < 0 ? digits.size() : point;
    if (const QString cut = cutDigits(sign, digits, exponent, wholeDigits, metrics, width);
        !cut.isEmpty())
        return cut;
    if (wholeDigits > 1) {
        const auto [mantissa, power] = inExponentForm(digits, exponent);
        if (const QString cut = cutDigits(sign, mantissa, power, 1, metrics, width); !cut.isEmpty())
            return cut;
    }
    return Mark;
}

QString cutLines(const QString &text, const QFontMetrics &metrics, int width)
{
    QStringList lines = shownLineBreaks(text).split(QLatin1Char('\n'));
    for (QString &line : lines)
        line = cutToWidth(line, metrics, width);
    return lines.join(QLatin1Char('\n'));
}

}
