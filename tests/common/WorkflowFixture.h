#pragma once

#include "common/ScriptedServices.h"
#include "common/TempDataDir.h"
#include "workflow/Main.h"

#include <functional>

class Emissions_and_Inflows_Form;
class Simulation_ID_Form;

#include <gtest/gtest.h>

// The main window loaded and shown on a private data folder, with every
// modal show, message box and save dialog scripted.
class WorkflowTest : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    Main &main();
    // The widget that has the focus inside the main window.
    QWidget *focused();
    // Steps 1 to 4 accepted through the main window's buttons, then Compute.
    void giveAllInputs();
    void compute();

    // What the user does in the two workflow dialogs; by default an
    // identifier left empty and an emission of 1 kg/year, both accepted.
    std::function<void(Simulation_ID_Form &)> idScript;
    std::function<void(Emissions_and_Inflows_Form &)> emissionsScript;

    TempDataDir data;
    ScriptedModals modals;
    ScriptedMessages messages;
    ScriptedSaveDialog saveDialog;
};
