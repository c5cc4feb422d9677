#include "platform/windows/WaitOffGuiThread.h"

#include "common/OffGuiThreadWait.h"
#include "common/UserInput.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDropEvent>
#include <QGestureEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPointingDevice>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>

namespace {

// A box that keeps the kinds of input that reach it; it takes pans.
class InputLog : public QLineEdit
{
public:
    InputLog() { grabGesture(Qt::PanGesture); }
    QList<QEvent::Type> seen;

protected:
    bool event(QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::InputMethod:
        case QEvent::DragEnter:
        case QEvent::Drop:
        case QEvent::Gesture:
        case QEvent::NativeGesture:
            seen << event->type();
            break;
        default:
            break;
        }
        return QLineEdit::event(event);
    }
};

// Text from an input method (composed, or dictated), a text dragged in and
// dropped, a pinch on a touch pad and a gesture Qt made of touches: input
// that neither keys nor clicks carry.
void sendInputOfOtherKinds(QWidget *box, const QString &text)
{
    QInputMethodEvent composed;
    composed.setCommitString(text);
    QCoreApplication::sendEvent(box, &composed);

    QMimeData dragged;
    dragged.setText(text);
    const QPointF at = QRectF(box->rect()).center();
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(box, &enter);
    QDropEvent drop(at, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(box, &drop);

    QNativeGestureEvent pinch(Qt::ZoomNativeGesture, QPointingDevice::primaryPointingDevice(), 2,
        at, at, box->mapToGlobal(at), 0.5, QPointF());
    QCoreApplication::sendEvent(box, &pinch);
    QPanGesture pan;
    QGestureEvent gesture({ &pan });
    QCoreApplication::sendEvent(box, &gesture);
}

// Waits until `step` has run from the wait's event loop; the work ends with
// it, or after 30 s against a wait that never runs its timers.
void waitWhile(const OffGuiThreadWait &wait, const std::function<void()> &step)
{
    std::promise<void> stepDone;
    std::future<void> done = stepDone.get_future();
    QTimer::singleShot(0, [&] {
        step();
        stepDone.set_value();
    });
    wait.run([&] { done.wait_for(std::chrono::seconds(30)); });
}

}

TEST(WaitInputTest, TextComposedOrDroppedAndGesturesReachNoBoxMeanwhile)
{
    for (const OffGuiThreadWait &wait : offGuiThreadWaits()) {
        SCOPED_TRACE(wait.name);
        QWidget window;
        window.resize(300, 100);
        auto *box = new InputLog;
        box->setParent(&window);
        box->setGeometry(10, 10, 200, 24);
        box->setText("Run 7");
        window.show();
        box->setFocus();

        waitWhile(wait, [&] { sendInputOfOtherKinds(box, "dropped"); });
        EXPECT_EQ(box->text(), "Run 7");
        EXPECT_TRUE(box->seen.isEmpty()) << box->seen.size() << " events reached the box";

        // the same input, once the wait is over, acts
        sendInputOfOtherKinds(box, " kept");
        EXPECT_TRUE(box->text().startsWith("Run 7 kept")) << box->text().toStdString();
        EXPECT_EQ(box->seen,
            QList<QEvent::Type>({ QEvent::InputMethod, QEvent::DragEnter, QEvent::Drop,
                QEvent::NativeGesture, QEvent::Gesture }));
    }
}

// A timer that fires during the wait opens a dialog (a message, say): the
// user can type into it and close it, while the windows on the screen as
// the wait began still take nothing.
TEST(WaitInputTest, ADialogOpenedMeanwhileTakesInput)
{
    for (const OffGuiThreadWait &wait : offGuiThreadWaits()) {
        SCOPED_TRACE(wait.name);
        QWidget window;
        window.resize(300, 100);
        auto *box = new QLineEdit("Run 7", &window);
        box->setGeometry(10, 10, 200, 24);
        window.show();

        QDialog dialog;
        auto *typed = new QLineEdit(&dialog);
        typed->setGeometry(10, 10, 150, 24);
        auto *ok = new QPushButton("OK", &dialog);
        ok->setGeometry(10, 50, 80, 30);
        QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
        int result = -1;
        waitWhile(wait, [&] {
            QTimer::singleShot(0, [&] {
                typed->setFocus();
                typeKey(typed, Qt::Key_A);
                sendInputOfOtherKinds(typed, "b");
                typeKey(box, Qt::Key_X);
                clickMouse(ok);
                if (dialog.isVisible()) // it took no click: hidden by code, so the test ends
                    dialog.hide();
            });
            result = dialog.exec();
        });
        EXPECT_EQ(result, QDialog::Accepted);
        EXPECT_TRUE(typed->text().startsWith("ab")) << typed->text().toStdString();
        EXPECT_EQ(box->text(), "Run 7");
    }
}
