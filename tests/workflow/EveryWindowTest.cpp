#include "common/TestPrinters.h"
#include "common/WorkflowFixture.h"

#include "chemical/Chemical_Database_Messages.h"
#include "chemical/Chemical_Database_Operations.h"
#include "chemical/Chemical_Properties_Form.h"
#include "chemical/New_Chemical_Form.h"
#include "common/PrinterRecorder.h"
#include "lake/Environment_Database_Messages.h"
#include "lake/Environment_Database_Operations.h"
#include "lake/Environmental_Properties_Form.h"
#include "lake/New_Environment_Form.h"
#include "model/ModelState.h"
#include "platform/windows/DesktopSize.h"
#include "reports/frmPrint.h"
#include "results/Chemical_Properties_Results.h"
#include "results/Diagram_Display.h"
#include "results/Results_Form.h"
#include "results/Simulation_Parameters_Form.h"
#include "workflow/About.h"
#include "workflow/Display_Calculations.h"
#include "workflow/Emissions_and_Inflows_Form.h"
#include "workflow/Simulation_ID_Form.h"
#include "workflow/Splash.h"
#include "workflow/frmHelpLarge.h"
#include "workflow/frmHelpNoScroll.h"
#include "workflow/frmHelpSmall.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// What became of the values typed into the window's boxes.
enum class Typed {
    KeptOpen, // the window is still up, every box as typed
    Dropped, // the window is unloaded with them; the next opening starts afresh
    KeptHidden, // the window is hidden and keeps them for its next opening
};

// Shows the window as the program does and runs `act` while it is up.
using Opening = std::function<void(std::function<void(platform::Form &)> act)>;

struct WindowCase
{
    const char *window;
    Opening open;
    // the caption of the button that Esc presses, and of the one that the
    // window manager's close presses; nullptr: nothing
    const char *escPresses;
    const char *closePresses;
    Typed afterEsc;
    Typed afterClose;
};

// What one key press or close did inside the window.
struct Outcome
{
    std::vector<std::string> clicked;
    bool visible = false;
    bool unloaded = false;
    bool boxesAsTyped = true;
    int boxes = 0;
};

class EveryWindowTest : public WorkflowTest
{
protected:
    void SetUp() override
    {
        WorkflowTest::SetUp();
        platform::installTestPrinters({ &printer });
        ModelState.ChemicalType = 1;
        ModelState.HelpTopic = "MAIN";
        idScript = [this](Simulation_ID_Form &f) { m_act(f); };
        emissionsScript = [this](Emissions_and_Inflows_Form &f) { m_act(f); };
        main();
    }
    void TearDown() override
    {
        platform::installTestPrinters({});
        WorkflowTest::TearDown();
    }

    // Shown modally, as its opener shows it; the fixture scripts the two
    // dialogs of the workflow folder already.
    template <class T> Opening modal()
    {
        if constexpr (!std::is_same_v<T,
                          Simulation_ID_Form> && !std::is_same_v<T, Emissions_and_Inflows_Form>)
            modals.on<T>([this](T &f) { m_act(f); });
        return [this](std::function<void(platform::Form &)> act) {
            m_act = std::move(act);
            platform::showModal(platform::form<T>());
        };
    }

    Opening mainWindow()
    {
        return [this](std::function<void(platform::Form &)> act) { act(main()); };
    }

    std::function<void(platform::Form &)> m_act;

    // Every case of the program's windows, by their captions as they show.
    std::vector<WindowCase> cases()
    {
        const auto Kept = Typed::KeptOpen;
        const auto Dropped = Typed::Dropped;
        return {
            { "Main", mainWindow(), nullptr, nullptr, Kept, Dropped },
            { "Splash", modal<Splash>(), nullptr, nullptr, Kept, Kept },
            { "Simulation ID", modal<Simulation_ID_Form>(), nullptr, nullptr, Kept, Kept },
            { "Emissions and Inflows", modal<Emissions_and_Inflows_Form>(), nullptr, "&Cancel",
                Kept, Dropped },
            { "Chemical Properties", modal<Chemical_Properties_Form>(), nullptr, "&Cancel", Kept,
                Dropped },
            { "New Chemical", modal<New_Chemical_Form>(), nullptr, "&Cancel", Kept, Dropped },
            { "Chemical Database Message", modal<Chemical_Database_Messages>(), "&Cancel",
                "&Cancel", Dropped, Dropped },
            { "Chemical Database Operations", modal<Chemical_Database_Operations>(), nullptr,
                "&Cancel", Kept, Dropped },
            { "Environmental Properties", modal<Environmental_Properties_Form>(), nullptr,
                "&Cancel", Kept, Dropped },
            { "New Lake", modal<New_Environment_Form>(), nullptr, "&Cancel", Kept, Dropped },
            { "Environment Database Message", modal<Environment_Database_Messages>(), "&Cancel",
                "&Cancel", Dropped, Dropped },
            { "Environment Database Operations", modal<Environment_Database_Operations>(), nullptr,
                "&Cancel", Kept, Dropped },
            { "Chemical Parameters", modal<Chemical_Properties_Results>(), nullptr, "O&K", Kept,
                Dropped },
            { "Environmental Parameters", modal<Simulation_Parameters_Form>(), nullptr, "O&K", Kept,
                Dropped },
            { "Results", modal<Results_Form>(), nullptr, "O&K", Kept, Dropped },
            { "Diagram", modal<Diagram_Display>(), nullptr, "O&K", Kept, Dropped },
            { "Print Simulation", modal<frmPrint>(), "&Cancel", "&Cancel", Typed::KeptHidden,
                Typed::KeptHidden },
            { "About", modal<About>(), nullptr, "C&lose", Kept, Dropped },
            { "Calculations", modal<Display_Calculations>(), nullptr, "C&lose", Kept, Dropped },
            { "Help (large)", modal<frmHelpLarge>(), nullptr, "C&lose", Kept, Dropped },
            { "Help (small)", modal<frmHelpSmall>(), nullptr, "C&lose", Kept, Dropped },
            { "Help (no scroll)", modal<frmHelpNoScroll>(), nullptr, "C&lose", Kept, Dropped },
        };
    }

    platform::PrinterRecorder printer;
};

std::vector<QLineEdit *> typingBoxes(platform::Form &window)
{
    std::vector<QLineEdit *> boxes;
    for (QLineEdit *box : window.findChildren<QLineEdit *>()) {
        if (box->isVisibleTo(&window) && box->isEnabled() && !box->isReadOnly())
            boxes.push_back(box);
    }
    return boxes;
}

// Types a distinct number into every box, presses Esc in the last one or
// closes the window by its frame, and reads what followed.
Outcome typeThen(platform::Form &window, bool escape)
{
    Outcome outcome;
    std::vector<QLineEdit *> boxes = typingBoxes(window);
    std::vector<QString> typed;
    for (size_t i = 0; i < boxes.size(); ++i) {
        typed.push_back(QString::number(i + 1) + QStringLiteral(".25"));
        boxes[i]->setText(typed.back());
    }
    outcome.boxes = int(boxes.size());
    for (QPushButton *button : window.findChildren<QPushButton *>()) {
        QObject::connect(button, &QPushButton::clicked, &window,
            [&outcome, button] { outcome.clicked.push_back(button->text().toStdString()); });
    }
    if (escape) {
        QWidget *target = boxes.empty() ? static_cast<QWidget *>(&window) : boxes.back();
        target->setFocus();
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &esc);
    } else {
        window.close();
    }
    outcome.visible = window.isVisible();
    outcome.unloaded = window.isUnloaded();
    if (!outcome.unloaded) {
        for (size_t i = 0; i < boxes.size(); ++i)
            outcome.boxesAsTyped = outcome.boxesAsTyped && boxes[i]->text() == typed[i];
    }
    return outcome;
}

void expectOutcome(const Outcome &o, const char *presses, Typed typed)
{
    const std::vector<std::string> expected
        = presses ? std::vector<std::string> { presses } : std::vector<std::string> {};
    EXPECT_EQ(o.clicked, expected);
    switch (typed) {
    case Typed::KeptOpen:
        EXPECT_TRUE(o.visible);
        EXPECT_FALSE(o.unloaded);
        EXPECT_TRUE(o.boxesAsTyped);
        break;
    case Typed::Dropped:
        EXPECT_TRUE(o.unloaded);
        break;
    case Typed::KeptHidden:
        EXPECT_FALSE(o.visible);
        EXPECT_FALSE(o.unloaded);
        EXPECT_TRUE(o.boxesAsTyped);
        EXPECT_GT(o.boxes, 0);
        break;
    }
}

}

// Esc presses a window's Cancel only where the window has one that answers
// it; the window manager's close presses the Cancel, or the OK or Close of a
// window that only shows something, and nothing in a window with neither.
TEST_F(EveryWindowTest, EscAndTheFrameCloseDoWhatEachWindowGivesThem)
{
    for (const WindowCase &c : cases()) {
        SCOPED_TRACE(c.window);
        {
            SCOPED_TRACE("Esc");
            Outcome o;
            c.open([&o](platform::Form &f) { o = typeThen(f, true); });
            expectOutcome(o, c.escPresses, c.afterEsc);
        }
        platform::unloadAllForms();
        {
            SCOPED_TRACE("close by the frame");
            Outcome o;
            c.open([&o](platform::Form &f) { o = typeThen(f, false); });
            expectOutcome(o, c.closePresses, c.afterClose);
        }
        platform::unloadAllForms();
    }
}

namespace {

struct PlaceCase
{
    const char *window;
    std::function<platform::Form &()> load;
    // no caption: no title bar, and the window draws its fixed border
    bool drawnBorder = false;
};

template <class T> platform::Form &loaded() { return platform::form<T>(); }

}

// Once its load has finished, every window stands in the middle of the
// screen: left = (screen width - window width) / 2, top likewise; the diagram
// also after a long heading has grown it, and then whole on the screen. A
// window without a caption has no title bar and draws its own border.
TEST_F(EveryWindowTest, EveryWindowStandsInTheMiddleOfTheScreenOnceLoaded)
{
    const PlaceCase windows[] = {
        { "Splash", loaded<Splash>, true },
        { "Simulation ID", loaded<Simulation_ID_Form> },
        { "Emissions and Inflows", loaded<Emissions_and_Inflows_Form> },
        { "Chemical Properties", loaded<Chemical_Properties_Form> },
        { "New Chemical", loaded<New_Chemical_Form> },
        { "Chemical Database Message", loaded<Chemical_Database_Messages> },
        { "Chemical Database Operations", loaded<Chemical_Database_Operations> },
        { "Environmental Properties", loaded<Environmental_Properties_Form>, true },
        { "New Lake", loaded<New_Environment_Form>, true },
        { "Environment Database Message", loaded<Environment_Database_Messages>, true },
        { "Environment Database Operations", loaded<Environment_Database_Operations>, true },
        { "Chemical Parameters", loaded<Chemical_Properties_Results> },
        { "Environmental Parameters", loaded<Simulation_Parameters_Form> },
        { "Results", loaded<Results_Form>, true },
        { "Diagram", loaded<Diagram_Display>, true },
        { "Diagram, long heading",
            []() -> platform::Form & {
                ModelState.ChemicalName = std::string(1500, 'c').replace(0, 1, "Long chemical ");
                ModelState.LakeName = std::string(1500, 'l').replace(0, 1, "Long lake ");
                for (size_t i = 20; i < 1500; i += 9) {
                    ModelState.ChemicalName[i] = ' ';
                    ModelState.LakeName[i] = ' ';
                }
                return platform::form<Diagram_Display>();
            },
            true },
        { "Print Simulation", loaded<frmPrint> },
        { "About", loaded<About> },
        { "Calculations", loaded<Display_Calculations> },
        { "Help (large)", loaded<frmHelpLarge> },
        { "Help (small)", loaded<frmHelpSmall> },
        { "Help (no scroll)", loaded<frmHelpNoScroll> },
    };
    for (const QSize screen : { QSize(1280, 1024), QSize(1024, 768) }) {
        platform::setDesktopSizeOverride(screen);
        for (const PlaceCase &c : windows) {
            SCOPED_TRACE(testing::Message()
                << c.window << " on " << screen.width() << "x" << screen.height());
            const platform::Form &f = c.load();
            EXPECT_EQ(f.hasDrawnBorder(), c.drawnBorder);
            EXPECT_EQ(f.windowFlags().testFlag(Qt::FramelessWindowHint), c.drawnBorder);
            EXPECT_EQ(f.x(), (screen.width() - f.width()) / 2);
            EXPECT_EQ(f.y(), (screen.height() - f.height()) / 2);
            EXPECT_GE(f.y(), 0);
            EXPECT_LE(f.y() + f.height(), screen.height());
            platform::unloadAllForms();
            ModelState.ChemicalName.clear();
            ModelState.LakeName.clear();
        }
    }
}
