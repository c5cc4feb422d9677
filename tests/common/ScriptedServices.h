#pragma once

#include "platform/files/SaveFileDialog.h"
#include "platform/windows/Form.h"
#include "platform/windows/Messages.h"
#include "platform/windows/Modal.h"

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <typeindex>
#include <vector>

// Plays what a user does in each modal window: a script per window class.
// A window shown with no script is recorded and hidden at once. Several
// scripts for one class run in turn, the last one again for later shows.
class ScriptedModals : public platform::ModalService
{
public:
    ScriptedModals();
    ~ScriptedModals() override;

    template <class T> void on(std::function<void(T &)> script)
    {
        m_scripts[typeid(T)].push_back(
            [script](platform::Form &form) { script(static_cast<T &>(form)); });
    }

    void run(platform::Form &form) override;

    // Class names of the windows shown, in order.
    const std::vector<std::string> &shown() const { return m_shown; }
    int timesShown(const std::type_info &type) const;
    // For each show, whether the hourglass was up as the window came up.
    const std::vector<bool> &hourglassWhenShown() const { return m_hourglass; }

private:
    std::map<std::type_index, std::deque<std::function<void(platform::Form &)>>> m_scripts;
    std::vector<std::string> m_shown;
    std::vector<std::type_index> m_shownTypes;
    std::vector<bool> m_hourglass;
};

// Shows window T modally and closes it there by its frame, as a window
// manager's close does; true when that unloaded it.
template <class T> bool closedByTheFrameUnloads(ScriptedModals &modals)
{
    modals.on<T>([](T &window) { window.close(); });
    platform::showModal(platform::form<T>());
    return !platform::isLoaded<T>();
}

// Records each message box and gives the planned answers (OK when none is
// planned).
class ScriptedMessages : public platform::MessageService
{
public:
    struct Box
    {
        std::string title; // UTF-8, as the windows give them
        std::string text;
        int style = 0;
        bool hourglassUp = false; // the pointer while the box waited
    };

    ScriptedMessages();
    ~ScriptedMessages() override;

    void answerNext(int answer) { m_answers.push_back(answer); }
    int show(const QString &title, const QString &text, int style) override;
    const std::vector<Box> &recorded() const { return m_boxes; }
    std::vector<std::string> titles() const;
    void clear() { m_boxes.clear(); }

private:
    std::deque<int> m_answers;
    std::vector<Box> m_boxes;
};

// Answers the save-file dialog with a planned file name (empty: Cancel) and
// keeps the request.
class ScriptedSaveDialog : public platform::SaveFileDialogService
{
public:
    ScriptedSaveDialog();
    ~ScriptedSaveDialog() override;

    void answerNext(const QString &fileName) { m_answers.push_back(fileName); }
    QString askSaveFileName(const platform::SaveFileRequest &request) override;
    const std::vector<platform::SaveFileRequest> &requests() const { return m_requests; }
    // For each request, whether the hourglass was up while the dialog waited.
    const std::vector<bool> &hourglassWhenAsked() const { return m_hourglass; }

private:
    std::deque<QString> m_answers;
    std::vector<platform::SaveFileRequest> m_requests;
    std::vector<bool> m_hourglass;
};
