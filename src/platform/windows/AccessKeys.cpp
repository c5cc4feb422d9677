#include "platform/windows/AccessKeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTabBar>

namespace platform {

namespace {

bool answers(const QWidget *control)
{
    return control && control->isVisible() && control->isEnabled();
}

// The mouse gives the focus to what takes it on a click, before the click
// itself; the focus leaving a box may run that box's handlers.
void focusAsAClickDoes(QWidget *control)
{
    if (control->focusPolicy() & Qt::ClickFocus)
        control->setFocus(Qt::MouseFocusReason);
}

bool pressButton(QAbstractButton *button)
{
    focusAsAClickDoes(button);
    // a handler run by the focus change may have disabled it, as it would
    // before a mouse release
    if (answers(button))
        button->click();
    return true;
}

bool pressTab(QTabBar *bar, int index)
{
    focusAsAClickDoes(bar);
    bar->setCurrentIndex(index);
    return true;
}

// As a label's own access key does: the box it names takes the focus, its text selected.
bool pressLabel(QLabel *label)
{
    label->buddy()->setFocus(Qt::ShortcutFocusReason);
    return true;
}

bool pressInTabBar(QTabBar *bar, QChar letter)
{
    if (!answers(bar))
        return false;
    for (int i = 0; i < bar->count(); ++i) {
        if (bar->isTabEnabled(i) && bar->isTabVisible(i) && accessKeyOf(bar->tabText(i)) == letter)
            return pressTab(bar, i);
    }
    return false;
}

bool pressControl(QWidget *control, QChar letter)
{
    if (auto *bar = qobject_cast<QTabBar *>(control))
        return pressInTabBar(bar, letter);
    if (!answers(control))
        return false;
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        return accessKeyOf(button->text()) == letter && pressButton(button);
    if (auto *label = qobject_cast<QLabel *>(control)) {
        return answers(label->buddy()) && accessKeyOf(label->text()) == letter && pressLabel(label);
    }
    return false;
}

// Handles Alt and a character itself, at the key press: the shortcut map is
// kept out (it would click a button later, leaving the focus where it was),
// and a box never receives the character.
class AccessKeyFilter : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if ((type != QEvent::ShortcutOverride && type != QEvent::KeyPress)
            || !watched->isWidgetType())
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (!isAccessKeyPress(*key))
            return false;
        event->accept(); // an accepted override comes back as a key press
        if (type == QEvent::ShortcutOverride)
            return true;
        QWidget *window = static_cast<QWidget *>(watched)->window();
        if (!pressAccessKey(window, QChar(key->key()).toLower()))
            QApplication::beep();
        return true;
    }
};

}

void installAccessKeys()
{
    static AccessKeyFilter *filter = [] {
        auto *installed = new AccessKeyFilter;
        installed->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(installed);
        return installed;
    }();
    (void)filter;
}

QChar accessKeyOf(const QString &caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        if (caption[i + 1] != u'&')
            return caption[i + 1].toLower();
        ++i; // "&&" shows one "&" and marks nothing
    }
    return QChar();
}

bool isAccessKeyPress(const QKeyEvent &event)
{
    // Ctrl+Alt is how some systems send AltGr; a group switch is AltGr on others.
    const Qt::KeyboardModifiers others
        = Qt::ControlModifier | Qt::MetaModifier | Qt::GroupSwitchModifier;
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    const int key = event.key();
    return (modifiers & Qt::AltModifier) && !(modifiers & others) && key > Qt::Key_Space
        && key < Qt::Key_Escape;
}

bool pressAccessKey(QWidget *window, QChar letter)
{
    if (!window || letter.isNull())
        return false;
    for (QWidget *control : window->findChildren<QWidget *>()) {
        if (control->window() == window && pressControl(control, letter))
            return true;
    }
    return false;
}

}
