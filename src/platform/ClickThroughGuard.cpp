/*
 * Swallows mouse presses, and the releases that belong to them, for one double-click interval
 * after a modal window hides. A single event filter is created by the first guard and parented to
 * the application. Its timer starts when it sees a modal top-level widget hide, or when a guard is
 * destroyed. It records held buttons so that their releases are swallowed even after the interval
 * has passed.
 */
#include "platform/ClickThroughGuard.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWidget>

namespace platform {

namespace {

// The filter on the application: holds presses for a while after a modal window closes.
class PressHold : public QObject
{
public:
    void hold() { m_sinceClose.start(); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // each press reaches the widget after its window: one test, at the widget
        if (!watched->isWidgetType())
            return false;
        switch (event->type()) {
        case QEvent::Hide:
            if (const auto *window = static_cast<QWidget *>(watched);
                window->isWindow() && window->isModal())
                hold();
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (!holding())
                return false;
            // Recording the button means the matching release is swallowed as well, so no widget
            // gets a release without its press.
            m_heldButtons |= static_cast<QMouseEvent *>(event)->button();
            return true;
        case QEvent::MouseButtonRelease: {
            const Qt::MouseButton button = static_cast<QMouseEvent *>(event)->button();
            if (!m_heldButtons.testFlag(button))
                return false;
            m_heldButtons &= ~Qt::MouseButtons(button);
            return true;
        }
        default:
            return false;
        }
    }

private:
    bool holding() const
    {
        return m_sinceClose.isValid()
            && m_sinceClose.elapsed() < QGuiApplication::styleHints()->mouseDoubleClickInterval();
    }

    QElapsedTimer m_sinceClose;
    Qt::MouseButtons m_heldButtons;
};

PressHold *installedHold()
{
    // A function-local static, created and installed once on first use; a QCoreApplication must
    // already exist.
    static PressHold *hold = [] {
        auto *filter = new PressHold;
        filter->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(filter);
        return filter;
    }();
    return hold;
}

}

ClickThroughGuard::ClickThroughGuard()
{
    installedHold();
}

ClickThroughGuard::~ClickThroughGuard()
{
    installedHold()->hold();
}

}
