#include "workflow/WorkflowFixture.h"

#include "chemical/Chemical_Properties_Form.h"
#include "common/DatabaseFiles.h"
#include "lake/Environmental_Properties_Form.h"

#include "model/ModelState.h"
#include "platform/PrinterRecorder.h"
#include "reports/frmPrint.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

// The dialog as the main window opens it after Compute.
class PrintFromMainTest : public WorkflowTest
{
protected:
    void SetUp() override
    {
        WorkflowTest::SetUp();
        platform::installTestPrinters({&printer});
        modals.on<Chemical_Properties_Form>([](Chemical_Properties_Form &f) {
            pickEntry(f.ChemicalCombo, "Lindane");
            f.OK_Chemical->click();
        });
        modals.on<Environmental_Properties_Form>([](Environmental_Properties_Form &f) {
            pickEntry(f.EnvironmentCombo, "Lake Ontario");
            f.Environmental_OK->click();
        });
        compute();
        ASSERT_TRUE(main().Print_Simulation->isEnabled());
    }
    void TearDown() override
    {
        platform::installTestPrinters({});
        WorkflowTest::TearDown();
    }
    platform::PrinterRecorder printer;
};

TEST_F(PrintFromMainTest, PrintAndCancelHideTheDialogAndFocusSaveToFile)
{
    modals.on<frmPrint>([](frmPrint &f) {
        f.txtComments->setText("printed from the main window");
        f.chkPrint[0]->setChecked(true);
        f.cmdOKPrint->click();
    });
    modals.on<frmPrint>([](frmPrint &f) { f.Command2->click(); });

    main().Print_Simulation->click();
    EXPECT_EQ(ModelState.SimulationComments, "printed from the main window");
    EXPECT_EQ(printer.jobs(), 1);
    EXPECT_FALSE(platform::form<frmPrint>().isVisible());
    EXPECT_EQ(focused(), main().Save_To_File);

    main().About_TARNO->setFocus();
    main().Print_Simulation->click();
    EXPECT_EQ(printer.jobs(), 1);
    EXPECT_EQ(focused(), main().Save_To_File);
    EXPECT_EQ(modals.timesShown(typeid(frmPrint)), 2);
}

TEST_F(PrintFromMainTest, NewSimulationLeavesTheDialogLoadedWithItsTexts)
{
    modals.on<frmPrint>([](frmPrint &f) {
        f.txtSimID->setText("kept id");
        f.Command2->click();
    });
    main().Print_Simulation->click();
    messages.answerNext(1);
    main().New_Simulation->click();
    ASSERT_TRUE(platform::isLoaded<frmPrint>());
    EXPECT_EQ(platform::form<frmPrint>().txtSimID->text(), "kept id");
}
