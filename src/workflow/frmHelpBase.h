#pragma once

#include "platform/windows/Form.h"
#include "platform/windows/HelpService.h"

#include <QPointer>

class QLabel;
class QPushButton;
class QTextEdit;
struct HelpTopicEntry;

// What the three help viewers share: the title label, the text area, the
// load by HelpTopic and the steps of Close.
class frmHelpBase : public platform::Form
{
    Q_OBJECT
public:
    QLabel *Label1 = nullptr;
    QTextEdit *RichTextBox1 = nullptr;

    // Sizes in twips: the window, the text area below the title, and the
    // close button, which is made here with the viewer's own name for it.
    struct Geometry
    {
        int width, height;
        int textLeft, textTop, textWidth, textHeight;
        int closeLeft, closeTop, closeWidth, closeHeight;
    };

protected:
    frmHelpBase(platform::HelpViewer viewer, const Geometry &geometry, QWidget *parent);
    QPushButton *closeButton() const { return m_close; }

    // The load of every viewer: title and text by the code in HelpTopic.
    void loadTopic();
    // The topic of the code this viewer was loaded for, or nullptr.
    const HelpTopicEntry *topic() const { return m_topic; }
    // The opener's title gets its colour back, where Close restores it and the
    // opener is still loaded.
    void restoreTitleColour(const QPointer<platform::Form> &opener);
    void moveFocusAfterClose();

private:
    platform::HelpViewer m_viewer;
    QPushButton *m_close = nullptr;
    const HelpTopicEntry *m_topic = nullptr;
};
