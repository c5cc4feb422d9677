#include "common/WorkflowFixture.h"

#include "common/DrivenAlarmClock.h"
#include "common/HeldDisk.h"
#include "common/Probe.h"
#include "common/ReplaceSteps.h"
#include "common/ShownOffer.h"
#include "common/UserInput.h"

#include "model/EngineTestInputs.h"
#include "model/ModelState.h"
#include "platform/files/AppPath.h"
#include "platform/windows/StopWaitingWindow.h"
#include "platform/windows/WaitOffGuiThreadOrStop.h"
#include "reports/SaveCSV.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <limits>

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
// back with nothing counted and the focus where it was, so the next proposal
// keeps the number; when the save ends it is told, still not counted.
TEST_F(SaveToFileTest, ASaveTheUserStoppedWaitingForIsToldWhenItEndsAndNotCounted)
{
    const QString path = out.filePath("Sim1.csv");
    DrivenAlarmClock clock;
    HeldDisk disk;
    bool offered = false;
    clock.whenSet([&] {
        clock.advance(platform::StopOfferDelay);
        platform::StopWaitingWindow *offer = shownOffer();
        offered = offer != nullptr;
        if (!offer)
            return disk.let();
        clickMouse(offer->stopButton());
    });
    saveDialog.answerNext(path);
    main().Save_To_File->click();

    EXPECT_TRUE(offered);
    EXPECT_TRUE(messages.recorded().empty());
    EXPECT_EQ(ModelState.SaveCount, 1);
    EXPECT_EQ(focused(), main().Save_To_File);
    EXPECT_FALSE(QFile::exists(path));
    main().Save_To_File->click(); // cancelled
    ASSERT_EQ(saveDialog.requests().size(), 2u);
    EXPECT_EQ(saveDialog.requests()[1].fileName, "Sim1");

    disk.let();
    ASSERT_TRUE(processEventsUntil([&] { return !messages.recorded().empty(); }));
    ASSERT_EQ(messages.recorded().size(), 1u);
    EXPECT_EQ(messages.recorded()[0].title, "Save Simulation Data");
    EXPECT_EQ(messages.recorded()[0].style, 48);
    EXPECT_EQ(messages.recorded()[0].text,
        "The simulation was saved to the file\r\n" + path.toStdString());
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().startsWith("TARNO MODEL\r\n"));
    EXPECT_EQ(ModelState.SaveCount, 1);
    main().Save_To_File->click();
    ASSERT_EQ(saveDialog.requests().size(), 3u);
    EXPECT_EQ(saveDialog.requests()[2].fileName, "Sim1");
}
