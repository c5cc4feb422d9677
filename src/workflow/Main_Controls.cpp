/*
 * Builds the main window's controls at fixed twip positions and sizes. At load it moves the six
 * top-level controls by a table keyed on the desktop's pixel size. createControls creates the
 * frames and buttons with the outputs, the tools and Compute disabled. LayoutMainWindow picks a
 * Placement and calls holdLayoutWhenRestored, which derives the restored size and the minimum size
 * from where the controls ended up. loadPictures fills the window icon and the step images from
 * files under the application path.
 */
#include "workflow/Main.h"

#include "platform/controls/Colours.h"
#include "platform/controls/Controls.h"
#include "platform/controls/Pictures.h"
#include "platform/files/AppPath.h"
#include "platform/windows/DesktopSize.h"
#include "platform/windows/Twips.h"
#include "workflow/WrappingButton.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <array>

namespace {

constexpr uint32_t ComputeBackColour = 0x00808080;

QPushButton *button(const char *caption, QWidget *parent, int left, int top, int width, int height,
    const QFont &font)
{
    // long bold captions wrap onto a second line, as the buttons were sized for
    auto *made = new WrappingButton(QString::fromLatin1(caption), parent);
    made->setFont(font);
    made->setAutoDefault(false);
    platform::placeTwips(made, left, top, width, height);
    return made;
}

// Each image is a 510 by 510 twip square left of its step's button, at the same top. The pointer
// and the ID check share top 720, and the workflow shows one or the other.
QLabel *stepImage(QWidget *parent, int top, bool visible)
{
    auto *image = new QLabel(parent);
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    platform::placeTwips(image, 120, top, 510, 510);
    image->setVisible(visible);
    return image;
}

// Left, Top in twips of the six controls that move, for one desktop size.
struct Placement
{
    int inputLeft, inputTop;
    int computeLeft, computeTop;
    int outputLeft, outputTop;
    int calculationsLeft, calculationsTop;
    int simulationLeft, simulationTop;
    int programLeft, programTop;
};

// The positions createControls itself uses, kept when the desktop size matches no entry.
constexpr Placement DesignPlacement
    = { 120, 240, 3360, 2760, 4560, 240, 7440, 240, 7440, 1920, 7440, 4200 };

struct SizedPlacement
{
    const char *key;
    Placement placement;
};

// Matched on the exact pixel size as text; any other size, say 1366x768, keeps DesignPlacement.
constexpr std::array<SizedPlacement, 4> DesktopPlacements = { {
    { "800x600", { 840, 1440, 4200, 3800, 5520, 1440, 9000, 1540, 9000, 2955, 9000, 5400 } },
    { "1024x768", { 1400, 2660, 5500, 5430, 7500, 2660, 12000, 2660, 12000, 4095, 12000, 6615 } },
    { "1152x864", { 2100, 3250, 6200, 5900, 8500, 3250, 13500, 3250, 13500, 4685, 13500, 7205 } },
    { "1280x1024", { 3000, 4500, 7150, 7000, 9500, 4500, 14300, 4500, 14300, 5935, 14300, 8455 } },
} };

// Only the position changes; sizes stay as created.
void moveTwips(QWidget *widget, int left, int top)
{
    widget->move(platform::twips(left), platform::twips(top));
}

// The design size leaves these margins right of and below the frames.
constexpr int DesignRightMarginTwips = 9690 - (7440 + 2055);
// The right margin is 9690 - (7440 + 2055) = 195 twips, beyond the tool frames' right edge. The
// bottom margin is 6450 - (4200 + 1935) = 315 twips below Program Tools, whose bottom at 6135
// matches the input and output frames at 240 + 5895.
constexpr int DesignBottomMarginTwips = 6450 - (4200 + 1935);

}

void Main::createControls()
{
    // unlike the dialogs: a sizable border, minimize, maximize and a close box
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setClosableByFrame(true);
    setWindowTitle(QStringLiteral("TARNO"));
    // restored size; the window opens maximized
    resize(platform::twips(9690), platform::twips(6450));
    createInputFrame();

    // Created disabled; InputStepAccepted(4) is what enables it.
    Compute_Button = button(
        "Comp&ute        -->", this, 3360, 2760, 975, 615, platform::dialogFont(8.25, true));
    QPalette palette = Compute_Button->palette();
    palette.setColor(QPalette::Button, platform::fromBgr(ComputeBackColour));
    Compute_Button->setPalette(palette);
    Compute_Button->setEnabled(false);

    createOutputFrame();
    createToolFrames();
}

void Main::createInputFrame()
{
    const QFont bold = platform::dialogFont(8.25, true);
    Model_Input_Frame = platform::frame(this, QStringLiteral("MODEL INPUT"), 120, 240, 3015, 5895);
    ID_Button = button("Simulation &ID", Model_Input_Frame, 840, 720, 1935, 495, bold);
    Chemical_Properties_Button
        = button("Che&mical Properties", Model_Input_Frame, 840, 2040, 1935, 495, bold);
    Environmental_Properties_Button
        = button("&Environmental Properties", Model_Input_Frame, 840, 3360, 1935, 495, bold);
    Emissions_Inflows_Button
        = button("Emissions and In&flows", Model_Input_Frame, 840, 4680, 1935, 495, bold);
    SimulationIDPointer = stepImage(Model_Input_Frame, 720, true);
    SimulationIDCheck = stepImage(Model_Input_Frame, 720, false);
    ChemicalPropertiesCheck = stepImage(Model_Input_Frame, 2040, false);
    EnvironmentalPropertiesCheck = stepImage(Model_Input_Frame, 3360, false);
    EmissionsCheck = stepImage(Model_Input_Frame, 4680, false);
}

void Main::createOutputFrame()
{
    const QFont bold = platform::dialogFont(8.25, true);
    Model_Output_Frame
        = platform::frame(this, QStringLiteral("MODEL OUTPUT"), 4560, 240, 2655, 5895);
    // The output frame starts disabled; enableOutputs enables it together with its buttons.
    Model_Output_Frame->setEnabled(false);
    Chemical_Parameters
        = button("Chemica&l Parameters", Model_Output_Frame, 360, 840, 1935, 495, bold);
    Simulation_Parameters
        = button("En&vironment Parameters", Model_Output_Frame, 360, 2040, 1935, 495, bold);
    Results = button("&Results", Model_Output_Frame, 360, 3360, 1935, 495, bold);
    Diagram = button("Dia&gram", Model_Output_Frame, 360, 4680, 1935, 495, bold);
}

void Main::createToolFrames()
{
    const QFont plain = platform::dialogFont();
    Calculations = platform::frame(this, QStringLiteral("Calculations"), 7440, 240, 2055, 1005);
    Display = button("Displa&y", Calculations, 360, 360, 1335, 375, plain);

    Simulation_Tools
        = platform::frame(this, QStringLiteral("Simulation Tools"), 7440, 1920, 2055, 1935);
    Simulation_Tools->setEnabled(false);
    New_Simulation = button("&New Simulation", Simulation_Tools, 360, 360, 1335, 375, plain);
    Print_Simulation = button("&Print Simulation", Simulation_Tools, 360, 840, 1355, 375, plain);
    Save_To_File = button("&Save To File", Simulation_Tools, 360, 1320, 1350, 375, plain);
    // Disabled one by one as well as through their frame, so enabling the frame alone would not
    // open them.
    for (QPushButton *tool : { New_Simulation, Print_Simulation, Save_To_File })
        tool->setEnabled(false);

    Program_Tools = platform::frame(this, QStringLiteral("Program Tools"), 7440, 4200, 2055, 1935);
    About_TARNO = button("&About ...", Program_Tools, 360, 360, 1335, 375, plain);
    Help = button("&Help", Program_Tools, 360, 840, 1335, 375, plain);
    Quit = button("&Quit", Program_Tools, 360, 1320, 1335, 375, plain);
}

void Main::LayoutMainWindow()
{
    const QSize desktop = platform::desktopSizePixels();
    // For example, a 1024 by 768 desktop gives the key "1024x768" and its row of positions.
    const QString key = QString::number(desktop.width()) + 'x' + QString::number(desktop.height());
    Placement placement = DesignPlacement;
    // The keys are distinct, so at most one entry replaces the design placement.
    for (const SizedPlacement &sized : DesktopPlacements) {
        if (key == QLatin1String(sized.key))
            placement = sized.placement;
    }
    moveTwips(Model_Input_Frame, placement.inputLeft, placement.inputTop);
    moveTwips(Compute_Button, placement.computeLeft, placement.computeTop);
    moveTwips(Model_Output_Frame, placement.outputLeft, placement.outputTop);
    moveTwips(Calculations, placement.calculationsLeft, placement.calculationsTop);
    moveTwips(Simulation_Tools, placement.simulationLeft, placement.simulationTop);
    moveTwips(Program_Tools, placement.programLeft, placement.programTop);
    holdLayoutWhenRestored();
}

// Restored from maximized, the window keeps every frame inside it, with the
// design's margins, and cannot be sized smaller than that (but for a screen
// too small to hold it).
void Main::holdLayoutWhenRestored()
{
    // Starts as a null rectangle; uniting a null QRect with a geometry gives that geometry, so
    // extent ends as the box around the six controls, in pixels.
    QRect extent;
    for (const QWidget *placed :
        { static_cast<QWidget *>(Model_Input_Frame), static_cast<QWidget *>(Compute_Button),
            static_cast<QWidget *>(Model_Output_Frame), static_cast<QWidget *>(Calculations),
            static_cast<QWidget *>(Simulation_Tools), static_cast<QWidget *>(Program_Tools) })
        extent |= placed->geometry();
    // right() is the last pixel column, hence + 1. With DesignPlacement the rightmost edge lies at
    // 7440 + 2055 = 9495 twips and the lowest at 6135, so held comes to 9690 by 6450 twips, the
    // design size, give or take rounding.
    const QSize held(extent.right() + 1 + platform::twips(DesignRightMarginTwips),
        extent.bottom() + 1 + platform::twips(DesignBottomMarginTwips));
    QSize smallest = held;
    // On a screen smaller than held, the minimum is cut to the available area, while the window is
    // still resized to held.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        smallest = held.boundedTo(screen->availableGeometry().size());
    setMinimumSize(smallest);
    // Replaces the design size set in createControls.
    resize(held);
}

void Main::loadPictures()
{
    // Paths are taken below the application folder by platform::appFile.
    setWindowIcon(platform::loadIcon(platform::appFile("/images/tarno.ico")));
    platform::setPicture(SimulationIDPointer, platform::appFile("/images/point.ico"));
    const QString check = platform::appFile("/images/check.ico");
    // The four check images share one picture file.
    for (QLabel *image : { ChemicalPropertiesCheck, SimulationIDCheck, EnvironmentalPropertiesCheck,
             EmissionsCheck })
        platform::setPicture(image, check);
}
