#pragma once

#include <QString>

#include <string>

namespace platform {

// Message-box styles as the windows give them: buttons in the low bits
// (0 OK, 1 OK and Cancel, 4 Yes and No), the icon in the next (32 question,
// 48 exclamation, 64 information).
constexpr int OkOnlyStyle = 0;
constexpr int QuestionOkCancelStyle = 33;
constexpr int ExclamationOkStyle = 48;
constexpr int ExclamationYesNoStyle = 52;
constexpr int InformationOkStyle = 64;

constexpr int AnswerOk = 1;
constexpr int AnswerCancel = 2;
constexpr int AnswerYes = 6;
constexpr int AnswerNo = 7;

// Shows one modal message box and gives its answer (1 OK, 2 Cancel, 6 Yes, 7 No). Texts
// are shown as plain text, never as rich text. Tests install a scripted one.
class MessageService
{
public:
    virtual ~MessageService() = default;
    virtual int show(const QString &title, const QString &text, int style) = 0;
};

// nullptr puts back the real service.
void setMessageService(MessageService *service);
MessageService &messages();

// The common call of the windows: UTF-8 texts in, as the model holds them,
// the answer as the text that they store in MessageAnswer ("1" or "2") out. The style may be
// given as its decimal text ("48").
std::string showMessage(const std::string &title, const std::string &text, int style);
std::string showMessage(
    const std::string &title, const std::string &text, const std::string &style);

}
