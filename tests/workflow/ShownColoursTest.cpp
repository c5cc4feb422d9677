// The colours every window shows, read from the controls as drawn and
// compared with red, green and blue written out: the title bands, the
// highlight of a field that failed its check, and the print dialog's grey
// title while its help is open.
#include "chemical/Chemical_Database_Messages.h"
#include "chemical/Chemical_Database_Operations.h"
#include "chemical/Chemical_Properties_Form.h"
#include "chemical/New_Chemical_Form.h"
#include "common/DatabaseFiles.h"
#include "common/ScriptedServices.h"
#include "common/ShownColour.h"
#include "common/TempDataDir.h"
#include "lake/Environment_Database_Messages.h"
#include "lake/Environment_Database_Operations.h"
#include "lake/Environmental_Properties_Form.h"
#include "lake/New_Environment_Form.h"
#include "model/MessageCatalogue.h"
#include "model/ModelState.h"
#include "platform/windows/HelpService.h"
#include "reports/frmPrint.h"
#include "results/Chemical_Properties_Results.h"
#include "results/Results_Form.h"
#include "results/Simulation_Parameters_Form.h"
#include "workflow/Display_Calculations.h"
#include "workflow/Emissions_and_Inflows_Form.h"
#include "workflow/HelpViewers.h"
#include "workflow/Simulation_ID_Form.h"
#include "workflow/frmHelpLarge.h"
#include "workflow/frmHelpNoScroll.h"
#include "workflow/frmHelpSmall.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The expected colours as red, green and blue, compared channel by channel with what each control
// is drawn with.
const Rgb TitleBand { 0, 64, 64 }; // &H00404000&
const Rgb Highlight { 0, 192, 192 }; // &H00C0C000&
const Rgb GreyedTitle { 128, 128, 128 }; // &H00808080&
// Expected as the text colour on every title band, not as a background.
const Rgb White { 255, 255, 255 };

// Turns what shownBackColour reports for the control into an Rgb, so that every expectation below
// compares three channel values rather than colour objects.
Rgb shown(QWidget *control) { return rgbOf(shownBackColour(control)); }

}

class ShownColoursTest : public testing::Test
{
protected:
    // Each test starts from a valid temporary data folder, loaded messages, a fresh model and
    // registered help viewers.
    void SetUp() override
    {
        // An assertion in SetUp stops the test before its body runs.
        ASSERT_TRUE(data.isValid());
        LoadErrMsgs();
        // A fresh record, so that an operation mode or help topic set by an earlier test does not
        // decide which caption a window loads with.
        ModelState = ModelStateRecord();
        registerHelpViewers();
    }
    void TearDown() override
    {
        // The help opener is reset to null and every form unloaded, so that the next test loads
        // each window afresh.
        platform::setHelpOpener(nullptr);
        platform::unloadAllForms();
    }

    // The window loaded and shown, as its opener shows it.
    template <class T> T &loaded()
    {
        // The form comes from platform::form<T>() and is shown before its colours are read, so
        // each caller reads the window as drawn.
        T &window = platform::form<T>();
        window.show();
        return window;
    }

    // What a failing field showed as the check left it, and once typed over.
    struct Seen
    {
        // Set when the check recorded at least one message, that is, when the field really failed.
        bool failed = false;
        Rgb highlighted {};
        Rgb typedOver {};
    };

    // Shows the dialog modally; the script makes one field fail its check
    // and gives that field back.
    template <class T> Seen failOneField(std::function<QLineEdit *(T &)> fail)
    {
        // seen is captured by reference and filled only when the script for T runs during
        // showModal below; if it never runs, the test gets back the defaults.
        Seen seen;
        modals.on<T>([&](T &dialog) {
            // Messages from before the click are cleared, so only what this check records counts
            // as a failure.
            messages.clear();
            QLineEdit *field = fail(dialog);
            seen.failed = !messages.recorded().empty();
            seen.highlighted = shown(field);
            // Any non-empty text counts as typing over; the field's background is read again
            // straight after.
            field->setText(QStringLiteral("2"));
            seen.typedOver = shown(field);
            // Hiding the dialog ends the modal show, so showModal returns to the caller.
            dialog.hide();
        });
        platform::showModal(platform::form<T>());
        return seen;
    }

    // The temporary data folder the windows read their databases from; SetUp asserts it is valid.
    TempDataDir data;
    // Scripts keyed by dialog type, run when that dialog is shown modally.
    ScriptedModals modals;
    // Records the messages windows show; failOneField reads it to tell whether a check failed.
    ScriptedMessages messages;
};

TEST_F(ShownColoursTest, EveryTitleLabelIsWhiteBoldOnItsBand)
{
    struct Case
    {
        const char *window;
        std::function<QLabel *()> title;
        const char *caption;
    };
    // Each case loads one window and returns its title label; caption is the exact text expected,
    // double spaces included.
    const Case cases[] = {
        { "Simulation ID", [this] { return loaded<Simulation_ID_Form>().lblTitle; },
            "Simulation ID" },
        { "Emissions and Inflows", [this] { return loaded<Emissions_and_Inflows_Form>().lblTitle; },
            "Emissions and Inflows" },
        { "Chemical Properties", [this] { return loaded<Chemical_Properties_Form>().lblTitle; },
            "Chemical Properties" },
        { "New Chemical", [this] { return loaded<New_Chemical_Form>().lblTitle; }, "New Chemical" },
        { "chemical conflict",
            [this] {
                // Set before loading, so that the conflict dialog loads in the SAVE mode its
                // caption is checked for.
                ModelState.ChemicalDatabaseOperation = "SAVE";
                return loaded<Chemical_Database_Messages>().lblTitle;
            },
            "Chemical Database Message" },
        { "chemical confirmation",
            [this] {
                // The confirmation dialog loads in ADD mode, whose caption is expected to read
                // "Chemical Database Addition".
                ModelState.ChemicalDatabaseOperation = "ADD";
                return loaded<Chemical_Database_Operations>().lblTitle;
            },
            "Chemical Database Addition" },
        { "Environmental Properties",
            [this] { return loaded<Environmental_Properties_Form>().lblTitle; },
            "Environmental Properties" },
        { "New Lake", [this] { return loaded<New_Environment_Form>().lblTitle; }, "New Lake" },
        { "lake conflict",
            [this] {
                ModelState.EnvironmentDatabaseOperation = "SAVE";
                return loaded<Environment_Database_Messages>().lblTitle;
            },
            "Environment Database Message" },
        { "lake confirmation",
            [this] {
                ModelState.EnvironmentDatabaseOperation = "ADD";
                return loaded<Environment_Database_Operations>().lblTitle;
            },
            "Environment Database Addition" },
        { "Chemical Parameters", [this] { return loaded<Chemical_Properties_Results>().lblTitle; },
            "Chemical Parameters" },
        { "Environmental Parameters",
            [this] { return loaded<Simulation_Parameters_Form>().lblTitle; },
            "Environmental Parameters" },
        { "Results", [this] { return loaded<Results_Form>().lblTitle; }, "Results" },
        { "Print Simulation", [this] { return loaded<frmPrint>().lblTitle; }, "Print Simulation" },
        { "calculation notes", [this] { return loaded<Display_Calculations>().lblTitle; },
            "Calculations" },
        { "large help viewer",
            [this] {
                // The help topic is set before the viewer loads, and the caption names that topic;
                // each of the three viewers is checked with its own topic.
                ModelState.HelpTopic = "MAIN";
                return loaded<frmHelpLarge>().Label1;
            },
            "Help  -  General Program Information" },
        { "small help viewer",
            [this] {
                ModelState.HelpTopic = "EMISS";
                return loaded<frmHelpSmall>().Label1;
            },
            "Help  -  Emissions and Inflows" },
        { "no-scroll help viewer",
            [this] {
                ModelState.HelpTopic = "DB_OP";
                return loaded<frmHelpNoScroll>().Label1;
            },
            "Help  -  Database Addition/Change/Deletion" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.window);
        QLabel *title = c.title();
        // A null label stops the test here rather than being dereferenced below.
        ASSERT_NE(title, nullptr) << "no title label";
        EXPECT_EQ(title->text().toStdString(), c.caption);
        EXPECT_EQ(shown(title), TitleBand);
        // The text colour comes from the label's palette, while the band comes from the drawn
        // background.
        EXPECT_EQ(rgbOf(title->palette().color(QPalette::WindowText)), White);
        EXPECT_TRUE(title->font().bold());
        // Each window is unloaded and its deferred deletions delivered before the next case, so
        // that no case reads a window left by an earlier one.
        platform::unloadAllForms();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(ShownColoursTest, AFailedFieldShowsTheHighlightUntilTypedOver)
{
    struct Case
    {
        const char *field;
        std::function<Seen()> fail;
    };
    // Each case clears one required field, presses the button that runs its check and returns that
    // field.
    const Case cases[] = {
        { "emission",
            [this] {
                return failOneField<Emissions_and_Inflows_Form>([](Emissions_and_Inflows_Form &d) {
                    // An empty emission box is expected to fail the check when OK is clicked.
                    d.txtEmiss->clear();
                    d.Emissions_OK->click();
                    return d.txtEmiss;
                });
            } },
        { "chemical's molar mass",
            [this] {
                return failOneField<Chemical_Properties_Form>([](Chemical_Properties_Form &d) {
                    // A delivered chemical is chosen first, so the form holds values before its
                    // molar mass is cleared.
                    pickEntry(d.ChemicalCombo, QStringLiteral("Lindane"));
                    d.Molecular_Mass_TxtBox->clear();
                    d.OK_Chemical->click();
                    return d.Molecular_Mass_TxtBox;
                });
            } },
        { "new chemical's name",
            [this] {
                return failOneField<New_Chemical_Form>([](New_Chemical_Form &d) {
                    d.NewChemNameTxtBox->clear();
                    d.OK_Chemical->click();
                    return d.NewChemNameTxtBox;
                });
            } },
        { "chemical's new name",
            [this] {
                // The conflict dialog is loaded in SAVE mode, as in the title test, before its
                // new-name field is cleared.
                ModelState.ChemicalDatabaseOperation = "SAVE";
                return failOneField<Chemical_Database_Messages>([](Chemical_Database_Messages &d) {
                    d.txtNewChemNm->clear();
                    d.cmdDBMess2->click();
                    return d.txtNewChemNm;
                });
            } },
        { "lake's water surface",
            [this] {
                return failOneField<Environmental_Properties_Form>(
                    [](Environmental_Properties_Form &d) {
                        // A built-in lake is chosen first, so that only the cleared water surface
                        // can fail.
                        pickEntry(d.EnvironmentCombo, QStringLiteral("Lake Ontario"));
                        d.Water_Surface_TxtBox->clear();
                        d.Environmental_OK->click();
                        return d.Water_Surface_TxtBox;
                    });
            } },
        { "new lake's name",
            [this] {
                return failOneField<New_Environment_Form>([](New_Environment_Form &d) {
                    d.NewEnvironmentNameTxtBox->clear();
                    d.Environmental_OK->click();
                    return d.NewEnvironmentNameTxtBox;
                });
            } },
        { "lake's new name",
            [this] {
                ModelState.EnvironmentDatabaseOperation = "SAVE";
                return failOneField<Environment_Database_Messages>(
                    [](Environment_Database_Messages &d) {
                        d.txtNewEnvironmentNm->clear();
                        d.cmdDBMess2->click();
                        return d.txtNewEnvironmentNm;
                    });
            } },
    };
    // Read once from the application palette's Base role; a typed-over field must come back to
    // this colour and not keep the highlight.
    const Rgb windowBackground = rgbOf(QApplication::palette().color(QPalette::Base));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.field);
        const Seen seen = c.fail();
        // Being an assertion, a passing check ends the whole test, and the cases after it do not
        // run.
        ASSERT_TRUE(seen.failed) << "the check passed";
        EXPECT_EQ(seen.highlighted, Highlight);
        EXPECT_EQ(seen.typedOver, windowBackground);
        // As in the title test, unloading and delivering deferred deletions gives the next case a
        // fresh dialog.
        platform::unloadAllForms();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(ShownColoursTest, PrintHelpGreysTheTitleAndItsCloseGivesTheBandBack)
{
    // The print form is obtained but not shown yet; showModal below shows it and runs its script.
    frmPrint &print = platform::form<frmPrint>();
    // Stays default-constructed if the help viewer's script never runs; the assertion on
    // timesShown guards against reading it then.
    Rgb whileOpen {};
    // The print title is read while the viewer is still open, and only then is the viewer closed.
    modals.on<frmHelpLarge>([&](frmHelpLarge &viewer) {
        whileOpen = shown(print.lblTitle);
        viewer.cmdClose->click();
    });
    Rgb afterClose {};
    modals.on<frmPrint>([&](frmPrint &f) {
        // Clicking help shows the large viewer and runs its script; the title is read after that
        // click returns, once the viewer is closed.
        f.cmdPS_Help->click();
        afterClose = shown(f.lblTitle);
        // Command2 is clicked last, after the title was read.
        f.Command2->click();
    });
    platform::showModal(print);
    // Checked first, since without exactly one help shown neither colour was read with the viewer
    // open.
    ASSERT_EQ(modals.timesShown(typeid(frmHelpLarge)), 1) << "no help shown";
    EXPECT_EQ(whileOpen, GreyedTitle);
    EXPECT_EQ(afterClose, TitleBand);
}
