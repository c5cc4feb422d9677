/*
 * Builds the conflict dialog with a title label in place of a title bar. Its captions and most
 * label texts stay empty here, and showVariant and Form_Load fill them according to the operation.
 * Frame4, holding the new-name box, and Frame2 sit in overlapping places and are both hidden at
 * creation. The Rename and Simulation buttons share one rectangle, and the variant decides which
 * frame and button appear.
 */
#include "lake/Environment_Database_Messages.h"

#include "platform/controls/Colours.h"
#include "platform/controls/Controls.h"
#include "platform/windows/Twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

void Environment_Database_Messages::createControls()
{
    removeTitleBar(); // the title label stands in for the title bar
    setClientSizeTwips(6630, 5640);

    lblTitle = platform::titleLabel(
        this, QStringLiteral("Environment Database Message"), 0, 0, 6615, 255);

    Image1 = new QLabel(this);
    Image1->setScaledContents(true);
    platform::placeTwips(Image1, 240, 480, 480, 480);
    // Left empty here, then filled with the save or delete conflict text by showVariant.
    Label2 = platform::label(this, QString(), 840, 480, 5535, 615, false, Qt::AlignCenter);

    Frame1 = platform::frame(this, QString(), 120, 1320, 6375, 855, false);
    Label3 = platform::label(Frame1, QString(), 120, 240, 6135, 495, false, Qt::AlignCenter);

    Frame4 = platform::frame(this, QString(), 120, 2400, 6372, 1572, false);
    Label6 = platform::label(Frame4, QString(), 120, 240, 6135, 615, false, Qt::AlignCenter);
    Label7 = platform::label(Frame4, QStringLiteral("New Environment Name"), 600, 1200, 2295, 255,
        false, Qt::AlignCenter);
    txtNewEnvironmentNm = new QLineEdit(Frame4);
    txtNewEnvironmentNm->setFont(platform::dialogFont(9.75));
    platform::placeTwips(txtNewEnvironmentNm, 3000, 1080, 2895, 375);
    // Shown only in the save variant, where a new name can be typed.
    Frame4->hide();

    Frame2 = platform::frame(this, QString(), 120, 2640, 6375, 1095, false);
    Label5 = platform::label(Frame2, QString(), 240, 360, 5895, 495, false, Qt::AlignCenter);
    Frame2->hide();

    Frame3 = platform::frame(this, QString(), 120, 4200, 6375, 855, false);
    Label4 = platform::label(Frame3, QString(), 240, 240, 5895, 495, false, Qt::AlignCenter);

    // The caption stays empty until showVariant sets "Change" or "Database", and the click handler
    // acts on that caption.
    cmdDBMess1 = platform::button(this, QString(), 1800, 5160, 1095, 375);
    cmdDBMess2 = platform::button(this, QStringLiteral("&Rename"), 3000, 5160, 1095, 375);
    // Occupies the same rectangle as cmdDBMess2, and showVariant keeps only one of the two
    // visible.
    cmdDBMess3 = platform::button(this, QStringLiteral("&Simulation"), 3000, 5160, 1095, 375);
    cmdDBMessCanc = platform::button(this, QStringLiteral("&Cancel"), 4200, 5160, 1095, 375);
    cmdDBOpHelp = platform::button(this, QStringLiteral("&Help"), 5400, 5160, 1095, 375);
    setCancelButton(cmdDBMessCanc);
}
