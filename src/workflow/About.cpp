/*
 * Runs the About box: a sunken frame that holds the icon, the product name, the version text and a
 * New Features button, with a Close button below it. Form_Load centres the window under a wait
 * cursor, loads the icon and shows ModelState's version text. If the icon cannot be read, a hidden
 * note appears naming the path instead. New Features opens the large help viewer on the NEWFEAT
 * topic, and Close unloads the form.
 */
#include "workflow/About.h"

#include "model/ModelState.h"
#include "platform/controls/Pictures.h"
#include "platform/files/AppPath.h"
#include "platform/windows/HelpService.h"
#include "platform/windows/Twips.h"
#include "platform/windows/WaitCursor.h"

#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

About::About(QWidget *parent)
    : platform::Form(parent)
{
    createControls();
    connectHandlers();
}

void About::createControls()
{
    setClientSizeTwips(6810, 5955);

    m_frame = new QFrame(this);
    m_frame->setFrameShape(QFrame::Box);
    m_frame->setFrameShadow(QFrame::Sunken);
    platform::placeTwips(m_frame, 480, 120, 5775, 5295);

    Image1 = new QLabel(m_frame);
    Image1->setScaledContents(true);
    // Scaled contents stretch whatever icon is loaded to this 495-twip square.
    platform::placeTwips(Image1, 1680, 480, 495, 495);

    Label1 = new QLabel(QStringLiteral("TARNO"), m_frame);
    Label1->setFont(platform::dialogFont(24, true));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->move(platform::twips(2400), platform::twips(480));
    Label1->adjustSize(); // sized to its text

    Label7 = new QLabel(m_frame);
    Label7->setAlignment(Qt::AlignCenter);
    platform::placeTwips(Label7, 240, 2040, 5295, 495);

    cmdNew = new QPushButton(QStringLiteral("&New Features"), m_frame);
    cmdNew->setAutoDefault(false);
    platform::placeTwips(cmdNew, 2160, 2520, 1455, 375);

    // The note stays hidden unless loadPicture fails. Plain-text format keeps the path from being
    // read as markup.
    m_pictureNote = new QLabel(m_frame);
    m_pictureNote->setAlignment(Qt::AlignCenter);
    m_pictureNote->setWordWrap(true);
    m_pictureNote->setTextFormat(Qt::PlainText);
    platform::placeTwips(m_pictureNote, 240, 3240, 5295, 735);
    m_pictureNote->hide();

    Command1 = new QPushButton(QStringLiteral("C&lose"), this);
    Command1->setFont(platform::dialogFont(9.75, true));
    Command1->setAutoDefault(false);
    platform::placeTwips(Command1, 3000, 5520, 855, 375);
    setFrameCloseButton(Command1);
}

void About::connectHandlers()
{
    connect(cmdNew, &QPushButton::clicked, this, &About::cmdNew_Click);
    connect(Command1, &QPushButton::clicked, this, &About::Command1_Click);
}

void About::Form_Load()
{
    // The wait cursor lasts only while Form_Load runs and is dropped when it returns.
    platform::WaitCursor wait;
    centreOnScreen();
    loadPicture();
    Label7->setText(QString::fromStdString(ModelState.VersionText));
}

void About::loadPicture()
{
    const QString path = platform::appFile(QStringLiteral("\\Images\\TARNO.ico"));
    const QPixmap picture = platform::loadPicture(path);
    // The pixmap is set even when it is null, so a failed load shows no image alongside the note.
    Image1->setPixmap(picture);
    if (picture.isNull()) {
        // The path is built with backslashes and shown with the platform's own separators.
        m_pictureNote->setText(QStringLiteral("The picture %1 could not be read.")
                                   .arg(QDir::toNativeSeparators(path)));
        m_pictureNote->show();
    }
}

void About::cmdNew_Click()
{
    Command1->setFocus();
    ModelState.HelpTopic = "NEWFEAT";
    // The viewer's Close gives Command1 the focus again.
    platform::showHelp(platform::HelpViewer::Large);
}

void About::Command1_Click() { unload(); }
