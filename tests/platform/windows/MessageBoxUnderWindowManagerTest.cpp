// Message boxes on an X server of the test's own under a real window manager
// (openbox), at the screen size and scale that TARNO_TEST_SCREEN gives
// ("1280x1024@1.5"; 1024x768 where unset, and the scale QT_SCALE_FACTOR gives
// where it names none). What is checked is the frame that the manager draws
// round each box, and the window it frames, as the X server has them.
#include "common/ModalDriver.h"
#include "common/PrivateXServer.h"
#include "platform/windows/Messages.h"
#include "platform/windows/WindowOwner.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace {

// Generous: only against a manager that never frames or moves a window.
constexpr int HangLimitMs = 30000;

QSize screenAsked()
{
    const QList<QByteArray> sides = qgetenv("TARNO_TEST_SCREEN").split('@').front().split('x');
    const QSize asked = sides.size() == 2 ? QSize(sides[0].toInt(), sides[1].toInt()) : QSize();
    return asked.isValid() ? asked : QSize(1024, 768);
}

QByteArray scaleAsked()
{
    const QList<QByteArray> asked = qgetenv("TARNO_TEST_SCREEN").split('@');
    return asked.size() == 2 ? asked[1] : QByteArray();
}

// The pixels of the frame past each edge of the screen, added up; 0 when whole.
int pixelsOff(const QRect &frame, const QRect &screen)
{
    return std::max(0, screen.left() - frame.left()) + std::max(0, screen.top() - frame.top())
        + std::max(0, frame.right() - screen.right())
        + std::max(0, frame.bottom() - screen.bottom());
}

// Qt's place or size in the X server's pixels, as the scale rounds it.
QRect devicePixels(const QRect &r, qreal ratio)
{
    return QRect(qRound(r.x() * ratio), qRound(r.y() * ratio), qRound(r.width() * ratio),
        qRound(r.height() * ratio));
}

// The same place and size but for a device pixel of rounding on an edge.
bool sameWithin1(const QRect &a, const QRect &b)
{
    return std::abs(a.left() - b.left()) <= 1 && std::abs(a.top() - b.top()) <= 1
        && std::abs(a.right() - b.right()) <= 1 && std::abs(a.bottom() - b.bottom()) <= 1;
}

std::string shown(const QRect &r)
{
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width())
        + "x" + std::to_string(r.height());
}

QString longPathText()
{
    QString folder;
    for (int i = 0; folder.size() < 234; ++i)
        folder += QStringLiteral("Survey%1_").arg(i * 37);
    folder.truncate(234);
    return QStringLiteral("The simulation could not be saved to the file\r\n/tmp/") + folder
        + QStringLiteral("/Sim1.csv\r\n\r\nPermission denied");
}

struct BoxKind
{
    const char *box;
    QString title;
    QString text;
};

// A box of a few short lines, one as wide as the screen with its text broken
// between words, and one naming a file in a folder whose name is wider than
// the screen.
const std::vector<BoxKind> &boxKinds()
{
    static const std::vector<BoxKind> kinds = {
        { "short", QStringLiteral("Outside Reasonable Bounds"),
            QStringLiteral("At least one of the fields on this form\r\n"
                           "       must be greater than zero.      \r\n"
                           "Please enter at least one positive value.") },
        { "as wide as the screen", QStringLiteral("Cannot Save Current Environment"),
            QStringLiteral("The value entered is outside reasonable bounds. ").repeated(6) },
        { "a long path", QStringLiteral("Save Simulation Data"), longPathText() },
    };
    return kinds;
}

constexpr int Rounds = 3;

class MessageBoxUnderWindowManagerTest : public testing::Test
{
public:
    static void SetUpTestSuite() { startOn(PrivateXServer::Frames::Default); }

    static void TearDownTestSuite()
    {
        s_app.reset();
        s_server.reset();
    }

protected:
    // One X server and one QApplication on it for every test of the suite.
    // Qt's window system takes one QApplication in a process: where the
    // binary runs whole, a later suite has none (ctest runs each test alone).
    static void startOn(PrivateXServer::Frames frames)
    {
        if (s_appMade)
            return;
        s_server = std::make_unique<PrivateXServer>(screenAsked(), frames);
        if (!s_server->startFailure().isEmpty())
            return;
        qputenv("DISPLAY", s_server->display().toLatin1());
        if (!scaleAsked().isEmpty())
            qputenv("QT_SCALE_FACTOR", scaleAsked());
        qputenv("QT_QPA_PLATFORM", "xcb");
        s_app = std::make_unique<QApplication>(s_argc, s_argv);
        s_appMade = true;
    }

    void SetUp() override
    {
        if (!PrivateXServer::notInstalled().isEmpty())
            GTEST_SKIP() << PrivateXServer::notInstalled().toStdString();
        if (s_appMade && !s_app)
            GTEST_SKIP() << "a suite of its own process only, as ctest runs it";
        ASSERT_TRUE(s_app) << "no X server with a window manager: "
                           << s_server->startFailure().toStdString();
        if (!scaleAsked().isEmpty()) {
            ASSERT_DOUBLE_EQ(
                QGuiApplication::primaryScreen()->devicePixelRatio(), scaleAsked().toDouble());
        }
    }

    // The screen as the X server has it, in its own pixels.
    static QRect screenPixels() { return QRect(QPoint(0, 0), screenAsked()); }

    // Moves the owner's frame to `framePlace` (in Qt's pixels) and waits until
    // the manager has it there; the frame as the X server has it.
    static std::optional<QRect> moveOwner(QWidget &owner, QPoint framePlace)
    {
        owner.move(framePlace);
        const QPointF asked = QPointF(framePlace) * owner.devicePixelRatioF();
        const QDeadlineTimer limit(HangLimitMs);
        std::optional<QRect> frame;
        while (!limit.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            frame = s_server->frameOf(owner.winId());
            if (frame && std::abs(frame->x() - asked.x()) <= 1
                && std::abs(frame->y() - asked.y()) <= 1)
                return frame;
        }
        return frame;
    }

    // Maximises the owner and waits until its frame fills the screen; the
    // frame as the X server has it.
    static std::optional<QRect> showMaximised(QWidget &owner)
    {
        owner.showMaximized();
        const QDeadlineTimer limit(HangLimitMs);
        std::optional<QRect> frame;
        while (!limit.hasExpired() && !(frame && *frame == screenPixels())) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            frame = s_server->frameOf(owner.winId());
        }
        return frame;
    }

    struct Seen
    {
        std::vector<QRect> frames; // each frame that the X server had, in turn
        bool framed = false; // false: not framed within the bound
        // with a late manager: the box's window as the X server made it, and
        // the box as Qt had it then, both before the manager took either
        std::optional<QRect> made;
        QRect own;
    };

    enum class Manager {
        Prompt,
        Late, // answers only once the box has been shown and sized
        LateWhileTheBoxGrows, // and the box takes another size meanwhile
    };

    // What a frame past an edge of the screen tells: a fault, or a box that
    // waits for a frame it could not guess.
    enum class PastAnEdge { Closes, Waits };

    // Shows one box through the program's message service and reads its frame
    // from the X server, then closes it with OK: at once where a frame is
    // off the screen and that closes it, else once it has been whole for a few
    // reads in a row.
    static Seen showBox(const QString &title, const QString &text, Manager manager,
        PastAnEdge pastAnEdge = PastAnEdge::Closes)
    {
        Seen seen;
        int wholeInRow = 0;
        const QDeadlineTimer limit(HangLimitMs);
        if (manager != Manager::Prompt)
            s_server->pauseWindowManager();
        ModalDriver driver([&](QWidget &top) {
            auto *box = qobject_cast<QMessageBox *>(&top);
            if (!box)
                return;
            if (manager != Manager::Prompt) {
                // every change asked of a window not yet mapped waits for the
                // manager, which is paused: the X server has it as it was made
                seen.made = s_server->geometryOf(box->winId());
                seen.own = devicePixels(box->geometry(), box->devicePixelRatioF());
            }
            // the manager then takes the places asked before, in turn, after
            // it has framed the box
            if (std::exchange(manager, Manager::Prompt) == Manager::LateWhileTheBoxGrows)
                box->setText(box->text() + QStringLiteral("\r\n\r\nPlease try again."));
            s_server->resumeWindowManager();
            const std::optional<QRect> frame = s_server->frameOf(box->winId());
            if (frame) {
                seen.framed = true;
                if (seen.frames.empty() || seen.frames.back() != *frame)
                    seen.frames.push_back(*frame);
                if (pixelsOff(*frame, screenPixels()) == 0)
                    ++wholeInRow;
                else
                    wholeInRow = pastAnEdge == PastAnEdge::Closes ? -1 : 0;
            }
            if (wholeInRow < 0 || wholeInRow >= 3 || limit.hasExpired())
                box->button(QMessageBox::Ok)->click();
        });
        platform::messages().show(title, text, platform::ExclamationOkStyle);
        s_server->resumeWindowManager();
        return seen;
    }

    // Every frame the box was seen in lies within the screen.
    static void expectWhole(const Seen &seen, int round)
    {
        ASSERT_TRUE(seen.framed) << "the box was never framed";
        for (const QRect &frame : seen.frames)
            EXPECT_EQ(pixelsOff(frame, screenPixels()), 0)
                << "round " << round << ": a frame at " << shown(frame) << " on a screen of "
                << shown(screenPixels());
    }

protected:
    static inline std::unique_ptr<PrivateXServer> s_server;

private:
    static inline std::unique_ptr<QApplication> s_app;
    static inline bool s_appMade = false;
    static inline int s_argc = 1;
    static inline char s_name[] = "tarno_window_manager_tests";
    static inline char *s_argv[] = { s_name, nullptr };
};

// Under a window manager whose frame is wider than any a box could guess
// before it is framed.
class MessageBoxUnderAThickFrameTest : public MessageBoxUnderWindowManagerTest
{
public:
    static void SetUpTestSuite() { startOn(PrivateXServer::Frames::Thick); }
};

}

// A box over an owner that lies past an edge of the screen, as a dialog moved
// there by the user, opens whole on the screen: every frame the window
// manager shows it in, from the first on, lies within the screen. So too with
// a manager that frames it late, after the box has taken its size and place,
// as a busy one does; and for a box as wide as the screen and for one naming
// a file in a folder of a name too long for one line.
TEST_F(MessageBoxUnderWindowManagerTest, EveryBoxOpensWholeOnTheScreenWithItsOwnerPastAnEdge)
{
    const struct
    {
        const char *edge;
        double pastRight; // the part of the owner's frame past that edge
        double pastBottom;
    } edges[] = {
        { "right half past the right edge", 0.5, 0 },
        { "lower half past the bottom edge", 0, 0.5 },
        { "right and lower halves past the corner", 0.5, 0.5 },
        { "two thirds past the right edge", 2.0 / 3, 0 },
        { "two thirds past the bottom edge", 0, 2.0 / 3 },
    };
    QWidget owner;
    owner.setWindowTitle(QStringLiteral("Emissions and Inflows"));
    owner.setFixedSize(375, 175);
    owner.show();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    for (const auto &edge : edges) {
        for (const Manager manager : { Manager::Prompt, Manager::Late }) {
            for (const BoxKind &box : boxKinds()) {
                SCOPED_TRACE(std::string("owner ") + edge.edge + ", box " + box.box
                    + (manager == Manager::Late ? ", late manager" : ""));
                owner.activateWindow();
                const QSize framed = owner.frameGeometry().size();
                const QPoint place(edge.pastRight > 0
                        ? screen.right() + 1 - int(framed.width() * (1 - edge.pastRight))
                        : (screen.width() - framed.width()) / 2,
                    edge.pastBottom > 0
                        ? screen.bottom() + 1 - int(framed.height() * (1 - edge.pastBottom))
                        : (screen.height() - framed.height()) / 2);
                const std::optional<QRect> ownerFrame = moveOwner(owner, place);
                ASSERT_TRUE(ownerFrame) << "the owner was never framed";
                ASSERT_GT(pixelsOff(*ownerFrame, screenPixels()), 0)
                    << "the owner is past no edge: " << shown(*ownerFrame);
                for (int round = 0; round < Rounds; ++round)
                    expectWhole(showBox(box.title, box.text, manager), round);
            }
        }
    }
}

// A box that comes up while no window of the program is shown, as one at
// start-up before the main window, has no owner to be placed over and no
// frame of another window to go by: it opens whole on the screen too.
TEST_F(MessageBoxUnderWindowManagerTest, ABoxWithNoWindowBeneathOpensWholeOnTheScreen)
{
    ASSERT_EQ(platform::dialogOwner(), nullptr);
    for (const Manager manager : { Manager::Prompt, Manager::Late }) {
        for (const BoxKind &box : boxKinds()) {
            SCOPED_TRACE(
                std::string("box ") + box.box + (manager == Manager::Late ? ", late manager" : ""));
            for (int round = 0; round < Rounds; ++round)
                expectWhole(showBox(box.title, box.text, manager), round);
        }
    }
}

// A maximised window has no borders: a box over it, framed with borders,
// opens whole on the screen too, when the window manager takes the places
// that the box asked before it was framed only after it has framed it.
TEST_F(MessageBoxUnderWindowManagerTest, ABoxOverAMaximisedWindowOpensWholeOnTheScreen)
{
    QWidget owner;
    owner.setWindowTitle(QStringLiteral("TARNO"));
    const std::optional<QRect> ownerFrame = showMaximised(owner);
    ASSERT_TRUE(ownerFrame && *ownerFrame == screenPixels())
        << "the owner was not maximised: " << (ownerFrame ? shown(*ownerFrame) : "not framed")
        << ", " << (owner.isMaximized() ? "maximised" : "not maximised") << " for Qt";
    for (const Manager manager : { Manager::Prompt, Manager::LateWhileTheBoxGrows }) {
        for (const BoxKind &box : boxKinds()) {
            SCOPED_TRACE(std::string("box ") + box.box
                + (manager == Manager::Prompt ? "" : ", late manager, the box grows meanwhile"));
            // more rounds: which place the manager carries out last is a race
            for (int round = 0; round < 4 * Rounds; ++round)
                expectWhole(showBox(box.title, box.text, manager), round);
        }
    }
}

// The X server makes a box's window at the size and place that the box has
// when the window is made, and a late window manager frames and shows it so
// before it carries out any later change: each box's window is made at the
// size and place the box is shown at, over an owner off the screen's centre
// and with no window beneath.
TEST_F(MessageBoxUnderWindowManagerTest, ABoxIsMadeAtTheSizeAndPlaceItIsShownAt)
{
    for (const bool owned : { true, false }) {
        std::unique_ptr<QWidget> owner;
        if (owned) {
            owner = std::make_unique<QWidget>();
            owner->setWindowTitle(QStringLiteral("Emissions and Inflows"));
            owner->setFixedSize(375, 175);
            owner->show();
            ASSERT_TRUE(moveOwner(*owner, QPoint(60, 80))) << "the owner was never framed";
            owner->activateWindow();
        }
        for (const BoxKind &box : boxKinds()) {
            SCOPED_TRACE(std::string("box ") + box.box + (owned ? ", over an owner" : ", alone"));
            for (int round = 0; round < Rounds; ++round) {
                const Seen seen = showBox(box.title, box.text, Manager::Late);
                ASSERT_TRUE(seen.made) << "round " << round << ": the X server had no window";
                EXPECT_TRUE(sameWithin1(*seen.made, seen.own))
                    << "round " << round << ": made at " << shown(*seen.made) << ", shown at "
                    << shown(seen.own);
                expectWhole(seen, round);
            }
        }
    }
}

// A frame wider than the box guessed is known only once the window manager
// has framed the box: the box is fitted again then, and once the manager has
// carried that out, the box stands whole on the screen; so too with a manager
// that frames it late.
TEST_F(MessageBoxUnderAThickFrameTest, ABoxFramedWiderThanItGuessedIsFittedAgainWhole)
{
    {
        QWidget probe;
        probe.show();
        const QDeadlineTimer limit(HangLimitMs);
        std::optional<QMargins> frame;
        while (!frame && !limit.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            frame = s_server->frameExtentsOf(probe.winId());
        }
        ASSERT_TRUE(frame) << "the probe window was never framed";
        ASSERT_GE(frame->left(), 24) << "the thick theme was not taken";
        ASSERT_GE(frame->top(), 60) << "the thick theme was not taken";
    }
    ASSERT_EQ(platform::dialogOwner(), nullptr);
    for (const Manager manager : { Manager::Prompt, Manager::Late }) {
        for (const BoxKind &box : boxKinds()) {
            SCOPED_TRACE(
                std::string("box ") + box.box + (manager == Manager::Late ? ", late manager" : ""));
            for (int round = 0; round < Rounds; ++round) {
                const Seen seen = showBox(box.title, box.text, manager, PastAnEdge::Waits);
                ASSERT_TRUE(seen.framed) << "round " << round << ": the box was never framed";
                // one that never came whole was closed by the modal driver
                ASSERT_EQ(pixelsOff(seen.frames.back(), screenPixels()), 0)
                    << "round " << round << ": the box stayed at " << shown(seen.frames.back())
                    << " on a screen of " << shown(screenPixels());
            }
        }
    }
}

// This binary's QApplication runs on its own X server, made by the tests.
int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
