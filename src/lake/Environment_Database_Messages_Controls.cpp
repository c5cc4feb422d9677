#include "lake/Environment_Database_Messages.h"

#include "platform/Colours.h"
#include "platform/Twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

QLabel *middleLabel(QWidget *parent, int left, int top, int width, int height)
{
    auto *l = new QLabel(parent);
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignCenter);
    l->setFont(platform::dialogFont(8.25));
    platform::placeTwips(l, left, top, width, height);
    return l;
}

QGroupBox *frame(QWidget *parent, int left, int top, int width, int height)
{
    auto *f = new QGroupBox(parent);
    platform::placeTwips(f, left, top, width, height);
    return f;
}

QPushButton *button(QWidget *parent, const QString &text, int left)
{
    auto *b = new QPushButton(text, parent);
    b->setAutoDefault(false);
    b->setFont(platform::dialogFont(8.25, true));
    platform::placeTwips(b, left, 5160, 1095, 375);
    return b;
}

}

void Environment_Database_Messages::createControls()
{
    setClientSizeTwips(6630, 5640);

    lblTitle = new QLabel(QStringLiteral("Environment Database Message"), this);
    lblTitle->setFont(platform::dialogFont(9.75, true));
    lblTitle->setAlignment(Qt::AlignCenter);
    platform::styleTitleLabel(lblTitle);
    platform::placeTwips(lblTitle, 0, 0, 6615, 255);

    Image1 = new QLabel(this);
    Image1->setScaledContents(true);
    platform::placeTwips(Image1, 240, 480, 480, 480);
    Label2 = middleLabel(this, 840, 480, 5535, 615);

    Frame1 = frame(this, 120, 1320, 6375, 855);
    Label3 = middleLabel(Frame1, 120, 240, 6135, 495);

    Frame4 = frame(this, 120, 2400, 6372, 1572);
    Label6 = middleLabel(Frame4, 120, 240, 6135, 615);
    Label7 = middleLabel(Frame4, 600, 1200, 2295, 255);
    Label7->setText(QStringLiteral("New Environment Name"));
    txtNewEnvironmentNm = new QLineEdit(Frame4);
    txtNewEnvironmentNm->setFont(platform::dialogFont(9.75));
    platform::placeTwips(txtNewEnvironmentNm, 3000, 1080, 2895, 375);
    Frame4->hide();

    Frame2 = frame(this, 120, 2640, 6375, 1095);
    Label5 = middleLabel(Frame2, 240, 360, 5895, 495);
    Frame2->hide();

    Frame3 = frame(this, 120, 4200, 6375, 855);
    Label4 = middleLabel(Frame3, 240, 240, 5895, 495);

    cmdDBMess1 = button(this, QString(), 1800);
    cmdDBMess2 = button(this, QStringLiteral("&Rename"), 3000);
    cmdDBMess3 = button(this, QStringLiteral("&Simulation"), 3000);
    cmdDBMessCanc = button(this, QStringLiteral("&Cancel"), 4200);
    cmdDBOpHelp = button(this, QStringLiteral("&Help"), 5400);
    setCancelButton(cmdDBMessCanc);
}
