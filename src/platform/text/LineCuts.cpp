#include "platform/text/LineCuts.h"

#include "platform/text/LineBreaks.h"
#include "platform/text/NumberText.h"

#include <QFontMetrics>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <optional>
#include <utility>

namespace platform {

int wholeLineWidth(const QFontMetrics &metrics, const QString &line)
{
    return std::max(metrics.horizontalAdvance(line), metrics.boundingRect(line).right() + 1);
}

namespace {

const QString Mark = QStringLiteral("\u2026");
constexpr qlonglong MaxPower = 1LL << 53;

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

// The same value with one digit, not nought, before the full stop and the
// exponent that keeps its magnitude: "12100000000000000000" is
// "1.2100000000000000000" and "E+19", "0.000000000000000001234" is "1.234"
// and "E-18". None for nought, or for an exponent past every number.
std::optional<std::pair<QString, QString>> inExponentForm(
    const QString &digits, const QString &exponent)
{
    bool read = true;
    const qlonglong given = exponent.isEmpty() ? 0 : exponent.mid(1).toLongLong(&read);
    const qsizetype point = digits.indexOf(QLatin1Char('.'));
    QString all = digits;
    if (point >= 0)
        all.remove(point, 1);
    const qsizetype first = all.indexOf(QRegularExpression(QStringLiteral("[1-9]")));
    // a power this far out names no number a label holds
    if (!read || first < 0 || given < -MaxPower || given > MaxPower)
        return std::nullopt;
    const qsizetype wholeDigits = point < 0 ? digits.size() : point;
    const qlonglong power = given + wholeDigits - 1 - first;
    QString mantissa = all.mid(first, 1);
    if (first + 1 < all.size())
        mantissa += QLatin1Char('.') + all.mid(first + 1);
    return std::pair { mantissa, QString::fromStdString(exponentText(power)) };
}

// Whole where it fits, else its beginning marked where it is cut.
QString cutText(const QString &text, const QFontMetrics &metrics, int width)
{
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    return metrics.elidedText(text, Qt::ElideRight, width);
}

// How many significant digits a number's text shows: 2 of "-0.0012…", 4 of
// "-1.234E-18".
qsizetype significantDigits(const QString &number)
{
    qsizetype count = 0;
    for (const QChar c : number) {
        if (c == Mark.front() || c.toUpper() == QLatin1Char('E') || c.toUpper() == QLatin1Char('D'))
            break;
        if (c.isDigit() && (count > 0 || c != QLatin1Char('0')))
            ++count;
    }
    return count;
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
        return cutText(text, metrics, width);
    const QString sign = parts.captured(1).trimmed();
    const QString digits = parts.captured(2);
    const QString exponent = parts.captured(3);
    // a cut among the digits before the full stop would read as a smaller
    // number: there the value is cut in exponent form ("1.21…E+19")
    const qsizetype point = digits.indexOf(QLatin1Char('.'));
    const qsizetype wholeDigits = point < 0 ? digits.size() : point;
    const QString plain = cutDigits(sign, digits, exponent, wholeDigits, metrics, width);
    // and where the noughts after the full stop leave less of the value than
    // exponent form shows: "-1.234E-18" of -0.000000000000000001234, not "…"
    QString shifted;
    if (const auto form = inExponentForm(digits, exponent)) {
        const auto &[mantissa, power] = *form;
        shifted = sign + mantissa + power;
        if (metrics.horizontalAdvance(shifted) > width)
            shifted = cutDigits(sign, mantissa, power, 1, metrics, width);
    }
    if (!shifted.isEmpty()
        && (plain.isEmpty() || significantDigits(shifted) > significantDigits(plain)))
        return shifted;
    return plain.isEmpty() ? Mark : plain;
}

QString cutLines(const QString &text, const QFontMetrics &metrics, int width, LineKind kind)
{
    QStringList lines = shownLineBreaks(text).split(QLatin1Char('\n'));
    for (QString &line : lines)
        line = kind == LineKind::Name ? cutText(line, metrics, width)
                                      : cutToWidth(line, metrics, width);
    return lines.join(QLatin1Char('\n'));
}

}
