#include "platform/MessageBox.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>

#include <gtest/gtest.h>

namespace {

// The caption's width in a bold title font, beside room for the title bar's
// icon and three buttons, each at least a line of that font high.
int titleBarNeed(const QString &caption)
{
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(caption) + 4 * metrics.height();
}

int shownWidth(const QString &caption, const QString &text)
{
    platform::MessageBox box;
    box.setWindowTitle(caption);
    box.setText(text);
    box.setIcon(QMessageBox::Warning);
    box.show();
    // QMessageBox sizes itself again at a layout request, as one comes once
    // the window manager has shown it
    QEvent request(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(&box, &request);
    const int width = box.width();
    box.hide();
    return width;
}

}

// A box with a short text is as wide as its caption needs; one with a text
// wider than that keeps the width of its text.
TEST(MessageBoxTest, IsWideEnoughForItsWholeCaption)
{
    const struct
    {
        const char *caption;
        const char *text;
    } cases[] = {
        { "Cannot Save Current Environment", "This environment already exists\nin the Database." },
        { "Outside Reasonable Bounds", "Out of range." },
        { "Save to Database", "OK" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.caption);
        EXPECT_GE(shownWidth(c.caption, c.text), titleBarNeed(c.caption));
    }
    const QString wide(300, QLatin1Char('m'));
    platform::MessageBox plain;
    plain.setText(wide);
    plain.show();
    QCoreApplication::sendPostedEvents();
    const int textWidth = plain.width();
    plain.hide();
    EXPECT_EQ(shownWidth(QStringLiteral("Note"), wide), textWidth) << "no wider than its text";
}

// A larger font, as on a screen of a larger scale, widens the box with it.
TEST(MessageBoxTest, GrowsWithTheFont)
{
    const QString caption = QStringLiteral("Cannot Save Current Environment");
    const QString text = QStringLiteral("In the Database.");
    const QFont normal = QApplication::font();
    const int atNormal = shownWidth(caption, text);
    QFont larger = normal;
    larger.setPointSizeF(normal.pointSizeF() * 2);
    QApplication::setFont(larger);
    const int atLarger = shownWidth(caption, text);
    EXPECT_GE(atLarger, titleBarNeed(caption));
    QApplication::setFont(normal);
    EXPECT_GT(atLarger, atNormal + 100);
}
