#include "platform/windows/Form.h"
#include "common/ScriptedServices.h"
#include "platform/files/SaveFileDialog.h"
#include "platform/windows/MessageBox.h"
#include "platform/windows/Messages.h"
#include "platform/windows/Modal.h"
#include "platform/windows/Twips.h"

#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolTip>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>

namespace {

class CountingForm : public platform::Form
{
public:
    CountingForm()
    {
        Entry = new QLineEdit(this);
        OK = new QPushButton("OK", this);
        connect(OK, &QPushButton::clicked, this, [this] { hide(); });
        ++constructed;
    }
    void Form_Load() override { ++loads; }
    QLineEdit *Entry = nullptr;
    QPushButton *OK = nullptr;
    int loads = 0;
    static inline int constructed = 0;
};

class OtherForm : public platform::Form
{
};

class TaskBarForm : public platform::Form
{
public:
    TaskBarForm() { showOnTaskBar(); }
};

// A dialog with a Cancel that unloads it, answering Esc or not.
class CancelForm : public platform::Form
{
public:
    CancelForm()
    {
        Cancel = new QPushButton("Cancel", this);
        connect(Cancel, &QPushButton::clicked, this, [this] { unload(); });
    }
    QPushButton *Cancel = nullptr;
};

class FormTest : public testing::Test
{
protected:
    void TearDown() override { platform::unloadAllForms(); }
    ScriptedModals modals;
};

}

TEST_F(FormTest, LoadsOnceOnFirstUseAndKeepsEntriesWhenHidden)
{
    CountingForm &form = platform::form<CountingForm>();
    EXPECT_EQ(form.loads, 1);
    modals.on<CountingForm>([](CountingForm &f) {
        f.Entry->setText("kept");
        f.OK->click();
    });
    platform::showModal(form);
    EXPECT_EQ(&platform::form<CountingForm>(), &form);
    EXPECT_EQ(platform::form<CountingForm>().loads, 1);
    EXPECT_EQ(platform::form<CountingForm>().Entry->text(), "kept");
}

TEST_F(FormTest, UnloadMakesTheNextUseStartAfresh)
{
    const int before = CountingForm::constructed;
    platform::form<CountingForm>().Entry->setText("gone");
    platform::unload<CountingForm>();
    EXPECT_FALSE(platform::isLoaded<CountingForm>());
    EXPECT_EQ(platform::form<CountingForm>().Entry->text(), "");
    EXPECT_EQ(CountingForm::constructed, before + 2);
}

TEST_F(FormTest, NestedShowsKnowTheirOpener)
{
    platform::Form *openerSeen = nullptr;
    modals.on<OtherForm>([&](OtherForm &f) { openerSeen = platform::opener(f); });
    modals.on<CountingForm>(
        [](CountingForm &) { platform::showModal(platform::form<OtherForm>()); });
    platform::showModal(platform::form<CountingForm>());
    EXPECT_EQ(openerSeen, &platform::form<CountingForm>());
    EXPECT_TRUE(platform::modalStack().empty());
    EXPECT_EQ(modals.shown().size(), 2u);
}

// The program moves the focus with setFocus(), never by Tab: the mark must
// show all the same.
TEST_F(FormTest, AButtonGivenTheFocusShowsItsMarkBeforeAnyTab)
{
    CountingForm &form = platform::form<CountingForm>();
    auto *other = new QPushButton("Other", &form);
    other->move(0, 60);
    // as the program's buttons are: focus alone makes none the default
    form.OK->setAutoDefault(false);
    other->setAutoDefault(false);
    modals.on<CountingForm>([&](CountingForm &f) {
        f.OK->setFocus();
        ASSERT_TRUE(f.OK->hasFocus());
        const QImage focused = f.OK->grab().toImage();
        other->setFocus();
        const QImage unfocused = f.OK->grab().toImage();
        EXPECT_NE(focused, unfocused);
    });
    platform::showModal(form);
}

// Dialogs stay off the task bar, transient for the window they show over;
// a window that shows on it has no such owner.
TEST_F(FormTest, DialogsBelongToTheWindowBelowThemAndATaskBarWindowToNone)
{
    QWidget main;
    main.setWindowFlags(Qt::Window);
    main.show();
    QWindow *ownerOfCounting = nullptr;
    QWindow *ownerOfOther = nullptr;
    modals.on<OtherForm>([&](OtherForm &f) { ownerOfOther = f.windowHandle()->transientParent(); });
    modals.on<CountingForm>([&](CountingForm &f) {
        ownerOfCounting = f.windowHandle()->transientParent();
        platform::showModal(platform::form<OtherForm>());
    });
    platform::showModal(platform::form<CountingForm>());
    EXPECT_EQ(ownerOfCounting, main.windowHandle());
    EXPECT_EQ(ownerOfOther, platform::form<CountingForm>().windowHandle());

    TaskBarForm &own = platform::form<TaskBarForm>();
    bool ownerless = false;
    modals.on<TaskBarForm>(
        [&](TaskBarForm &f) { ownerless = f.windowHandle()->transientParent() == nullptr; });
    platform::showModal(own);
    EXPECT_TRUE(ownerless);
    EXPECT_EQ(own.windowType(), Qt::Window);
}

// A window manager's close is the dialog's Cancel where it has one, and
// nothing otherwise.
TEST_F(FormTest, ClosingByTheFrameActsAsTheCancelWhereThereIsOne)
{
    struct Case
    {
        const char *name;
        bool escToo;
        bool named;
        bool enabled;
        bool unloaded;
    };
    const Case cases[] = {
        { "Cancel named for the frame", false, true, true, true },
        { "Cancel that Esc presses", true, true, true, true },
        { "Cancel disabled", false, true, false, false },
        { "no Cancel", false, false, true, false },
    };
    const Case *current = nullptr;
    bool closed = false;
    modals.on<CancelForm>([&](CancelForm &f) {
        f.close();
        closed = f.isUnloaded();
        EXPECT_EQ(f.isVisible(), !current->unloaded);
    });
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        current = &c;
        CancelForm &form = platform::form<CancelForm>();
        if (c.named && c.escToo)
            form.setCancelButton(form.Cancel);
        else if (c.named)
            form.setFrameCloseButton(form.Cancel);
        form.Cancel->setEnabled(c.enabled);
        platform::showModal(form);
        EXPECT_EQ(closed, c.unloaded);
        platform::unloadAllForms();
    }
}

namespace {

// A window without a caption, painted white inside as the diagram is.
class CaptionlessForm : public platform::Form
{
public:
    CaptionlessForm()
    {
        setClientSizeTwips(1500, 750);
        removeTitleBar();
        setAutoFillBackground(true);
        QPalette white = palette();
        white.setColor(QPalette::Window, Qt::white);
        setPalette(white);
        Entry = new QLineEdit(this);
        Entry->setGeometry(10, 20, 60, 20);
        Cancel = new QPushButton("Cancel", this);
        Cancel->setGeometry(10, 45, 60, 20);
        connect(Cancel, &QPushButton::clicked, this, [this] { unload(); });
        setFrameCloseButton(Cancel);
    }
    QLineEdit *Entry = nullptr;
    QPushButton *Cancel = nullptr;
};

}

// No window manager draws a border alone: the window asks for no title bar
// and draws its fixed border itself, around a client area of its designed
// size that holds the controls at their places; a window with a caption keeps
// its title bar.
TEST_F(FormTest, AWindowWithoutCaptionDrawsItsBorderAroundItsDesignedClientArea)
{
    CaptionlessForm &f = platform::form<CaptionlessForm>();
    EXPECT_TRUE(f.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_FALSE(f.windowFlags().testFlag(Qt::WindowTitleHint));
    EXPECT_EQ(f.windowType(), Qt::Dialog);
    ASSERT_TRUE(f.hasDrawnBorder());
    QWidget *client = f.clientArea();
    const QSize designed(platform::twips(1500), platform::twips(750));
    EXPECT_EQ(client->size(), designed);
    const int border = client->x();
    EXPECT_GE(border, 2);
    EXPECT_LE(border, 4);
    EXPECT_EQ(client->y(), border);
    EXPECT_EQ(f.size(), designed + QSize(2 * border, 2 * border));
    EXPECT_EQ(f.Entry->parentWidget(), client);
    EXPECT_EQ(f.Entry->geometry(), QRect(10, 20, 60, 20));
    EXPECT_EQ(f.Entry->mapTo(&f, QPoint()), QPoint(10 + border, 20 + border));

    // raised: light at the top and left, dark at the bottom and right, and
    // in the dialog's colours around a client painted white
    const QImage image = f.grab().toImage();
    const QColor inside = image.pixelColor(border + 50, border + 5);
    const QColor top = image.pixelColor(50, 0);
    const QColor bottom = image.pixelColor(50, f.height() - 1);
    const QColor left = image.pixelColor(0, 30);
    const QColor right = image.pixelColor(f.width() - 1, 30);
    EXPECT_EQ(inside, QColor(Qt::white));
    EXPECT_EQ(top, left);
    EXPECT_EQ(bottom, right);
    EXPECT_GT(top.lightness(), bottom.lightness());
    EXPECT_NE(image.pixelColor(border - 1, 30), QColor(Qt::white));

    modals.on<CaptionlessForm>([](CaptionlessForm &w) { w.close(); });
    platform::showModal(f);
    EXPECT_FALSE(platform::isLoaded<CaptionlessForm>()) << "the frame's close still cancels";

    CountingForm &captioned = platform::form<CountingForm>();
    EXPECT_TRUE(captioned.windowFlags().testFlag(Qt::WindowTitleHint));
    EXPECT_FALSE(captioned.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_FALSE(captioned.hasDrawnBorder());
    EXPECT_EQ(captioned.clientArea(), &captioned);
}

namespace {

// A box or dialog that leaves the activation on another window as it closes,
// as a window manager may leave it on the closed dialog.
class StrayActivation : public platform::MessageService, public platform::SaveFileDialogService
{
public:
    StrayActivation() { m_stray.setWindowFlags(Qt::Window); }
    void strayAway()
    {
        m_stray.show();
        m_stray.activateWindow();
        QCoreApplication::processEvents();
    }
    int show(const QString &, const QString &, int) override
    {
        strayAway();
        return platform::AnswerOk;
    }
    QString askSaveFileName(const platform::SaveFileRequest &) override
    {
        strayAway();
        return QString();
    }

private:
    QWidget m_stray;
};

}

// Keys would go nowhere until a click: the window below gets the activation back.
TEST_F(FormTest, AClosedNestedDialogGivesTheActivationBackToItsOwner)
{
    StrayActivation stray;
    platform::setMessageService(&stray);
    platform::setSaveFileDialogService(&stray);
    modals.on<OtherForm>([&](OtherForm &) { stray.strayAway(); });
    struct Case
    {
        const char *name;
        std::function<void()> openNested;
    };
    const Case cases[] = {
        { "modal dialog", [] { platform::showModal(platform::form<OtherForm>()); } },
        { "message box",
            [] { platform::messages().show("Title", "Text", platform::ExclamationOkStyle); } },
        { "save dialog", [] { platform::saveFileDialog().askSaveFileName({}); } },
    };
    const Case *current = nullptr;
    bool ownerActiveAgain = false;
    modals.on<CountingForm>([&](CountingForm &f) {
        current->openNested();
        QCoreApplication::processEvents();
        ownerActiveAgain = QApplication::activeWindow() == &f;
    });
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        current = &c;
        ownerActiveAgain = false;
        platform::showModal(platform::form<CountingForm>());
        EXPECT_TRUE(ownerActiveAgain);
    }
    platform::setMessageService(nullptr);
    platform::setSaveFileDialogService(nullptr);
}

TEST(TwipsTest, ConvertsAtTheGivenDpi)
{
    struct Case
    {
        int twips;
        double dpi;
        int pixels;
    };
    const Case cases[]
        = { { 1440, 96, 96 }, { 15, 96, 1 }, { 8955, 96, 597 }, { 1440, 120, 120 }, { 0, 96, 0 } };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.twips << " twips at " << c.dpi << " dpi");
        EXPECT_EQ(platform::twipsToPixels(c.twips, c.dpi), c.pixels);
    }
}

// Once the program has set its application font, a message box, its text and
// its buttons, and a tooltip are drawn in the windows' face at their size, as
// a window is; the title bar's font stays the system's, the face the window
// manager draws its captions in.
TEST(TwipsTest, TheApplicationFontGivesMessageBoxesAndTooltipsTheWindowsFace)
{
    const QFont before = QApplication::font();
    const QFont titleBefore = QApplication::font("QMdiSubWindowTitleBar");
    platform::setApplicationFont();
    {
        platform::MessageBox box;
        box.setWindowTitle(QStringLiteral("Outside Reasonable Bounds"));
        box.setText(QStringLiteral("The temperature must lie between -50 and 50."));
        box.setIcon(QMessageBox::Warning);
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.show();
        std::vector<QWidget *> parts = { &box, box.findChild<QLabel *>("qt_msgbox_label") };
        for (QAbstractButton *button : box.buttons())
            parts.push_back(button);
        ASSERT_EQ(parts.size(), 4u);
        for (QWidget *part : parts) {
            ASSERT_NE(part, nullptr);
            SCOPED_TRACE(part->metaObject()->className());
            EXPECT_EQ(QFontInfo(part->font()).family().toStdString(), "Liberation Sans");
            EXPECT_DOUBLE_EQ(part->font().pointSizeF(), 8.25);
            EXPECT_EQ(part->font().stretch(), 92);
            EXPECT_FALSE(part->font().bold());
        }
        EXPECT_EQ(QFontInfo(QToolTip::font()).family().toStdString(), "Liberation Sans");
        EXPECT_EQ(QApplication::font("QMdiSubWindowTitleBar"), titleBefore);
    }
    QApplication::setFont(before);
}
