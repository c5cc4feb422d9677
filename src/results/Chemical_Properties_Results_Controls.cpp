/*
 * Builds the Chemical Parameters window's controls and connects their signals. The three tab pages
 * are made in one loop, and each page gets an output grid whose pointer is written through the
 * grids array into Grid1, Grid2 or Grid4. The tab control's currentChanged signal is wrapped in a
 * lambda, so that the handler receives the page left instead of the page entered.
 */
#include "results/Chemical_Properties_Results.h"

#include "platform/controls/Controls.h"
#include "platform/controls/OutputGrid.h"
#include "platform/windows/Twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

void Chemical_Properties_Results::createControls()
{
    setWindowTitle(QStringLiteral("Chemical Parameters"));
    setClientSizeTwips(7740, 6030);
    lblTitle = platform::titleLabel(this, QStringLiteral("Chemical Parameters"), 0, 0, 7815, 255);

    QGroupBox *nameFrame = platform::frame(this, QString(), 120, 360, 4335, 735, false);
    Label3 = platform::fittedNameLabel(nameFrame, 240, 240, 3855, 375, true, Qt::AlignCenter);
    Label3->setFont(platform::dialogFont(9.75, true));

    SSTab2 = new QTabWidget(this);
    // Matches TabWidthTwips and TabHeightTwips in the results file, which layOutGrid centres the
    // grids against; the two places have to change together.
    platform::placeTwips(SSTab2, 120, 1200, 7455, 4215);
    const char *captions[] = { "Physical Properties", "Partition Coefficients", "Half-lives" };
    // Addresses of the members, so that the loop can assign each new grid; their order follows
    // captions and the index-to-grid mapping in SSTab2_Click.
    platform::OutputGrid **grids[] = { &Grid1, &Grid2, &Grid4 };
    for (int i = 0; i < 3; ++i) {
        auto *page = new QWidget;
        SSTab2->addTab(page, QString::fromLatin1(captions[i]));
        *grids[i] = new platform::OutputGrid(page, platform::TabStripTwips);
    }

    OK_Chemical = platform::button(this, QStringLiteral("O&K"), 5160, 5520, 1095, 375);
    Help_Chemical = platform::button(this, QStringLiteral("&Help"), 6480, 5520, 1095, 375);
    setFrameCloseButton(OK_Chemical);
}

void Chemical_Properties_Results::connectHandlers()
{
    // the tab control tells the page now in front; the handler is given the one left
    connect(SSTab2, &QTabWidget::currentChanged, this, [this](int) {
        // The old page is read before m_previousTab takes the new one, so after the call the field
        // holds the page now in front, ready for the next change.
        const int left = m_previousTab;
        m_previousTab = SSTab2->currentIndex();
        SSTab2_Click(static_cast<int16_t>(left));
    });
    connect(
        OK_Chemical, &QPushButton::clicked, this, &Chemical_Properties_Results::OK_Chemical_Click);
    connect(Help_Chemical, &QPushButton::clicked, this,
        &Chemical_Properties_Results::Help_Chemical_Click);
}
