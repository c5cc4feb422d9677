/*
 * Creates dialog controls as children of the given parent. Each control gets its font from
 * dialogFont and is placed from twip coordinates by placeTwips before it is returned. The parent
 * owns each control through Qt's object tree.
 */
#include "platform/Controls.h"

#include "platform/Colours.h"
#include "platform/Twips.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace platform {

QLabel *label(QWidget *parent, const QString &text, int left, int top, int width, int height,
              bool bold, Qt::Alignment alignment)
{
    auto *l = new QLabel(text, parent);
    // Plain text keeps any markup-like characters in the caption from being read as rich text.
    l->setTextFormat(Qt::PlainText);
    l->setFont(dialogFont(8.25, bold));
    l->setAlignment(alignment);
    placeTwips(l, left, top, width, height);
    return l;
}

QLabel *titleLabel(QWidget *parent, const QString &text, int left, int top, int width, int height)
{
    // label first sets the 8.25 font, and it is then replaced by the 9.75 bold title font.
    QLabel *l = label(parent, text, left, top, width, height, true, Qt::AlignCenter);
    l->setFont(dialogFont(9.75, true));
    styleTitleLabel(l);
    return l;
}

QGroupBox *frame(QWidget *parent, const QString &caption, int left, int top, int width, int height,
                 bool bold)
{
    auto *f = new QGroupBox(caption, parent);
    f->setFont(dialogFont(8.25, bold));
    placeTwips(f, left, top, width, height);
    return f;
}

QGroupBox *pageFrame(QWidget *page, const QString &caption, int left, int top, int width,
                     int height, bool bold)
{
    // Subtracts TabStripTwips from top, so a page frame sits that much higher than frame would
    // place it with the same numbers.
    return frame(page, caption, left, top - TabStripTwips, width, height, bold);
}

QLineEdit *valueBox(QWidget *parent, int left, int top, int width, int height, bool bold)
{
    auto *box = new QLineEdit(parent);
    box->setFont(dialogFont(8.25, bold));
    box->setAlignment(Qt::AlignRight);
    placeTwips(box, left, top, width, height);
    return box;
}

QCheckBox *checkBox(QWidget *parent, const QString &caption, int left, int top, int width,
                    int height)
{
    auto *c = new QCheckBox(caption, parent);
    c->setFont(dialogFont(8.25));
    placeTwips(c, left, top, width, height);
    return c;
}

QPushButton *button(QWidget *parent, const QString &caption, int left, int top, int width,
                    int height, bool bold)
{
    auto *b = new QPushButton(caption, parent);
    // With auto-default off, the button does not become a dialog's default just because it has the
    // focus, so Enter does not press it for that reason.
    b->setAutoDefault(false);
    b->setFont(dialogFont(8.25, bold));
    placeTwips(b, left, top, width, height);
    return b;
}

}
