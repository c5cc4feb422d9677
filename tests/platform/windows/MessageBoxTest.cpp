// Built twice: at the scale of 1 and, in tarno_scaled_tests, at 1.5.
#include "platform/windows/MessageBox.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QScreen>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>

namespace {

QRect available() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// As the window manager shows it: QMessageBox sizes itself again at a layout
// request, as one comes once the window is mapped.
void showAsMapped(platform::MessageBox &box)
{
    box.show();
    QEvent request(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(&box, &request);
    QCoreApplication::sendPostedEvents();
}

QLabel *textLabel(const QMessageBox &box)
{
    return box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
}

// The room the title bar needs besides its caption: the icon and three
// buttons of 16 pixels, a gap of 4 beside each, and a border of 4 at each end.
constexpr int TitleBarExtras = 4 * 16 + 4 * 4 + 2 * 4;

}

// A box with a short text is as wide as its whole caption needs in the bold
// title font beside the title bar's icon and buttons; a caption wider than
// the screen makes it as wide as the screen and no wider.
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
    QFont bold = QApplication::font("QMdiSubWindowTitleBar");
    bold.setBold(true);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.caption);
        platform::MessageBox box;
        box.setWindowTitle(c.caption);
        box.setText(c.text);
        box.setIcon(QMessageBox::Warning);
        showAsMapped(box);
        EXPECT_GE(box.width(), QFontMetrics(bold).horizontalAdvance(c.caption) + TitleBarExtras);
    }
    platform::MessageBox box;
    box.setWindowTitle(QString(300, QLatin1Char('m')));
    box.setText(QStringLiteral("OK"));
    showAsMapped(box);
    EXPECT_LE(box.frameGeometry().width(), available().width());
    EXPECT_GE(box.width(), available().width() * 3 / 4);
}

// Each line of the text on one line of the box, unbroken: the box is as wide
// as its longest line, at the scale of 1 and at 1.5 alike. A text wider than
// the screen is wrapped within it.
TEST(MessageBoxTest, BreaksOnlyWhereItsTextDoes)
{
    const struct
    {
        const char *caption;
        QMessageBox::Icon icon;
        QStringList lines;
    } cases[] = {
        { "Non-numeric", QMessageBox::Warning,
            { QStringLiteral("The highlighted field contains a non-numeric"),
                QStringLiteral("character.  Please enter a number.") } },
        { "Print", QMessageBox::Question,
            { QStringLiteral("All printing for this application will be sent to a PDF file") } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.lines.first().toStdString());
        platform::MessageBox box;
        box.setWindowTitle(c.caption);
        box.setText(c.lines.join(QLatin1Char('\n')));
        box.setIcon(c.icon);
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        showAsMapped(box);
        QLabel *label = textLabel(box);
        ASSERT_NE(label, nullptr);
        const QFontMetricsF metrics(label->font());
        for (const QString &line : c.lines)
            EXPECT_LE(metrics.horizontalAdvance(line), label->contentsRect().width())
                << line.toStdString();
        EXPECT_LT(label->height(), (c.lines.size() + 1) * metrics.lineSpacing()) << "no more lines";
        EXPECT_LE(box.frameGeometry().width(), available().width());
    }

    const QString sentence = QStringLiteral("The value entered is outside reasonable bounds. ");
    platform::MessageBox box;
    box.setText(sentence.repeated(8));
    showAsMapped(box);
    EXPECT_LE(box.frameGeometry().width(), available().width());
    EXPECT_GE(textLabel(box)->height(), 3 * QFontMetrics(textLabel(box)->font()).lineSpacing());
}

// A word wider than the screen, as a folder name of 234 characters with no
// blank, hyphen or slash, breaks where its line is full: every character
// shows, in order, and every line fits the box on the screen.
TEST(MessageBoxTest, BreaksAWordWiderThanTheScreenWhereItsLineIsFull)
{
    QString folder;
    for (int i = 0; folder.size() < 234; ++i)
        folder += QStringLiteral("Survey%1_").arg(i * 37);
    folder.truncate(234);
    const QString text = QStringLiteral("Cannot write the file\n/tmp/") + folder
        + QStringLiteral("/Sim1.csv\nPermission denied");
    platform::MessageBox box;
    box.setWindowTitle(QStringLiteral("Save Simulation Data"));
    box.setText(text);
    box.setIcon(QMessageBox::Warning);
    showAsMapped(box);
    QLabel *label = textLabel(box);
    ASSERT_NE(label, nullptr);
    const QStringList lines = label->text().split(QLatin1Char('\n'));
    EXPECT_GT(lines.size(), 4);
    EXPECT_EQ(lines.join(QString()), QString(text).remove(QLatin1Char('\n')));
    const QFontMetrics metrics(label->font());
    for (const QString &line : lines)
        EXPECT_LE(metrics.boundingRect(line).width(), label->contentsRect().width())
            << line.toStdString();
    EXPECT_TRUE(box.rect().contains(label->geometry()));
    EXPECT_LE(box.frameGeometry().width(), available().width());
}

// Centred over its owner, as QDialog places it, and whole on the screen with
// its frame, whatever comes after it is shown: a longer
// text, a larger font, a wider caption. An owner at the screen's edge keeps
// it in the screen.
TEST(MessageBoxTest, OpensCentredAndWholeOnTheScreenWhateverSizeComesLate)
{
    const QRect screen = available();
    const struct
    {
        const char *late;
        std::function<void(platform::MessageBox &)> change;
    } lateSizes[] = {
        { "nothing", [](platform::MessageBox &) {} },
        { "a longer text",
            [](platform::MessageBox &box) {
                box.setText(QStringLiteral("The value entered for the highlighted field is\n"
                                           "outside the allowed range of -3E-38 to 3E+38.\n"
                                           "Please enter a reasonable value.\n\n\n\n\n\n\n\n"));
            } },
        { "a larger font",
            [](platform::MessageBox &box) {
                QFont larger = box.font();
                larger.setPointSizeF(larger.pointSizeF() * 1.6);
                box.setFont(larger);
            } },
        { "a wider caption",
            [](platform::MessageBox &box) {
                box.setWindowTitle(QStringLiteral("Outside Reasonable Bounds Again"));
            } },
    };
    const struct
    {
        const char *owner;
        QRect geometry; // empty: no owner
        QPoint centre; // empty: kept within the screen only
    } owners[] = {
        { "in the middle", QRect(100, 100, 441, 301), QPoint(320, 250) },
        { "at the top left corner", QRect(0, 0, 100, 60), QPoint() },
        { "at the bottom right corner", QRect(screen.right() - 100, screen.bottom() - 60, 100, 60),
            QPoint() },
        { "none", QRect(), screen.center() },
    };
    for (const auto &owner : owners) {
        QWidget window;
        if (!owner.geometry.isEmpty()) {
            window.setGeometry(owner.geometry);
            window.show();
        }
        for (const auto &late : lateSizes) {
            SCOPED_TRACE(std::string(owner.owner) + ", late: " + late.late);
            platform::MessageBox box;
            box.setWindowTitle(QStringLiteral("Outside Reasonable Bounds"));
            box.setText(QStringLiteral("Out of range."));
            box.setIcon(QMessageBox::Warning);
            if (!owner.geometry.isEmpty()) {
                // as the program makes it transient for the window it belongs to
                box.winId();
                box.windowHandle()->setTransientParent(window.windowHandle());
            }
            showAsMapped(box);
            late.change(box);
            QCoreApplication::sendPostedEvents();

            if (!owner.centre.isNull()) {
                EXPECT_NEAR(box.geometry().center().x(), owner.centre.x(), 1);
                EXPECT_NEAR(box.geometry().center().y(), owner.centre.y(), 1);
            }
            const QRect framed = box.frameGeometry();
            EXPECT_GE(framed.left(), screen.left());
            EXPECT_GE(framed.top(), screen.top());
            EXPECT_LE(framed.right(), screen.right());
            EXPECT_LE(framed.bottom(), screen.bottom());
        }
    }
}

// A larger font, as on a screen of a larger scale, widens the box with it.
TEST(MessageBoxTest, GrowsWithTheFont)
{
    const QString caption = QStringLiteral("Cannot Save Current Environment");
    const auto widthAt = [&caption](double scale) {
        const QFont normal = QApplication::font();
        QFont font = normal;
        font.setPointSizeF(normal.pointSizeF() * scale);
        QApplication::setFont(font);
        platform::MessageBox box;
        box.setWindowTitle(caption);
        box.setText(QStringLiteral("In the Database."));
        showAsMapped(box);
        QApplication::setFont(normal);
        return box.width();
    };
    EXPECT_GT(widthAt(2), widthAt(1) + 100);
}
