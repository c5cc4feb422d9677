#include "platform/startup/StartMessages.h"

#include <QString>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <cstring>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Passed
{
    QtMsgType type;
    std::optional<std::string> file;
    int line;
    std::optional<std::string> function;
    std::optional<std::string> category;
    std::string text;
};

std::mutex g_passedMutex;
std::vector<Passed> g_passed;

std::optional<std::string> copied(const char *text)
{
    return text ? std::optional<std::string>(text) : std::nullopt;
}

void recordPassed(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    const std::lock_guard lock(g_passedMutex);
    g_passed.push_back({ type, copied(context.file), context.line, copied(context.function),
        copied(context.category), text.toStdString() });
}

// The handler that the start messages pass on to, as Qt's own would be.
class StartMessagesTest : public testing::Test
{
protected:
    void SetUp() override
    {
        g_passed.clear();
        m_previous = qInstallMessageHandler(recordPassed);
    }
    void TearDown() override { qInstallMessageHandler(m_previous); }

    // A message whose context texts live only for the call, as Qt's do.
    static void sendWithPassingContext(QtMsgType type, const char *category, const char *text)
    {
        char file[] = "plugin.cpp";
        char function[] = "connect";
        std::vector<char> categoryText(category, category + std::strlen(category) + 1);
        const QMessageLogContext context(file, 42, function, categoryText.data());
        qt_message_output(type, context, QString::fromLatin1(text));
        std::strcpy(file, "XXXXXXXXXX");
        std::strcpy(function, "XXXXXXX");
        std::fill(categoryText.begin(), categoryText.end() - 1, 'X');
    }

private:
    QtMessageHandler m_previous = nullptr;
};

}

// Held while the application is made, then passed on in their order with
// their context, which outlives the call that brought it.
TEST_F(StartMessagesTest, passesTheHeldMessagesOnWhenTheStartIsDone)
{
    {
        const platform::StartMessages held("the one line\n");
        sendWithPassingContext(QtWarningMsg, "qt.qpa.xcb", "first");
        qt_message_output(QtInfoMsg, QMessageLogContext(), QStringLiteral("second"));
        EXPECT_TRUE(g_passed.empty());
    }
    ASSERT_EQ(g_passed.size(), 2u);
    EXPECT_EQ(g_passed[0].type, QtWarningMsg);
    EXPECT_EQ(g_passed[0].file, "plugin.cpp");
    EXPECT_EQ(g_passed[0].line, 42);
    EXPECT_EQ(g_passed[0].function, "connect");
    EXPECT_EQ(g_passed[0].category, "qt.qpa.xcb");
    EXPECT_EQ(g_passed[0].text, "first");
    // a missing context stays missing, as Qt's default handler tells it apart
    EXPECT_EQ(g_passed[1].type, QtInfoMsg);
    EXPECT_EQ(g_passed[1].file, std::nullopt);
    EXPECT_EQ(g_passed[1].category, std::nullopt);
    EXPECT_EQ(g_passed[1].text, "second");

    qWarning("after the start");
    ASSERT_EQ(g_passed.size(), 3u);
    EXPECT_EQ(g_passed[2].text, "after the start");
}

// Another thread (the X11 reader starts inside the application's constructor)
// sends while the holding begins and ends: every message arrives once, intact.
TEST_F(StartMessagesTest, takesMessagesFromAnotherThreadAcrossTheEnd)
{
    constexpr int Sent = 2000;
    std::optional<platform::StartMessages> held;
    held.emplace("the one line\n");
    std::thread reader([] {
        for (int i = 0; i < Sent; ++i)
            qt_message_output(QtDebugMsg, QMessageLogContext(), QString::number(i));
    });
    for (int i = 0; i < Sent / 2; ++i)
        qt_message_output(QtDebugMsg, QMessageLogContext(), QStringLiteral("main"));
    held.reset();
    reader.join();

    const std::lock_guard lock(g_passedMutex);
    std::vector<std::string> fromReader;
    for (const Passed &passed : g_passed) {
        if (passed.text != "main")
            fromReader.push_back(passed.text);
    }
    ASSERT_EQ(g_passed.size(), static_cast<std::size_t>(Sent + Sent / 2));
    ASSERT_EQ(fromReader.size(), static_cast<std::size_t>(Sent));
    for (int i = 0; i < Sent; ++i)
        ASSERT_EQ(fromReader[i], std::to_string(i));
}

// The fatal end of a platform whose display does not answer, X11 or Wayland,
// is told in the one line alone, with status 1 and no abort; any other fatal
// end shows Qt's messages, also with status 1.
TEST_F(StartMessagesTest, endsAFatalStartWithStatusOne)
{
    const struct
    {
        const char *name;
        const char *warning;
        const char *expectedErrors; // the whole of it
    } cases[] = {
        { "X11 display does not answer", "could not connect to display :987", "^the one line\n$" },
        { "Wayland display does not answer", "Failed to create wl_display (No such file)",
            "^the one line\n$" },
        { "another fault", "Cannot load library libqxcb.so",
            "Cannot load library libqxcb.so.*no Qt platform plugin could be initialized" },
    };
    for (const auto &fatal : cases) {
        SCOPED_TRACE(fatal.name);
        EXPECT_EXIT(
            {
                qInstallMessageHandler(nullptr);
                const platform::StartMessages held("the one line\n");
                qWarning("%s", fatal.warning);
                qFatal("This application failed to start because no Qt platform plugin could "
                       "be initialized.");
            },
            testing::ExitedWithCode(1), fatal.expectedErrors);
    }
}
