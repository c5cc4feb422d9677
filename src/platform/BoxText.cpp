#include "platform/BoxText.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPixmap>

namespace platform {

namespace {

// The box the user is in has the whole text selected, the caret at its start,
// so that the first key typed replaces it, as in a desktop list. Any other
// box gets the caret only: Qt draws a selection in a box without the focus.
// An editable list has the focus for its box, and has it back once its open
// list, where the user picks, closes.
bool userIsIn(QLineEdit *box)
{
    auto *list = qobject_cast<QComboBox *>(box->parentWidget());
    if (!list || list->lineEdit() != box)
        return box->hasFocus();
    const QWidget *focus = QApplication::focusWidget();
    return list->hasFocus() || (focus && focus->window() == list->view()->window());
}

void selectFromStart(QLineEdit *box)
{
    const int length = int(box->text().size());
    if (userIsIn(box))
        box->setSelection(length, -length);
    else
        box->setCursorPosition(0);
}

// QLineEdit works out how far its text is scrolled as it paints, from the
// last paint: scrolled further than the new text is wide, it shows the end
// for one paint before it goes to the caret at the start. That paint is made
// off the screen, so the box shows its start when it is next painted.
void showFromStart(QLineEdit *box)
{
    selectFromStart(box);
    QPixmap scratch(box->size());
    box->render(&scratch);
}

void showListFromStart(QComboBox *list)
{
    if (QLineEdit *box = list->lineEdit())
        showFromStart(box);
}
}

void setBoxText(QLineEdit *box, const QString &text)
{
    box->setText(text);
    showFromStart(box);
}

void setListText(QComboBox *list, const QString &text)
{
    list->setEditText(text);
    showListFromStart(list);
}

void showPicksFromStart(QComboBox *list)
{
    const auto toStart = [list] { showListFromStart(list); };
    // The list has set its text by the time it tells of either; typing
    // changes no entry. A pick of the current entry again sets the text
    // anew but changes no index, hence activated too.
    QObject::connect(list, &QComboBox::currentIndexChanged, list, toStart);
    QObject::connect(list, &QComboBox::activated, list, toStart);
}

}
