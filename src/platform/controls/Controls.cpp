/*
 * Builds the dialogs' standard controls. Each factory creates the widget on its parent, sets the
 * dialog font at the asked size and weight, and places it in twips through placeTwips. The label
 * kinds share placedLabel. editableList strips QComboBox's own matching, so that only a pick from
 * the popup emits activated. followEntry lines the current index up with text already shown.
 */
#include "platform/controls/Controls.h"

#include "platform/controls/Colours.h"
#include "platform/controls/FittedLabel.h"
#include "platform/controls/Frame.h"
#include "platform/controls/PlainLabel.h"
#include "platform/controls/SetBoxText.h"
#include "platform/windows/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWheelEvent>

namespace platform {

namespace {

// A closed list lets the wheel pass to the window: a pointer merely passing
// over it neither picks an entry nor takes the focus. An open list scrolls in
// its own popup, which this does not touch.
class WheelBlindList : public QComboBox
{
public:
    explicit WheelBlindList(QWidget *parent)
        : QComboBox(parent)
    {
        // StrongFocus takes the focus on Tab and click only, not on the wheel as QComboBox
        // otherwise does.
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    // An ignored event goes on to the parent, so the dialog or a scroll area under the list
    // scrolls instead.
    void wheelEvent(QWheelEvent *event) override { event->ignore(); }
};

}

namespace {
// A label in the dialog font, placed in twips.
template <class Label>
Label *placedLabel(
    Label *l, int left, int top, int width, int height, bool bold, Qt::Alignment alignment)
{
    l->setFont(dialogFont(8.25, bold));
    l->setAlignment(alignment);
    placeTwips(l, left, top, width, height);
    return l;
}
}

QLabel *label(QWidget *parent, const QString &text, int left, int top, int width, int height,
    bool bold, Qt::Alignment alignment)
{
    // Plain text, so a name holding markup characters shows exactly as typed.
    auto *l = new PlainLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    return placedLabel(l, left, top, width, height, bold, alignment);
}

FittedLabel *fittedNameLabel(
    QWidget *parent, int left, int top, int width, int height, bool bold, Qt::Alignment alignment)
{
    // Placed keeps the label inside its given width; fittedValueLabel's Row lets it widen into
    // free room of its row.
    return placedLabel(new FittedLabel(FittedLabel::Room::Placed, parent), left, top, width, height,
        bold, alignment);
}

FittedLabel *fittedValueLabel(
    QWidget *parent, int left, int top, int width, int height, Qt::Alignment alignment)
{
    return placedLabel(new FittedLabel(FittedLabel::Room::Row, parent), left, top, width, height,
        false, alignment);
}

QLabel *titleLabel(QWidget *parent, const QString &text, int left, int top, int width, int height)
{
    QLabel *l = label(parent, text, left, top, width, height, true, Qt::AlignCenter);
    // Replaces the 8.25 point font that label() set; styleTitleLabel then keeps it bold and adds
    // the colours.
    l->setFont(dialogFont(9.75, true));
    styleTitleLabel(l);
    return l;
}

QGroupBox *frame(
    QWidget *parent, const QString &caption, int left, int top, int width, int height, bool bold)
{
    auto *f = new Frame(caption, parent);
    f->setFont(dialogFont(8.25, bold));
    placeTwips(f, left, top, width, height);
    return f;
}

QGroupBox *pageFrame(
    QWidget *page, const QString &caption, int left, int top, int width, int height, bool bold)
{
    // Shifts the top up by the tab strip's height: a frame given at 600 twips lands at 240 on the
    // page.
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

QCheckBox *checkBox(
    QWidget *parent, const QString &caption, int left, int top, int width, int height)
{
    auto *c = new QCheckBox(caption, parent);
    c->setFont(dialogFont(8.25));
    placeTwips(c, left, top, width, height);
    return c;
}

QComboBox *editableList(QWidget *parent, int left, int top, int width, int height)
{
    auto *list = new WheelBlindList(parent);
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setDuplicatesEnabled(true);
    list->setCompleter(nullptr);
    // QComboBox matches the text against its entries when the box is left
    // and emits activated for a match, as if the user had picked it.
    QObject::disconnect(list->lineEdit(), &QLineEdit::editingFinished, list, nullptr);
    showPicksFromStart(list);
    list->setFont(dialogFont(8.25));
    placeTwips(list, left, top, width, height);
    return list;
}

void followEntry(QComboBox *list, int index)
{
    // Nothing changes when the index lies outside the list or its entry's text differs from what
    // the box shows, so the shown text is never replaced.
    if (index < 0 || index >= list->count() || list->itemText(index) != list->currentText())
        return;
    list->setCurrentIndex(index);
}

QPushButton *button(
    QWidget *parent, const QString &caption, int left, int top, int width, int height, bool bold)
{
    auto *b = new QPushButton(caption, parent);
    b->setAutoDefault(false);
    b->setFont(dialogFont(8.25, bold));
    placeTwips(b, left, top, width, height);
    return b;
}

}
