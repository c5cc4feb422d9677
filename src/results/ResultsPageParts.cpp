#include "results/ResultsPageParts.h"

#include "model/FormatValue.h"
#include "platform/Cp1252.h"
#include "platform/Twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace results {

QString cp(const std::string &text) { return platform::fromCp1252(text); }

QString value(float member) { return cp(FormatValue(member)); }

QString value(double member) { return cp(FormatValue(member)); }

QLabel *label(
    QWidget *parent, const QString &text, int left, int top, int width, int height, int parentTop)
{
    auto *l = new QLabel(text, parent);
    // names typed by the user or read from a database show as typed
    l->setTextFormat(Qt::PlainText);
    l->setFont(platform::dialogFont(8.25));
    platform::placeTwips(l, left, top - parentTop, width, height);
    return l;
}

QGroupBox *frame(QWidget *page, const QString &caption, int left, int top, int width, int height)
{
    auto *f = new QGroupBox(caption, page);
    f->setFont(platform::dialogFont(8.25));
    platform::placeTwips(f, left, top - TabStripTwips, width, height);
    return f;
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
