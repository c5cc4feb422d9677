#pragma once

#include <vector>

namespace platform {

class Form;

// Runs one modal show. The real one waits in exec(); tests install a scripted
// one that plays what a user would do in the window.
class ModalService
{
public:
    virtual ~ModalService() = default;
    virtual void run(Form &form) = 0;
};

// nullptr puts back the real service.
void setModalService(ModalService *service);

// Every modal show goes through here: the caller waits until the window is
// hidden or unloaded.
void showModal(Form &form);

// The windows shown modally now, the one on top last.
std::vector<Form *> modalStack();
// The window that opened `form` modally: the one below it on the stack, or
// nullptr when it was opened from the main window.
Form *opener(const Form &form);

}
