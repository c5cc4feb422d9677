/*
 * Checks that a click arriving just after a modal window closes is kept from the window beneath.
 * MouseLog records each mouse event it receives, and send delivers a synthetic left-button event
 * straight to it. SetUp shortens the double-click interval to HoldMs, builds and destroys a
 * ClickThroughGuard, and shows the window beneath; the tests then expect the guarding to work.
 * TearDown restores the interval and unloads the forms. waitOutTheInterval lets every earlier
 * close age past the interval, so each case starts with nothing recent.
 */
#include "platform/ClickThroughGuard.h"

#include "common/ScriptedServices.h"
#include "platform/Form.h"
#include "platform/Modal.h"

#include <QDialog>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

namespace {

// The window beneath: every mouse event that reaches it, in order.
class MouseLog : public QWidget
{
public:
    QList<QEvent::Type> seen;

protected:
    void mousePressEvent(QMouseEvent *) override { seen << QEvent::MouseButtonPress; }
    void mouseReleaseEvent(QMouseEvent *) override { seen << QEvent::MouseButtonRelease; }
    void mouseDoubleClickEvent(QMouseEvent *) override { seen << QEvent::MouseButtonDblClick; }
};

void send(QWidget *widget, QEvent::Type type)
{
    const QPointF at(5, 5);
    // A release reports no button still held, while a press or double-click reports the left
    // button down, as real events do.
    const Qt::MouseButtons down = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton, down, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

void closeAModalDialog()
{
    // The dialog is shown and hidden at once; hiding a modal dialog is the close that should hold
    // the next click.
    QDialog dialog;
    dialog.setModal(true);
    dialog.show();
    dialog.hide();
}

class ClickThroughGuardTest : public testing::Test
{
protected:
    void SetUp() override
    {
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(HoldMs);
        { platform::ClickThroughGuard installed; }
        beneath.resize(50, 50);
        beneath.show();
    }
    void TearDown() override
    {
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(m_interval);
        platform::unloadAllForms();
    }
    // Every close before now is longer ago than the double-click interval.
    static void waitOutTheInterval()
    {
        // The extra 50 ms keeps timing jitter from leaving a close inside the interval.
        std::this_thread::sleep_for(std::chrono::milliseconds(HoldMs + 50));
    }

    static constexpr int HoldMs = 200;
    MouseLog beneath;
    ScriptedModals modals;

private:
    // This is read while the fixture is built, before SetUp changes the interval, so TearDown puts
    // back the value the test found.
    const int m_interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
};

const QList<QEvent::Type> AClick{QEvent::MouseButtonPress, QEvent::MouseButtonRelease};

}

TEST_F(ClickThroughGuardTest, APressJustAfterAModalWindowClosesReachesNoWindow)
{
    struct Case
    {
        const char *what;
        std::function<void()> before;
        QList<QEvent::Type> delivered;
    };
    // Closing a modal window swallows the whole click. A modeless window, or a close older than
    // the interval, lets the click through.
    const Case cases[] = {
        {"a modal dialog hid", closeAModalDialog, {}},
        {"a modal show ended", [] { platform::showModal(platform::form<platform::Form>()); }, {}},
        {"a modeless window hid",
         [] {
             QWidget window;
             window.show();
             window.hide();
         },
         AClick},
        {"a modal dialog hid longer ago than the interval",
         [] {
             closeAModalDialog();
             waitOutTheInterval();
         },
         AClick},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Waiting first keeps the previous case's close from holding this case's click.
        waitOutTheInterval();
        beneath.seen.clear();
        c.before();
        send(&beneath, QEvent::MouseButtonPress);
        send(&beneath, QEvent::MouseButtonRelease);
        EXPECT_EQ(beneath.seen, c.delivered);
    }
}

TEST_F(ClickThroughGuardTest, TheWholeDoubleClickIsHeldAndTheNextClickGoesThrough)
{
    waitOutTheInterval();
    closeAModalDialog();
    send(&beneath, QEvent::MouseButtonPress);
    send(&beneath, QEvent::MouseButtonRelease);
    // The double-click that follows the held click is held as well.
    send(&beneath, QEvent::MouseButtonDblClick);
    waitOutTheInterval(); // a held press keeps its release, however late
    // This release comes after the interval has passed, but it is still held because its press
    // was.
    send(&beneath, QEvent::MouseButtonRelease);
    EXPECT_TRUE(beneath.seen.isEmpty());

    // A new press after the interval reaches the window, together with its release.
    send(&beneath, QEvent::MouseButtonPress);
    send(&beneath, QEvent::MouseButtonRelease);
    EXPECT_EQ(beneath.seen, AClick);
}
