// Every window of a whole simulation, for a delivered chemical and for one
// entered by its partition coefficients, shows each caption, label, grid and
// help text whole at the dialog font, or cut with the whole as a tooltip.
#include "common/WorkflowFixture.h"

#include "chemical/Chemical_Database_Messages.h"
#include "chemical/Chemical_Database_Operations.h"
#include "chemical/Chemical_Properties_Form.h"
#include "chemical/New_Chemical_Form.h"
#include "common/DatabaseFiles.h"
#include "common/TextFit.h"
#include "lake/Environment_Database_Messages.h"
#include "lake/Environment_Database_Operations.h"
#include "lake/Environmental_Properties_Form.h"
#include "lake/New_Environment_Form.h"
#include "model/ModelState.h"
#include "reports/Diagram_Print.h"
#include "reports/frmPrint.h"
#include "results/Chemical_Properties_Results.h"
#include "results/Diagram_Display.h"
#include "results/Results_Form.h"
#include "results/Simulation_Parameters_Form.h"
#include "workflow/About.h"
#include "workflow/Display_Calculations.h"
#include "workflow/Emissions_and_Inflows_Form.h"
#include "workflow/HelpViewers.h"
#include "workflow/Simulation_ID_Form.h"
#include "workflow/Splash.h"
#include "workflow/WrappingButton.h"
#include "workflow/frmHelpLarge.h"
#include "workflow/frmHelpNoScroll.h"
#include "workflow/frmHelpSmall.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <optional>
#include <set>

namespace {

// The main window's command buttons wrap their captions inside the bevel.
std::optional<DrawnText> wrappedCaption(const QWidget &control)
{
    // qobject_cast gives null for any control that is not a WrappingButton, and such controls get
    // nullopt.
    const auto *button = qobject_cast<const WrappingButton *>(&control);
    if (!button)
        return std::nullopt;
    // The caption with the rectangle it is drawn in and the area it may use, so unfitTexts can
    // measure the wrapped caption against the bevel.
    return DrawnText { button->text(), button->captionRect(), button->captionArea() };
}

// Fills the New Chemical form as the second chemical type, by its coefficients, and confirms with
// OK.
void enterType2(New_Chemical_Form &n)
{
    // longer than any window's name label: it shows cut, whole as a tooltip
    n.NewChemNameTxtBox->setText(
        "Entered coefficients of a polychlorinated dibenzo-para-dioxin, technical grade");
    // The type is chosen before the values are typed, and OK is clicked only after all nine boxes
    // are filled.
    n.optChemType[1]->click();
    const std::pair<QLineEdit *, const char *> values[] = {
        { n.Molecular_Mass_TxtBox, "320" },
        { n.Temperature_TxtBox, "10" },
        { n.Degradation_Water_TxtBox, "2000" },
        { n.Degradation_Sediment_TxtBox, "8000" },
        { n.AirWaterKaw_TxtBox, "0.005" },
        { n.AerosolWater_TxtBox, "2000000" },
        { n.SedimentWater_TxtBox, "500" },
        { n.SuspendedSedWater_TxtBox, "300" },
        { n.Resuspended_TxtBox, "250" },
    };
    for (const auto &[box, text] : values)
        box->setText(text);
    n.OK_Chemical->click();
}

}

class TextsFitTest : public WorkflowTest
{
protected:
    // A text cut off in one state of a window is reported once, with that state.
    void walk(QWidget &window, const std::string &state = {})
    {
        // The class name keys the once-only report and names the window in it.
        const std::string name = window.metaObject()->className();
        std::vector<UnfitText> found = unfitTexts(window, wrappedCaption);
        // A text is keyed by window class, control and text; insert's second member is false when
        // that key was already reported, so a text cut in several states or in both chemical types
        // is reported only the first time.
        std::erase_if(found,
            [&](const UnfitText &u) { return !reported.insert(name + u.control + u.text).second; });
        // For example "Results_Form, type 2" followed by the clicked option's text.
        std::string where = name + ", type " + std::to_string(chemicalType);
        if (!state.empty())
            where += ", " + state;
        // Reports build up across every walk and are checked empty only at the end of the test.
        unfit += describeUnfit(where, found);
    }

    // A window loaded afresh in the state the model holds now, walked, unloaded.
    template <class T> void walkLoaded(const std::string &state = {})
    {
        // The form is loaded from the model as it stands, then unloaded and its deferred deletions
        // delivered, so the next walkLoaded<T> with a changed mode or topic loads it anew.
        walk(platform::form<T>(), state);
        platform::unload<T>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Each option of the Results window in turn changes what its grids show.
    void walkResultsOptions(Results_Form &f)
    {
        walk(f);
        // Every radio button is clicked in turn, and the window is walked after each click under
        // that option's caption.
        for (QRadioButton *option : f.findChildren<QRadioButton *>()) {
            option->click();
            walk(f, option->text().toStdString());
        }
    }

    // The conflict and confirmation dialogs in every mode, over the properties
    // dialog as it stands.
    template <class Messages, class Operations>
    void walkDatabaseDialogs(std::string &operation, std::string &newName)
    {
        for (const char *mode : { "SAVE", "DELETE" }) {
            // operation refers to the model's own field, so setting it here chooses the mode the
            // dialog loads in.
            operation = mode;
            walkLoaded<Messages>(mode);
        }
        for (const char *mode : { "ADD", "ADD_R", "CHANGE", "DELETE_DB", "DELETE_SIM" }) {
            operation = mode;
            // The long name is set for every confirmation mode, so each one shows it and must cut
            // it with a tooltip.
            newName = "Renamed under a name longer than the confirmation shows it";
            walkLoaded<Operations>(mode);
        }
        // Both are cleared, so the model holds no mode or name once the walk is over.
        operation.clear();
        newName.clear();
    }

    void scriptInputs()
    {
        // Fills both texts before walking, so the walk measures them as entered.
        idScript = [this](Simulation_ID_Form &f) {
            f.SimID->setText("Lindane in Lake Ontario, 1000 kg a year");
            f.Text1->setText("Steady state");
            walk(f);
            f.Simulation_ID_OK->click();
        };
        modals.on<Chemical_Properties_Form>([this](Chemical_Properties_Form &f) {
            pickEntry(f.ChemicalCombo, "Lindane");
            walk(f);
            // Opens the New Chemical dialog, whose script below runs first; the properties form is
            // walked again after that dialog returns.
            f.New_Chemical_Button->click();
            walk(f);
            walkDatabaseDialogs<Chemical_Database_Messages, Chemical_Database_Operations>(
                ModelState.ChemicalDatabaseOperation, ModelState.NewChemicalName);
            f.OK_Chemical->click();
        });
        modals.on<New_Chemical_Form>([this](New_Chemical_Form &n) {
            // Walked as loaded and again after the second type is chosen, since the choice changes
            // what the form shows.
            walk(n, "type 1 chosen");
            n.optChemType[1]->click();
            walk(n, "type 2 chosen");
            // Only the type-2 pass enters a chemical; the type-1 pass cancels, so the delivered
            // chemical chosen above stays.
            if (chemicalType == 2)
                enterType2(n);
            else
                n.Cancel_Chemical->click();
        });
        modals.on<Environmental_Properties_Form>([this](Environmental_Properties_Form &f) {
            pickEntry(f.EnvironmentCombo, "Lake Ontario");
            walk(f);
            f.New_Environment_Button->click();
            walkDatabaseDialogs<Environment_Database_Messages, Environment_Database_Operations>(
                ModelState.EnvironmentDatabaseOperation, ModelState.NewEnvironmentName);
            f.Environmental_OK->click();
        });
        modals.on<New_Environment_Form>([this](New_Environment_Form &n) {
            walk(n);
            // The new-lake dialog is always cancelled, so the built-in lake stays chosen.
            n.Environmental_Cancel->click();
        });
        emissionsScript = [this](Emissions_and_Inflows_Form &f) {
            f.txtEmiss->setText("1000");
            f.txtInflowConc->setText("2.5");
            f.txtAirConc->setText("0.04");
            walk(f);
            f.Emissions_OK->click();
        };
    }

    void scriptOutputs()
    {
        // These scripts only walk and click no OK, which is why walkOutputs unloads each window
        // afterwards.
        modals.on<Chemical_Properties_Results>([this](Chemical_Properties_Results &f) { walk(f); });
        modals.on<Simulation_Parameters_Form>([this](Simulation_Parameters_Form &f) { walk(f); });
        modals.on<Results_Form>([this](Results_Form &f) { walkResultsOptions(f); });
        modals.on<Diagram_Display>([this](Diagram_Display &f) { walk(f); });
        modals.on<frmPrint>([this](frmPrint &f) { walk(f); });
    }

    void walkOutputs()
    {
        // Each click shows one output window modally, and its script walks it.
        main().Chemical_Parameters->click();
        main().Simulation_Parameters->click();
        main().Results->click();
        main().Diagram->click();
        main().Print_Simulation->click();
        // As their OK would: the next simulation loads them afresh.
        platform::unload<Chemical_Properties_Results>();
        platform::unload<Simulation_Parameters_Form>();
        platform::unload<Results_Form>();
        platform::unload<Diagram_Display>();
        // The printed diagram is loaded directly, with a fixed date and time, so the stamp's text
        // is measured too.
        Diagram_Print &printed = platform::form<Diagram_Print>();
        printed.setDateStamp(true, QStringLiteral("12/31/2024"), QStringLiteral("23:59:59"));
        walk(printed, "with date stamp");
        platform::unload<Diagram_Print>();
    }

    void walkOtherWindows()
    {
        walkLoaded<Splash>();
        walkLoaded<About>();
        walkLoaded<Display_Calculations>();
        for (const HelpTopicEntry &topic : helpTopics()) {
            ModelState.HelpTopic = topic.code;
            switch (topic.viewer) {
            case platform::HelpViewer::Large:
                walkLoaded<frmHelpLarge>(topic.code);
                break;
            case platform::HelpViewer::Small:
                walkLoaded<frmHelpSmall>(topic.code);
                break;
            case platform::HelpViewer::NoScroll:
                walkLoaded<frmHelpNoScroll>(topic.code);
                break;
            }
        }
        ModelState.HelpTopic.clear();
    }

    void walkWholeSimulation(int type)
    {
        chemicalType = type;
        // compute runs the scripted inputs; the assertion confirms the model holds the chemical
        // type the pass asked for before any output is walked.
        compute();
        ASSERT_EQ(ModelState.ChemicalType, type);
        walk(main());
        walkOutputs();
    }

    // Read by the New Chemical script and written into each report; walkWholeSimulation sets it.
    int chemicalType = 1;
    std::string unfit;
    // Shared by both passes, so a text cut for both chemical types is reported once, under type 1.
    std::set<std::string> reported;
};

TEST_F(TextsFitTest, EveryWindowShowsItsTextsWholeForBothChemicalTypes)
{
    scriptInputs();
    scriptOutputs();
    // Type 1 runs first, then type 2 over the same scripts; the windows that need no simulation
    // are walked last.
    walkWholeSimulation(1);
    walkWholeSimulation(2);
    walkOtherWindows();
    EXPECT_TRUE(unfit.empty()) << unfit;
}
