#pragma once

#include "common/TextFit.h"
#include "platform/controls/FittedLabel.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <cstdlib>

// What a value label paints, read from its pixels: the whole value, or a cut
// of it marked "…" that reads as no other number (the sign, leading digits
// with at least one that is not nought and all those before the full stop,
// "…", the whole exponent; where those before the full stop are cut, the
// same in exponent form, "1.21…E+19" of 12100000000000000000; a text other
// than a number, its beginning and "…"), or only "…". Empty when it paints
// none of these, as a value cut off at the label's edge or "1210…".
inline QString paintedValue(platform::FittedLabel *label, const QString &whole)
{
    const QString mark = QStringLiteral("\u2026");
    const QRegularExpression nonZero(QStringLiteral("[1-9]"));
    QStringList readable { whole };
    const auto addCuts = [&](const QString &sign, const QString &digits, const QString &exponent,
                             qsizetype shortest) {
        for (qsizetype keep = digits.size() - 1; keep > 0 && keep >= shortest; --keep) {
            QString kept = digits.left(keep);
            if (kept.endsWith(QLatin1Char('.')))
                kept.chop(1);
            if (kept.contains(nonZero))
                readable << sign + kept + mark + exponent;
        }
    };
    const QRegularExpressionMatch number
        = QRegularExpression(QStringLiteral("^([-+]?)([0-9.]+)([eE]([-+]?[0-9]+))?$")).match(whole);
    if (number.hasMatch()) {
        const QString digits = number.captured(2);
        const qsizetype point = digits.indexOf(QLatin1Char('.'));
        const qsizetype before = point < 0 ? digits.size() : point;
        addCuts(number.captured(1), digits, number.captured(3), before);
        if (before > 1) {
            const int power = number.captured(4).toInt() + int(before) - 1;
            const QString exponent = QStringLiteral("E%1%2")
                                         .arg(QLatin1Char(power < 0 ? '-' : '+'))
                                         .arg(std::abs(power), 2, 10, QLatin1Char('0'));
            const QString mantissa = digits.left(1) + QLatin1Char('.')
                + QString(digits.mid(1)).remove(QLatin1Char('.'));
            addCuts(number.captured(1), mantissa, exponent, 1);
        }
    } else {
        for (qsizetype keep = whole.size() - 1; keep > 0; --keep)
            readable << whole.left(keep) + mark;
    }
    readable << mark;
    for (const QString &candidate : readable) {
        if (drawsText(label, candidate, label->alignment()))
            return candidate;
    }
    return QString();
}
