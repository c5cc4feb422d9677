/*
 * Builds the Environmental Parameters window. It creates a name frame and a three-page tab control
 * whose pages hold the grids, plus the OK and Help buttons. The grid helper fixes only each grid's
 * left edge, and the tops are set later by GridProps or by the loader that fills the grid.
 * connectHandlers links the two buttons to their click methods.
 */
#include "results/Simulation_Parameters_Form.h"

#include "platform/controls/Controls.h"
#include "platform/controls/OutputGrid.h"
#include "platform/windows/Twips.h"
#include "results/ResultsPageParts.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <array>

namespace {

// A grid on a tab page at its designed left edge; its top is set at load.
platform::OutputGrid *grid(QWidget *page, int left)
{
    // Each grid is created with platform::TabStripTwips as its second argument.
    auto *g = new platform::OutputGrid(page, platform::TabStripTwips);
    g->setLeftTwips(left);
    return g;
}

}

void Simulation_Parameters_Form::createControls()
{
    setWindowTitle(QStringLiteral("Environmental Parameters"));
    setClientSizeTwips(9000, 6585);
    lblTitle
        = platform::titleLabel(this, QStringLiteral("Environmental Parameters"), 0, 0, 9015, 255);

    QGroupBox *nameFrame = platform::frame(this, QString(), 4440, 360, 4455, 735, false);
    Label17 = platform::fittedNameLabel(nameFrame, 120, 240, 4215, 375, true, Qt::AlignCenter);
    Label17->setFont(platform::dialogFont(9.75, true));

    SSTab1 = new QTabWidget(this);
    // This 4575-twip height is the same figure TabHeightTwips uses to centre Grid3.
    platform::placeTwips(SSTab1, 120, 1200, 8775, 4575);
    // The ampersand before a letter makes that letter the tab's keyboard mnemonic in Qt.
    const char *captions[] = { "&Lake Data", "P&article Properties", "&Transfer Rates" };
    std::array<QWidget *, 3> pages {};
    for (size_t i = 0; i < pages.size(); ++i) {
        pages[i] = new QWidget;
        SSTab1->addTab(pages[i], QString::fromLatin1(captions[i]));
    }

    Grid1 = grid(pages[0], 2480);
    Grid5 = grid(pages[0], 2090);
    Label2 = results::label(pages[0], QString(), 3000, 3120, 3015, 255);
    Grid4 = grid(pages[0], 3390);

    // Grid3's top is never set here; centreVertically decides it at load.
    Grid3 = grid(pages[1], 980);

    Grid9 = grid(pages[2], 2682);
    Grid7 = grid(pages[2], 480);
    // This top is only provisional, since LoadTransferRates moves the caption relative to Grid7.
    lblGrid2 = results::label(pages[2], QString(), 5520, platform::TabStripTwips, 2775, 255);
    Grid2 = grid(pages[2], 5520);

    OK_Simulation_Parameters = platform::button(this, QStringLiteral("O&K"), 6480, 6000, 1095, 375);
    Help_Simultion_Parameters
        = platform::button(this, QStringLiteral("&Help"), 7800, 6000, 1095, 375);
    setFrameCloseButton(OK_Simulation_Parameters);
}

void Simulation_Parameters_Form::connectHandlers()
{
    connect(OK_Simulation_Parameters, &QPushButton::clicked, this,
        &Simulation_Parameters_Form::OK_Simulation_Parameters_Click);
    connect(Help_Simultion_Parameters, &QPushButton::clicked, this,
        &Simulation_Parameters_Form::Help_Simultion_Parameters_Click);
}
