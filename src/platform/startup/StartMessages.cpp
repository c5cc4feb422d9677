#include "platform/startup/StartMessages.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace platform {

namespace {

// The context of a message lives only for the call: its texts are copied.
struct HeldMessage
{
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

struct Holder
{
    std::mutex mutex;
    bool holding = false;
    bool displayRefused = false;
    const char *displayRefusedLine = nullptr;
    QtMessageHandler passOn = nullptr;
    std::vector<HeldMessage> held;
};

// Never destroyed: a message from another thread may reach the handler after
// the holding has ended, even at exit.
Holder &holder()
{
    static Holder *const instance = new Holder;
    return *instance;
}

// A null text stays null: Qt's default handler tells a missing category from
// an empty one.
const char *textOrNull(const QByteArray &text)
{
    return text.isNull() ? nullptr : text.constData();
}

void passOnHeld(Holder &holder)
{
    for (const HeldMessage &message : holder.held) {
        const QMessageLogContext context(textOrNull(message.file), message.line,
            textOrNull(message.function), textOrNull(message.category));
        holder.passOn(message.type, context, message.text);
    }
    holder.held.clear();
}

// What Qt's xcb and Wayland plugins say when their display does not answer.
bool tellsDisplayRefused(const QString &text)
{
    return text.contains(QLatin1String("could not connect to display"))
        || text.contains(QLatin1String("Failed to create wl_display"));
}

void holdMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    Holder &start = holder();
    std::unique_lock lock(start.mutex);
    if (!start.holding) {
        const QtMessageHandler passOn = start.passOn;
        lock.unlock();
        passOn(type, context, text);
        return;
    }
    start.displayRefused = start.displayRefused || tellsDisplayRefused(text);
    if (type == QtFatalMsg && start.displayRefused) {
        std::fputs(start.displayRefusedLine, stderr);
        std::_Exit(1);
    }
    start.held.push_back({ type, QByteArray(context.file), context.line,
        QByteArray(context.function), QByteArray(context.category), text });
    if (type == QtFatalMsg) {
        passOnHeld(start);
        std::fflush(stderr);
        std::_Exit(1);
    }
}

}

StartMessages::StartMessages(const char *displayRefusedLine)
{
    Holder &start = holder();
    const std::lock_guard lock(start.mutex);
    start.holding = true;
    start.displayRefused = false;
    start.displayRefusedLine = displayRefusedLine;
    start.passOn = qInstallMessageHandler(holdMessage);
}

StartMessages::~StartMessages()
{
    Holder &start = holder();
    const std::lock_guard lock(start.mutex);
    // in order, before any message that waits for the lock
    passOnHeld(start);
    start.holding = false;
    qInstallMessageHandler(start.passOn);
}

}
