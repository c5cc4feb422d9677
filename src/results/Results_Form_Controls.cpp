/*
 * Builds the Results window's controls: a title label in place of the title bar, two framed name
 * labels, a tab widget with six pages each filled by its own create step, and the OK and Help
 * buttons. connectHandlers links the buttons and, through connectOptions, each option array, so
 * that a handler receives the index of the option that has just become checked. createControls
 * runs before connectHandlers, so options checked while the pages are being built call no handler.
 */
#include "results/Results_Form.h"

#include "platform/controls/Colours.h"
#include "platform/controls/Controls.h"
#include "platform/controls/OutputGrid.h"
#include "platform/windows/Twips.h"
#include "results/ResultsPageParts.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace {

// A bold 9.75-point name label, centred and fitted, from top 240 with height 375, so it ends at
// 615 inside its 700-twip frame.
platform::FittedLabel *nameLabel(QWidget *frame, int left, int width)
{
    platform::FittedLabel *l
        = platform::fittedNameLabel(frame, left, 240, width, 375, true, Qt::AlignCenter);
    l->setFont(platform::dialogFont(9.75, true));
    return l;
}

// Option Click runs when an option becomes selected, also from code (LoadD
// selects "years"); toggled fires for both, clicked only for the user.
template <class Form, size_t N>
void connectOptions(
    Form *form, const std::array<QRadioButton *, N> &options, void (Form::*handler)(int16_t))
{
    // The index is captured by value, so each option passes its own position in the array, not its
    // place on screen.
    for (size_t i = 0; i < N; ++i) {
        QObject::connect(
            options[i], &QRadioButton::toggled, form, [form, handler, i](bool checked) {
                // Switching options fires toggled twice, once unchecked and once checked; only the
                // checked one runs the handler, so it runs once for the new option.
                if (checked)
                    (form->*handler)(static_cast<int16_t>(i));
            });
    }
}

}

void Results_Form::createControls()
{
    removeTitleBar(); // the title label stands in for the title bar
    setWindowTitle(QString());
    // The client area is 6585 twips high; the tabs end at 1080 + 4935 = 6015 and the buttons at
    // 6120 + 372 = 6492.
    setClientSizeTwips(9000, 6585);
    lblTitle = platform::titleLabel(this, QStringLiteral("Results"), 0, 0, 9015, 255);

    QGroupBox *chemicalFrame = platform::frame(this, QString(), 120, 255, 4335, 700, false);
    Label3 = nameLabel(chemicalFrame, 240, 3855);
    QGroupBox *lakeFrame = platform::frame(this, QString(), 4680, 255, 4215, 700, false);
    Label17 = nameLabel(lakeFrame, 120, 3975);

    SSTab1 = new QTabWidget(this);
    platform::placeTwips(SSTab1, 120, 1080, 8775, results::TabHeightTwips);
    const char *captions[] = { "Chemical &Input", "&f Z = C", "&Amounts", "Mass &Balances",
        "&Rate Details", "D &Values" };
    std::array<QWidget *, 6> pages {};
    for (size_t i = 0; i < pages.size(); ++i) {
        // The pages start without a parent; addTab makes the tab widget their parent.
        pages[i] = new QWidget;
        SSTab1->addTab(pages[i], QString::fromLatin1(captions[i]));
    }
    // The pages are filled in the same order as the captions, so pages[i] gets the page that
    // captions[i] names.
    createChemicalInputPage(pages[0]);
    createFandCPage(pages[1]);
    createAmountsPage(pages[2]);
    createMassBalancePage(pages[3]);
    createRateDetailsPage(pages[4]);
    createDValuesPage(pages[5]);

    OK_Results = platform::button(this, QStringLiteral("O&K"), 6480, 6120, 1095, 372);
    Help_Results = platform::button(this, QStringLiteral("&Help"), 7800, 6120, 1095, 372);
    setFrameCloseButton(OK_Results);
}

void Results_Form::createChemicalInputPage(QWidget *page)
{
    GridEmission = new platform::OutputGrid(page, results::TabStripTwips);
}

void Results_Form::connectHandlers()
{
    connect(OK_Results, &QPushButton::clicked, this, &Results_Form::OK_Results_Click);
    connect(Help_Results, &QPushButton::clicked, this, &Results_Form::Help_Results_Click);
    // Each option array goes to the handler that takes its index.
    connectOptions(this, optUnits, &Results_Form::optUnits_Click);
    connectOptions(this, OptProcessUnits, &Results_Form::OptProcessUnits_Click);
    connectOptions(this, optMassBalance, &Results_Form::optMassBalance_Click);
    connectOptions(this, OptResponse, &Results_Form::OptResponse_Click);
}
