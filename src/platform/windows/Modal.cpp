/*
 * Runs modal windows through a service that tests can replace. It keeps a stack of the forms being
 * shown, so callers can list them and find the form a given one was opened from.
 */
#include "platform/windows/Modal.h"

#include "platform/windows/Form.h"
#include "platform/windows/PromptScope.h"

#include <QPointer>

namespace platform {

namespace {

class ExecModalService : public ModalService
{
public:
    void run(Form &form) override { form.exec(); }
};

ModalService *g_service = nullptr;
// QPointer turns a form that has been destroyed into null, and such entries are skipped when the
// stack is read.
std::vector<QPointer<Form>> g_stack;

ModalService &service()
{
    static ExecModalService real;
    return g_service ? *g_service : real;
}
}

void setModalService(ModalService *service) { g_service = service; }

void showModal(Form &form)
{
    // The form is pushed before it runs and popped once run returns, so forms it opens in turn
    // stack above it.
    g_stack.emplace_back(&form);
    PromptScope prompt(&form);
    service().run(form);
    g_stack.pop_back();
}

std::vector<Form *> modalStack()
{
    std::vector<Form *> forms;
    for (const QPointer<Form> &form : g_stack) {
        if (form && !form->isUnloaded())
            forms.push_back(form.data());
    }
    return forms;
}

Form *opener(const Form &form)
{
    Form *below = nullptr;
    for (const QPointer<Form> &shown : g_stack) {
        if (shown.data() == &form)
            return below;
        // The opener is the nearest live, loaded form below; destroyed or unloaded forms are
        // passed over.
        if (shown && !shown->isUnloaded())
            below = shown.data();
    }
    return nullptr;
}

}
