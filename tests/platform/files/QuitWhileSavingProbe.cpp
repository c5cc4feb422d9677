// A program that is asked to quit while its save waits on a disk that does
// not answer, for the test that checks that it ends at once and harms no file
// (ReplaceFileOffGuiThreadTest). Arguments: the settings (ProbeSettings),
// then the file to replace, then
// "waiting" (the quit comes while the program waits, as a session's end asks
// it), "offered" (it comes while the offer to stop waiting shows) or
// "stopped" (the user stopped waiting, then quit, as Quit does). The disk is
// a step of the save that does not return for 60 s.
#include "platform/files/ReplaceFileOffGuiThread.h"
#include "platform/windows/StopWaitingWindow.h"
#include "platform/windows/WaitOffGuiThreadOrStop.h"

#include "common/DrivenAlarmClock.h"
#include "common/ProbeSettings.h"
#include "common/ReplaceSteps.h"
#include "common/ShownOffer.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

namespace {

void say(const char *text)
{
    std::printf("%s\n", text);
    std::fflush(stdout);
}

}

int main(int argc, char **argv)
{
    ProbeSettings::take(argc, argv);
    if (argc != 3)
        return 2;
    QApplication app(argc, argv);
    const QString file = QString::fromLocal8Bit(argv[1]);
    const QByteArray when = argv[2];
    // never put back: the save still runs in it as the program ends
    platform::setReplaceStepHook([](platform::ReplaceStep step) {
        if (step == platform::ReplaceStep::PutIn) {
            std::this_thread::sleep_for(std::chrono::seconds(60));
            say("the disk answered"); // only where the program's end waited for it
        }
        return 0;
    });
    DrivenAlarmClock clock;
    clock.whenSet([&] {
        if (when == "waiting")
            return QCoreApplication::quit();
        clock.advance(platform::StopOfferDelay);
        platform::StopWaitingWindow *offer = shownOffer();
        if (!offer)
            return say("no offer");
        if (when == "offered")
            return QCoreApplication::quit();
        offer->stopButton()->click();
    });
    QTimer::singleShot(0, [&] {
        const platform::ReplaceResult saved
            = platform::replaceFileOffGuiThread(file, "the new file\n", nullptr,
                [](platform::ReplaceResult, const QString &) { say("told"); });
        say(saved == platform::ReplaceResult::Left ? "left" : "waited");
        if (when == "stopped")
            QCoreApplication::quit();
    });
    return app.exec();
}
