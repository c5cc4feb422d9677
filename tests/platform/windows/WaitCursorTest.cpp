/*
 * Checks how WaitCursor guards and prompts share the pointer: a prompt of each kind (message box,
 * save dialog, modal window) must wait under the normal pointer even inside nested guards, and the
 * hourglass must return once it closes. The scripted services record whether the hourglass was up
 * as each prompt was shown, and the fixture reads the last record. Guards are scoped in blocks, so
 * their ends can be checked through QGuiApplication::overrideCursor.
 */
#include "platform/windows/WaitCursor.h"
#include "common/ScriptedServices.h"
#include "platform/files/SaveFileDialog.h"
#include "platform/windows/Form.h"
#include "platform/windows/Messages.h"
#include "platform/windows/Modal.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <functional>

namespace {

// An empty form, the modal window the tests open and script through modals.on.
class PromptForm : public platform::Form
{
};

class PointerTest : public testing::Test
{
protected:
    // Unloads every form so one opened by a test is not still loaded in the next.
    void TearDown() override { platform::unloadAllForms(); }

    // Whether the hourglass was up while the prompt of each kind waited.
    struct Prompt
    {
        const char *name;
        std::function<void()> show;
        std::function<bool()> hourglassSeen;
    };
    // Whether the hourglass was up for the last prompt recorded; a prompt
    // never recorded fails, and counts as seen under the hourglass.
    template <class List, class Up> static bool atLast(const List &list, Up up)
    {
        if (list.empty()) {
            ADD_FAILURE() << "the prompt was never shown";
            return true;
        }
        return up(list.back());
    }
    // Each entry pairs a prompt with a check on its own scripted service; the checks capture this,
    // so the list is valid only while the fixture lives.
    std::vector<Prompt> prompts()
    {
        return {
            { "message box",
                [] { platform::showMessage("T", "text", platform::ExclamationOkStyle); },
                [this] {
                    return atLast(messages.recorded(), [](const auto &b) { return b.hourglassUp; });
                } },
            { "save dialog", [] { platform::saveFileDialog().askSaveFileName({}); },
                [this] {
                    return atLast(saveDialog.hourglassWhenAsked(), [](bool up) { return up; });
                } },
            { "modal window", [] { platform::showModal(platform::form<PromptForm>()); },
                [this] {
                    return atLast(modals.hourglassWhenShown(), [](bool up) { return up; });
                } },
        };
    }

    ScriptedModals modals;
    ScriptedMessages messages;
    ScriptedSaveDialog saveDialog;
};

}

TEST_F(PointerTest, EveryPromptWaitsUnderTheNormalPointerAndTheHourglassComesBack)
{
    for (const Prompt &prompt : prompts()) {
        SCOPED_TRACE(prompt.name);
        {
            // Two nested guards: the prompt must drop the hourglass whatever the depth, and
            // leaving the block ends both.
            platform::WaitCursor outer;
            platform::WaitCursor inner;
            ASSERT_TRUE(platform::WaitCursor::isHourglassUp());
            prompt.show();
            EXPECT_FALSE(prompt.hourglassSeen());
            EXPECT_TRUE(platform::WaitCursor::isHourglassUp());
        }
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

        // This show adds a new record, and hourglassSeen reads only that last one.
        prompt.show(); // with no guard alive the pointer stays normal
        EXPECT_FALSE(prompt.hourglassSeen());
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
}

TEST_F(PointerTest, AWindowsOwnWorkShowsTheHourglassAndItsPromptsDoNot)
{
    bool busyInWindow = false;
    // Runs while the modal window is shown; the guard inside stands for the window's own work.
    modals.on<PromptForm>([&](PromptForm &) {
        EXPECT_FALSE(platform::WaitCursor::isHourglassUp());
        platform::WaitCursor work; // a handler of the window at work
        busyInWindow = platform::WaitCursor::isHourglassUp();
        platform::showMessage("T", "inner", platform::ExclamationOkStyle);
        EXPECT_TRUE(platform::WaitCursor::isHourglassUp());
    });
    {
        platform::WaitCursor opener;
        platform::showModal(platform::form<PromptForm>());
        EXPECT_TRUE(platform::WaitCursor::isHourglassUp());
    }
    EXPECT_TRUE(busyInWindow);
    ASSERT_EQ(messages.recorded().size(), 1u);
    // The inner message was shown with the window's guard alive, yet recorded the normal pointer.
    EXPECT_FALSE(messages.recorded()[0].hourglassUp);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}
