/*
 * Drives the Simulation ID and Emissions and Inflows dialogs as the main window opens them.
 * idScript and emissionsScript act on each dialog while it is modal, and the fixture's message
 * recorder captures what the user is told. SetUp takes the first three steps so that the emissions
 * step is open in every test. The tests cover closing by the window frame, round trips of the ID
 * texts, the order and highlighting of the emission field checks, the sum check, storage of
 * accepted values, and the help topics.
 */
#include "common/WorkflowFixture.h"

#include "model/MessageCatalogue.h"
#include "model/ModelState.h"
#include "platform/controls/Colours.h"
#include "platform/windows/HelpService.h"
#include "workflow/Emissions_and_Inflows_Form.h"
#include "workflow/Simulation_ID_Form.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// True only when the box's back colour is exactly the colour the dialog uses to mark a failing
// field; any other colour, the default included, reads as not highlighted.
bool highlighted(const QWidget *box)
{
    return platform::backColour(box) == QColor(0, 192, 192); // &H00C0C000&
}

}

class InputDialogsTest : public WorkflowTest
{
protected:
    void SetUp() override
    {
        // Each step button enables the next, so the clicks must come in this order to leave the
        // emissions button enabled.
        WorkflowTest::SetUp();
        main().ID_Button->click();
        main().Chemical_Properties_Button->click();
        main().Environmental_Properties_Button->click();
        // Anything recorded by the set-up steps is dropped, so each test counts only its own
        // messages.
        messages.clear();
    }
};

// A window manager's close is the dialog's Cancel where it has one.
TEST_F(InputDialogsTest, ClosingByTheFrameCancelsTheEmissionsDialogOnly)
{
    // The emission typed before the frame close must not reach the model; the check on EmissionKg
    // below proves that nothing was taken.
    emissionsScript = [](Emissions_and_Inflows_Form &f) {
        f.txtEmiss->setText("5");
        f.close();
    };
    // The ID dialog has no Cancel, so a frame close leaves it loaded rather than unloading it.
    idScript = [](Simulation_ID_Form &f) { f.close(); };
    main().Emissions_Inflows_Button->click();
    EXPECT_FALSE(platform::isLoaded<Emissions_and_Inflows_Form>());
    EXPECT_EQ(ModelState.EmissionKg, 0.0f);
    EXPECT_FALSE(main().Compute_Button->isEnabled());
    main().ID_Button->click();
    EXPECT_TRUE(platform::isLoaded<Simulation_ID_Form>()) << "it has no Cancel";
}

// The texts are stored exactly as typed: leading and trailing spaces, commas and semicolons are
// neither trimmed nor split.
TEST_F(InputDialogsTest, SimulationIdTakesItsTextsAsTypedAndShowsThemAgain)
{
    // Characters inside and outside code page 1252 alike are kept whole.
    const QString comment = QString::fromUtf8(" a, b ; é γ-HCH, Łódź");
    idScript = [&](Simulation_ID_Form &f) {
        EXPECT_EQ(f.lblTitle->text(), "Simulation ID");
        EXPECT_EQ(f.SimID->text(), "");
        f.SimID->setText("  Lac Ōkōchi run, 1 ");
        f.Text1->setText(comment);
        f.Simulation_ID_OK->click();
    };
    main().ID_Button->click();
    EXPECT_EQ(ModelState.SimulationID, "  Lac Ōkōchi run, 1 ");
    EXPECT_EQ(ModelState.SimulationComments, " a, b ; é γ-HCH, Łódź");
    EXPECT_FALSE(platform::isLoaded<Simulation_ID_Form>());
    EXPECT_TRUE(messages.recorded().empty());

    // The second opening reads both boxes back, joined by '|' so that one comparison checks that
    // both were refilled from the model.
    QString shown;
    idScript = [&](Simulation_ID_Form &f) {
        shown = f.SimID->text() + '|' + f.Text1->text();
        f.Simulation_ID_OK->click();
    };
    main().ID_Button->click();
    EXPECT_EQ(shown, "  Lac Ōkōchi run, 1 |" + comment);
}

TEST_F(InputDialogsTest, EmissionsFieldCheckReportsTheFirstFailingBox)
{
    // One row per OK attempt: the three box texts, the index of the box expected to fail, whether
    // that box is emptied, and the expected message.
    struct Case
    {
        const char *emission, *inflow, *air;
        int failing; // 0 txtEmiss, 1 txtInflowConc, 2 txtAirConc
        bool cleared;
        const std::string *title, *text;
    };
    // Boxes are checked in order emission, inflow, air, and the first failure wins. In the last
    // row the negative emission is reported even though the inflow is empty and the air is
    // non-numeric. An empty box is flagged but not emptied. "1E-46" with zeros elsewhere still
    // fails the bounds check on box 0 before any sum check is reached.
    const Case cases[] = {
        { "", "1", "1", 0, false, &IncompleteFieldTitle, &IncompleteFieldText },
        { "1", "", "0", 1, false, &IncompleteFieldTitle, &IncompleteFieldText },
        { "-1", "1", "1", 0, true, &NegativeValueTitle, &NegativeValueText },
        { "1", "1", "abc", 2, true, &NonNumericTitle, &NonNumericText },
        // read short by the leading-number parse: refused, never taken as 1 or 0
        { "1,5", "1", "1", 0, true, &NonNumericTitle, &NonNumericText },
        { "1", "$5", "1", 1, true, &NonNumericTitle, &NonNumericText },
        { "1E-39", "1", "1", 0, true, &OutsideBoundsTitle, &OutsideBoundsText },
        { "1E-46", "0", "0", 0, true, &OutsideBoundsTitle, &OutsideBoundsText },
        { "1", "3.1E+38", "1", 1, true, &OutsideBoundsTitle, &OutsideBoundsText },
        { "1", "1", "1E+39", 2, true, &OutsideBoundsTitle, &OutsideBoundsText },
        { "-1", "", "abc", 0, true, &NegativeValueTitle, &NegativeValueText },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.emission << " | " << c.inflow << " | " << c.air);
        messages.clear();
        // A non-zero sentinel, so that the check after the dialog can tell "nothing stored" apart
        // from a stored zero.
        ModelState.EmissionKg = 42;
        emissionsScript = [&](Emissions_and_Inflows_Form &f) {
            QLineEdit *boxes[] = { f.txtEmiss, f.txtInflowConc, f.txtAirConc };
            f.txtEmiss->setText(c.emission);
            f.txtInflowConc->setText(c.inflow);
            f.txtAirConc->setText(c.air);
            // A failing OK keeps the dialog modal, so the checks that follow still run inside the
            // open dialog.
            f.Emissions_OK->click();

            EXPECT_TRUE(f.FieldError);
            EXPECT_TRUE(f.isVisible()); // stays open
            QLineEdit *failing = boxes[c.failing];
            EXPECT_TRUE(highlighted(failing));
            EXPECT_EQ(f.focusWidget(), failing);
            if (c.cleared) {
                EXPECT_EQ(failing->text(), "");
            }
            for (QLineEdit *other : boxes) {
                if (other != failing) {
                    EXPECT_FALSE(highlighted(other));
                }
            }
            // Editing the failing box's text clears its colour straight away, without another OK.
            failing->setText("2"); // typing takes the highlight away
            EXPECT_FALSE(highlighted(failing));
            // Cancel ends the modal loop, so the button click below returns.
            f.Emissions_Cancel->click();
        };
        main().Emissions_Inflows_Button->click();

        // Exactly one message per OK, because checking stops at the first failing box.
        ASSERT_EQ(messages.recorded().size(), 1u);
        EXPECT_EQ(messages.recorded()[0].title, *c.title);
        EXPECT_EQ(messages.recorded()[0].text, *c.text);
        EXPECT_EQ(messages.recorded()[0].style, 48);
        EXPECT_EQ(ModelState.MessageAnswer, "1");
        // The refused OK leaves the emission step unaccepted: no check mark, and Compute stays
        // disabled.
        EXPECT_EQ(ModelState.EmissionKg, 42); // nothing taken
        EXPECT_TRUE(main().EmissionsCheck->isHidden());
        EXPECT_FALSE(main().Compute_Button->isEnabled());
    }
}

TEST_F(InputDialogsTest, AllZeroEmissionsFailTheSumWithoutHighlight)
{
    emissionsScript = [](Emissions_and_Inflows_Form &f) {
        f.txtInflowConc->setFocus();
        // Every box still holds its design text "0". Each passes the per-field checks, and only
        // the sum check then fails.
        f.Emissions_OK->click(); // the design texts "0"
        EXPECT_TRUE(f.FieldError);
        // Focus moves to txtEmiss although txtInflowConc had it, and no box is highlighted or
        // emptied, unlike the per-field failures.
        EXPECT_EQ(f.focusWidget(), f.txtEmiss);
        for (QLineEdit *box : { f.txtEmiss, f.txtInflowConc, f.txtAirConc }) {
            EXPECT_FALSE(highlighted(box));
            EXPECT_EQ(box->text(), "0");
        }
        f.Emissions_Cancel->click();
    };
    main().Emissions_Inflows_Button->click();
    ASSERT_EQ(messages.recorded().size(), 1u);
    EXPECT_EQ(messages.recorded()[0].title, "Outside Reasonable Bounds");
    EXPECT_EQ(messages.recorded()[0].text, AtLeastOnePositiveText);
    EXPECT_FALSE(main().Compute_Button->isEnabled());
}

TEST_F(InputDialogsTest, AcceptedEmissionsAreStoredAndKeptUntilCancel)
{
    emissionsScript = [](Emissions_and_Inflows_Form &f) {
        // "-0" is taken as zero, and spaces around an exponent form are accepted. Inflow lands in
        // BulkConcentrationsNg[3] and air in [4].
        f.txtEmiss->setText("-0");
        f.txtInflowConc->setText(" 2.5E+01 ");
        f.txtAirConc->setText("0.125");
        f.Emissions_OK->click();
    };
    main().Emissions_Inflows_Button->click();
    EXPECT_TRUE(messages.recorded().empty());
    EXPECT_EQ(ModelState.EmissionKg, 0);
    EXPECT_EQ(ModelState.BulkConcentrationsNg[3], 25.0f);
    EXPECT_EQ(ModelState.BulkConcentrationsNg[4], 0.125f);
    // OK only hides the dialog, so it stays loaded with its texts.
    ASSERT_TRUE(platform::isLoaded<Emissions_and_Inflows_Form>());
    EXPECT_FALSE(main().EmissionsCheck->isHidden());

    QStringList shown;
    emissionsScript = [&](Emissions_and_Inflows_Form &f) {
        shown << f.txtEmiss->text() + '|' + f.txtInflowConc->text() + '|' + f.txtAirConc->text();
        f.Emissions_Cancel->click();
    };
    // The first reopening finds the hidden dialog with the texts untrimmed as typed. Its Cancel
    // unloads it, so the second opening shows the design "0"s again.
    main().Emissions_Inflows_Button->click(); // kept from the OK
    main().Emissions_Inflows_Button->click(); // afresh after the Cancel
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0], "-0| 2.5E+01 |0.125");
    EXPECT_EQ(shown[1], "0|0|0");
    // Cancel after an accepted OK does not roll back the model values that OK stored.
    EXPECT_EQ(ModelState.BulkConcentrationsNg[3], 25.0f); // the accepted values stay
}

TEST_F(InputDialogsTest, HelpButtonsOpenTheSmallViewerWithTheirTopic)
{
    std::vector<std::string> topics;
    // The opener is replaced with a recorder. The topic is read from ModelState.HelpTopic at the
    // moment of opening, so each help button must set it first.
    platform::setHelpOpener([&](platform::HelpViewer viewer) {
        EXPECT_EQ(viewer, platform::HelpViewer::Small);
        topics.push_back(ModelState.HelpTopic);
    });
    idScript = [](Simulation_ID_Form &f) {
        f.Simulation_ID_Help->click();
        f.Simulation_ID_OK->click();
    };
    emissionsScript = [](Emissions_and_Inflows_Form &f) {
        EXPECT_EQ(f.lblTitle->text(), "Emissions and Inflows");
        f.Emissions_Help->click();
        f.Emissions_Cancel->click();
    };
    main().ID_Button->click();
    main().Emissions_Inflows_Button->click();
    // Restoring the default opener keeps the recorder, and its captured vector, out of later
    // tests.
    platform::setHelpOpener({});
    EXPECT_EQ(topics, (std::vector<std::string> { "SIMID", "EMISS" }));
}
