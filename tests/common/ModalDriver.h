#pragma once

#include <QTimer>

#include <functional>
#include <vector>

class QWidget;

// Plays the user in the modal windows that a test waits in: every 20 ms, the
// step is given the one on top, also while the step of a window beneath
// waits in it. One still up after 20 s is closed, as one the
// script could not end. The timers are its own and end with it, so with the
// test: none fires in a later test and closes its window.
class ModalDriver
{
public:
    explicit ModalDriver(std::function<void(QWidget &)> step);

private:
    std::function<void(QWidget &)> m_step;
    std::vector<QWidget *> m_stepping; // not given another step before this one ends
    QTimer m_tick;
    QTimer m_giveUp;
};
