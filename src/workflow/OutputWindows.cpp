#include "workflow/OutputWindows.h"

#include "platform/windows/Modal.h"
#include "platform/windows/WaitCursor.h"
#include "reports/frmPrint.h"
#include "results/Chemical_Properties_Results.h"
#include "results/Diagram_Display.h"
#include "results/Results_Form.h"
#include "results/Simulation_Parameters_Form.h"

// Windows not built yet open nothing.
void openChemicalParameters()
{
    platform::showModal(platform::form<Chemical_Properties_Results>());
}

void openEnvironmentParameters()
{
    platform::showModal(platform::form<Simulation_Parameters_Form>());
}

void openResults() { platform::showModal(platform::form<Results_Form>()); }

void openDiagram() { platform::showModal(platform::form<Diagram_Display>()); }

void openPrintDialog()
{
    {
        // The click shows the hourglass, then the default pointer before the dialog.
        platform::WaitCursor wait;
    }
    platform::form<frmPrint>().showFromMain();
}
