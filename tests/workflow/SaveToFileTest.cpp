#include "common/WorkflowFixture.h"

#include "common/DrivenAlarmClock.h"
#include "common/HeldDisk.h"
#include "common/Probe.h"
#include "common/ReplaceSteps.h"
#include "common/ShownOffer.h"

#include "model/EngineTestInputs.h"
#include "model/ModelState.h"
#include "platform/files/AppPath.h"
#include "reports/SaveCSV.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <cerrno>
#include <limits>
#include <string>
#include <vector>

#include <sys/stat.h>

class SaveToFileTest : public WorkflowTest
{
protected:
    void SetUp() override
    {
        WorkflowTest::SetUp();
        engine_test::setLakeOntario(ModelState);
        engine_test::setLindane(ModelState);
        compute();
        main().Save_To_File->setFocus();
    }

    // A case from the start: no file, no box, the first number to propose;
    // the number of save dialogs asked so far.
    std::size_t startCase(const QString &path)
    {
        QFile::remove(path);
        messages.clear();
        ModelState.SaveCount = 1;
        return saveDialog.requests().size();
    }

    QTemporaryDir out;
};

TEST_F(SaveToFileTest, DialogIsSetUpForACommaSeparatedFileBesideTheProgram)
{
    main().Save_To_File->click(); // cancelled: no name planned
    ASSERT_EQ(saveDialog.requests().size(), 1u);
    const platform::SaveFileRequest &r = saveDialog.requests()[0];
    EXPECT_EQ(r.title, "Save Simulation Data");
    EXPECT_EQ(r.filter, "Comma Separated Value (*.csv)|*.csv");
    EXPECT_EQ(r.defaultExtension, "csv");
    EXPECT_EQ(r.initialFolder, platform::appPath());
    EXPECT_EQ(r.fileName, "Sim1");
    EXPECT_TRUE(r.overwritePrompt);
    EXPECT_TRUE(r.pathMustExist);
}

TEST_F(SaveToFileTest, CancelledDialogWritesAndCountsNothing)
{
    main().Save_To_File->click();
    main().Save_To_File->click();
    ASSERT_EQ(saveDialog.requests().size(), 2u);
    EXPECT_EQ(saveDialog.requests()[1].fileName, "Sim1");
    EXPECT_EQ(ModelState.SaveCount, 1);
    EXPECT_TRUE(messages.recorded().empty());
    EXPECT_EQ(focused(), main().Save_To_File);
}

TEST_F(SaveToFileTest, FailedSaveReportsTheFileAndKeepsCountAndFocus)
{
    const QString path = out.filePath("no such folder/Sim1.csv");
    saveDialog.answerNext(path);
    main().Save_To_File->click();

    ASSERT_EQ(messages.recorded().size(), 1u);
    EXPECT_EQ(messages.recorded()[0].style, 48);
    EXPECT_NE(messages.recorded()[0].text.find(path.toStdString()), std::string::npos);
    EXPECT_EQ(ModelState.MessageAnswer, "1");
    EXPECT_EQ(ModelState.SaveCount, 1);
    EXPECT_EQ(focused(), main().Save_To_File);
    EXPECT_FALSE(QFile::exists(path));

    main().Save_To_File->click(); // the next proposal keeps the number
    ASSERT_EQ(saveDialog.requests().size(), 2u);
    EXPECT_EQ(saveDialog.requests()[1].fileName, "Sim1");
}

// Run as a user without root rights, whom the folder's permissions bind: the
// old file there could be written in place, but only a complete new file may
// replace it, so the message names the folder and the old file stays whole.
TEST_F(SaveToFileTest, AFolderThatTakesNoNewFileIsNamedAndItsFileStaysWhole)
{
    const QString folder = out.filePath("shared");
    const QString path = folder + "/Sim1.csv";
    ASSERT_TRUE(QDir().mkdir(folder));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("the previous export\r\n");
    old.close();
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0666), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(out.path()).constData(), 0755), 0);

    // what the user sees, as told by a process of the user's that saved there
    // twice (SaveToFileProbe.cpp)
    ProbeSettings user;
    user.asNobody = true;
    const Probe::Outcome child = Probe(TARNO_SAVE_PROBE).with(user).run({ "save-twice", path });
    ::chmod(QFile::encodeName(folder).constData(), 0755);

    ASSERT_TRUE(child.finished);
    EXPECT_EQ(child.output,
        "1|Save Simulation Data|48|The simulation could not be saved to the file\r\n"
            + path.toStdString() + "\r\n\r\n" + folder.toStdString()
            + "\r\nNew files cannot be created in this folder, and a file there is replaced "
              "only by a complete new one, so nothing was written.\r\n"
              "Choose another folder and try again.|count 1|focus kept|next Sim1");
    QFile kept(path);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "the previous export\r\n");
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList { "Sim1.csv" });
}

TEST_F(SaveToFileTest, CompletedSaveCountsAndMovesTheFocusToAbout)
{
    saveDialog.answerNext(out.filePath("Sim1.csv"));
    main().Save_To_File->click();
    EXPECT_TRUE(messages.recorded().empty());
    EXPECT_TRUE(QFile::exists(out.filePath("Sim1.csv")));
    EXPECT_EQ(ModelState.SaveCount, 2);
    EXPECT_EQ(focused(), main().About_TARNO);

    main().Save_To_File->click();
    ASSERT_EQ(saveDialog.requests().size(), 2u);
    EXPECT_EQ(saveDialog.requests()[1].fileName, "Sim2");
}

TEST_F(SaveToFileTest, CounterStopsAtItsLimitAndTheSaveStillCounts)
{
    ModelState.SaveCount = std::numeric_limits<int16_t>::max();
    saveDialog.answerNext(out.filePath("last.csv"));
    main().Save_To_File->click();
    ASSERT_EQ(saveDialog.requests().size(), 1u);
    EXPECT_EQ(saveDialog.requests()[0].fileName, "Sim32767");
    EXPECT_TRUE(QFile::exists(out.filePath("last.csv")));
    EXPECT_EQ(ModelState.SaveCount, 32767);
    EXPECT_EQ(focused(), main().About_TARNO);
}

// A file written whose folder's sync fails after the rename: told as saved,
// but as one that may not survive a power cut, and counted, so the next
// proposal is the next number.
TEST_F(SaveToFileTest, AFileWrittenButNotSyncedIsToldAsSavedAndCounted)
{
    const ReplaceStepHook hook([](platform::ReplaceStep step) {
        return step == platform::ReplaceStep::FolderSync ? EIO : 0;
    });
    const QString path = out.filePath("Sim1.csv");
    saveDialog.answerNext(path);
    main().Save_To_File->click();

    ASSERT_EQ(messages.recorded().size(), 1u);
    EXPECT_EQ(messages.recorded()[0].title, "Save Simulation Data");
    EXPECT_EQ(messages.recorded()[0].style, 48);
    EXPECT_EQ(messages.recorded()[0].text,
        "The simulation was saved to the file\r\n" + path.toStdString()
            + "\r\n\r\nThe file is written, but the system did not confirm that it is on the "
              "disk (Input/output error), so it may not survive a power cut.");
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().startsWith("TARNO MODEL\r\n"));
    EXPECT_EQ(ModelState.SaveCount, 2);

    main().Save_To_File->click();
    ASSERT_EQ(saveDialog.requests().size(), 2u);
    EXPECT_EQ(saveDialog.requests()[1].fileName, "Sim2");
}

// A save that the disk holds past two seconds may be left: the windows come
// back with nothing counted yet and the focus where it was, so the next
// proposal keeps the number. When the save ends it is told, with the
// information icon where it is written and on the disk, and counted once it
// is told as written.
TEST_F(SaveToFileTest, ASaveTheUserStoppedWaitingForIsToldWhenItEndsAndCountedIfWritten)
{
    const QString path = out.filePath("Sim1.csv");
    const std::string shown = path.toStdString();
    struct Case
    {
        const char *name;
        int reason; // of the held step
        int folderSync; // what the folder's sync says after it
        int style;
        std::string told;
        bool written;
        const char *next;
    };
    const Case cases[] = {
        { "written", 0, 0, 64, "The simulation was saved to the file\r\n" + shown, true, "Sim2" },
        { "written but unconfirmed", 0, EIO, 48,
            "The simulation was saved to the file\r\n" + shown
                + "\r\n\r\nThe file is written, but the system did not confirm that it is on "
                  "the disk (Input/output error), so it may not survive a power cut.",
            true, "Sim2" },
        { "failed", ENOSPC, 0, 48,
            "The simulation could not be saved to the file\r\n" + shown
                + "\r\n\r\nNo space left on device",
            false, "Sim1" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t asked = startCase(path);
        DrivenAlarmClock clock;
        HeldDisk disk(c.reason, [&c](platform::ReplaceStep step) {
            return step == platform::ReplaceStep::FolderSync ? c.folderSync : 0;
        });
        bool offered = false;
        stopWaitingForNextSave(clock, disk, &offered);
        saveDialog.answerNext(path);
        main().Save_To_File->click();

        EXPECT_TRUE(offered);
        EXPECT_TRUE(messages.recorded().empty());
        EXPECT_EQ(ModelState.SaveCount, 1);
        EXPECT_EQ(focused(), main().Save_To_File);
        EXPECT_FALSE(QFile::exists(path));
        main().Save_To_File->click(); // cancelled
        ASSERT_EQ(saveDialog.requests().size(), asked + 2);
        EXPECT_EQ(saveDialog.requests().back().fileName, "Sim1");

        disk.let();
        ASSERT_TRUE(processEventsUntil([&] { return !messages.recorded().empty(); }));
        ASSERT_EQ(messages.recorded().size(), 1u);
        EXPECT_EQ(messages.recorded()[0].title, "Save Simulation Data");
        EXPECT_EQ(messages.recorded()[0].style, c.style);
        EXPECT_EQ(messages.recorded()[0].text, c.told);
        QFile saved(path);
        EXPECT_EQ(saved.open(QIODevice::ReadOnly) && saved.readAll().startsWith("TARNO MODEL\r\n"),
            c.written);
        main().Save_To_File->click();
        ASSERT_EQ(saveDialog.requests().size(), asked + 3);
        EXPECT_EQ(saveDialog.requests().back().fileName, c.next);
    }
}

// A save left running and a later one to the same file, in every order the
// disk may let them end: the file holds the later simulation, only the later
// save is told as written and counted, and the left one, where it comes to
// the disk after the later one began, writes nothing and says why.
TEST_F(SaveToFileTest, ALaterSaveToTheSameFileIsNeverReplacedByOneLeftRunning)
{
    const QString path = out.filePath("Sim1.csv");
    const std::string shown = path.toStdString();
    enum class Step { LeaveFirst, WriteSecond, LeaveSecond, LetFirst, LetSecond };
    struct Told
    {
        int style;
        std::string text;
    };
    const Told saved { 64, "The simulation was saved to the file\r\n" + shown };
    const Told replaced { 48,
        "The simulation was not saved to the file\r\n" + shown
            + "\r\n\r\nA later save to this file replaced this one while it waited for the "
              "disk, so this one was not written." };
    struct Case
    {
        const char *name;
        std::vector<Step> steps;
        std::vector<Told> told; // late, in the order they come
        const char *secondProposed;
        const char *next;
    };
    const Case cases[] = {
        { "left, second written, first let go",
            { Step::LeaveFirst, Step::WriteSecond, Step::LetFirst }, { replaced }, "Sim1", "Sim2" },
        { "left, first let go, second written",
            { Step::LeaveFirst, Step::LetFirst, Step::WriteSecond }, { saved }, "Sim2", "Sim3" },
        { "both left, first let go first",
            { Step::LeaveFirst, Step::LeaveSecond, Step::LetFirst, Step::LetSecond },
            { replaced, saved }, "Sim1", "Sim2" },
        { "both left, second let go first",
            { Step::LeaveFirst, Step::LeaveSecond, Step::LetSecond, Step::LetFirst },
            { saved, replaced }, "Sim1", "Sim2" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t asked = startCase(path);
        DrivenAlarmClock clock;
        HeldDisk disk;
        // a save not left is let go by the disk, and its end waited for
        const auto save = [&](const char *simulation, bool left) {
            ModelState.SimulationID = simulation;
            if (left)
                stopWaitingForNextSave(clock, disk);
            saveDialog.answerNext(path);
            main().Save_To_File->click();
        };
        const auto letGo = [&](int order) {
            const std::size_t before = messages.recorded().size();
            disk.letSave(order);
            ASSERT_TRUE(processEventsUntil([&] { return messages.recorded().size() > before; }));
        };
        for (const Step step : c.steps) {
            switch (step) {
            case Step::LeaveFirst:
                save("First run", true);
                // the first on the disk is this one, whichever is let go
                ASSERT_TRUE(processEventsUntil([&] { return disk.saves() == 1; }));
                break;
            case Step::WriteSecond:
                disk.letSave(1);
                save("Second run", false);
                EXPECT_EQ(disk.saves(), 2);
                break;
            case Step::LeaveSecond:
                save("Second run", true);
                ASSERT_TRUE(processEventsUntil([&] { return disk.saves() == 2; }));
                break;
            case Step::LetFirst:
                letGo(0);
                break;
            case Step::LetSecond:
                letGo(1);
                break;
            }
        }

        ASSERT_EQ(messages.recorded().size(), c.told.size());
        for (std::size_t i = 0; i < c.told.size(); ++i) {
            EXPECT_EQ(messages.recorded()[i].title, "Save Simulation Data");
            EXPECT_EQ(messages.recorded()[i].style, c.told[i].style) << i;
            EXPECT_EQ(messages.recorded()[i].text, c.told[i].text) << i;
        }
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        EXPECT_TRUE(content.contains("\r\nSimulation ID,Second run\r\n"));
        EXPECT_FALSE(content.contains("First run"));
        EXPECT_EQ(
            QDir(out.path()).entryList(QDir::Files | QDir::Hidden), QStringList { "Sim1.csv" });
        ASSERT_EQ(saveDialog.requests().size(), asked + 2);
        EXPECT_EQ(saveDialog.requests()[asked].fileName, "Sim1");
        EXPECT_EQ(saveDialog.requests()[asked + 1].fileName, c.secondProposed);
        main().Save_To_File->click(); // cancelled
        EXPECT_EQ(saveDialog.requests().back().fileName, c.next);
    }
}
