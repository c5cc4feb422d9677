/*
 * Small help viewer. Its public ResetColour is the colour step of Close, which then unloads the
 * viewer and clears the topic code.
 */
#include "workflow/frmHelpSmall.h"

#include "model/ModelState.h"
#include "platform/windows/Modal.h"
#include "platform/windows/WaitCursor.h"

#include <QPushButton>

namespace {
// In twips: window 6405×4710, text at 0,240 sized 6375×3855, close button at 2865,4320 sized
// 855×375.
constexpr frmHelpBase::Geometry SmallGeometry
    = { 6405, 4710, 0, 240, 6375, 3855, 2865, 4320, 855, 375 };
}

frmHelpSmall::frmHelpSmall(QWidget *parent)
    : frmHelpBase(platform::HelpViewer::Small, SmallGeometry, parent)
{
    createControls();
    connectHandlers();
}

void frmHelpSmall::createControls() { Command1 = closeButton(); }

void frmHelpSmall::connectHandlers()
{
    connect(Command1, &QPushButton::clicked, this, &frmHelpSmall::Command1_Click);
}

void frmHelpSmall::Form_Load() { loadTopic(); }

void frmHelpSmall::ResetColour()
{
    platform::WaitCursor wait;
    restoreTitleColour(platform::opener(*this));
}

void frmHelpSmall::Command1_Click()
{
    // The colour is restored before unload, with the wait cursor shown only over that step.
    ResetColour();
    unload();
    ModelState.HelpTopic.clear();
}
