#include "workflow/frmHelpBase.h"

#include "model/ModelState.h"
#include "platform/controls/Colours.h"
#include "platform/controls/Controls.h"
#include "platform/controls/RichTextFile.h"
#include "platform/files/AppPath.h"
#include "platform/windows/Twips.h"
#include "platform/windows/WaitCursor.h"
#include "workflow/About.h"
#include "workflow/HelpViewers.h"

#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

frmHelpBase::frmHelpBase(platform::HelpViewer viewer, const Geometry &geometry, QWidget *parent)
    : platform::Form(parent)
    , m_viewer(viewer)
{
    setClientSizeTwips(geometry.width, geometry.height);

    Label1 = platform::titleLabel(this, QString(), 0, 0, geometry.width, 255);

    // Read-only: nothing is ever saved from it, but text can be selected.
    RichTextBox1 = new QTextEdit(this);
    RichTextBox1->setReadOnly(true);
    RichTextBox1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    RichTextBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Every viewer, the no-scroll one too, gets a scroll bar once its text
    // runs past the bottom: a cut text would hide what the help has to say.
    RichTextBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    platform::placeTwips(
        RichTextBox1, geometry.textLeft, geometry.textTop, geometry.textWidth, geometry.textHeight);

    m_close = new QPushButton(QStringLiteral("C&lose"), this);
    platform::placeTwips(
        m_close, geometry.closeLeft, geometry.closeTop, geometry.closeWidth, geometry.closeHeight);
    setDefaultButton(m_close); // Enter closes the viewer
    setFrameCloseButton(m_close);
}

void frmHelpBase::loadTopic()
{
    platform::WaitCursor wait;
    centreOnScreen();
    m_topic = findHelpTopic(m_viewer, ModelState.HelpTopic);
    if (!m_topic)
        return; // an unknown code: empty title and text
    Label1->setText(QString::fromLatin1(m_topic->title));
    // The file name is appended to the program's folder as the table gives it.
    const QString file = platform::appPath() + QString::fromLatin1(m_topic->file);
    platform::loadRichTextFile(*RichTextBox1, file);
}

void frmHelpBase::restoreTitleColour(const QPointer<platform::Form> &opener)
{
    if (!m_topic || m_topic->onClose != HelpCloseAction::RestoreTitle)
        return;
    if (opener && !opener->isUnloaded() && opener->lblTitle)
        platform::setBackColour(opener->lblTitle, platform::TitleBackColour);
}

void frmHelpBase::moveFocusAfterClose()
{
    // "MAIN" needs nothing here: Main gives Quit the focus when help returns.
    if (m_topic && m_topic->onClose == HelpCloseAction::FocusAboutClose
        && platform::isLoaded<About>())
        platform::form<About>().Command1->setFocus();
}
