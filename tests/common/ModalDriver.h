#pragma once

#include <QTimer>
#include <QWidget>

#include <functional>
#include <vector>

// Plays the user in the modal windows that a test waits in: every 20 ms, the
// step is given the one on top, also while the step of a window beneath
// waits in it. The step's parameter names the class of window it plays
// (QWidget &: every one). A window of another class on top, a question that
// Qt asks of its own say, is one the test did not plan for: it is closed, the
// test fails with its title and words, and each window left on top is closed
// after it, so that the fault ends the test at once and not by its timeout.
// One still up after 20 s is closed, as one the script could not end. The
// timers are its own and end with it, so with the test: none fires in a
// later test and closes its window.
class ModalDriver
{
    template <class Call> struct StepParameter;
    template <class Step, class Window> struct StepParameter<void (Step::*)(Window &) const>
    {
        using Type = Window;
    };
    template <class Step>
    using PlayedBy = typename StepParameter<decltype(&Step::operator())>::Type;

public:
    template <class Step>
    explicit ModalDriver(Step step)
        : ModalDriver([](QWidget &top) { return dynamic_cast<PlayedBy<Step> *>(&top) != nullptr; },
            [step](QWidget &top) { step(dynamic_cast<PlayedBy<Step> &>(top)); })
    {
    }

private:
    ModalDriver(std::function<bool(QWidget &)> plays, std::function<void(QWidget &)> step);
    void play(QWidget &top);

    std::function<bool(QWidget &)> m_plays;
    std::function<void(QWidget &)> m_step;
    std::vector<QWidget *> m_stepping; // not given another step before this one ends
    bool m_offTheScript = false; // an unplanned window came up
    QTimer m_tick;
    QTimer m_giveUp;
};
