#include "platform/windows/ClickThroughGuard.h"

#include "common/ScriptedServices.h"
#include "common/UserInput.h"
#include "platform/windows/Form.h"
#include "platform/windows/Modal.h"
#include "platform/windows/WaitOffGuiThread.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleHints>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// A dialog whose OK closes it and whose check box does not.
class OkForm : public platform::Form
{
public:
    OkForm()
    {
        resize(200, 120);
        OK = new QPushButton("&OK", this);
        OK->setGeometry(10, 10, 80, 30);
        connect(OK, &QPushButton::clicked, this, [this] { hide(); });
        setDefaultButton(OK);
        Tables = new QCheckBox("Tables", this);
        Tables->setGeometry(10, 60, 120, 30);
    }
    QPushButton *OK = nullptr;
    QCheckBox *Tables = nullptr;
};

// Shown as exec() shows it, without waiting.
OkForm &showModalNow()
{
    OkForm &form = platform::form<OkForm>();
    form.setWindowModality(Qt::ApplicationModal);
    form.show();
    return form;
}

// A click at the widget's middle, at the given time; the release follows 60 ms later.
QPointF clickAt(QWidget *widget, quint64 time)
{
    const QPointF at = middleOnScreen(widget);
    sendMouse(widget, QEvent::MouseButtonPress, at, time);
    sendMouse(widget, QEvent::MouseButtonRelease, at, time + 60);
    return at;
}

// Keeps the events that reach a control, but for its painting.
class EventLog : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::Paint && event->type() != QEvent::UpdateRequest)
            seen << event->type();
        return false;
    }
    QList<QEvent::Type> seen;
};

// A window with a box that has the focus, and a control of each kind that
// can lie under a dialog's button.
class Beneath : public QWidget
{
public:
    Beneath()
    {
        resize(400, 300);
        typed = new QLineEdit("Spring case", this);
        typed->setGeometry(10, 250, 150, 24);
        button = new QPushButton("Cancel", this);
        box = new QLineEdit("Autumn comment", this);
        box->setCursorPosition(3);
        for (QWidget *control : { static_cast<QWidget *>(button), static_cast<QWidget *>(box) }) {
            control->resize(80, 30);
            control->setAttribute(Qt::WA_Hover);
            control->installEventFilter(&log);
        }
    }
    QLineEdit *typed = nullptr;
    QPushButton *button = nullptr;
    QLineEdit *box = nullptr;
    EventLog log;
};

class ClickThroughGuardTest : public testing::Test
{
protected:
    void SetUp() override
    {
        {
            platform::ClickThroughGuard installed;
        }
        beneath.setWindowFlags(Qt::Window);
        beneath.resize(300, 300);
        beneath.show();
    }
    void TearDown() override { platform::unloadAllForms(); }

    // A press at `at` and `time` and its release; what of them, and of the
    // double-click that Qt makes of the press, reaches the window beneath.
    std::vector<QEvent::Type> pressBeneath(
        QPointF at, quint64 time, Qt::MouseButton button = Qt::LeftButton)
    {
        beneath.seen.clear();
        sendMouse(&beneath, QEvent::MouseButtonPress, at, time, button);
        sendMouse(&beneath, QEvent::MouseButtonRelease, at, time + 60, button);
        return beneath.seen;
    }

    static int interval() { return QGuiApplication::styleHints()->mouseDoubleClickInterval(); }
    static int distance() { return QGuiApplication::styleHints()->mouseDoubleClickDistance(); }

    MouseLog beneath;
    ScriptedModals modals;
};

const std::vector<QEvent::Type> AClick { QEvent::MouseButtonPress, QEvent::MouseButtonRelease };
// Qt's widgets get the double-click in place of the second press.
const std::vector<QEvent::Type> ADoubleClick { QEvent::MouseButtonDblClick,
    QEvent::MouseButtonRelease };
}

// Only the second press of a double-click on OK, by its own time stamp and
// place, is held, with its release and the double-click Qt makes of it.
TEST_F(ClickThroughGuardTest, OnlyTheRestOfADoubleClickThatClosedAModalWindowIsHeld)
{
    struct Case
    {
        const char *what;
        int dx;
        int dy;
        int dt; // after the closing press
        Qt::MouseButton button;
        std::vector<QEvent::Type> reachesBeneath;
    };
    const int d = distance();
    const Case cases[] = {
        { "the second press on the same spot", 0, 0, 150, Qt::LeftButton, {} },
        { "at the double-click distance", d, -d, 150, Qt::LeftButton, {} },
        { "beyond the distance", d + 1, 0, 150, Qt::LeftButton, AClick },
        { "beyond the distance, upwards", 0, -d - 1, 150, Qt::LeftButton, AClick },
        { "at the end of the interval", 0, 0, interval() - 1, Qt::LeftButton, {} },
        { "made once the interval is over, handled at once", 0, 0, interval(), Qt::LeftButton,
            AClick },
        { "of another button", 0, 0, 150, Qt::RightButton, AClick },
    };
    quint64 time = 1'000'000;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        time += 10'000;
        OkForm &form = showModalNow();
        const QPointF closedAt = clickAt(form.OK, time);
        ASSERT_FALSE(form.isVisible());
        EXPECT_EQ(
            pressBeneath(closedAt + QPointF(c.dx, c.dy), time + c.dt, c.button), c.reachesBeneath);
    }
}

TEST_F(ClickThroughGuardTest, AfterTheRestOfTheDoubleClickEveryPressActs)
{
    OkForm &form = showModalNow();
    const quint64 time = 5'000'000;
    const QPointF closedAt = clickAt(form.OK, time);
    sendMouse(&beneath, QEvent::MouseButtonPress, closedAt, time + 120);
    sendMouse(&beneath, QEvent::MouseButtonRelease, closedAt, time + 180);
    EXPECT_TRUE(beneath.seen.empty());
    EXPECT_EQ(pressBeneath(closedAt, time + 240), AClick) << "a third press";
}

// A release lost on its way (the pointer left for another program) must not
// take the release of the next click with it.
TEST_F(ClickThroughGuardTest, AHeldPressWhoseReleaseNeverCameHoldsNoLaterRelease)
{
    OkForm &form = showModalNow();
    const quint64 time = 5'000'000;
    const QPointF closedAt = clickAt(form.OK, time);
    sendMouse(&beneath, QEvent::MouseButtonPress, closedAt, time + 120);
    beneath.seen.clear();
    const QPointF elsewhere = closedAt + QPointF(distance() + 40, 0);
    sendMouse(&beneath, QEvent::MouseButtonPress, elsewhere, time + 2000);
    sendMouse(&beneath, QEvent::MouseButtonRelease, elsewhere, time + 2060);
    EXPECT_EQ(beneath.seen,
        (std::vector<QEvent::Type> { QEvent::MouseButtonPress, QEvent::MouseButtonRelease }));
}

// The held press, a small move of it and its release reach no control
// beneath: the focus stays where the closing left it, and the control gets no
// click, pressed or hovered look, focus or selection.
TEST_F(ClickThroughGuardTest, TheHeldRestOfADoubleClickChangesNothingBeneath)
{
    Beneath window;
    window.show();
    window.activateWindow();
    window.typed->setFocus();
    const QSignalSpy clicked(window.button, &QPushButton::clicked);
    quint64 time = 7'000'000;
    for (QWidget *under :
        { static_cast<QWidget *>(window.button), static_cast<QWidget *>(window.box) }) {
        SCOPED_TRACE(under->metaObject()->className());
        time += 10'000;
        window.button->hide();
        window.box->hide();
        OkForm &form = showModalNow();
        const QPointF closedAt = middleOnScreen(form.OK);
        under->move((window.mapFromGlobal(closedAt) - QPointF(40, 15)).toPoint());
        under->show();
        clickAt(form.OK, time);
        ASSERT_FALSE(form.isVisible());
        window.log.seen.clear();
        sendMouse(&window, QEvent::MouseButtonPress, closedAt, time + 150);
        sendMouse(&window, QEvent::MouseMove, closedAt + QPointF(3, 0), time + 170);
        sendMouse(&window, QEvent::MouseButtonRelease, closedAt + QPointF(3, 0), time + 210);
        EXPECT_EQ(window.focusWidget(), window.typed);
        EXPECT_TRUE(window.log.seen.isEmpty()) << window.log.seen.size() << " events";
        EXPECT_FALSE(under->underMouse());
        EXPECT_FALSE(window.button->isDown());
        EXPECT_EQ(clicked.count(), 0);
        EXPECT_EQ(window.box->selectedText(), "");
        EXPECT_EQ(window.box->cursorPosition(), 3);
        platform::unloadAllForms();
    }

    clickMouseAt(&window, middleOnScreen(window.box)); // a click of its own acts
    EXPECT_EQ(window.focusWidget(), window.box);
}

// Each closes a window after a click on it; a press on the clicked spot
// right after acts.
TEST_F(ClickThroughGuardTest, AWindowClosedOtherwiseThanByAClickHoldsNothing)
{
    struct Case
    {
        const char *what;
        std::function<QPointF(quint64)> clickAndClose;
    };
    const Case cases[] = {
        { "Enter after a click on the check box",
            [](quint64 time) {
                OkForm &form = showModalNow();
                const QPointF at = clickAt(form.Tables, time);
                pressKey(form.Tables, Qt::Key_Return);
                return at;
            } },
        { "an access key after a click on the check box",
            [](quint64 time) {
                OkForm &form = showModalNow();
                const QPointF at = clickAt(form.Tables, time);
                QCoreApplication::processEvents(); // the key comes after the click's end
                typeKey(form.Tables, Qt::Key_O, Qt::AltModifier);
                return at;
            } },
        { "code, after a click on the check box",
            [](quint64 time) {
                OkForm &form = showModalNow();
                const QPointF at = clickAt(form.Tables, time);
                QCoreApplication::processEvents();
                form.hide();
                return at;
            } },
        { "a click on OK of a modeless window",
            [](quint64 time) {
                OkForm &form = platform::form<OkForm>();
                form.show();
                return clickAt(form.OK, time);
            } },
        { "a modal show whose script closes it by code",
            [this](quint64 time) {
                QPointF at;
                modals.on<OkForm>([&](OkForm &form) {
                    at = clickAt(form.Tables, time);
                    QCoreApplication::processEvents();
                    form.OK->click();
                });
                platform::showModal(platform::form<OkForm>());
                return at;
            } },
    };
    quint64 time = 9'000'000;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        time += 10'000;
        const QPointF at = c.clickAndClose(time);
        EXPECT_FALSE(platform::form<OkForm>().isVisible());
        EXPECT_EQ(pressBeneath(at, time + 150), ADoubleClick);
        platform::unloadAllForms();
    }
}

// The guard's end judges a show that a script plays, where no modal window hides.
TEST_F(ClickThroughGuardTest, AModalShowClosedByAClickHoldsTheRestOfIt)
{
    QPointF at;
    const quint64 time = 20'000'000;
    modals.on<OkForm>([&](OkForm &form) { at = clickAt(form.OK, time); });
    platform::showModal(platform::form<OkForm>());
    EXPECT_TRUE(pressBeneath(at, time + 150).empty());
}

namespace {
// A dialog whose OK asks a server first, as Print does: each wait runs an
// event loop of its own inside the click's handler.
class WaitingOkForm : public platform::Form
{
public:
    WaitingOkForm()
    {
        resize(200, 120);
        OK = new QPushButton("&OK", this);
        OK->setGeometry(10, 10, 80, 30);
        connect(OK, &QPushButton::clicked, this, [this] {
            for (int i = 0; i < waits; ++i)
                platform::waitOffGuiThread([] {});
            if (closes)
                hide();
        });
    }
    QPushButton *OK = nullptr;
    int waits = 1;
    bool closes = true;
};
}

TEST_F(ClickThroughGuardTest, AHandlerThatWaitsBeforeItClosesItsWindowHoldsTheRestOfTheClick)
{
    quint64 time = 30'000'000;
    for (const int waits : { 1, 2 }) {
        SCOPED_TRACE(testing::Message() << waits << " waits");
        time += 10'000;
        WaitingOkForm &form = platform::form<WaitingOkForm>();
        form.waits = waits;
        form.setWindowModality(Qt::ApplicationModal);
        form.show();
        const QPointF closedAt = clickAt(form.OK, time);
        ASSERT_FALSE(form.isVisible());
        EXPECT_TRUE(pressBeneath(closedAt, time + 150).empty());
        platform::unloadAllForms();
    }

    // The click has ended once its handler has returned and the event loop
    // turns: a window that code closes after that holds nothing.
    time += 10'000;
    WaitingOkForm &form = platform::form<WaitingOkForm>();
    form.closes = false;
    form.setWindowModality(Qt::ApplicationModal);
    form.show();
    const QPointF at = clickAt(form.OK, time);
    QCoreApplication::processEvents();
    form.hide();
    EXPECT_EQ(pressBeneath(at, time + 150), ADoubleClick);
}
