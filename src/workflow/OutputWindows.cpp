#include "workflow/OutputWindows.h"

#include "platform/Modal.h"
#include "results/Results_Form.h"

// Windows not built yet open nothing.
void openChemicalParameters() { }

void openEnvironmentParameters() { }

void openResults()
{
    platform::showModal(platform::form<Results_Form>());
}

void openDiagram() { }

void openPrintDialog() { }
