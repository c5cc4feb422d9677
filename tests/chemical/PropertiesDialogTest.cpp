/*
 * Tests the properties dialog's life cycle and the New Chemical dialog it opens. Closing either
 * dialog by its frame acts as Cancel. Loading shows the first record, OK copies the boxes into
 * ModelState and hides the dialog, and Cancel unloads it. The negligible half-life tick boxes
 * switch a half-life to 1.00E+11 and back to a remembered value, and values of 1e11 and above tick
 * them. The help buttons store a topic before opening the viewer. The New Chemical dialog checks
 * its own entries and hands them back to the properties boxes without adding the name to the list.
 */
#include "ChemicalFixture.h"

#include "chemical/Chemical_Database_Operations.h"
#include "chemical/New_Chemical_Form.h"
#include "platform/windows/HelpService.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

// A window manager's close is each dialog's Cancel.
TEST_F(ChemicalTest, ClosingByTheFrameCancelsEachChemicalDialog)
{
    // The properties dialog is opened first, as the other two dialogs are opened from it.
    openDialog();
    EXPECT_TRUE(closedByTheFrameUnloads<New_Chemical_Form>(modals));
    // A pending operation is set, so the next check shows that closing the confirmation by its
    // frame clears it, as Cancel does.
    ModelState.ChemicalDatabaseOperation = "ADD";
    EXPECT_TRUE(closedByTheFrameUnloads<Chemical_Database_Operations>(modals));
    EXPECT_EQ(ModelState.ChemicalDatabaseOperation, "");
    EXPECT_TRUE(closedByTheFrameUnloads<Chemical_Properties_Form>(modals));
}

TEST_F(ChemicalTest, LoadShowsTheFirstRecordAndOkCommitsIt)
{
    Chemical_Properties_Form &f = openDialog();
    EXPECT_EQ(f.ChemicalCombo->count(), 12);
    EXPECT_EQ(f.ChemicalCombo->currentText(), "Benzene");
    EXPECT_EQ(f.Type_Label->text(), "1");
    EXPECT_TRUE(f.Type1Frame->isVisible());
    EXPECT_FALSE(f.Type2Frame->isVisible());
    // The first record, Benzene, loads at once. Its two half-lives are also kept in ModelState as
    // the remembered values.
    EXPECT_EQ(f.Molecular_Mass_TxtBox->text(), "78.11");
    EXPECT_EQ(f.Vapour_Pressure_TxtBox->text(), "12700");
    EXPECT_EQ(ModelState.LastHalfLifeWater, 240);
    EXPECT_EQ(ModelState.LastHalfLifeSediment, 2700);
    EXPECT_TRUE(messages.recorded().empty());

    // Kaw is set to 7 so the check after OK can show that a type-1 commit leaves it untouched.
    ModelState.Kaw = 7; // a type-1 OK leaves the type-2 members alone
    // OK takes the edited name as typed, even though no record carries it.
    f.ChemicalCombo->setEditText("My benzene");
    f.OK_Chemical->click();
    // OK hides the dialog but keeps it loaded.
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(platform::isLoaded<Chemical_Properties_Form>());
    EXPECT_EQ(ModelState.ChemicalName, "My benzene");
    EXPECT_EQ(ModelState.ChemicalType, 1);
    EXPECT_FLOAT_EQ(ModelState.MolarMass, 78.11f);
    EXPECT_FLOAT_EQ(ModelState.HalfLives[1], 240);
    EXPECT_FLOAT_EQ(ModelState.HalfLives[2], 2700);
    EXPECT_FLOAT_EQ(ModelState.LogKow, 2.13f);
    EXPECT_FLOAT_EQ(ModelState.MeltingPointC, 5.5f);
    EXPECT_EQ(ModelState.Kaw, 7);
    // MolarMass is a 4-byte float, which is why it is compared with EXPECT_FLOAT_EQ against
    // 78.11f.
    EXPECT_EQ(sizeof(ModelState.MolarMass), 4u);

    ModelState.ChemicalDatabaseOperation = "ADD";
    // Cancel unloads the dialog and clears the pending database operation.
    f.Cancel_Chemical->click();
    EXPECT_FALSE(platform::isLoaded<Chemical_Properties_Form>());
    EXPECT_TRUE(ModelState.ChemicalDatabaseOperation.empty());
}

TEST_F(ChemicalTest, NegligibleHalfLivesInThePropertiesDialog)
{
    sql({ "INSERT INTO Table1 (ChemName, Type, Temperature, MolecularMass, HLWater, HLSediment, "
          "VapourPressure, Solubility, LKOW, MeltingPoint) VALUES ('Stable', 1, 25, 100, 1e11, 50, "
          "1, 1, 1, 1)" });
    Chemical_Properties_Form &f = openDialog();
    pick(f, "Stable");
    // A stored 1e11 is shown as "1.00E+11" with the water box ticked. The sediment half-life of 50
    // stays unticked.
    EXPECT_EQ(f.Degradation_Water_TxtBox->text(), "1.00E+11");
    EXPECT_TRUE(f.DegHalfLifeWaterNeg->isChecked());
    EXPECT_FALSE(f.DegHalfLifeSedNeg->isChecked());

    // the remembered half-life is 1e11 itself: unticking ticks again at once
    f.DegHalfLifeWaterNeg->click();
    EXPECT_TRUE(f.DegHalfLifeWaterNeg->isChecked());
    EXPECT_EQ(f.Degradation_Water_TxtBox->text(), "1.00E+11");

    // editing 1.00E+11 into 1.00E+1 unticks and shows 10
    f.Degradation_Water_TxtBox->setText("1.00E+1");
    EXPECT_FALSE(f.DegHalfLifeWaterNeg->isChecked());
    // Editing to a value below 1e11 unticks the box, shows the number in plain form and remembers
    // it as the water half-life.
    EXPECT_EQ(f.Degradation_Water_TxtBox->text(), "10");
    EXPECT_EQ(ModelState.LastHalfLifeWater, 10);

    // a typed 1e11 or more ticks and becomes 1.00E+11; the remembered value stays
    f.Degradation_Sediment_TxtBox->setText("2E+12");
    // Typing 2E+12 ticks the sediment box and caps the text at 1.00E+11, while the remembered 50
    // is kept for unticking.
    EXPECT_TRUE(f.DegHalfLifeSedNeg->isChecked());
    EXPECT_EQ(f.Degradation_Sediment_TxtBox->text(), "1.00E+11");
    EXPECT_EQ(ModelState.LastHalfLifeSediment, 50);
    EXPECT_EQ(ModelState.LastHalfLifeWater, 10) << "the water box keeps its own value";
    // while ticked, a typed large value stays as typed
    f.Degradation_Sediment_TxtBox->setText("5E+11");
    EXPECT_EQ(f.Degradation_Sediment_TxtBox->text(), "5E+11");
    // unticking brings the remembered value back
    f.DegHalfLifeSedNeg->click();
    EXPECT_EQ(f.Degradation_Sediment_TxtBox->text(), "50");

    // picking unticks first, restoring, then loads
    f.DegHalfLifeSedNeg->click();
    // Picking another chemical first unticks, which restores 50, and then loads Benzene's 2700
    // unticked.
    pick(f, "Benzene");
    EXPECT_FALSE(f.DegHalfLifeSedNeg->isChecked());
    EXPECT_EQ(f.Degradation_Sediment_TxtBox->text(), "2700");
}

// The second of two negligible chemicals is loaded while the boxes are ticked already.
TEST_F(ChemicalTest, NegligibleHalfLivesShowTheSameForOneChemicalAfterAnother)
{
    sql({ "INSERT INTO Table1 (ChemName, Type, Temperature, MolecularMass, HLWater, HLSediment, "
          "VapourPressure, Solubility, LKOW, MeltingPoint) VALUES ('Stable', 1, 25, 100, 1e11, "
          "1e11, 1, 1, 1, 1)",
        "INSERT INTO Table1 (ChemName, Type, Temperature, MolecularMass, HLWater, HLSediment, "
        "AirWaterKaw, AerosolWaterKQW, SedimentWater, SuspendedSedimentWater, Resuspended) "
        "VALUES ('Inert', 2, 25, 200, 1e11, 1e11, 1, 1, 1, 1, 1)" });
    Chemical_Properties_Form &f = openDialog();
    // Picking the other chemical, of the other type, while both boxes are already ticked must show
    // the same ticked 1.00E+11 as a first pick.
    for (const char *name : { "Stable", "Inert", "Stable" }) {
        SCOPED_TRACE(name);
        pick(f, name);
        EXPECT_EQ(f.Molecular_Mass_TxtBox->text(), name == std::string("Stable") ? "100" : "200");
        EXPECT_EQ(f.Degradation_Water_TxtBox->text(), "1.00E+11");
        EXPECT_EQ(f.Degradation_Sediment_TxtBox->text(), "1.00E+11");
        EXPECT_TRUE(f.DegHalfLifeWaterNeg->isChecked());
        EXPECT_TRUE(f.DegHalfLifeSedNeg->isChecked());
    }
}

TEST_F(ChemicalTest, HelpStoresTheTopicAndOpensItsViewer)
{
    std::vector<std::pair<std::string, platform::HelpViewer>> opened;
    // The opener is replaced so each opening records the help topic stored at that moment together
    // with the viewer asked for.
    platform::setHelpOpener(
        [&opened](platform::HelpViewer v) { opened.emplace_back(ModelState.HelpTopic, v); });
    Chemical_Properties_Form &f = openDialog();
    modals.on<New_Chemical_Form>([](New_Chemical_Form &n) {
        // The New Chemical dialog's help is pressed while that dialog is open. It is then
        // cancelled so the test can go on.
        n.Help_Chemical->click();
        n.Cancel_Chemical->click();
    });
    f.Help_Chemical->click();
    f.New_Chemical_Button->click();
    // The recorder is removed before the checks, so later help calls do not write into this test's
    // vector.
    platform::setHelpOpener(nullptr);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], std::make_pair(std::string("CHEMPROP"), platform::HelpViewer::Large));
    EXPECT_EQ(opened[1], std::make_pair(std::string("NEWCHEM"), platform::HelpViewer::Large));
}

TEST_F(ChemicalTest, NewChemicalOpensEmptyAndKeepsBothTypeSets)
{
    Chemical_Properties_Form &f = openDialog();
    // This type-2 value must survive a type-1 chemical handed back from the New Chemical dialog.
    f.AirWaterKaw_TxtBox->setText("0.5"); // what the properties dialog showed before
    bool checked = false;
    modals.on<New_Chemical_Form>([&](New_Chemical_Form &n) {
        EXPECT_TRUE(n.optChemType[0]->isChecked());
        EXPECT_TRUE(n.Type1Frame->isVisible());
        EXPECT_FALSE(n.Type2Frame->isVisible());
        EXPECT_TRUE(n.NewChemNameTxtBox->text().isEmpty());
        EXPECT_EQ(n.focusWidget(), n.OK_Chemical);
        for (const QLineEdit *box : { n.NewChemNameTxtBox, n.Molecular_Mass_TxtBox,
                 n.Temperature_TxtBox, n.Degradation_Water_TxtBox, n.Vapour_Pressure_TxtBox,
                 n.Log_Octanol_TxtBox, n.AirWaterKaw_TxtBox, n.Resuspended_TxtBox })
            EXPECT_FALSE(box->font().bold()) << "value boxes use the regular weight";
        n.OK_Chemical->click();
        // With the empty name, OK is refused as an incomplete field.
        EXPECT_EQ(messages.titles(), std::vector<std::string> { "Incomplete Field" });

        // Ticking writes 1.00E+11 and moves focus to the box. Unticking empties it, since this
        // dialog has no remembered value. Typing 1E+12 here does not tick the box.
        n.DegHalfLifeWaterNeg->click();
        EXPECT_EQ(n.Degradation_Water_TxtBox->text(), "1.00E+11");
        EXPECT_EQ(n.focusWidget(), n.Degradation_Water_TxtBox);
        n.DegHalfLifeWaterNeg->click();
        EXPECT_TRUE(n.Degradation_Water_TxtBox->text().isEmpty());
        n.Degradation_Water_TxtBox->setText("1E+12");
        EXPECT_FALSE(n.DegHalfLifeWaterNeg->isChecked());

        n.NewChemNameTxtBox->setText("Novel");
        n.Molecular_Mass_TxtBox->setText("18.0150");
        n.Temperature_TxtBox->setText("20");
        n.Degradation_Water_TxtBox->setText("100");
        n.Degradation_Sediment_TxtBox->setText("200");
        n.Vapour_Pressure_TxtBox->setText("1");
        n.Water_Solubility_TxtBox->setText("2");
        n.Log_Octanol_TxtBox->setText("12.5");
        n.Melting_Point_TxtBox->setText("-5");
        n.optChemType[1]->click();
        EXPECT_TRUE(n.Type2Frame->isVisible());
        EXPECT_FALSE(n.Type1Frame->isVisible());
        // While type 1 is chosen, this negative Kaw is never checked.
        n.AirWaterKaw_TxtBox->setText("-1"); // not tested while type 1 is chosen
        n.optChemType[0]->click();
        messages.clear();
        n.OK_Chemical->click();
        // A log Kow of 12.5 is refused, but unlike the properties dialog, this dialog keeps the
        // text in the box.
        EXPECT_EQ(messages.titles(), std::vector<std::string> { "Outside Reasonable Bounds" });
        EXPECT_EQ(n.Log_Octanol_TxtBox->text(), "12.5")
            << "this dialog keeps a log Kow out of range";
        n.Log_Octanol_TxtBox->setText("3");
        messages.clear();
        n.OK_Chemical->click();
        // Set last, so the check after the click proves the handler ran to its end.
        checked = true;
    });
    // Runs for the second opening below. It checks that the dialog starts empty again, and its
    // Cancel leaves the properties dialog as it was.
    modals.on<New_Chemical_Form>([](New_Chemical_Form &n) {
        EXPECT_TRUE(n.NewChemNameTxtBox->text().isEmpty());
        EXPECT_TRUE(n.optChemType[0]->isChecked());
        n.Cancel_Chemical->click();
    });
    f.New_Chemical_Button->click();
    ASSERT_TRUE(checked);
    EXPECT_FALSE(platform::isLoaded<New_Chemical_Form>());
    // Accepting the new chemical shows one reminder that it is not yet saved. The text is matched
    // exactly, line breaks included.
    ASSERT_EQ(messages.recorded().size(), 1u);
    EXPECT_EQ(messages.recorded()[0].title, "Save to Database");
    EXPECT_EQ(messages.recorded()[0].text,
        "If you wish to add this chemical permanently\r\n"
        "to the Chemical database, you must click on\n\r"
        "the \"Save\" key under \"Database Operations\" ");
    EXPECT_EQ(f.ChemicalCombo->currentText(), "Novel");
    // The accepted name becomes the combo's text without becoming an entry. Its mass comes back as
    // "18.015", the number re-formatted, not the text as typed.
    EXPECT_EQ(f.ChemicalCombo->count(), 12) << "the new name is the text, not an entry";
    EXPECT_EQ(f.Molecular_Mass_TxtBox->text(), "18.015");
    EXPECT_EQ(f.Log_Octanol_TxtBox->text(), "3");
    EXPECT_EQ(f.Melting_Point_TxtBox->text(), "-5");
    // The type-2 box keeps the 0.5 it showed before, and focus returns to OK.
    EXPECT_EQ(f.AirWaterKaw_TxtBox->text(), "0.5");
    EXPECT_EQ(f.Type_Label->text(), "1");
    EXPECT_EQ(f.focusWidget(), f.OK_Chemical);

    // the next opening starts empty again
    f.New_Chemical_Button->click();
    EXPECT_EQ(f.ChemicalCombo->currentText(), "Novel");
}

TEST_F(ChemicalTest, NewChemicalHandsOverNegligibleHalfLives)
{
    Chemical_Properties_Form &f = openDialog();
    // The properties dialog remembers Benzene's 240 from the load. The handed-over cases below
    // must still end up negligible in place of that value.
    ASSERT_EQ(ModelState.LastHalfLifeWater, 240); // Benzene's, remembered by the load
    struct Case
    {
        const char *water;
        bool waterTicked;
        const char *sediment;
        bool sedimentTicked;
    };
    // A half-life arrives negligible when its box was ticked, even if a smaller value was typed
    // over it afterwards, or when the value typed is 1e11 or more.
    const Case cases[] = {
        { "1.00E+11", true, "7", false }, // ticked: arrives negligible
        { "1E+11", false, "5E+12", false }, // typed without ticking: arrives negligible too
        { "1.00E+11", true, "3", true }, // ticked, then typed over with a smaller value
    };
    const Case *current = nullptr;
    modals.on<New_Chemical_Form>([&current](New_Chemical_Form &n) {
        const Case &c = *current;
        n.NewChemNameTxtBox->setText("Novel");
        n.optChemType[1]->click();
        for (QLineEdit *box : { n.Molecular_Mass_TxtBox, n.Temperature_TxtBox, n.AirWaterKaw_TxtBox,
                 n.AerosolWater_TxtBox, n.SedimentWater_TxtBox, n.SuspendedSedWater_TxtBox,
                 n.Resuspended_TxtBox })
            box->setText("2");
        // The tick is set before the text, so the text typed afterwards is what is left in the box
        // when OK is pressed.
        n.DegHalfLifeWaterNeg->setChecked(c.waterTicked);
        n.Degradation_Water_TxtBox->setText(c.water);
        n.DegHalfLifeSedNeg->setChecked(c.sedimentTicked);
        n.Degradation_Sediment_TxtBox->setText(c.sediment);
        n.OK_Chemical->click();
    });
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.water << " / " << c.sediment);
        current = &c;
        f.New_Chemical_Button->click();
        EXPECT_TRUE(f.DegHalfLifeWaterNeg->isChecked());
        EXPECT_EQ(f.Degradation_Water_TxtBox->text(), "1.00E+11");
        // The expected sediment state follows the rule of the cases: ticked, or a typed value of
        // at least 1e11.
        const bool sedimentNegligible = c.sedimentTicked || QString(c.sediment).toDouble() >= 1e11;
        EXPECT_EQ(f.DegHalfLifeSedNeg->isChecked(), sedimentNegligible);
        EXPECT_EQ(
            f.Degradation_Sediment_TxtBox->text(), sedimentNegligible ? "1.00E+11" : c.sediment);
        EXPECT_EQ(f.Type_Label->text(), "2");
        EXPECT_TRUE(f.Type2Frame->isVisible());
        EXPECT_FALSE(f.Type1Frame->isVisible());
        f.OK_Chemical->click();
        // Committing stores the capped water half-life in HalfLives[1] and copies the type-2
        // values into ModelState.
        EXPECT_FLOAT_EQ(ModelState.HalfLives[1], 1e11f);
        EXPECT_FLOAT_EQ(ModelState.Kaw, 2);
        EXPECT_FLOAT_EQ(ModelState.PartitionCoefficientsLPerKg[5][1], 2);
        EXPECT_EQ(ModelState.ChemicalType, 2);
        // OK hid the properties dialog, so it is shown again before the next case opens the New
        // Chemical dialog from it.
        f.show();
    }
}
