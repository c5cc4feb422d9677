#pragma once

#include "common/TextFit.h"
#include "platform/controls/FittedLabel.h"
#include "platform/windows/Form.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

// What a confirmation dialog shows beside a caption, found the way a reader
// finds it: the caption by its text in its frame, then the value label or
// field on the caption's row to its right. It relies on no list of the
// window's own, so two captions or two values swapped there show.

// The whole text of a value: a label that cuts it keeps it in its tooltip.
inline QString wholeText(const QWidget *value)
{
    if (const auto *field = qobject_cast<const QLineEdit *>(value))
        return field->text();
    const QString text = labelText(value);
    if (text.contains(QChar(0x2026)) && !value->toolTip().isEmpty())
        return value->toolTip();
    return text;
}

// Where the controls of a window stand: inside its drawn border, if it has one.
inline const QWidget *clientOf(const QWidget &window)
{
    const auto *form = qobject_cast<const platform::Form *>(&window);
    return form ? form->clientArea() : &window;
}

// frame: the title of the frame that holds the caption ("" for a frame
// without caption); nullptr for a caption standing on the window itself.
inline QString shownBeside(const QWidget &window, const char *frame, const QString &caption)
{
    const QLabel *found = nullptr;
    int matches = 0;
    for (const QLabel *label : window.findChildren<QLabel *>()) {
        if (label->text() != caption)
            continue;
        const auto *box = qobject_cast<const QGroupBox *>(label->parentWidget());
        const bool inPlace = frame ? box && box->title() == QString::fromUtf8(frame)
                                   : label->parentWidget() == clientOf(window);
        if (inPlace) {
            found = label;
            ++matches;
        }
    }
    if (matches != 1) {
        ADD_FAILURE() << matches << " captions \"" << caption.toStdString() << "\" in frame \""
                      << (frame ? frame : "(window)") << '"';
        return QStringLiteral("<no caption>");
    }
    const QRect row = found->geometry();
    const QWidget *beside = nullptr;
    int bestOverlap = 0;
    for (const QObject *child : found->parentWidget()->children()) {
        const auto *w = qobject_cast<const QWidget *>(child);
        if (!w || w == found
            || !(qobject_cast<const QLabel *>(w) || qobject_cast<const platform::FittedLabel *>(w)
                || qobject_cast<const QLineEdit *>(w)))
            continue;
        const QRect r = w->geometry();
        const int overlap = std::min(r.bottom(), row.bottom()) - std::max(r.top(), row.top());
        if (r.left() > row.left() && overlap > bestOverlap) {
            beside = w;
            bestOverlap = overlap;
        }
    }
    if (!beside) {
        ADD_FAILURE() << "nothing beside \"" << caption.toStdString() << '"';
        return QStringLiteral("<nothing beside>");
    }
    return wholeText(beside);
}

// One caption of a confirmation dialog and the value that must stand beside it.
struct CaptionedValue
{
    const char *frame;
    const char *caption;
    const char *value;
};

inline void expectShownBeside(const QWidget &window, const std::vector<CaptionedValue> &expected)
{
    for (const CaptionedValue &c : expected) {
        EXPECT_EQ(shownBeside(window, c.frame, QString::fromUtf8(c.caption)).toStdString(), c.value)
            << "beside \"" << c.caption << "\" in \"" << (c.frame ? c.frame : "(window)") << '"';
    }
}
