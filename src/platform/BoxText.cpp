#include "platform/BoxText.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPixmap>

namespace platform {

namespace {

// QLineEdit works out how far its text is scrolled as it paints, from the
// last paint: scrolled further than the new text is wide, it shows the end
// for one paint before it goes to the caret at the start. That paint is made
// off the screen, so the box shows its start when it is next painted.
void showFromStart(QLineEdit *box)
{
    box->setCursorPosition(0);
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
