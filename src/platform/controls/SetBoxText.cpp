#include "platform/controls/SetBoxText.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPixmap>

namespace platform {

namespace {

// The editable list whose box this is, if any.
QComboBox *listOf(QLineEdit *box)
{
    auto *list = qobject_cast<QComboBox *>(box->parentWidget());
    return list && list->lineEdit() == box ? list : nullptr;
}

// The whole text selected with the caret at its start, so that a long text
// shows its beginning.
void selectWhole(QLineEdit *box)
{
    const int length = int(box->text().size());
    box->setSelection(length, -length);
}

// The box the user is in has the whole text selected, the caret at its start,
// so that the first key typed replaces it, as in a desktop list. Any other
// box gets the caret only: Qt draws a selection in a box without the focus.
// An editable list has the focus for its box, and has it back once its open
// list, where the user picks, closes.
bool userIsIn(QLineEdit *box)
{
    const QComboBox *list = listOf(box);
    if (!list)
        return box->hasFocus();
    const QWidget *focus = QApplication::focusWidget();
    return list->hasFocus() || (focus && focus->window() == list->view()->window());
}

void selectFromStart(QLineEdit *box)
{
    if (userIsIn(box))
        selectWhole(box);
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

// As a desktop dialog does, a box the focus comes to by the keyboard, or as
// its window opens or comes back, has its text selected while the program's
// text is untouched, so that the first key typed replaces it; Qt selects only
// on Tab, and with the caret at the end, which shows a long text's end. Here
// the caret is at the start. A click places the caret, as the user chose.
class SelectOnFocus : public QObject
{
public:
    static SelectOnFocus &of(QLineEdit *box)
    {
        if (QObject *made = box->findChild<QObject *>(Name, Qt::FindDirectChildrenOnly))
            return *static_cast<SelectOnFocus *>(made);
        return *new SelectOnFocus(box);
    }
    void programSetText() { m_programText = true; }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::FocusIn)
            return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::MouseFocusReason)
            m_programText = false;
        if (selects(reason))
            selectWhole(m_box);
        return false;
    }

private:
    static constexpr char Name[] = "platform-select-on-focus";

    explicit SelectOnFocus(QLineEdit *box)
        : QObject(box)
        , m_box(box)
    {
        setObjectName(QLatin1String(Name));
        connect(box, &QLineEdit::textEdited, this, [this] { m_programText = false; });
        box->installEventFilter(this);
        // an editable list takes the focus for its box and hands the event on
        // past the box's filters
        if (QComboBox *list = listOf(box))
            list->installEventFilter(this);
    }

    bool selects(Qt::FocusReason reason) const
    {
        switch (reason) {
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason:
        case Qt::ShortcutFocusReason:
            return true;
        case Qt::ActiveWindowFocusReason:
        case Qt::OtherFocusReason:
            return m_programText;
        default:
            return false;
        }
    }

    QLineEdit *m_box;
    bool m_programText = false;
};

void markProgramText(QLineEdit *box) { SelectOnFocus::of(box).programSetText(); }

void showListFromStart(QComboBox *list)
{
    if (QLineEdit *box = list->lineEdit()) {
        markProgramText(box);
        showFromStart(box);
    }
}

}

void setBoxText(QLineEdit *box, const QString &text)
{
    markProgramText(box);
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
