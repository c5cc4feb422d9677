// One whole simulation entered from the main window with the delivered
// databases: identifier, a delivered chemical, a built-in lake, emissions,
// Compute; the steady state then balances.
#include "common/WorkflowFixture.h"

#include "chemical/Chemical_Properties_Form.h"
#include "common/DatabaseFiles.h"
#include "lake/Environmental_Properties_Form.h"
#include "model/ModelState.h"
#include "workflow/Emissions_and_Inflows_Form.h"
#include "workflow/Simulation_ID_Form.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace {

// Inputs and losses of one balance agree to single-precision rounding.
void expectBalanced(float inputs, float losses, const char *what)
{
    SCOPED_TRACE(what);
    EXPECT_GT(inputs, 0.0f);
    EXPECT_NEAR(inputs, losses, 1e-5 * inputs);
}

}

TEST_F(WorkflowTest, DeliveredChemicalInBuiltInLakeComputesABalancedSteadyState)
{
    modals.on<Chemical_Properties_Form>([](Chemical_Properties_Form &f) {
        pickEntry(f.ChemicalCombo, "Lindane");
        f.OK_Chemical->click();
    });
    modals.on<Environmental_Properties_Form>([](Environmental_Properties_Form &f) {
        pickEntry(f.EnvironmentCombo, "Lake Ontario");
        f.Environmental_OK->click();
    });
    emissionsScript = [](Emissions_and_Inflows_Form &f) {
        f.txtEmiss->setText("1000");
        f.Emissions_OK->click();
    };

    compute();

    EXPECT_EQ(ModelState.ChemicalName, "Lindane");
    EXPECT_EQ(ModelState.LakeName, "Lake Ontario");
    EXPECT_EQ(ModelState.ChemicalType, 1);
    EXPECT_FLOAT_EQ(ModelState.EmissionKg, 1000.0f);
    EXPECT_TRUE(main().Chemical_Parameters->isEnabled());
    EXPECT_TRUE(main().Save_To_File->isEnabled());
    EXPECT_TRUE(messages.recorded().empty());

    EXPECT_GT(ModelState.Fugacities[1], 0.0f);
    EXPECT_GT(ModelState.Fugacities[2], 0.0f);
    expectBalanced(ModelState.SystemInputsKg, ModelState.SystemLossesKg, "lake");
    expectBalanced(ModelState.WaterInputsKg, ModelState.WaterLossesKg, "water column");
    expectBalanced(ModelState.SedimentInputsKg, ModelState.SedimentLossesKg, "sediment");
    // The direct discharge is the only input: in mol/h it is 1000 kg/year.
    EXPECT_NEAR(ModelState.EmissionMol, 1000.0 * 1000.0 / 290.83 / 8760.0, 1e-6);
}
