#include "platform/MessageBox.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QStyle>

#include <algorithm>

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

}

int MessageBox::captionWidth() const
{
    const QFontMetrics metrics(titleFont());
    // a square for the icon and each of the three buttons, and as much again
    // for the gaps and the borders
    const int bar = std::max(metrics.height(), style()->pixelMetric(QStyle::PM_TitleBarHeight));
    return metrics.horizontalAdvance(windowTitle()) + 5 * bar;
}

void MessageBox::showEvent(QShowEvent *event)
{
    QMessageBox::showEvent(event);
    widenForCaption();
}

// QMessageBox sizes itself afresh at a layout request, and when its font or
// style changes.
bool MessageBox::event(QEvent *event)
{
    const bool handled = QMessageBox::event(event);
    if (event->type() == QEvent::LayoutRequest && isVisible())
        widenForCaption();
    return handled;
}

void MessageBox::changeEvent(QEvent *event)
{
    QMessageBox::changeEvent(event);
    if (isVisible()
        && (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange))
        widenForCaption();
}

void MessageBox::widenForCaption()
{
    int wanted = captionWidth();
    if (const QScreen *shown = screen())
        wanted = std::min(wanted, shown->availableGeometry().width());
    if (width() >= wanted)
        return;
    const int height = layout() && layout()->hasHeightForWidth()
        ? layout()->totalHeightForWidth(wanted)
        : this->height();
    setFixedSize(wanted, std::max(height, minimumSizeHint().height()));
    // as QMessageBox does, or the request would size it back
    QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
}

}
