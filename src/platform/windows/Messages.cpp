/*
 * Shows message boxes from a numeric style and turns the button pressed into a number. messages()
 * hands out a wrapper that holds a PromptScope around each box. The wrapper then calls a test's
 * installed service, or the real BoxMessageService when none is installed.
 */
#include "platform/windows/Messages.h"

#include "platform/text/LineBreaks.h"
#include "platform/text/NumberText.h"
#include "platform/windows/KeepOnScreen.h"
#include "platform/windows/MessageBox.h"
#include "platform/windows/PromptScope.h"

namespace platform {

namespace {

class BoxMessageService : public MessageService
{
public:
    int show(const QString &title, const QString &text, int style) override
    {
        MessageBox box;
        box.setTextFormat(Qt::PlainText);
        box.setWindowTitle(title);
        box.setText(shownLineBreaks(text));
        // The icon bits: style 52 gives 52 & 0x70 = 48, a warning icon; a value with no case here
        // shows no icon.
        switch (style & 0x70) {
        case 16:
            box.setIcon(QMessageBox::Critical);
            break;
        case 32:
            box.setIcon(QMessageBox::Question);
            break;
        case 48:
            box.setIcon(QMessageBox::Warning);
            break;
        case 64:
            box.setIcon(QMessageBox::Information);
            break;
        default:
            break;
        }
        // The button bits: 52 & 0x7 = 4 gives Yes and No, with No as the default.
        switch (style & 0x7) {
        case 1:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            box.setEscapeButton(QMessageBox::Cancel);
            break;
        case 4:
            // the safe answer first, as before a file is replaced
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box.setDefaultButton(QMessageBox::No);
            box.setEscapeButton(QMessageBox::No);
            break;
        // Any other value, 0 included, gets a single OK button.
        default:
            box.setStandardButtons(QMessageBox::Ok);
            box.setEscapeButton(QMessageBox::Ok);
            break;
        }
        keepOnScreen(box);
        return answerOf(box.exec());
    }

private:
    // Every result without a case, OK included, counts as OK.
    static int answerOf(int button)
    {
        switch (button) {
        case QMessageBox::Cancel:
            return AnswerCancel;
        case QMessageBox::Yes:
            return AnswerYes;
        case QMessageBox::No:
            return AnswerNo;
        default:
            return AnswerOk;
        }
    }
};

MessageService *g_service = nullptr;

MessageService &installedService()
{
    // Built on first use, when no test service is installed.
    static BoxMessageService real;
    return g_service ? *g_service : real;
}

// Every box, the real one and a test's, waits as a prompt.
class PromptingMessageService : public MessageService
{
public:
    // The service is looked up at each call, so setMessageService takes effect at the next box.
    int show(const QString &title, const QString &text, int style) override
    {
        PromptScope prompt;
        return installedService().show(title, text, style);
    }
};
}

void setMessageService(MessageService *service) { g_service = service; }

MessageService &messages()
{
    static PromptingMessageService prompting;
    return prompting;
}

std::string showMessage(const std::string &title, const std::string &text, int style)
{
    const int answer
        = messages().show(QString::fromStdString(title), QString::fromStdString(text), style);
    return std::to_string(answer);
}

// The style text becomes the number that leadingNumber reads from it, so "48" is shown as style
// 48.
std::string showMessage(const std::string &title, const std::string &text, const std::string &style)
{
    return showMessage(title, text, static_cast<int>(leadingNumber(style)));
}

}
