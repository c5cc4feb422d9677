#pragma once

#include <QChar>

class QKeyEvent;
class QString;
class QWidget;

namespace platform {

// Alt and a letter press the control whose caption marks that letter with
// "&" (a button, a check box, an option button, a tab, a label's buddy), if
// it is visible and enabled, as a click would: the focus goes to it first.
// Otherwise the key does nothing: it never types into a box. AltGr is no
// Alt: what it types still types. One filter on the application does it,
// for every window.
void installAccessKeys();

// The letter that a caption marks, lower case; a null QChar when it marks none.
QChar accessKeyOf(const QString &caption);

// Whether the key press is Alt (with or without Shift) and a character.
bool isAccessKeyPress(const QKeyEvent &event);

// Presses the control of `window` that the letter marks; false when none answers.
bool pressAccessKey(QWidget *window, QChar letter);

}
