/*
 * Input dialog for the simulation's identifier and an optional comment. The constructor builds the
 * controls in twips and wires the two buttons. Form_Load centres the window and fills both boxes
 * from ModelState, so a reopened dialog shows what was last accepted. OK copies both boxes back
 * into ModelState as typed and unloads. Help names the topic code in ModelState before asking the
 * help service for the small viewer.
 */
#include "workflow/Simulation_ID_Form.h"

#include "model/ModelState.h"
#include "platform/controls/Colours.h"
#include "platform/controls/Controls.h"
#include "platform/controls/SetBoxText.h"
#include "platform/windows/HelpService.h"
#include "platform/windows/Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// A label sized to its own caption by adjustSize, with its top left corner placed at the given
// twips.
QLabel *fittedLabel(const char *caption, QWidget *parent, int left, int top)
{
    auto *label = new QLabel(QString::fromLatin1(caption), parent);
    label->move(platform::twips(left), platform::twips(top));
    label->adjustSize();
    return label;
}
}

Simulation_ID_Form::Simulation_ID_Form(QWidget *parent)
    : platform::Form(parent)
{
    createControls();
    connectHandlers();
}

void Simulation_ID_Form::createControls()
{
    setWindowTitle(QStringLiteral("Simulation ID"));
    showOnTaskBar();
    setClientSizeTwips(5445, 3030);

    lblTitle = platform::titleLabel(this, QStringLiteral("Simulation ID"), 0, 0, 5415, 255);

    Simulation_ID_Label = fittedLabel("Enter a Unique Simulation Identifier.", this, 1440, 480);
    Simulation_ID_Label->setAlignment(Qt::AlignCenter);
    Label1[0] = fittedLabel("Simulation ID", this, 240, 840);
    SimID = new QLineEdit(this);
    platform::placeTwips(SimID, 240, 1080, 4935, 285);
    Label1[2] = fittedLabel("Additional Description/Comments (Optional)", this, 240, 1680);
    Text1 = new QLineEdit(this);
    platform::placeTwips(Text1, 240, 1920, 4935, 285);

    Simulation_ID_OK = new QPushButton(QStringLiteral("O&K"), this);
    platform::placeTwips(Simulation_ID_OK, 3000, 2520, 975, 372);
    Simulation_ID_Help = new QPushButton(QStringLiteral("&Help"), this);
    platform::placeTwips(Simulation_ID_Help, 4200, 2520, 975, 372);
}

void Simulation_ID_Form::connectHandlers()
{
    connect(
        Simulation_ID_OK, &QPushButton::clicked, this, &Simulation_ID_Form::Simulation_ID_OK_Click);
    connect(Simulation_ID_Help, &QPushButton::clicked, this,
        &Simulation_ID_Form::Simulation_ID_Help_Click);
}

void Simulation_ID_Form::Form_Load()
{
    centreOnScreen();
    // Both values are held as std::string in ModelState, so each is converted to QString here and
    // back again in the OK handler.
    platform::setBoxText(SimID, QString::fromStdString(ModelState.SimulationID));
    platform::setBoxText(Text1, QString::fromStdString(ModelState.SimulationComments));
}

void Simulation_ID_Form::Simulation_ID_OK_Click()
{
    // The text is taken without trimming or checks, so blanks and an empty box are stored as they
    // are.
    ModelState.SimulationID = SimID->text().toStdString();
    ModelState.SimulationComments = Text1->text().toStdString();
    unload();
}

void Simulation_ID_Form::Simulation_ID_Help_Click()
{
    // The code must be set before showHelp, because the viewer's load reads it from ModelState to
    // pick the title and the text file.
    ModelState.HelpTopic = "SIMID";
    platform::showHelp(platform::HelpViewer::Small);
}
