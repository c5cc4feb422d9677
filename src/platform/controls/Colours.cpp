/*
 * Sets and reads control colours through palettes. face() redirects an editable combo to its line
 * edit, and roleOf picks Base for line edits and Window otherwise. Colours arrive as 0x00BBGGRR
 * integers decoded by fromBgr. styleTitleLabel adds white, bold, plain text over the title colour.
 */
#include "platform/controls/Colours.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

namespace platform {

namespace {
// The widget whose face shows the back colour: an editable list shows it in
// its line edit.
QWidget *face(QWidget *widget)
{
    if (auto *combo = qobject_cast<QComboBox *>(widget); combo && combo->lineEdit())
        return combo->lineEdit();
    return widget;
}

QPalette::ColorRole roleOf(const QWidget *widget)
{
    return qobject_cast<const QLineEdit *>(widget) ? QPalette::Base : QPalette::Window;
}
}

// Red is the lowest byte: 0x00404000 gives red 0x00, green 0x40, blue 0x40.
QColor fromBgr(uint32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

void setBackColour(QWidget *widget, uint32_t bgr)
{
    QWidget *target = face(widget);
    QPalette palette = target->palette();
    palette.setColor(roleOf(target), fromBgr(bgr));
    target->setPalette(palette);
    // Without auto-fill, a widget that does not paint its own background would never show the
    // Window colour.
    target->setAutoFillBackground(true);
}

QColor backColour(const QWidget *widget)
{
    const QWidget *target = face(const_cast<QWidget *>(widget));
    return target->palette().color(roleOf(target));
}

void setWindowBackground(QWidget *widget)
{
    QWidget *target = face(widget);
    QPalette palette = target->palette();
    // The application's Base colour is used whatever the widget's role, so a label gets the same
    // colour an empty text box shows.
    palette.setColor(roleOf(target), QApplication::palette().color(QPalette::Base));
    target->setPalette(palette);
}

void styleTitleLabel(QWidget *label)
{
    setBackColour(label, TitleBackColour);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    if (auto *title = qobject_cast<QLabel *>(label))
        title->setTextFormat(Qt::PlainText);
}

}
