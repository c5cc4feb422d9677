/*
 * Tests for setBoxText and setListText, which put the program's text into a line edit or into an
 * editable combo box's edit. The box shows the new text from its first character whether or not it
 * has the focus. Change signals fire once for each new text. The text is selected only when the
 * box has the focus or gets it as the window opens or by Tab, so the user's first key replaces it.
 * Typing and pasting work as in any line edit. ActiveWindow shows and activates the window so
 * focus checks mean something. firstShown gives the index of the first character a box shows, 0
 * when its start is visible.
 */
#include "platform/controls/SetBoxText.h"

#include "common/ShownStart.h"
#include "common/UserInput.h"
#include "platform/controls/Controls.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Longer than any box below is wide.
const QString Fraction = QStringLiteral("0.123456789012346");
const QString LongName = QStringLiteral("Hexachlorocyclohexane, gamma isomer, technical grade");

// A shown window whose boxes can take the focus, as the user's window is.
class ActiveWindow : public QWidget
{
public:
    // Each window starts shown and active, so a box given the focus in it really has it.
    ActiveWindow()
    {
        resize(640, 200);
        showActive();
    }
    void showActive()
    {
        show();
        activateWindow();
        // A widget reports hasFocus only inside the active window, so the window is both shown and
        // made active.
        QApplication::setActiveWindow(this);
    }
};

}

TEST(BoxTextTest, ALongTextShowsItsFirstCharacterFocusedOrNot)
{
    ActiveWindow window;
    // HiddenWhileSet hides the window while the text is set and shows it again afterwards, so a
    // box is checked after being reshown.
    enum class Shown { Unfocused, Focused, HiddenWhileSet };
    struct Case
    {
        const char *name;
        std::function<QLineEdit *()> make;
        QString text;
        Shown shown;
    };
    const auto numberBox = [&] { return platform::valueBox(&window, 0, 0, 972, 285); };
    const auto textBox = [&] { return new QLineEdit(&window); };
    const auto list = [&] { return platform::editableList(&window, 0, 0, 3132, 315)->lineEdit(); };
    const Case cases[] = {
        { "number box", numberBox, Fraction, Shown::Unfocused },
        { "number box with the focus", numberBox, Fraction, Shown::Focused },
        { "number box of a hidden window", numberBox, Fraction, Shown::HiddenWhileSet },
        { "text box", textBox, LongName, Shown::Unfocused },
        { "text box with the focus", textBox, LongName, Shown::Focused },
        { "list", list, LongName, Shown::Unfocused },
        { "list with the focus", list, LongName, Shown::Focused },
        { "list of a hidden window", list, LongName, Shown::HiddenWhileSet },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QLineEdit *box = c.make();
        auto *combo = qobject_cast<QComboBox *>(box->parentWidget());
        QWidget *control = combo ? static_cast<QWidget *>(combo) : box;
        control->show();
        if (c.shown == Shown::Focused)
            control->setFocus();
        // a box scrolled to its end before shows the start of its new text
        box->setText(c.text + c.text);
        // This guard ensures each case really starts scrolled away from the start. Otherwise the
        // checks after the set would prove nothing.
        ASSERT_GT(firstShown(box), 0) << "the text is to be longer than the box";
        if (c.shown == Shown::HiddenWhileSet)
            window.hide();
        if (combo)
            platform::setListText(combo, c.text);
        else
            platform::setBoxText(box, c.text);
        // Showing the window again for every case makes the hidden-window cases comparable with
        // the others.
        window.showActive();
        EXPECT_EQ(box->text(), c.text);
        EXPECT_EQ(box->cursorPosition(), 0);
        EXPECT_EQ(firstShown(box), 0);
        // Setting the text must not take the focus away from a box that had it.
        EXPECT_TRUE(c.shown != Shown::Focused || control->hasFocus());
        // Each case makes a new box at the same place, so the old one is hidden to leave only the
        // new one showing.
        control->hide();
    }
}

TEST(BoxTextTest, ChangeHandlersRunOnceForEachTextInTheOrderSet)
{
    QWidget window;
    QLineEdit *box = platform::valueBox(&window, 0, 0, 972, 285);
    QComboBox *list = platform::editableList(&window, 0, 0, 3132, 315);
    QStringList seen;
    QObject::connect(box, &QLineEdit::textChanged, [&](const QString &t) { seen << "box " + t; });
    QObject::connect(
        list, &QComboBox::editTextChanged, [&](const QString &t) { seen << "list " + t; });

    platform::setBoxText(box, Fraction);
    platform::setListText(list, LongName);
    platform::setBoxText(box, "7");
    platform::setBoxText(box, "7"); // the same text again tells of no change, as setText
    // Three texts were set but four calls made: the repeated "7" appears once.
    EXPECT_EQ(seen, (QStringList { "box " + Fraction, "list " + LongName, "box 7" }));
}

// A pick shows the entry from its first character, selected, so that the
// first key typed replaces it, however the user picks it.
TEST(BoxTextTest, AnEntryPickedFromTheListShowsItsFirstCharacterAndTypingReplacesIt)
{
    ActiveWindow window;
    QComboBox *list = platform::editableList(&window, 0, 0, 3132, 315);
    list->addItems({ "Benzene " + LongName, "Toluene " + LongName, "Lindane " + LongName });
    // No entry is current at the start, so the first pick is a real change.
    list->setCurrentIndex(-1);
    list->setFocus();
    QLineEdit *box = list->lineEdit();

    struct Case
    {
        const char *name;
        std::function<void()> pick;
        int index;
    };
    const auto entryAt = [list](int row) {
        QAbstractItemView *view = list->view();
        const QRect entry = view->visualRect(view->model()->index(row, 0));
        return QPointF(view->viewport()->mapToGlobal(entry.center()));
    };
    const auto clickEntry = [&](int row) {
        list->showPopup();
        clickMouseAt(list->view()->viewport(), entryAt(row));
    };
    const Case cases[] = {
        { "a click in the open list", [&] { clickEntry(1); }, 1 },
        { "a click on the entry already current", [&] { clickEntry(1); }, 1 },
        { "Down on the closed list", [&] { pressKey(list, Qt::Key_Down); }, 2 },
        { "an entry made current by code", [&] { list->setCurrentIndex(0); }, 0 },
        { "Alt+Down, Down and Enter",
            [&] {
                // Alt+Down opens the list, Down moves from entry 0 to 1, and Return picks it and
                // closes the list.
                typeKey(list, Qt::Key_Down, Qt::AltModifier);
                typeKey(list->view(), Qt::Key_Down);
                typeKey(list->view(), Qt::Key_Return);
            },
            1 },
        { "a double-click in the open list",
            [&] {
                list->showPopup();
                const QPointF at = entryAt(2);
                clickMouseAt(list->view()->viewport(), at);
                // The first click picks entry 2 and closes the list. The second lands on the
                // window where the list was, as a double-click's second press would.
                clickAgainAt(&window, at);
            },
            2 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The caret goes to the end before each pick, so the box shows its end. A pick must bring
        // the start back into view.
        box->end(false); // the caret where the user's typing left it
        c.pick();
        EXPECT_FALSE(list->view()->isVisible());
        EXPECT_EQ(list->currentIndex(), c.index);
        EXPECT_EQ(box->text(), list->itemText(c.index));
        EXPECT_EQ(firstShown(box), 0);
        EXPECT_EQ(box->selectedText(), box->text());
        // Because the picked text is selected, one typed character replaces all of it.
        typeKey(list, Qt::Key_Z, Qt::NoModifier, "Z");
        EXPECT_EQ(box->text().toStdString(), "Z");
    }
}

// A box without the focus shows no selection: Qt would draw it there too.
TEST(BoxTextTest, ATextSetInABoxTheUserIsNotInIsNotSelected)
{
    ActiveWindow window;
    QLineEdit *number = platform::valueBox(&window, 0, 0, 972, 285);
    QComboBox *list = platform::editableList(&window, 0, 600, 3132, 315);
    QLineEdit *elsewhere = new QLineEdit(&window);
    elsewhere->move(0, 100);
    elsewhere->show();
    // The focus sits in another box when the texts are set, so neither box should show a
    // selection.
    elsewhere->setFocus();
    platform::setBoxText(number, Fraction);
    platform::setListText(list, LongName);
    EXPECT_FALSE(number->hasSelectedText());
    EXPECT_FALSE(list->lineEdit()->hasSelectedText());
    EXPECT_EQ(firstShown(number), 0);
    EXPECT_EQ(firstShown(list->lineEdit()), 0);
}

TEST(BoxTextTest, WhatTheUserTypesOrPastesStaysWhereTheCaretLeavesIt)
{
    ActiveWindow window;
    QLineEdit *number = platform::valueBox(&window, 0, 0, 972, 285);
    QComboBox *list = platform::editableList(&window, 0, 600, 3132, 315);
    struct Case
    {
        const char *name;
        QLineEdit *box;
        QString text;
    };
    const Case cases[] = {
        { "number box", number, Fraction },
        { "list", list->lineEdit(), LongName },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.box->setFocus();
        platform::setBoxText(c.box, c.text);
        c.box->end(false);
        // After the program's text is set, the user's own typing at the end moves the view. The
        // box must then show the end, not jump back to the start.
        typeKey(c.box, Qt::Key_7, Qt::NoModifier, "7");
        EXPECT_EQ(c.box->text(), c.text + "7");
        EXPECT_EQ(c.box->cursorPosition(), c.text.size() + 1);
        EXPECT_GT(firstShown(c.box), 0) << "the end where the caret is";

        QApplication::clipboard()->setText("89");
        // Pasting "89" at position 4 inserts it there and leaves the caret after it, at 4 + 2 = 6.
        c.box->setCursorPosition(4);
        typeKey(c.box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(c.box->text(), c.text.left(4) + "89" + c.text.mid(4) + "7");
        EXPECT_EQ(c.box->cursorPosition(), 6);
    }
}

// As in a desktop dialog, the box that has the focus as its window opens, or
// that the user tabs into, holds the program's text selected from its start;
// a click places the caret, and a text the user typed is not selected again.
TEST(BoxTextTest, TheProgramsTextIsSelectedAsTheFocusComesByKeyOrAsTheWindowOpens)
{
    struct Case
    {
        const char *name;
        bool list; // an editable list, else a value box
        bool typedFirst; // the user typed the text before the focus left
        std::function<void(QWidget *window, QWidget *box, QWidget *before)> focus;
        bool selected;
    };
    // The focus is given while the window is hidden, so the box holds it as the window opens.
    const auto asTheWindowOpens = [](QWidget *window, QWidget *box, QWidget *) {
        window->hide();
        box->setFocus();
        static_cast<ActiveWindow *>(window)->showActive();
    };
    const auto byCode = [](QWidget *, QWidget *box, QWidget *) { box->setFocus(); };
    // The before box was created first, so Tab from it moves the focus to the box under test.
    const auto byTab = [](QWidget *, QWidget *, QWidget *before) { typeKey(before, Qt::Key_Tab); };
    const auto byClick = [](QWidget *, QWidget *box, QWidget *) { clickMouse(box); };
    const Case cases[] = {
        { "a box as its window opens", false, false, asTheWindowOpens, true },
        { "a list as its window opens", true, false, asTheWindowOpens, true },
        { "a list given the focus by code", true, false, byCode, true },
        { "a box tabbed into", false, false, byTab, true },
        { "a list tabbed into", true, false, byTab, true },
        { "a box clicked into", false, false, byClick, false },
        { "a typed text given the focus back by code", false, true, byCode, false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ActiveWindow window;
        QLineEdit *before = new QLineEdit(&window);
        before->show();
        QWidget *box = nullptr;
        QLineEdit *edit = nullptr;
        if (c.list) {
            QComboBox *list = platform::editableList(&window, 0, 600, 3132, 315);
            platform::setListText(list, LongName);
            box = list;
            edit = list->lineEdit();
        } else {
            edit = platform::valueBox(&window, 0, 600, 972, 285);
            platform::setBoxText(edit, Fraction);
            box = edit;
        }
        box->show();
        before->setFocus();
        if (c.typedFirst) {
            box->setFocus();
            typeKey(box, Qt::Key_5, Qt::NoModifier, "5");
            before->setFocus();
        }
        const QString shown = edit->text();
        c.focus(&window, box, before);
        ASSERT_TRUE(edit->hasFocus());
        EXPECT_EQ(edit->hasSelectedText(), c.selected);
        EXPECT_EQ(firstShown(edit), 0);
        typeKey(box, Qt::Key_Z, Qt::NoModifier, "Z");
        if (c.selected)
            EXPECT_EQ(edit->text().toStdString(), "Z");
        else
            EXPECT_NE(edit->text(), QStringLiteral("Z"));
        // With a selection, Z replaces the text and leaves one character. Without one, Z is
        // inserted and the length grows by one.
        EXPECT_EQ(edit->text().size(), c.selected ? 1 : shown.size() + 1);
    }
}
