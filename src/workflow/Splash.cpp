/*
 * Start-up window shown before the main window. Form_Load centres it, shows the version text and
 * icon, sets the model's start-up values and starts a single-shot three-second timer. When the
 * timer fires, Timer1_Timer clears any wait cursors, unloads the splash and opens Main maximized.
 */
#include "workflow/Splash.h"

#include "model/ModelState.h"
#include "platform/controls/Pictures.h"
#include "platform/files/AppPath.h"
#include "platform/windows/Twips.h"
#include "workflow/Main.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QTimer>

Splash::Splash(QWidget *parent)
    : platform::Form(parent)
{
    createControls();
    connectHandlers();
}

void Splash::createControls()
{
    setWindowTitle(QStringLiteral("TARNO"));
    // a start-up window, which window managers keep off the task bar
    setWindowFlags(Qt::SplashScreen);
    removeTitleBar();
    setClientSizeTwips(5445, 4680);
    Frame1 = new QGroupBox(this);
    platform::placeTwips(Frame1, 240, 240, 4935, 4095);

    Picture1 = new QLabel(Frame1);
    platform::placeTwips(Picture1, 840, 720, 732, 612);

    Label1 = new QLabel(QStringLiteral("TARNO"), Frame1);
    Label1->setFont(platform::dialogFont(24, true));
    Label1->setAlignment(Qt::AlignCenter);
    platform::placeTwips(Label1, 1440, 720, 3255, 612);

    lblVersion = new QLabel(QStringLiteral("Version 2.x"), Frame1);
    lblVersion->setFont(platform::dialogFont(9.75, true));
    lblVersion->setAlignment(Qt::AlignCenter);
    platform::placeTwips(lblVersion, 120, 3000, 4710, 240);

    // 3000 ms, fired once, so the splash stays up for three seconds counted from Form_Load.
    Timer1 = new QTimer(this);
    Timer1->setInterval(3000);
    Timer1->setSingleShot(true);
}

void Splash::connectHandlers() { connect(Timer1, &QTimer::timeout, this, &Splash::Timer1_Timer); }

void Splash::Form_Load()
{
    centreOnScreen();
    // The placeholder caption given in createControls is replaced here by the version held in
    // ModelState.
    ModelState.VersionText = "Version 3.10";
    lblVersion->setText(QString::fromStdString(ModelState.VersionText));
    platform::setPicture(Picture1, platform::appFile("/images/tarno.ico"));
    ModelState.SuperscriptThree = "³";
    ModelState.SuperscriptTwo = "²";
    ModelState.SaveCount = 1;
    Timer1->start();
}

void Splash::Timer1_Timer()
{
    Timer1->stop();
    // restoreOverrideCursor pops one entry of Qt's override-cursor stack, so the loop runs until
    // none is left, however many waits were pushed during start-up.
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
    unload();
    // Main is shown only after the splash has been unloaded.
    platform::form<Main>().showMaximized();
}
