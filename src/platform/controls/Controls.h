#pragma once

#include <QString>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The dialogs' controls, placed in twips (left, top, width, height). Each sets
// its own font, so a bold frame does not make what it holds bold.
namespace platform {

class FittedLabel;

// Places on a tab page are given from the top of the tab control, tabs included;
// a page of QTabWidget starts below its tab strip.
constexpr int TabStripTwips = 360;

// A plain-text label: names typed by the user or read from a database show as typed.
QLabel *label(QWidget *parent, const QString &text, int left, int top, int width, int height,
    bool bold = false, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
// A label for a name that may not fit: its beginning and "…", the whole name
// as its tooltip.
FittedLabel *fittedNameLabel(QWidget *parent, int left, int top, int width, int height,
    bool bold = false, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
// A label for a value typed or stored: shown whole as far as its row has
// room, else cut with "…" and whole as its tooltip.
FittedLabel *fittedValueLabel(QWidget *parent, int left, int top, int width, int height,
    Qt::Alignment alignment = Qt::AlignRight | Qt::AlignVCenter);
// A window's title strip: bold 9.75 point white text centred on the title colour.
QLabel *titleLabel(QWidget *parent, const QString &text, int left, int top, int width, int height);

QGroupBox *frame(QWidget *parent, const QString &caption, int left, int top, int width, int height,
    bool bold = true);
// A frame on a tab page, its top given from the top of the tab control.
QGroupBox *pageFrame(QWidget *page, const QString &caption, int left, int top, int width,
    int height, bool bold = true);

// A right-aligned box for a number.
QLineEdit *valueBox(QWidget *parent, int left, int top, int width, int height, bool bold = false);
QCheckBox *checkBox(
    QWidget *parent, const QString &caption, int left, int top, int width, int height);

// An editable drop-down list whose text is exactly what was typed or picked:
// no completion, no entry added by Enter, and leaving the box picks nothing
// (a typed name that matches an entry must not load that entry over the
// values being edited). Only a pick from the list emits activated; the wheel
// over the closed list picks nothing.
QComboBox *editableList(QWidget *parent, int left, int top, int width, int height);

// Makes entry `index` the list's current one, so that Down and Up move on
// from the record shown, when that entry is the list's text; the text stays.
void followEntry(QComboBox *list, int index);

// Not auto-default: no button answers Enter by itself.
QPushButton *button(QWidget *parent, const QString &caption, int left, int top, int width,
    int height, bool bold = true);

}
