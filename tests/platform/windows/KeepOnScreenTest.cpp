/*
 * Checks that a dialog built on platform::Form asks for no minimise or maximise button and returns
 * to a normal, visible, active state from any state asked of it, while a window that asks for
 * those buttons keeps the state asked for. Dialogs are driven through ScriptedModals: each handler
 * runs while its form is shown modally, and TearDown unloads every form so each test gets fresh
 * ones. settle() pumps events so that state changes land before the checks.
 */
#include "platform/windows/KeepOnScreen.h"
#include "common/ScriptedServices.h"
#include "platform/windows/Form.h"
#include "platform/windows/Modal.h"

#include <QApplication>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

// Empty on purpose: as distinct types, form<>() keeps one instance of each, so one can be shown
// over the other.
class PlainDialog : public platform::Form
{
};

class OwnerDialog : public platform::Form
{
};

// As the main window is: a window of its own with minimise and maximise buttons.
class WindowWithButtons : public platform::Form
{
public:
    WindowWithButtons()
    {
        // Asks outright for a top-level window with minimise, maximise and close buttons, unlike
        // the dialogs.
        setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint
            | Qt::WindowCloseButtonHint);
    }
};

class KeepOnScreenTest : public testing::Test
{
protected:
    void TearDown() override { platform::unloadAllForms(); }
    ScriptedModals modals;
};

void settle()
{
    // Several passes, so that events posted while earlier ones were handled are handled too.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

}

TEST_F(KeepOnScreenTest, DialogsAskForNoMinimiseOrMaximiseButton)
{
    const Qt::WindowFlags flags = platform::form<PlainDialog>().windowFlags();
    // The mask keeps only the window type bits, dropping the hints.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowContextHelpButtonHint);
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
    // Qt names the frame's functions to the window manager only when one of
    // them is asked for; with none, it says that all are allowed.
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
}

TEST_F(KeepOnScreenTest, ADialogComesBackFromEveryStateItHasNoButtonFor)
{
    struct Case
    {
        const char *name;
        Qt::WindowStates requested;
    };
    const Case cases[] = {
        { "minimised", Qt::WindowMinimized },
        { "maximised", Qt::WindowMaximized },
        { "full screen", Qt::WindowFullScreen },
        { "minimised from maximised", Qt::WindowMinimized | Qt::WindowMaximized },
    };
    const Case *current = nullptr;
    modals.on<PlainDialog>([&](PlainDialog &d) {
        d.setWindowState(current->requested);
        settle();
        // WindowActive is masked off because the dialog is expected to be active; only the state
        // proper must be cleared.
        EXPECT_EQ(d.windowState() & ~Qt::WindowActive, Qt::WindowNoState);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(QApplication::activeWindow(), &d);
    });
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        current = &c;
        platform::showModal(platform::form<PlainDialog>());
        // Unloading between cases makes each case show a newly built dialog.
        platform::unloadAllForms();
    }
}

TEST_F(KeepOnScreenTest, AWindowWithTheButtonsKeepsTheStateAskedFor)
{
    WindowWithButtons &window = platform::form<WindowWithButtons>();
    window.show();
    window.showMaximized();
    settle();
    EXPECT_TRUE(window.isMaximized());
    window.showMinimized();
    settle();
    EXPECT_TRUE(window.isMinimized());
}

// A window manager minimises a dialog together with the windows it is
// transient for; the dialog comes back over them, and they with it.
TEST_F(KeepOnScreenTest, ARefusedMinimiseBringsTheOwnersBackBeneath)
{
    WindowWithButtons &main = platform::form<WindowWithButtons>();
    main.showMaximized();
    main.activateWindow();
    settle();
    modals.on<PlainDialog>([&](PlainDialog &d) {
        OwnerDialog &owner = platform::form<OwnerDialog>();
        // The nested showModal made the owner dialog the transient parent, so minimising spreads
        // to it.
        ASSERT_EQ(d.windowHandle()->transientParent(), owner.windowHandle());
        // Adding the minimised bit keeps the maximised one, which the check below relies on.
        main.setWindowState(main.windowState() | Qt::WindowMinimized);
        owner.setWindowState(Qt::WindowMinimized);
        d.setWindowState(Qt::WindowMinimized);
        settle();
        EXPECT_FALSE(d.isMinimized());
        EXPECT_FALSE(owner.isMinimized());
        EXPECT_FALSE(main.isMinimized());
        EXPECT_TRUE(main.isMaximized()) << "the main window comes back as it was";
        EXPECT_EQ(QApplication::activeWindow(), &d);
    });
    modals.on<OwnerDialog>(
        [](OwnerDialog &) { platform::showModal(platform::form<PlainDialog>()); });
    platform::showModal(platform::form<OwnerDialog>());
}
