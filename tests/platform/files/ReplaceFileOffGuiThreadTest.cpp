#include "platform/files/ReplaceFileOffGuiThread.h"

#include "platform/windows/StopWaitingWindow.h"
#include "platform/windows/WaitOffGuiThreadOrStop.h"

#include "common/DrivenAlarmClock.h"
#include "common/FatThroughFuse.h"
#include "common/HeldDisk.h"
#include "common/Probe.h"
#include "common/RunFolder.h"
#include "common/ShownOffer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

namespace {

using namespace std::chrono_literals;

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

}

// A save that the disk holds is offered to be stopped at two seconds, in the
// file's name; stopped, it leaves the old file whole and goes on alone, and
// how it ended (written, or not, with the reason) is told when it comes.
TEST(ReplaceFileOffGuiThreadTest, AStoppedSaveGoesOnAloneAndTellsItsEnd)
{
    struct Case
    {
        const char *name;
        int reason; // of the held step
        platform::ReplaceResult end;
        QString error;
        QByteArray content; // afterwards
    };
    const Case cases[] = {
        { "written", 0, platform::ReplaceResult::Written, "", "the new file\n" },
        { "failed", EIO, platform::ReplaceResult::NotWritten, "Input/output error",
            "the old file\n" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath("Sim1.csv");
        {
            QFile old(path);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("the old file\n");
        }
        DrivenAlarmClock clock;
        HeldDisk disk(c.reason);
        QString caption, text, button;
        QByteArray whenStopped;
        clock.whenSet([&] {
            clock.advance(2000ms);
            platform::StopWaitingWindow *offer = shownOffer();
            if (!offer)
                return disk.let();
            caption = offer->windowTitle();
            text = offer->findChild<QLabel *>("qt_msgbox_label")->text();
            button = offer->stopButton()->text();
            whenStopped = contentOf(path);
            offer->stopButton()->click();
        });
        struct Told
        {
            std::optional<platform::ReplaceResult> end;
            QString error;
        };
        const auto told = std::make_shared<Told>();
        QString error = "untouched";
        const platform::ReplaceResult saved = platform::replaceFileOffGuiThread(path,
            "the new file\n", &error, [told](platform::ReplaceResult end, const QString &why) {
                told->end = end;
                told->error = why;
            });

        EXPECT_EQ(saved, platform::ReplaceResult::Left);
        EXPECT_EQ(error, "untouched");
        EXPECT_EQ(caption, "Waiting for the Disk");
        // the lines as the offer breaks them, each break read as a blank
        EXPECT_EQ(text.replace('\n', ' '),
            QDir::toNativeSeparators(path)
                + " The system has not yet finished writing this file. A file of this name "
                  "stays as it was until the new one is complete. You may stop waiting and go "
                  "on working: once the system has finished, you will be told whether the file "
                  "was written.");
        EXPECT_EQ(button, "&Stop Waiting");
        EXPECT_EQ(whenStopped, "the old file\n");
        EXPECT_EQ(contentOf(path), "the old file\n");
        EXPECT_FALSE(told->end) << "told before it ended";

        disk.let();
        ASSERT_TRUE(processEventsUntil([&] { return told->end.has_value(); }));
        EXPECT_EQ(*told->end, c.end);
        EXPECT_EQ(told->error, c.error);
        EXPECT_EQ(contentOf(path), c.content);
        EXPECT_EQ(
            QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList { "Sim1.csv" });
    }
}

// A program asked to quit while its save waits on a disk that does not
// answer, with the offer to stop waiting up or not, or once the user has
// stopped waiting, ends at once and leaves the old file whole.
TEST(ReplaceFileOffGuiThreadTest, AQuitDuringTheWaitEndsTheProgramAndHarmsNoFile)
{
    for (const char *when : { "waiting", "offered", "stopped" }) {
        SCOPED_TRACE(when);
        QTemporaryDir dir(runFolderTemplate("quit-saving"));
        const QString path = dir.filePath("Sim1.csv");
        {
            QFile old(path);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("the old file\n");
        }
        const Probe::Outcome probe = Probe(TARNO_QUIT_SAVING_PROBE)
                                         .withBound(std::chrono::seconds(90))
                                         .run({ path, when });
        ASSERT_TRUE(probe.inTime) << "still running after 90 s";
        EXPECT_EQ(probe.signal, 0);
        EXPECT_TRUE(probe.finished) << "it ended with another status than 0";
        EXPECT_EQ(QByteArray::fromStdString(probe.output).trimmed(), "left");
        EXPECT_EQ(contentOf(path), "the old file\n");
        EXPECT_EQ(
            QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList { "Sim1.csv" });
    }
}

// A save left running gives way to a later save of the program to the same
// file, however the later one names it, and leaves nothing of its own: on a
// file system without unnamed files its hidden file goes too.
TEST(ReplaceFileOffGuiThreadTest, ASaveLeftRunningGivesWayToALaterOneToTheSameFile)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("out");
    ASSERT_TRUE(QDir().mkdir(folder));
    ASSERT_TRUE(QFile::link("out/Sim1.csv", dir.filePath("link.csv")));
    std::optional<FatThroughFuse> stick;
    if (FatThroughFuse::toolsThere())
        stick.emplace(dir.path());
    struct Case
    {
        const char *name;
        QString first, later; // as each save names the file
        QString file; // where it is
    };
    std::vector<Case> cases {
        { "the same name", folder + "/Sim1.csv", folder + "/Sim1.csv", folder + "/Sim1.csv" },
        { "through a link", dir.filePath("link.csv"), folder + "/Sim1.csv", folder + "/Sim1.csv" },
        { "another spelling of its folder", folder + "/Sim1.csv",
            dir.filePath("out/../out/./Sim1.csv"), folder + "/Sim1.csv" },
    };
    if (stick && stick->mounted())
        cases.push_back({ "on a file system without unnamed files", stick->path() + "/SIM1.CSV",
            stick->path() + "/SIM1.CSV", stick->path() + "/SIM1.CSV" });
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(c.file);
        DrivenAlarmClock clock;
        HeldDisk disk;
        stopWaitingForNextSave(clock, disk);
        std::optional<platform::ReplaceResult> told;
        QString why;
        EXPECT_EQ(platform::replaceFileOffGuiThread(c.first, "the first save\n", nullptr,
                      [&](platform::ReplaceResult end, const QString &error) {
                          told = end;
                          why = error;
                      }),
            platform::ReplaceResult::Left);
        ASSERT_TRUE(processEventsUntil([&] { return disk.saves() == 1; }));
        disk.letSave(1);
        QString error;
        EXPECT_EQ(platform::replaceFile(c.later, "the later save\n", &error),
            platform::ReplaceResult::Written)
            << error.toStdString();

        disk.letSave(0);
        ASSERT_TRUE(processEventsUntil([&] { return told.has_value(); }));
        EXPECT_EQ(*told, platform::ReplaceResult::Superseded);
        EXPECT_EQ(why,
            "A later save to this file replaced this one while it waited for the disk, so this "
            "one was not written.");
        EXPECT_EQ(contentOf(c.file), "the later save\n");
        EXPECT_EQ(QDir(QFileInfo(c.file).path()).entryList(QDir::Files | QDir::Hidden),
            QStringList { QFileInfo(c.file).fileName() });
    }
}
