/*
 * Each class makes itself the platform's service as it is built and unsets it when it goes, so the
 * windows' code talks to it only meanwhile. ScriptedModals records each window, shows it and runs
 * its script. The message and save-dialog services record each call and give the planned answers
 * in order.
 */
#include "common/ScriptedServices.h"

#include "platform/windows/WaitCursor.h"

#include <QCoreApplication>

ScriptedModals::ScriptedModals() { platform::setModalService(this); }

ScriptedModals::~ScriptedModals() { platform::setModalService(nullptr); }

void ScriptedModals::run(platform::Form &form)
{
    // typeid of a polymorphic reference gives the window's most derived class.
    m_shown.push_back(typeid(form).name());
    m_shownTypes.emplace_back(typeid(form));
    // Read before the show, as the window came up.
    m_hourglass.push_back(platform::WaitCursor::isHourglassUp());
    form.show();
    form.activateWindow();
    // Lets the show and activation take effect before the script acts.
    QCoreApplication::processEvents();
    auto it = m_scripts.find(typeid(form));
    if (it != m_scripts.end() && !it->second.empty()) {
        // Copied, so the script outlives the pop below. With scripts A and B planned, shows run A,
        // then B, then B again.
        auto script = it->second.front();
        if (it->second.size() > 1)
            it->second.pop_front();
        script(form);
    }
    // A window that the script left open is hidden, as if its modal show
    // ended. Unloaded windows are deleted by the test's teardown, never here:
    // a handler of theirs may still be running below this call.
    if (!form.isUnloaded() && form.isVisible())
        form.hide();
}

int ScriptedModals::timesShown(const std::type_info &type) const
{
    int count = 0;
    for (const std::type_index &shown : m_shownTypes)
        count += shown == std::type_index(type) ? 1 : 0;
    return count;
}

ScriptedMessages::ScriptedMessages() { platform::setMessageService(this); }

ScriptedMessages::~ScriptedMessages() { platform::setMessageService(nullptr); }

int ScriptedMessages::show(const QString &title, const QString &text, int style)
{
    m_boxes.push_back(
        { title.toStdString(), text.toStdString(), style, platform::WaitCursor::isHourglassUp() });
    // No answer planned gives OK.
    if (m_answers.empty())
        return platform::AnswerOk;
    const int answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

std::vector<std::string> ScriptedMessages::titles() const
{
    std::vector<std::string> list;
    for (const Box &box : m_boxes)
        list.push_back(box.title);
    return list;
}

ScriptedSaveDialog::ScriptedSaveDialog() { platform::setSaveFileDialogService(this); }

ScriptedSaveDialog::~ScriptedSaveDialog() { platform::setSaveFileDialogService(nullptr); }

QString ScriptedSaveDialog::askSaveFileName(const platform::SaveFileRequest &request)
{
    m_requests.push_back(request);
    m_hourglass.push_back(platform::WaitCursor::isHourglassUp());
    // No name planned gives an empty one, as Cancel does.
    if (m_answers.empty())
        return QString();
    const QString answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}
