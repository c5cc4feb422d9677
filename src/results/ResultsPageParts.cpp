/*
 * Small builders that the Results pages share. value turns a computed float or double into display
 * text through FormatValue, each overload keeping the member's own type. label takes its top
 * measured from the tab control and subtracts parentTop, so that it lands at the right place on
 * the page; frame and option create page frames and 8.25-point option buttons placed in twips.
 */
#include "results/ResultsPageParts.h"

#include "model/FormatValue.h"
#include "platform/controls/Controls.h"
#include "platform/windows/Twips.h"

#include <QRadioButton>

namespace results {

QString value(float member) { return QString::fromStdString(FormatValue(member)); }

QString value(double member) { return QString::fromStdString(FormatValue(member)); }

QLabel *label(
    QWidget *parent, const QString &text, int left, int top, int width, int height, int parentTop)
{
    // With parentTop 0, as the Amounts page passes for a label inside a frame, the top is used as
    // given.
    return platform::label(parent, text, left, top - parentTop, width, height);
}

QGroupBox *frame(QWidget *page, const QString &caption, int left, int top, int width, int height)
{
    return platform::pageFrame(page, caption, left, top, width, height, false);
}

QRadioButton *option(
    QWidget *frame, const QString &caption, int left, int top, int width, int height)
{
    auto *b = new QRadioButton(caption, frame);
    b->setFont(platform::dialogFont(8.25));
    platform::placeTwips(b, left, top, width, height);
    return b;
}

}
