/*
 * Drives the New Lake dialog from the Environmental Properties dialog and checks what its OK,
 * Cancel, Help and frame-close buttons do. Each test registers a script with
 * modals.on<New_Environment_Form> and then clicks New_Environment_Button. The script runs while
 * the dialog is open: it types into the dialog, clicks its buttons and checks its state, and the
 * click returns only after the dialog has closed. Message boxes are read back from
 * watching.recorded(). Tests that loop over cases unload every form and clear the recordings
 * before each opening, so each case starts from fresh dialogs.
 */
#include "LakeDatabaseTestFixture.h"

#include "lake/Environment_Database_Operations.h"
#include "lake/New_Environment_Form.h"
#include "platform/text/NumberText.h"

#include <QPushButton>

namespace {

// Fills the name box, then every value box in valueBoxes() order with the entry of ValidLakeTexts
// at the same index, so a test can change just the one box it is about. ValidLakeTexts needs at
// least as many entries as there are boxes.
void typeValidLake(New_Environment_Form &n, const QString &name)
{
    n.NewEnvironmentNameTxtBox->setText(name);
    const auto boxes = n.valueBoxes();
    for (size_t i = 0; i < boxes.size(); ++i)
        boxes[i]->setText(ValidLakeTexts[i]);
}

// Takes the texts of all 25 boxes in order, so one equality compares a dialog's values before and
// after.
QStringList textsOf(const std::array<QLineEdit *, 25> &boxes)
{
    QStringList texts;
    for (const QLineEdit *box : boxes)
        texts << box->text();
    return texts;
}

}

// Adds a message watcher to LakeDbTest; tests on this fixture read their message boxes from
// watching.
class NewLakeTest : public LakeDbTest
{
protected:
    // Notes, at each message box, whether the New Lake dialog is still open.
    class WatchingMessages : public ScriptedMessages
    {
    public:
        // Notes the loaded state before delegating, so entry i of newLakeOpen belongs to the i-th
        // recorded message as long as both are cleared together.
        int show(const QString &title, const QString &text, int style) override
        {
            newLakeOpen.push_back(platform::isLoaded<New_Environment_Form>());
            return ScriptedMessages::show(title, text, style);
        }
        // One entry per message shown, true if a New_Environment_Form was loaded at that moment.
        // The base clear() cannot reach this vector, so tests empty it themselves.
        std::vector<bool> newLakeOpen;
    };
    WatchingMessages watching;
};

// A window manager's close is each dialog's Cancel.
TEST_F(LakeDbTest, ClosingByTheFrameCancelsEachLakeDialog)
{
    openDialog();
    EXPECT_TRUE(closedByTheFrameUnloads<New_Environment_Form>(modals));
    // A pending operation is set first, so the next check shows that a frame close clears it the
    // way Cancel does.
    ModelState.EnvironmentDatabaseOperation = "ADD";
    EXPECT_TRUE(closedByTheFrameUnloads<Environment_Database_Operations>(modals));
    EXPECT_EQ(ModelState.EnvironmentDatabaseOperation, "");
    EXPECT_TRUE(closedByTheFrameUnloads<Environmental_Properties_Form>(modals));
}

// The name is checked before any value box, so an empty name with blank boxes gives exactly one
// message and leaves the user's page alone.
TEST_F(NewLakeTest, AnEmptyNameIsReportedFirstAndNothingIsCopied)
{
    Environmental_Properties_Form &f = openDialog();
    const QStringList before = textsOf(f.valueBoxes());
    modals.on<New_Environment_Form>([](New_Environment_Form &n) {
        EXPECT_EQ(n.SSTab1->currentIndex(), 0);
        // Moving to page 1 before OK shows that the name error does not switch pages.
        n.SSTab1->setCurrentIndex(1);
        n.Environmental_OK->click();
        EXPECT_TRUE(n.FieldError);
        EXPECT_TRUE(highlighted(n.NewEnvironmentNameTxtBox));
        EXPECT_FALSE(highlighted(n.Water_Surface_TxtBox)) << "the boxes are not reached";
        EXPECT_EQ(n.SSTab1->currentIndex(), 1) << "no page moves for the name";
        EXPECT_EQ(n.focusWidget(), n.NewEnvironmentNameTxtBox);
        EXPECT_FALSE(n.isUnloaded());
        n.Environmental_Cancel->click();
    });
    // Returns after the script has cancelled, so the checks below see the end state.
    f.New_Environment_Button->click();
    ASSERT_EQ(watching.recorded().size(), 1u);
    EXPECT_EQ(watching.recorded()[0].title, IncompleteFieldTitle);
    EXPECT_EQ(watching.recorded()[0].text, IncompleteFieldText);
    EXPECT_EQ(watching.recorded()[0].style, 48);
    // Cancelling after a failed OK leaves the selected lake and every value as they were.
    EXPECT_EQ(f.EnvironmentCombo->currentText(), "Lake Superior");
    EXPECT_EQ(textsOf(f.valueBoxes()), before);
    EXPECT_FALSE(platform::isLoaded<New_Environment_Form>());
}

TEST_F(NewLakeTest, AFailingBoxBringsItsPageForwardAndACorrectedEntryGoesThrough)
{
    struct Case
    {
        // Index into valueBoxes(). The cases show the list runs page by page: box 6 is on page 0,
        // boxes 14 and 18 are on page 1, and box 24 is on page 2.
        size_t column;
        int page;
        const char *text;
        std::string title;
    };
    // One case for each kind of check (not a number, zero, negative, out of bounds), each in a
    // different box and on a different page from the one before.
    const Case cases[] = { { 14, 1, "abc", NonNumericTitle }, { 18, 1, "0", ZeroNotPermittedTitle },
        { 24, 2, "-1", NegativeValueTitle }, { 6, 0, "1.5", OutsideBoundsTitle } };
    // one script for every opening: it plays the case under way
    const Case *current = nullptr;
    // The script is registered once and reads the case through current, which the loop sets before
    // each click.
    modals.on<New_Environment_Form>([&](New_Environment_Form &n) {
        const Case &c = *current;
        Environmental_Properties_Form &f = platform::form<Environmental_Properties_Form>();
        typeValidLake(n, "Typed Lake");
        QLineEdit *box = n.valueBoxes()[c.column];
        box->setText(c.text);
        n.Environmental_OK->click();
        EXPECT_FALSE(n.isUnloaded());
        EXPECT_EQ(n.SSTab1->currentIndex(), c.page);
        EXPECT_EQ(box->text(), "") << "a failing box is cleared";
        EXPECT_TRUE(highlighted(box));
        EXPECT_EQ(n.focusWidget(), box);
        EXPECT_EQ(f.EnvironmentCombo->currentText(), "Lake Superior") << "nothing copied yet";
        // Putting back the valid text lets the second OK pass, and that pass brings up the
        // save-to-database message.
        box->setText(ValidLakeTexts[c.column]);
        EXPECT_FALSE(highlighted(box)) << "typing takes the highlight away";
        n.Environmental_OK->click();
    });
    for (const Case &c : cases) {
        SCOPED_TRACE(c.column);
        current = &c;
        // Unloading everything makes openDialog start from a fresh Environmental Properties dialog
        // for each case.
        platform::unloadAllForms();
        watching.clear();
        Environmental_Properties_Form &f = openDialog();
        f.New_Environment_Button->click();
        // Exactly two messages: the failed check's, then the save prompt after the corrected OK.
        ASSERT_EQ(watching.recorded().size(), 2u);
        EXPECT_EQ(watching.recorded()[0].title, c.title);
        EXPECT_EQ(watching.recorded()[1].title, SaveToDatabaseTitle);
        EXPECT_EQ(f.EnvironmentCombo->currentText(), "Typed Lake");
        // What arrives is the leading number of the valid text in plain form, the same conversion
        // the next test checks box by box.
        EXPECT_EQ(f.valueBoxes()[c.column]->text(),
            platform::plainQText(platform::leadingNumber(ValidLakeTexts[c.column])));
    }
}

TEST_F(NewLakeTest, ValuesArriveInPlainFormAndClearHighlightsThere)
{
    struct Case
    {
        const char *typed;
        const char *arrives;
    };
    // Typed into boxes 14 to 19. Each arrives in its shortest plain form: 1.5e2 becomes 150, a
    // leading space is dropped, trailing zeros go (0.250 becomes 0.25), and a 13-digit fraction
    // keeps all its digits.
    const Case cases[] = { { "1.5e2", "150" }, { " 7", "7" }, { "0.250", "0.25" },
        { "2.50", "2.5" }, { "1e3", "1000" }, { "0.1234567890123", "0.1234567890123" } };
    Environmental_Properties_Form &f = openDialog();
    // Page 2 and a highlighted River_Water_TxtBox in the target dialog let the checks below show
    // that accepting a lake returns to page 0, clears highlights and focuses OK.
    f.SSTab1->setCurrentIndex(2);
    platform::setBackColour(f.River_Water_TxtBox, platform::HighlightBackColour);
    modals.on<New_Environment_Form>([&](New_Environment_Form &n) {
        typeValidLake(n, "Typed Lake");
        for (size_t i = 0; i < std::size(cases); ++i)
            n.valueBoxes()[14 + i]->setText(cases[i].typed);
        n.Environmental_OK->click();
    });
    f.New_Environment_Button->click();
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].typed);
        EXPECT_EQ(f.valueBoxes()[14 + i]->text(), cases[i].arrives);
    }
    EXPECT_FALSE(highlighted(f.River_Water_TxtBox));
    EXPECT_EQ(f.SSTab1->currentIndex(), 0);
    EXPECT_EQ(f.focusWidget(), f.Environmental_OK);
    // Accepting New Lake only fills the Environmental Properties dialog; the model state stays
    // empty.
    EXPECT_EQ(ModelState.LakeName, "") << "nothing reaches the model before the dialog's OK";
}

TEST_F(NewLakeTest, AnyNamePassesAndSetsSaveAndDeleteByTheBuiltInRule)
{
    struct Case
    {
        const char *name;
        bool editable;
    };
    // The cases show that Save and Delete are enabled only for names that are not built in, that
    // the match is case sensitive, and that a blank name counts as not built in: Lake Erie and
    // Lake Ontario disable them, while lake erie and a single space enable them.
    const Case cases[] = { { "Lake Erie", false }, { "lake erie", true }, { " ", true },
        { "Lake Ontario", false } };
    const Case *current = nullptr;
    modals.on<New_Environment_Form>([&](New_Environment_Form &n) {
        typeValidLake(n, current->name);
        n.Environmental_OK->click();
    });
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        current = &c;
        platform::unloadAllForms();
        watching.clear();
        watching.newLakeOpen.clear();
        Environmental_Properties_Form &f = openDialog();
        // The list is taken before the click, so the check afterwards shows that the new name is
        // not added to it.
        const QStringList list = listed(f);
        f.New_Environment_Button->click();
        EXPECT_EQ(f.EnvironmentCombo->currentText(), c.name);
        EXPECT_EQ(saveAndDeleteEnabled(f), c.editable);
        EXPECT_EQ(listed(f), list);
        // the hint comes once, after the New Lake dialog has closed
        ASSERT_EQ(watching.recorded().size(), 1u);
        EXPECT_EQ(watching.recorded()[0].text, SaveEnvironmentHintText);
        // A single false: the hint appears only after the New Lake dialog has unloaded.
        EXPECT_EQ(watching.newLakeOpen, std::vector<bool> { false });
    }
    // The table still has its 7 rows after all four cases, so accepting a new lake writes nothing.
    EXPECT_EQ(exactRows().size(), 7u) << "nothing is written to the table";
}

TEST_F(NewLakeTest, CancelAndHelpLeaveEverythingAsItWas)
{
    Environmental_Properties_Form &f = openDialog();
    const QStringList before = textsOf(f.valueBoxes());
    modals.on<New_Environment_Form>([this](New_Environment_Form &n) {
        typeValidLake(n, "Typed Lake");
        n.Environmental_Help->click();
        // Each help request is recorded as a (viewer, topic) pair.
        ASSERT_EQ(helpShown.size(), 1u);
        EXPECT_EQ(helpShown[0].first, platform::HelpViewer::Large);
        EXPECT_EQ(helpShown[0].second, "NEWENV");
        EXPECT_EQ(n.NewEnvironmentNameTxtBox->text(), "Typed Lake");
        n.Water_Volume_TxtBox->setText("x");
        // A failing OK followed by Cancel checks that a failed entry does not carry into the next
        // opening.
        n.Environmental_OK->click(); // fails
        n.Environmental_Cancel->click();
    });
    // the next opening starts afresh
    modals.on<New_Environment_Form>([](New_Environment_Form &n) {
        EXPECT_EQ(n.NewEnvironmentNameTxtBox->text(), "");
        EXPECT_EQ(n.Water_Surface_TxtBox->text(), "");
        EXPECT_EQ(n.SSTab1->currentIndex(), 0);
        n.Environmental_Cancel->click();
    });
    f.New_Environment_Button->click();
    EXPECT_EQ(f.EnvironmentCombo->currentText(), "Lake Superior");
    EXPECT_EQ(textsOf(f.valueBoxes()), before);
    EXPECT_FALSE(platform::isLoaded<New_Environment_Form>());
    f.New_Environment_Button->click();
    EXPECT_EQ(modals.timesShown(typeid(New_Environment_Form)), 2);
}

// Each value typed in New Lake shows in the box of the same name in the
// Environmental Properties dialog: a value of its own in every box, so that
// two boxes swapped on the way show.
TEST_F(NewLakeTest, EachValueArrivesInTheBoxOfItsName)
{
    using N = New_Environment_Form;
    using E = Environmental_Properties_Form;
    // Member pointers pair each field of New Lake with the field of the same name in Environmental
    // Properties, so the loops can walk both dialogs from one table.
    struct Box
    {
        QLineEdit *N::*typed;
        QLineEdit *E::*shown;
        const char *text;
    };
    // Every text is distinct, so two boxes swapped on the way show up as a mismatch.
    const Box boxes[] = {
        { &N::Water_Surface_TxtBox, &E::Water_Surface_TxtBox, "101" },
        { &N::Water_Volume_TxtBox, &E::Water_Volume_TxtBox, "102" },
        { &N::Sediment_TxtBox, &E::Sediment_TxtBox, "103" },
        { &N::Conc_Water_TxtBox, &E::Conc_Water_TxtBox, "104" },
        { &N::Conc_Inflow_TxtBox, &E::Conc_Inflow_TxtBox, "105" },
        { &N::Conc_Aerosol_TxtBox, &E::Conc_Aerosol_TxtBox, "106" },
        { &N::Volume_Fraction_TxtBox, &E::Volume_Fraction_TxtBox, "0.107" },
        { &N::Density_Particles_Water_TxtBox, &E::Density_Particles_Water_TxtBox, "108" },
        { &N::Density_Sediment_Particles_TxtBox, &E::Density_Sediment_Particles_TxtBox, "109" },
        { &N::Density_Aerosol_Particles_TxtBox, &E::Density_Aerosol_Particles_TxtBox, "110" },
        { &N::Fraction_OC_Water_TxtBox, &E::Fraction_OC_Water_TxtBox, "0.111" },
        { &N::Fraction_OC_Sediment_TxtBox, &E::Fraction_OC_Sediment_TxtBox, "0.112" },
        { &N::Fraction_OC_Inflow_TxtBox, &E::Fraction_OC_Inflow_TxtBox, "0.113" },
        { &N::Fraction_OC_Resuspended_TxtBox, &E::Fraction_OC_Resuspended_TxtBox, "0.114" },
        { &N::River_Water_TxtBox, &E::River_Water_TxtBox, "115" },
        { &N::Water_Outflow_TxtBox, &E::Water_Outflow_TxtBox, "116" },
        { &N::Deposition_Rate_Solids_TxtBox, &E::Deposition_Rate_Solids_TxtBox, "117" },
        { &N::Burial_Rate_Solids_TxtBox, &E::Burial_Rate_Solids_TxtBox, "118" },
        { &N::Resuspension_Rate_Solids_TxtBox, &E::Resuspension_Rate_Solids_TxtBox, "119" },
        { &N::Aerosol_Dry_Deposition_Velocity_TxtBox, &E::Aerosol_Dry_Deposition_Velocity_TxtBox,
            "120" },
        { &N::Scavenging_Ratio_TxtBox, &E::Scavenging_Ratio_TxtBox, "121" },
        { &N::Rain_Rate_TxtBox, &E::Rain_Rate_TxtBox, "122" },
        { &N::Volatilization_Air_TxtBox, &E::Volatilization_Air_TxtBox, "123" },
        { &N::Volatilization_Water_TxtBox, &E::Volatilization_Water_TxtBox, "124" },
        { &N::Sediment_Water_Diffusion_TxtBox, &E::Sediment_Water_Diffusion_TxtBox, "125" },
    };
    Environmental_Properties_Form &f = openDialog();
    modals.on<N>([&](N &n) {
        n.NewEnvironmentNameTxtBox->setText("Typed Lake");
        for (const Box &b : boxes)
            (n.*b.typed)->setText(b.text);
        n.Environmental_OK->click();
    });
    f.New_Environment_Button->click();
    // ASSERT stops the test if the lake was not handed over, so the loop does not report 25
    // mismatches that all have the same cause.
    ASSERT_EQ(f.EnvironmentCombo->currentText(), "Typed Lake")
        << "the new lake was not handed over";
    for (const Box &b : boxes) {
        SCOPED_TRACE(b.text);
        EXPECT_EQ((f.*b.shown)->text().toStdString(), b.text);
    }
}
