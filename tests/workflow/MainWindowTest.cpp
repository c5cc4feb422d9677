/*
 * Tests of the main window as the workflow fixture drives it: startup through the splash, which
 * controls each workflow step leaves enabled, the images, the layout chosen from the desktop size,
 * restoring from maximized, and the ways the program ends. Forms are reached through
 * platform::form<T>(), which hands back a loaded form, while platform::isLoaded<T>() only reports
 * whether one is loaded. Message boxes are recorded by the fixture and answered from a script.
 * Cases that change the desktop size call platform::unloadAllForms() so the next case builds its
 * window again.
 */
#include "common/WorkflowFixture.h"

#include "model/MessageCatalogue.h"
#include "model/ModelState.h"
#include "platform/windows/DesktopSize.h"
#include "platform/windows/Twips.h"
#include "workflow/Emissions_and_Inflows_Form.h"
#include "workflow/Splash.h"

#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

// A position in twips, the unit of the layout table and of the design positions; atTwips converts
// both coordinates with platform::twips so they compare directly with a widget's pos().
struct Placement
{
    int left, top;
};

QPoint atTwips(Placement p) { return QPoint(platform::twips(p.left), platform::twips(p.top)); }

}

TEST_F(WorkflowTest, SplashSetsStartValuesAndItsTimerOpensTheMainWindowMaximized)
{
    // Set to 7 before the splash loads, so the later check that it reads 1 shows that startup
    // resets the count.
    ModelState.SaveCount = 7;
    Splash &splash = platform::form<Splash>();
    EXPECT_EQ(ModelState.VersionText, "Version 3.10");
    EXPECT_EQ(splash.lblVersion->text(), "Version 3.10");
    EXPECT_EQ(ModelState.SuperscriptThree, "³");
    EXPECT_EQ(ModelState.SuperscriptTwo, "²");
    EXPECT_EQ(ModelState.SaveCount, 1);
    EXPECT_FALSE(splash.Picture1->pixmap().isNull());
    EXPECT_TRUE(splash.Timer1->isActive());
    EXPECT_EQ(splash.Timer1->interval(), 3000);
    EXPECT_FALSE(platform::isLoaded<Main>());

    // Calling the handler directly takes the place of the 3000 ms wait; the tick must unload the
    // splash, then load, show and maximize Main.
    splash.Timer1_Timer(); // the tick, without the wait
    EXPECT_FALSE(platform::isLoaded<Splash>());
    ASSERT_TRUE(platform::isLoaded<Main>());
    Main &window = platform::form<Main>();
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(window.windowTitle(), "TARNO");
    EXPECT_FALSE(window.windowIcon().isNull());
    // A catalogue title that is already filled in shows that the message catalogue is built during
    // startup.
    EXPECT_EQ(IncompleteFieldTitle, "Incomplete Field"); // the catalogue is built
}

TEST_F(WorkflowTest, AfterLoadOnlyTheIdentifierStepCanBeTaken)
{
    Main &m = main();
    for (QWidget *enabled :
        { static_cast<QWidget *>(m.Model_Input_Frame), static_cast<QWidget *>(m.ID_Button),
            static_cast<QWidget *>(m.Display), static_cast<QWidget *>(m.About_TARNO),
            static_cast<QWidget *>(m.Help), static_cast<QWidget *>(m.Quit) })
        EXPECT_TRUE(enabled->isEnabled()) << enabled->objectName().toStdString();
    for (QPushButton *disabled : { m.Chemical_Properties_Button, m.Environmental_Properties_Button,
             m.Emissions_Inflows_Button, m.Compute_Button, m.Chemical_Parameters,
             m.Simulation_Parameters, m.Results, m.Diagram, m.New_Simulation, m.Print_Simulation,
             m.Save_To_File })
        EXPECT_FALSE(disabled->isEnabled()) << disabled->text().toStdString();
    EXPECT_FALSE(m.Model_Output_Frame->isEnabled());
    EXPECT_FALSE(m.Simulation_Tools->isEnabled());

    // On the identifier step only its pointer is visible; the four check marks are hidden, yet
    // their pixmaps are already loaded.
    EXPECT_TRUE(m.SimulationIDPointer->isVisible());
    EXPECT_FALSE(m.SimulationIDPointer->pixmap().isNull());
    for (QLabel *check : { m.SimulationIDCheck, m.ChemicalPropertiesCheck,
             m.EnvironmentalPropertiesCheck, m.EmissionsCheck }) {
        EXPECT_TRUE(check->isHidden());
        EXPECT_FALSE(check->pixmap().isNull());
    }
}

TEST_F(WorkflowTest, MissingPicturesLeaveTheImagesEmpty)
{
    // The images folder is removed before main() loads the window, so every image comes out empty;
    // the ID button stays enabled, so the loading goes on without the pictures.
    ASSERT_TRUE(QDir(data.file("images")).removeRecursively());
    Main &m = main();
    EXPECT_TRUE(m.windowIcon().isNull());
    EXPECT_TRUE(m.SimulationIDPointer->pixmap().isNull());
    EXPECT_TRUE(m.EmissionsCheck->pixmap().isNull());
    EXPECT_TRUE(m.ID_Button->isEnabled());
}

TEST_F(WorkflowTest, LayoutFollowsTheDesktopSizeTable)
{
    struct Case
    {
        QSize desktop;
        Placement input, compute, output, calculations, simulation, program;
    };
    // The design positions are kept for any desktop size that has no row in the table, such as
    // 1280 x 800 or 640 x 480.
    const Placement designInput { 120, 240 }, designCompute { 3360, 2760 },
        designOutput { 4560, 240 }, designCalculations { 7440, 240 },
        designSimulation { 7440, 1920 }, designProgram { 7440, 4200 };
    const Case cases[] = {
        { { 1024, 768 }, { 1400, 2660 }, { 5500, 5430 }, { 7500, 2660 }, { 12000, 2660 },
            { 12000, 4095 }, { 12000, 6615 } },
        { { 800, 600 }, { 840, 1440 }, { 4200, 3800 }, { 5520, 1440 }, { 9000, 1540 },
            { 9000, 2955 }, { 9000, 5400 } },
        { { 1280, 1024 }, { 3000, 4500 }, { 7150, 7000 }, { 9500, 4500 }, { 14300, 4500 },
            { 14300, 5935 }, { 14300, 8455 } },
        // no entry in the table: the design positions stay
        { { 1280, 800 }, designInput, designCompute, designOutput, designCalculations,
            designSimulation, designProgram },
        { { 640, 480 }, designInput, designCompute, designOutput, designCalculations,
            designSimulation, designProgram },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.desktop.width() << "x" << c.desktop.height());
        // The override is set before form<Main>() loads the window, and unloadAllForms() at the
        // end of the case makes the next case load a fresh window under its own size.
        platform::setDesktopSizeOverride(c.desktop);
        Main &m = platform::form<Main>();
        EXPECT_EQ(m.Model_Input_Frame->pos(), atTwips(c.input));
        EXPECT_EQ(m.Compute_Button->pos(), atTwips(c.compute));
        EXPECT_EQ(m.Model_Output_Frame->pos(), atTwips(c.output));
        EXPECT_EQ(m.Calculations->pos(), atTwips(c.calculations));
        EXPECT_EQ(m.Simulation_Tools->pos(), atTwips(c.simulation));
        EXPECT_EQ(m.Program_Tools->pos(), atTwips(c.program));
        // controls inside a frame keep their place in it; sizes never change
        EXPECT_EQ(m.ID_Button->pos(), atTwips({ 840, 720 }));
        EXPECT_EQ(m.Model_Input_Frame->size(), QSize(platform::twips(3015), platform::twips(5895)));
        platform::unloadAllForms();
    }
}

// Restored from maximized, the window shows every frame and Compute whole,
// and where the screen has room, the user cannot size it smaller than that.
TEST_F(WorkflowTest, RestoredFromMaximizedTheWindowHoldsItsLayout)
{
    struct Case
    {
        QSize desktop;
        bool fitsTheTestScreen; // the offscreen screen is 800 x 600
    };
    const Case cases[] = { { { 1280, 1024 }, false }, { { 1024, 768 }, false },
        { { 800, 600 }, true }, { { 640, 480 }, true } };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.desktop.width() << "x" << c.desktop.height());
        platform::setDesktopSizeOverride(c.desktop);
        Main &m = platform::form<Main>();
        // Events are processed after maximizing and again after restoring, so the window's state
        // and geometry have settled before the checks.
        m.showMaximized();
        QCoreApplication::processEvents();
        m.showNormal();
        QCoreApplication::processEvents();
        ASSERT_FALSE(m.isMaximized());
        const auto holdsEveryFrame = [&m] {
            for (QWidget *control : { static_cast<QWidget *>(m.Model_Input_Frame),
                     static_cast<QWidget *>(m.Compute_Button),
                     static_cast<QWidget *>(m.Model_Output_Frame),
                     static_cast<QWidget *>(m.Calculations),
                     static_cast<QWidget *>(m.Simulation_Tools),
                     static_cast<QWidget *>(m.Program_Tools), static_cast<QWidget *>(m.Quit),
                     static_cast<QWidget *>(m.Help) }) {
                // mapTo gives each control's origin in window coordinates, including controls
                // nested in frames; a control counts only if its whole rectangle lies inside
                // m.rect().
                const QRect placed(control->mapTo(&m, QPoint(0, 0)), control->size());
                if (!m.rect().contains(placed))
                    return false;
            }
            return true;
        };
        EXPECT_TRUE(holdsEveryFrame());
        // 9690 x 6450 twips is the smallest size the restored window may take.
        EXPECT_GE(m.width(), platform::twips(9690)) << "never below the design size";
        EXPECT_GE(m.height(), platform::twips(6450));
        // Only desktops that fit the 800 x 600 offscreen screen test the user's resize; resize(1,
        // 1) must be held at a size that still shows every frame whole.
        if (c.fitsTheTestScreen) {
            m.resize(1, 1);
            EXPECT_TRUE(holdsEveryFrame()) << "sized smaller by the user";
        }
        platform::unloadAllForms();
    }
}

TEST_F(WorkflowTest, QuitAnsweredCancelChangesNothing)
{
    main().ID_Button->click();
    // The focus is taken after the identifier step, so the final check shows that Cancel leaves it
    // wherever that step put it.
    QWidget *focusBefore = focused();
    messages.answerNext(platform::AnswerCancel);
    main().Quit->click();

    ASSERT_EQ(messages.recorded().size(), 1u);
    EXPECT_EQ(messages.recorded()[0].title, " Program Exit ");
    EXPECT_EQ(messages.recorded()[0].text, " Do you wish to exit the TARNO Program? ");
    EXPECT_EQ(messages.recorded()[0].style, 33);
    // MessageAnswer holds the answer as text; "2" is the Cancel answer scripted above.
    EXPECT_EQ(ModelState.MessageAnswer, "2");
    EXPECT_FALSE(main().programEnded());
    EXPECT_TRUE(platform::isLoaded<Main>());
    EXPECT_EQ(focused(), focusBefore);
}

TEST_F(WorkflowTest, QuitAnsweredOkEndsTheProgramWithHiddenDialogsLoaded)
{
    // giveAllInputs leaves the emissions dialog loaded but hidden; showing it again makes the last
    // check prove that ending the program hides a loaded dialog.
    giveAllInputs(); // the emissions dialog stays loaded, hidden by its OK
    ASSERT_TRUE(platform::isLoaded<Emissions_and_Inflows_Form>());
    Emissions_and_Inflows_Form &emissions = platform::form<Emissions_and_Inflows_Form>();
    emissions.show();
    Main &m = main();

    // No answer is scripted here, and the recorded answer "1" takes the OK path.
    m.Quit->click();
    EXPECT_EQ(ModelState.MessageAnswer, "1");
    EXPECT_TRUE(m.programEnded());
    EXPECT_FALSE(platform::isLoaded<Main>());
    EXPECT_FALSE(emissions.isVisible());
}

TEST_F(WorkflowTest, ClosingByTheFrameEndsTheProgramWithoutAsking)
{
    Main &m = main();
    // Closing by the frame records no message box, yet it ends the program and unloads Main just
    // as an OK to Quit does.
    m.close();
    EXPECT_TRUE(messages.recorded().empty());
    EXPECT_TRUE(m.programEnded());
    EXPECT_FALSE(platform::isLoaded<Main>());
}
