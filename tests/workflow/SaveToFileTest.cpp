#include "workflow/WorkflowFixture.h"

#include "model/EngineTestInputs.h"
#include "model/ModelState.h"
#include "platform/AppPath.h"
#include "reports/SaveCSV.h"

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <limits>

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
