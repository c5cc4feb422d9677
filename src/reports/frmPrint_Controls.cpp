/*
 * Builds the Print Simulation dialog's widgets and wires its three buttons to their handlers. The
 * constructor makes every control before it connects any, because connectHandlers reads the button
 * pointers that createControls fills. Each control gets its place and size in twips from the
 * platform helpers. One frame holds the identifier, comment and date-stamp boxes, another the two
 * item ticks, and the printer list and buttons stand below them.
 */
#include "reports/frmPrint.h"

#include "platform/controls/Controls.h"
#include "platform/windows/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

frmPrint::frmPrint(QWidget *parent)
    : platform::Form(parent)
{
    createControls();
    // Must come after createControls: the connections read cmdOKPrint, Command2 and cmdPS_Help,
    // which are null until it has run.
    connectHandlers();
}

void frmPrint::createControls()
{
    setWindowTitle(QStringLiteral("Print Simulation"));
    setClientSizeTwips(6420, 6465);

    lblTitle = platform::titleLabel(this, QStringLiteral("Print Simulation"), 0, 0, 6975, 255);
    lblName[0] = platform::fittedNameLabel(this, 360, 480, 5655, 255, true, Qt::AlignCenter);
    lblName[1] = platform::fittedNameLabel(this, 360, 960, 5655, 255, true, Qt::AlignCenter);
    for (platform::FittedLabel *name : lblName)
        name->setFont(platform::dialogFont(9.75, true));

    QGroupBox *texts = platform::frame(this, QString(), 360, 1440, 5655, 2415);
    Label1[2]
        = platform::label(texts, QStringLiteral("Simulation Identifier"), 240, 240, 2895, 255);
    txtSimID = platform::valueBox(texts, 240, 600, 5055, 285);
    txtSimID->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label1[1] = platform::label(texts, QStringLiteral("Additional Comments"), 240, 1080, 2895, 255);
    txtComments = platform::valueBox(texts, 240, 1440, 5055, 285);
    txtComments->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Made without a caption; proposeSimulationTexts writes the current date and time into it at
    // each showing.
    chkDate = platform::checkBox(texts, QString(), 240, 1800, 4935, 495);
    // Starts ticked, and Form_Load clears only the two item ticks, so the diagram carries the
    // stamp unless the user unticks it.
    chkDate->setChecked(true);

    QGroupBox *items = platform::frame(
        this, QStringLiteral("Print - select all the items to print"), 360, 3960, 5655, 855);
    chkPrint[0] = platform::checkBox(items, QStringLiteral("Tables"), 1320, 360, 975, 255);
    chkPrint[1] = platform::checkBox(items, QStringLiteral("Diagram"), 3240, 360, 1095, 255);

    Label1[0] = platform::label(this, QStringLiteral("Printer:"), 360, 5055, 615, 255);
    // Editable, so the user may type a name; chooseListedPrinter only takes the current entry when
    // its text still matches the listed item.
    cboPrinters = platform::editableList(this, 1200, 5040, 4455, 315);

    cmdOKPrint = platform::button(this, QStringLiteral("&Print"), 2280, 5760, 1095, 375);
    Command2 = platform::button(this, QStringLiteral("&Cancel"), 3600, 5760, 1095, 375);
    cmdPS_Help = platform::button(this, QStringLiteral("&Help"), 4920, 5760, 1095, 375);
    // Form_Activate makes Print the default again at each showing, so Enter prints even if the
    // focus ended elsewhere last time.
    setDefaultButton(cmdOKPrint);
    setCancelButton(Command2);
}

void frmPrint::connectHandlers()
{
    connect(cmdOKPrint, &QPushButton::clicked, this, &frmPrint::cmdOKPrint_Click);
    connect(Command2, &QPushButton::clicked, this, &frmPrint::Command2_Click);
    connect(cmdPS_Help, &QPushButton::clicked, this, &frmPrint::cmdPS_Help_Click);
}
