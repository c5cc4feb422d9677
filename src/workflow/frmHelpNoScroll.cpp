/*
 * Help viewer for the database dialogs, with its own geometry. Close gives the opener's title its
 * colour back, unloads the viewer and clears the topic code.
 */
#include "workflow/frmHelpNoScroll.h"

#include "model/ModelState.h"
#include "platform/windows/Modal.h"
#include "platform/windows/WaitCursor.h"

#include <QPushButton>

namespace {
constexpr frmHelpBase::Geometry NoScrollGeometry
    = { 8895, 6195, 0, 240, 8910, 5280, 3945, 5685, 855, 375 };
}

frmHelpNoScroll::frmHelpNoScroll(QWidget *parent)
    : frmHelpBase(platform::HelpViewer::NoScroll, NoScrollGeometry, parent)
{
    createControls();
    connectHandlers();
}

void frmHelpNoScroll::createControls() { Command1 = closeButton(); }

void frmHelpNoScroll::connectHandlers()
{
    connect(Command1, &QPushButton::clicked, this, &frmHelpNoScroll::Command1_Click);
}

void frmHelpNoScroll::Form_Load() { loadTopic(); }

void frmHelpNoScroll::Command1_Click()
{
    {
        platform::WaitCursor wait;
        // The inner block ends the wait cursor before unload, so the cursor covers only the colour
        // step.
        restoreTitleColour(platform::opener(*this));
    }
    unload();
    ModelState.HelpTopic.clear();
}
