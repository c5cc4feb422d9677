/*
 * Drives the main window's Save To File button with the save dialog, message boxes and modals
 * answered by script, then checks the dialog's requests, the files written, ModelState.SaveCount,
 * where focus lands and which messages appeared. SetUp fills the export values of type 1, shows
 * Main and enables the tools and the button. TearDown unloads every form. Each test queues one
 * answer per dialog its clicks open, before clicking, and an empty QString answers as a cancel.
 */
#include "workflow/Main.h"

#include "common/ScriptedServices.h"
#include "common/TempDataDir.h"
#include "platform/AppPath.h"
#include "platform/Cp1252.h"
#include "reports/SaveCSV.h"

#include "ExportValues.h"

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// The main window's Save To File after a Compute, with the save dialog
// answered by script.
class SaveToFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(data.isValid());
        fillExportValues(1);
        main = &platform::form<Main>();
        main->show();
        // Enabled by hand, as a Compute would leave them, since a disabled button ignores click().
        main->Simulation_Tools->setEnabled(true);
        main->Save_To_File->setEnabled(true);
        // Focus starts on the button so each test can see where a save sends it: About_TARNO after
        // a save, Save_To_File after a cancel or failure.
        main->Save_To_File->setFocus();
    }
    void TearDown() override { platform::unloadAllForms(); }

    QWidget *focused() const { return main->focusWidget(); }

    TempDataDir data;
    ScriptedModals modals;
    ScriptedMessages messages;
    ScriptedSaveDialog saveDialog;
    Main *main = nullptr;
};

TEST_F(SaveToFileTest, ProposesSim1ThenSim2AndSavesEachFile)
{
    // Two answers for two clicks, taken in order.
    saveDialog.answerNext(data.file("first.csv"));
    saveDialog.answerNext(data.file("second.csv"));
    main->Save_To_File->click();
    EXPECT_EQ(focused(), main->About_TARNO);
    main->Save_To_File->click();

    ASSERT_EQ(saveDialog.requests().size(), 2u);
    const platform::SaveFileRequest &first = saveDialog.requests()[0];
    EXPECT_EQ(first.fileName, "Sim1");
    EXPECT_EQ(saveDialog.requests()[1].fileName, "Sim2");
    EXPECT_EQ(first.title, "Save Simulation Data");
    EXPECT_EQ(first.filter, "Comma Separated Value (*.csv)|*.csv");
    EXPECT_EQ(first.defaultExtension, "csv");
    EXPECT_EQ(first.initialFolder, platform::appPath());
    EXPECT_TRUE(first.overwritePrompt);

    EXPECT_TRUE(QFile::exists(data.file("first.csv")));
    EXPECT_TRUE(QFile::exists(data.file("second.csv")));
    // The counter starts at 1, as the cancel test shows, and each save adds one: 1 → 2 → 3, giving
    // the proposals Sim1 and then Sim2.
    EXPECT_EQ(ModelState.SaveCount, 3);
    EXPECT_TRUE(messages.recorded().empty());
}

TEST_F(SaveToFileTest, ACancelledDialogWritesAndCountsNothing)
{
    saveDialog.answerNext(QString());
    main->Save_To_File->click();
    EXPECT_EQ(saveDialog.requests().size(), 1u);
    EXPECT_EQ(ModelState.SaveCount, 1);
    EXPECT_EQ(focused(), main->Save_To_File);
    EXPECT_TRUE(messages.recorded().empty());
}

// The counter is 16 bits: at its top the save still goes through and the
// next proposal repeats the name.
TEST_F(SaveToFileTest, AtTheCountersTopTheSaveStillCounts)
{
    // 32767 is the largest int16_t. The first save is proposed as Sim32767 and written, the
    // counter stays at 32767, and the second proposal repeats the name and is cancelled by the
    // empty answer.
    ModelState.SaveCount = 32767;
    saveDialog.answerNext(data.file("last.csv"));
    saveDialog.answerNext(QString());
    main->Save_To_File->click();
    main->Save_To_File->click();

    ASSERT_EQ(saveDialog.requests().size(), 2u);
    EXPECT_EQ(saveDialog.requests()[0].fileName, "Sim32767");
    EXPECT_EQ(saveDialog.requests()[1].fileName, "Sim32767");
    EXPECT_TRUE(QFile::exists(data.file("last.csv")));
    EXPECT_EQ(ModelState.SaveCount, 32767);
    EXPECT_EQ(focused(), main->About_TARNO);
}

TEST_F(SaveToFileTest, AFailedSaveNamesTheFileAndTheReasonOnce)
{
    const QString path = data.file("missing/Sim1.csv");
    QString reason;
    // A direct call with the same missing folder yields the reason text the message box must
    // quote.
    ASSERT_FALSE(SaveCSV(path, &reason));
    saveDialog.answerNext(path);
    main->Save_To_File->click();

    ASSERT_EQ(messages.recorded().size(), 1u);
    const ScriptedMessages::Box &box = messages.recorded()[0];
    EXPECT_EQ(box.style, 48);
    // The box text is held in code page 1252 bytes, so the path and reason are converted the same
    // way before searching.
    EXPECT_NE(box.text.find(platform::toCp1252(path)), std::string::npos) << box.text;
    EXPECT_NE(box.text.find(platform::toCp1252(reason)), std::string::npos) << box.text;
    EXPECT_EQ(ModelState.SaveCount, 1);
    EXPECT_EQ(focused(), main->Save_To_File);
    EXPECT_FALSE(QFile::exists(path));
}

}
