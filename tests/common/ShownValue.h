#pragma once

#include "common/TextFit.h"

#include <QLabel>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// What a value label paints, read from its pixels: the whole value, or a cut
// of it marked "…" that reads as no other number (the sign, leading digits
// with at least one that is not nought, "…", the whole exponent; a text
// other than a number, its beginning and "…"), or only "…". Empty when it
// paints none of these, as a value cut off at the label's edge.
inline QString paintedValue(QLabel *label, const QString &whole)
{
    const QString mark = QStringLiteral("\u2026");
    QStringList readable{whole};
    const QRegularExpressionMatch number
        = QRegularExpression(QStringLiteral("^([-+]?)([0-9.]+)([eE][-+]?[0-9]+)?$")).match(whole);
    if (number.hasMatch()) {
        const QString digits = number.captured(2);
        for (qsizetype keep = digits.size() - 1; keep > 0; --keep) {
            const QString kept = digits.left(keep);
            if (kept.contains(QRegularExpression(QStringLiteral("[1-9]"))))
                readable << number.captured(1) + kept + mark + number.captured(3);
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
