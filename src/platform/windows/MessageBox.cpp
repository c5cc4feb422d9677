#include "platform/windows/MessageBox.h"

#include "platform/text/LineBreaks.h"
#include "platform/windows/DesktopSize.h"
#include "platform/windows/WindowOwner.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QMoveEvent>
#include <QScopedValueRollback>
#include <QScreen>
#include <QStyle>
#include <QWindow>

#include <algorithm>
#include <optional>

namespace platform {

namespace {

// The window manager's caption is drawn in its own font, most often bold;
// the title-bar font that Qt knows, made bold, is never narrower.
QFont titleFont()
{
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    return font;
}

int titleBarHeight(const QStyle &style)
{
    return std::max(
        QFontMetrics(titleFont()).height(), style.pixelMetric(QStyle::PM_TitleBarHeight));
}

}

int MessageBox::captionWidth() const
{
    // a square for the icon and each of the three buttons, and as much again
    // for the gaps and the borders
    return QFontMetrics(titleFont()).horizontalAdvance(windowTitle())
        + 5 * titleBarHeight(*style());
}

// The X server makes the box's window at the size and place the box has when
// the window is made, and a late window manager frames and shows it so before
// it carries out a later change: the box takes its own size and place first,
// then its window with the hint that keeps it over its owner.
void MessageBox::setVisible(bool visible)
{
    if (visible && !testAttribute(Qt::WA_WState_Created)) {
        ensurePolished();
        fitToText();
        keepOffTaskBar(*this);
    }
    QMessageBox::setVisible(visible);
}

// QMessageBox has sized itself again by now; the window is not mapped yet, so
// the size and place given here are the first the window manager sees.
void MessageBox::showEvent(QShowEvent *event)
{
    QMessageBox::showEvent(event);
    if (QWindow *own = windowHandle())
        own->installEventFilter(this); // again: Qt keeps one of each
    fitToText();
}

// Once the window manager has framed and mapped the box, its frame is known:
// the box is fitted again where that frame is wider than the one it was
// fitted for.
bool MessageBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == windowHandle() && event->type() == QEvent::Expose && isVisible())
        fitAgainIfPastTheRoom();
    return QMessageBox::eventFilter(watched, event);
}

// QMessageBox sizes itself afresh at every layout request, after the window
// is placed; this box takes its own size instead, and its place with it.
bool MessageBox::event(QEvent *event)
{
    if (event->type() != QEvent::LayoutRequest)
        return QMessageBox::event(event);
    const bool handled = QDialog::event(event);
    if (isVisible())
        fitToText();
    return handled;
}

void MessageBox::changeEvent(QEvent *event)
{
    QMessageBox::changeEvent(event);
    const QEvent::Type type = event->type();
    if (isVisible()
        && (type == QEvent::FontChange || type == QEvent::StyleChange
            || type == QEvent::WindowTitleChange))
        fitToText();
}

// QMessageBox sizes itself at once when its text or buttons change, too.
void MessageBox::resizeEvent(QResizeEvent *event)
{
    QMessageBox::resizeEvent(event);
    if (isVisible() && !m_fitting)
        fitToText();
}

// A move that comes with a wider frame, or with its owner onto another
// screen, leaves the box past the room; one by the user alone does not, and
// the box stays where the user put it.
void MessageBox::moveEvent(QMoveEvent *event)
{
    QMessageBox::moveEvent(event);
    if (isVisible() && !m_fitting)
        fitAgainIfPastTheRoom();
}

// Only where the room on the screen no longer holds the room of the last fit.
void MessageBox::fitAgainIfPastTheRoom()
{
    const std::optional<QRect> room = roomOnScreen();
    if (room && !(m_fittedRoom && room->contains(*m_fittedRoom)))
        fitToText();
}

// The room of the last fit while the room on the screen still holds it: a
// frame narrower than the one guessed leaves the box whole where it is, and
// it is neither sized nor placed anew, so that the window manager, which may
// carry out a place asked before after one asked since, has only one to
// carry out.
std::optional<QRect> MessageBox::roomToFit() const
{
    const std::optional<QRect> room = roomOnScreen();
    if (room && m_fittedRoom && room->contains(*m_fittedRoom))
        return m_fittedRoom;
    return room;
}

// Each line unbroken where the screen has room for the longest, else as wide
// as the screen with the text broken into lines that fit it. QLabel wraps
// only between words, and cuts a word wider than the screen (a long folder
// name) at the box's edge; breakLines breaks it where the line is full.
void MessageBox::fitToText()
{
    if (!layout())
        return;
    const QScopedValueRollback fitting(m_fitting, true);
    const std::optional<QRect> onScreen = roomToFit();
    m_fittedRoom = onScreen;
    const int room = onScreen ? onScreen->width() : QWIDGETSIZE_MAX;
    auto *label = findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    if (label) {
        // a text set since the last fit is the whole text; one broken here
        // is measured whole again
        if (label->text() != m_brokenText)
            m_wholeText = label->text();
        label->setWordWrap(false);
        label->setText(m_wholeText);
    }
    layout()->activate();
    const int laidOut = layout()->totalMinimumSize().width();
    // a window manager may round a fractional scale's size down by a device pixel
    const int slack = deviceRoundingSlack(devicePixelRatioF());
    int width = std::max(laidOut, captionWidth()) + slack;
    if (width > room && label) {
        const int besideText = laidOut - label->minimumSizeHint().width() + slack;
        breakToWidth(label, room - besideText);
        layout()->activate();
    }
    width = std::min(width, room);
    const int height = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width)
                                                     : layout()->totalMinimumSize().height();
    const QSize fitted(width, height);
    if (onScreen)
        placeOnScreen(fitted, *onScreen);
    else if (size() != fitted)
        setFixedSize(fitted);
    // as QMessageBox does, or the requests that the changes above posted would
    // size it again
    QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
}

// The label's whole text in lines that fit `width`, the label's frame and
// margin included.
void MessageBox::breakToWidth(QLabel *label, int width)
{
    const QMargins frame = label->contentsMargins();
    const int textWidth = width - frame.left() - frame.right() - 2 * label->margin();
    m_brokenText = breakLines(m_wholeText, label->font(), textWidth).join(QLatin1Char('\n'));
    label->setText(m_brokenText);
}

// Centred over the owner as QDialog places it, then moved in until the frame
// is whole on the screen, its top left corner first where the screen is too
// small. The size is the one just fitted: a late report of the window's
// first size may still stand in size().
void MessageBox::placeOnScreen(QSize size, const QRect &room)
{
    QRect placed(QPoint(0, 0), size);
    placed.moveCenter(ownerGeometry().center());
    placed.moveRight(std::min(placed.right(), room.right()));
    placed.moveBottom(std::min(placed.bottom(), room.bottom()));
    placed.moveLeft(std::max(placed.left(), room.left()));
    placed.moveTop(std::max(placed.top(), room.top()));
    if (minimumSize() != size || maximumSize() != size) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    const QRect now = geometry();
    if (placed != now) {
        // A window manager carries out a new place and a new size asked
        // together one after the other, in either order; one at a time, in
        // the order that leaves the box whole in between.
        const QRect sizedFirst(now.topLeft(), size);
        if (placed.topLeft() != now.topLeft() && size != now.size())
            setGeometry(
                room.contains(sizedFirst) ? sizedFirst : QRect(placed.topLeft(), now.size()));
        setGeometry(placed);
    }
    setFixedSize(size);
}

// The room for the box on the screen that holds its owner, its frame left
// out; none where there is no screen.
std::optional<QRect> MessageBox::roomOnScreen() const
{
    const QScreen *shown = ownersScreen();
    if (!shown)
        return std::nullopt;
    return roomWithinFrame(shown->availableGeometry(), frameOrGuess(), shown->devicePixelRatio());
}

// The owner's screen, the box's own where it has no owner yet.
const QScreen *MessageBox::ownersScreen() const
{
    const QWindow *owner = ownerWindow();
    return owner && owner->screen() ? owner->screen() : screen();
}

namespace {

// Until the window manager has framed and mapped a window, Qt works its
// frame out from the window's parent and a size that may no longer be the
// window's own, and may give a side less than nothing.
bool frameKnown(const QWindow &window)
{
    const QMargins frame = window.frameMargins();
    return window.isExposed() && frame.left() >= 0 && frame.top() >= 0 && frame.right() >= 0
        && frame.bottom() >= 0;
}

}

// The box's own frame once it is known. Before that, a frame at least as
// wide on each side as the program's other windows have (side by side: a
// maximised one has no borders) and as a title bar with a thin border: a
// window manager may carry out a place that the box asked before it was
// framed after one asked since, and every place asked must leave it whole.
QMargins MessageBox::frameOrGuess() const
{
    const QWindow *own = windowHandle();
    if (own && frameKnown(*own))
        return own->frameMargins();
    constexpr int Border = 4;
    QMargins widest(Border, titleBarHeight(*style()) + Border, Border, Border);
    for (const QWindow *window : QGuiApplication::topLevelWindows()) {
        if (window == own || !window->isVisible() || !frameKnown(*window))
            continue;
        const QMargins frame = window->frameMargins();
        widest
            = QMargins(std::max(widest.left(), frame.left()), std::max(widest.top(), frame.top()),
                std::max(widest.right(), frame.right()), std::max(widest.bottom(), frame.bottom()));
    }
    return widest;
}

// The window the box belongs to: its parent's, or the one it is transient for;
// before its native window is made, the one it is about to be transient for.
const QWindow *MessageBox::ownerWindow() const
{
    if (const QWidget *parent = parentWidget())
        return parent->window()->windowHandle();
    if (!testAttribute(Qt::WA_WState_Created)) {
        const QWidget *owner = dialogOwner(this);
        return owner ? owner->windowHandle() : nullptr;
    }
    const QWindow *own = windowHandle();
    return own ? own->transientParent() : nullptr;
}

QRect MessageBox::ownerGeometry() const
{
    if (const QWidget *parent = parentWidget())
        return parent->window()->geometry();
    if (const QWindow *owner = ownerWindow(); owner && owner->isVisible())
        return owner->geometry();
    const QScreen *shown = ownersScreen();
    return shown ? shown->availableGeometry() : QRect();
}

}
