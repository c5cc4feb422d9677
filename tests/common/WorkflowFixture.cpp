/*
 * Prepares and tears down each workflow test. Every test starts from a fresh model state with
 * default scripts for the two workflow dialogs, and the helpers drive the main window's buttons in
 * step order.
 */
#include "common/WorkflowFixture.h"

#include "model/ModelState.h"
#include "platform/windows/DesktopSize.h"
#include "platform/windows/Form.h"
#include "workflow/Emissions_and_Inflows_Form.h"
#include "workflow/Simulation_ID_Form.h"

#include <QLineEdit>
#include <QPushButton>

void WorkflowTest::SetUp()
{
    ModelState = ModelStateRecord {};
    ModelState.SaveCount = 1; // as the splash leaves it
    // These are defaults only. The handlers registered below call through these members via
    // `this`, so a test that replaces a script after SetUp still takes effect.
    idScript = [](Simulation_ID_Form &f) { f.Simulation_ID_OK->click(); };
    emissionsScript = [](Emissions_and_Inflows_Form &f) {
        f.txtEmiss->setText("1");
        f.Emissions_OK->click();
    };
    modals.on<Simulation_ID_Form>([this](Simulation_ID_Form &f) { idScript(f); });
    modals.on<Emissions_and_Inflows_Form>(
        [this](Emissions_and_Inflows_Form &f) { emissionsScript(f); });
}

void WorkflowTest::TearDown()
{
    // Every form is unloaded and the desktop size override is reset, so no test inherits windows
    // or a screen size from the one before.
    platform::unloadAllForms();
    platform::setDesktopSizeOverride(QSize());
}

Main &WorkflowTest::main()
{
    Main &window = platform::form<Main>();
    // The window is shown only when hidden, so calling this repeatedly does not show it again.
    if (!window.isVisible())
        window.show();
    return window;
}

QWidget *WorkflowTest::focused() { return main().focusWidget(); }

void WorkflowTest::giveAllInputs()
{
    main().ID_Button->click();
    main().Chemical_Properties_Button->click();
    main().Environmental_Properties_Button->click();
    main().Emissions_Inflows_Button->click();
}

void WorkflowTest::compute()
{
    giveAllInputs();
    main().Compute_Button->click();
}
