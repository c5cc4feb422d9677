/*
 * Checks the platform control factories: each puts its widget under the given parent at a twips
 * geometry turned into pixels, with the text format, font, alignment and button defaults it sets.
 * The editable list tests drive a QComboBox with edits, key presses and wheel notches and count
 * activated signals, since only a real pick should emit one. A frame test checks where the border
 * line sits against its caption.
 */
#include "platform/controls/Controls.h"

#include "common/UserInput.h"
#include "platform/controls/Frame.h"
#include "platform/windows/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <functional>

TEST(ControlsTest, PlacesEachControlInTwips)
{
    // At 96 dpi, 1440 twips make 96 pixels, so one pixel is 15 twips; every expected rectangle
    // below depends on that ratio.
    ASSERT_EQ(platform::twips(1440), 96); // the pixels below are at 96 dpi
    QWidget parent;
    struct Case
    {
        const char *name;
        std::function<QWidget *()> make;
        QRect pixels;
    };
    // Worked numbers: 1455 by 255 twips gives 97 by 17 pixels, while 852 twips is 56.8 and is
    // expected as 57, and 288 is 19.2 and is expected as 19, so sizes round to the nearest pixel.
    // The page frame's top of 480 twips would be 32 pixels, yet it is expected at 8.
    const Case cases[] = {
        { "label", [&] { return platform::label(&parent, "a", 360, 480, 1455, 255); },
            { 24, 32, 97, 17 } },
        { "title", [&] { return platform::titleLabel(&parent, "t", 0, 0, 9015, 255); },
            { 0, 0, 601, 17 } },
        { "frame", [&] { return platform::frame(&parent, "f", 240, 1320, 3975, 2895); },
            { 16, 88, 265, 193 } },
        { "page frame", [&] { return platform::pageFrame(&parent, "p", 120, 480, 3000, 900); },
            { 8, 8, 200, 60 } },
        { "value box", [&] { return platform::valueBox(&parent, 2520, 360, 852, 288); },
            { 168, 24, 57, 19 } },
        { "check box", [&] { return platform::checkBox(&parent, "c", 2760, 1800, 1092, 372); },
            { 184, 120, 73, 25 } },
        { "button", [&] { return platform::button(&parent, "b", 5040, 4920, 1095, 372); },
            { 336, 328, 73, 25 } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QWidget *w = c.make();
        EXPECT_EQ(w->parentWidget(), &parent);
        EXPECT_EQ(w->geometry(), c.pixels);
    }
}

TEST(ControlsTest, LabelShowsMarkupAsTypedInItsOwnFont)
{
    QWidget parent;
    QGroupBox *bold = platform::frame(&parent, "Frame", 0, 0, 3000, 3000);
    QLabel *l = platform::label(
        bold, "<b>Lake</b>", 0, 0, 1000, 255, false, Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(l->textFormat(), Qt::PlainText);
    EXPECT_EQ(l->text(), "<b>Lake</b>");
    // A QLabel takes its parent's font unless it sets its own, so this shows the label is not left
    // with the bold font of the group box it sits in.
    EXPECT_FALSE(l->font().bold()); // not the bold of its frame
    EXPECT_EQ(l->alignment(), Qt::AlignRight | Qt::AlignVCenter);

    QLabel *title = platform::titleLabel(&parent, "Title", 0, 0, 1000, 255);
    EXPECT_TRUE(title->font().bold());
    EXPECT_DOUBLE_EQ(title->font().pointSizeF(), 9.75);
    EXPECT_EQ(title->alignment(), Qt::AlignCenter);
}

TEST(ControlsTest, ButtonIsNotAutoDefaultAndBoldUnlessAsked)
{
    QWidget parent;
    QPushButton *ok = platform::button(&parent, "O&K", 0, 0, 1095, 372);
    // Passing false as the extra argument gives a button that is not bold; leaving it out gives a
    // bold one.
    QPushButton *plain = platform::button(&parent, "&New", 0, 0, 1095, 372, false);
    EXPECT_FALSE(ok->autoDefault());
    EXPECT_FALSE(plain->autoDefault());
    EXPECT_TRUE(ok->font().bold());
    EXPECT_FALSE(plain->font().bold());
    EXPECT_EQ(platform::valueBox(&parent, 0, 0, 972, 288)->alignment(), Qt::AlignRight);
}

TEST(ControlsTest, EditableListKeepsWhatWasTypedAndPicksOnlyOnAPick)
{
    QWidget window;
    QComboBox *list = platform::editableList(&window, 0, 0, 3132, 315);
    list->addItems({ "Lake Erie", "Benzene" });
    int picks = 0;
    QObject::connect(list, &QComboBox::activated, [&picks] { ++picks; });

    for (const char *typed : { "lake erie", "Lake Erie", "Benz" }) {
        SCOPED_TRACE(typed);
        list->setEditText(typed);
        // Emitting editingFinished by hand stands in for focus leaving the box; a match of an
        // entry that differs only in case, an exact match and a partial match must all leave the
        // typed text as it is and emit no activated.
        emit list->lineEdit()->editingFinished(); // the user leaves the box
        EXPECT_EQ(list->currentText(), typed);
        EXPECT_EQ(picks, 0);
    }
    EXPECT_EQ(list->completer(), nullptr);
    const int before = list->count();
    list->setEditText("New Lake");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // A QComboBox inserts its edit text on Return by default, so an unchanged count shows that
    // insertion is turned off.
    QCoreApplication::sendEvent(list, &enter);
    EXPECT_EQ(list->count(), before); // Enter adds no entry
}

TEST(ControlsTest, FrameBorderRunsThroughTheMiddleOfItsCaption)
{
    QWidget window;
    auto *captioned = static_cast<platform::Frame *>(
        platform::frame(&window, "Database Operations", 120, 5400, 3975, 732));
    auto *plain = static_cast<platform::Frame *>(platform::frame(&window, "", 0, 0, 975, 975));
    // Half the font height puts the border line through the middle of the caption text; an empty
    // caption keeps the border at the top edge.
    EXPECT_EQ(captioned->borderTop(), captioned->fontMetrics().height() / 2);
    EXPECT_GT(captioned->borderTop(), 0);
    EXPECT_EQ(plain->borderTop(), 0);
}

TEST(ControlsTest, WheelOverAClosedListPicksNothingAndTakesNoFocus)
{
    QWidget window;
    QComboBox *list = platform::editableList(&window, 0, 0, 3132, 315);
    list->addItems({ "Benzene", "Toluene", "Lindane" });
    window.show();
    int picks = 0;
    QObject::connect(list, &QComboBox::activated, [&picks] { ++picks; });

    struct Case
    {
        int index; // the current entry before the notch
        int delta;
    };
    // The cases are no current entry, then a middle entry turned down and up, so neither wheel
    // direction may change the selection or the typed text.
    const Case cases[] = { { -1, -120 }, { 1, -120 }, { 1, 120 } };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "entry " << c.index << ", delta " << c.delta);
        list->setCurrentIndex(c.index);
        list->setEditText("Typed Name");
        // The notch goes to both the combo box and its line edit, since either may be the widget
        // under the pointer.
        turnWheel(list, c.delta);
        turnWheel(list->lineEdit(), c.delta);
        EXPECT_EQ(picks, 0);
        EXPECT_EQ(list->currentIndex(), c.index);
        EXPECT_EQ(list->currentText(), "Typed Name");
    }
    // Qt gives the focus on a wheel turn to a widget whose policy has WheelFocus
    EXPECT_NE(list->focusPolicy() & Qt::WheelFocus, Qt::WheelFocus);
    EXPECT_NE(list->focusPolicy() & Qt::StrongFocus, 0) << "a click or Tab still focuses it";
}

TEST(ControlsTest, WheelScrollsAnOpenList)
{
    QWidget window;
    QComboBox *list = platform::editableList(&window, 0, 0, 3132, 315);
    for (int i = 0; i < 60; ++i)
        list->addItem(QString("Chemical %1").arg(i));
    // Sixty entries with five visible give the popup a scroll range, which the ASSERT confirms
    // before the wheel is turned.
    list->setMaxVisibleItems(5);
    window.show();
    list->showPopup();
    QScrollBar *bar = list->view()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    const int before = bar->value();
    turnWheel(list->view()->viewport(), -120);
    EXPECT_GT(bar->value(), before);
    list->hidePopup();
}

TEST(ControlsTest, DownMovesOnFromTheEntryFollowed)
{
    QWidget window;
    QComboBox *list = platform::editableList(&window, 0, 0, 3132, 315);
    list->addItems({ "Benzene", "Toluene", "Benzene", "Lindane" });
    list->setCurrentIndex(-1);
    QStringList picked;
    QObject::connect(list, &QComboBox::activated, [&] { picked << list->currentText(); });

    list->setEditText("Benzene");
    // Index 2 is the second Benzene; following it makes Down go on to Lindane at index 3, not to
    // Toluene after the first Benzene.
    platform::followEntry(list, 2); // the second of two equal names
    EXPECT_EQ(list->currentIndex(), 2);
    EXPECT_EQ(list->currentText(), "Benzene");
    pressKey(list, Qt::Key_Down);
    EXPECT_EQ(picked, QStringList { "Lindane" });

    struct Case
    {
        const char *text;
        int index;
    };
    // an entry that is not the text shown, or none at all, is not followed
    const Case ignored[] = { { "Typed Name", 1 }, { "Toluene", 7 }, { "Toluene", -1 } };
    for (const Case &c : ignored) {
        SCOPED_TRACE(c.text);
        // Each case starts from entry 3, so any unwanted follow shows as a changed index: 1 is a
        // real entry whose text differs from the shown text, 7 is past the end and -1 is no entry.
        list->setCurrentIndex(3);
        list->setEditText(c.text);
        platform::followEntry(list, c.index);
        EXPECT_EQ(list->currentIndex(), 3);
        EXPECT_EQ(list->currentText(), c.text);
    }
}
