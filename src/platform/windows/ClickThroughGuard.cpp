#include "platform/windows/ClickThroughGuard.h"

#include <QAbstractEventDispatcher>
#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleHints>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <optional>

namespace platform {

namespace {

// The filter on the application: follows the clicks and keys that reach any
// window, and once a prompt has closed by a click, holds the rest of it.
class PressHold : public QObject
{
public:
    PressHold() { watchLoopTurns(); }

    // A prompt has ended; its window is hidden or gone.
    void promptEnded()
    {
        if (m_last.window.isNull() || !m_last.window->isVisible())
            holdIfClosedByLastClick(m_last.window);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride: // a mnemonic's key press reaches no widget
        case QEvent::Shortcut:
            m_clickEnding = false;
            return false;
        case QEvent::Hide:
            // a minimise hides it too, spontaneously, and closes nothing
            if (watched->isWidgetType()) {
                auto *widget = static_cast<QWidget *>(watched);
                if (widget->isWindow() && widget->isModal() && !event->spontaneous())
                    holdIfClosedByLastClick(widget->windowHandle());
            }
            return false;
        default:
            break;
        }
        // Judged at the window the system delivers them to: once it has handed a
        // press to a widget, the widget has the focus, the hover and the pressed look.
        if (!watched->isWindowType())
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            return pressHeld(*static_cast<QWindow *>(watched), *static_cast<QMouseEvent *>(event));
        case QEvent::MouseButtonRelease:
            return releaseHeld(static_cast<QMouseEvent *>(event)->button());
        default:
            return false;
        }
    }

private:
    struct Click
    {
        Qt::MouseButton button = Qt::NoButton;
        QPointF at; // on the screen
        quint64 time = 0; // the press's own time stamp
        QPointer<QWindow> window;
    };

    // Closed by a click: the window hid while the release of the last press,
    // which landed in it, was being handled. A close by a key (an access key
    // included) comes with a key press after that release.
    void holdIfClosedByLastClick(const QWindow *window)
    {
        if (m_clickEnding && m_last.window == window)
            m_closing = m_last;
    }

    bool isRestOfClosingClick(const QMouseEvent &press) const
    {
        if (!m_closing || press.button() != m_closing->button)
            return false;
        const QStyleHints *hints = QGuiApplication::styleHints();
        // by the events' own times: a press queued while the program was busy is judged as made
        const quint64 since = press.timestamp() - m_closing->time;
        const QPointF moved = press.globalPosition() - m_closing->at;
        const int distance = hints->mouseDoubleClickDistance();
        return since < static_cast<quint64>(hints->mouseDoubleClickInterval())
            && qAbs(moved.x()) <= distance && qAbs(moved.y()) <= distance;
    }

    bool pressHeld(QWindow &window, const QMouseEvent &press)
    {
        const Qt::MouseButton button = press.button();
        // The double-click that Qt makes of a press follows it at the same window, held or not.
        const bool held
            = (press.type() == QEvent::MouseButtonDblClick && m_heldButtons.testFlag(button))
            || isRestOfClosingClick(press);
        if (held) {
            m_heldButtons |= button;
            m_closing.reset(); // a third press is a click of its own
            return true;
        }
        m_closing.reset(); // a press that acts starts something new
        m_heldButtons &= ~Qt::MouseButtons(button); // a held press whose release never came
        m_last = { button, press.globalPosition(), press.timestamp(), &window };
        m_clickEnding = false;
        return false;
    }

    // A held press keeps its release, however late it comes.
    bool releaseHeld(Qt::MouseButton button)
    {
        if (m_heldButtons.testFlag(button)) {
            m_heldButtons &= ~Qt::MouseButtons(button);
            return true;
        }
        if (button == m_last.button && !m_clickEnding) {
            m_clickEnding = true;
            endClickOnceHandled();
        }
        return false;
    }

    static int loopLevel() { return QThread::currentThread()->loopLevel(); }

    // The release has been handled once the event loop it came from turns
    // again. A handler that waits (for the print server) runs an event loop
    // of its own inside: the click is still ending until that loop is over
    // and the loop of the release turns.
    void endClickOnceHandled()
    {
        const int level = loopLevel();
        const int release = ++m_releases;
        QMetaObject::invokeMethod(
            this,
            [this, level, release] {
                if (loopLevel() <= level)
                    endClick(release);
                else
                    m_endAtLevel = { release, level };
            },
            Qt::QueuedConnection);
    }

    // Every turn of an event loop, at any level, starts with one of these.
    void watchLoopTurns()
    {
        const auto turn = [this] {
            if (m_endAtLevel && loopLevel() <= m_endAtLevel->level)
                endClick(m_endAtLevel->release);
        };
        QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
        connect(dispatcher, &QAbstractEventDispatcher::awake, this, turn);
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, turn);
    }

    void endClick(int release)
    {
        m_endAtLevel.reset();
        if (release == m_releases)
            m_clickEnding = false;
    }

    Click m_last; // the last press that acted
    bool m_clickEnding = false; // its release is being handled
    struct PendingEnd
    {
        int release = 0;
        int level = 0; // of the event loop the release came from
    };
    int m_releases = 0; // counts the releases that began an ending
    std::optional<PendingEnd> m_endAtLevel; // ends as that loop turns again
    std::optional<Click> m_closing;
    Qt::MouseButtons m_heldButtons;
};

PressHold *installedHold()
{
    static PressHold *hold = [] {
        auto *filter = new PressHold;
        filter->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(filter);
        return filter;
    }();
    return hold;
}

}

ClickThroughGuard::ClickThroughGuard() { installedHold(); }

ClickThroughGuard::~ClickThroughGuard() { installedHold()->promptEnded(); }

}
