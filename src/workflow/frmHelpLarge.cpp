/*
 * Large help viewer. The base builds the title, text area and close button from LargeGeometry,
 * Form_Load loads the topic named in ModelState, and Close runs the base's after-close steps.
 */
#include "workflow/frmHelpLarge.h"

#include "model/ModelState.h"
#include "platform/windows/Modal.h"
#include "platform/windows/WaitCursor.h"

#include <QPushButton>

namespace {
// In twips: window 9030×6360, text at 0,240 sized 9000×5490, close button at 4170,5910 sized
// 855×375.
constexpr frmHelpBase::Geometry LargeGeometry
    = { 9030, 6360, 0, 240, 9000, 5490, 4170, 5910, 855, 375 };
}

frmHelpLarge::frmHelpLarge(QWidget *parent)
    : frmHelpBase(platform::HelpViewer::Large, LargeGeometry, parent)
{
    createControls();
    connectHandlers();
}

void frmHelpLarge::createControls() { cmdClose = closeButton(); }

void frmHelpLarge::connectHandlers()
{
    connect(cmdClose, &QPushButton::clicked, this, &frmHelpLarge::cmdClose_Click);
}

void frmHelpLarge::Form_Load() { loadTopic(); }

void frmHelpLarge::cmdClose_Click()
{
    platform::WaitCursor wait;
    // Taken before unload. The QPointer turns null if that window is later destroyed, and
    // restoreTitleColour checks for that.
    const QPointer<platform::Form> openedBy = platform::opener(*this);
    // Unloaded first, so that the focus can move to a window below.
    unload();
    moveFocusAfterClose();
    restoreTitleColour(openedBy);
    ModelState.HelpTopic.clear();
}
