#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QEvent;
class QWindow;

namespace platform {

// While it lives, the windows on the screen as it began take no input: the
// keys, clicks, typed or dropped texts and gestures of that time, and a close
// asked by the window manager, are dropped, not held for later. A click on
// Print made again in impatience would otherwise act once the wait is over,
// on whatever window lies under the pointer by then. A window shown meanwhile
// (a dialog that a timer opens, the offer to stop waiting) takes its input.
class DropInput : public QObject
{
public:
    DropInput();
    ~DropInput() override;
    DropInput(const DropInput &) = delete;
    DropInput &operator=(const DropInput &) = delete;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static bool isInput(const QEvent &event);
    static QWindow *windowOf(QObject &target);

    QList<QPointer<QWindow>> m_shown;
};

}
