#include "common/ModalDriver.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The class, title and words of a window, as a failure tells them.
std::string described(const QWidget &window)
{
    QStringList words;
    for (const QLabel *label : window.findChildren<QLabel *>())
        if (!label->text().isEmpty())
            words << QStringLiteral("\"%1\"").arg(label->text());
    return QStringLiteral("%1 \"%2\": %3")
        .arg(QLatin1String(window.metaObject()->className()), window.windowTitle(),
            words.join(QStringLiteral(", ")))
        .toStdString();
}

// A dialog ends as by Escape: a message box without an Escape button would
// not take a plain close.
void closeNow(QWidget &window)
{
    if (auto *dialog = qobject_cast<QDialog *>(&window))
        dialog->reject();
    else
        window.close();
}

}

ModalDriver::ModalDriver(std::function<bool(QWidget &)> plays, std::function<void(QWidget &)> step)
    : m_plays(std::move(plays))
    , m_step(std::move(step))
{
    // Queued: a timer does not fire again while its own handler waits in
    // a window that the step opens, as Save does the question.
    QObject::connect(&m_tick, &QTimer::timeout, [this] {
        QMetaObject::invokeMethod(
            &m_tick,
            [this] {
                if (QWidget *top = QApplication::activeModalWidget())
                    play(*top);
            },
            Qt::QueuedConnection);
    });
    m_tick.start(20);
    m_giveUp.setSingleShot(true);
    QObject::connect(&m_giveUp, &QTimer::timeout, [] {
        if (QWidget *open = QApplication::activeModalWidget())
            open->close();
    });
    m_giveUp.start(20000);
}

void ModalDriver::play(QWidget &top)
{
    if (m_offTheScript) {
        closeNow(top);
        return;
    }
    if (!m_plays(top)) {
        m_offTheScript = true;
        ADD_FAILURE() << "a window the test did not plan for came up and was closed: "
                      << described(top);
        closeNow(top);
        return;
    }
    if (std::find(m_stepping.begin(), m_stepping.end(), &top) != m_stepping.end())
        return;
    m_stepping.push_back(&top);
    m_step(top);
    m_stepping.pop_back();
}
