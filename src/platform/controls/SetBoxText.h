#pragma once

#include <QString>

class QComboBox;
class QLineEdit;

// The one way the program puts a text into a box. QLineEdit::setText leaves
// the caret at the end, and a text longer than its box then shows its end: a
// fraction such as 0.1234567890123 reads as a large whole number. Here the
// caret goes to the start, focused box or not, so the box shows the first
// characters; in the box the user is in, the text is selected too, so that
// the first key typed replaces it. The box's change signals come as from
// setText, in the same order; what the user types or pastes is left where
// the caret leaves it.
namespace platform {

void setBoxText(QLineEdit *box, const QString &text);
// The text of an editable list, likewise.
void setListText(QComboBox *list, const QString &text);
// An entry the list puts into its text, picked by the user or made current
// by code, shows from its first character too, selected in a list the user
// is in.
void showPicksFromStart(QComboBox *list);

}
