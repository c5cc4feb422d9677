/*
 * Checks that long texts the program itself puts into line edits are shown from their first
 * character, while texts the user types keep the caret, and the view, where typing left them. The
 * fixture edits the lake and chemical database copies to hold values with many digits and a long
 * chemical name, and installs a recording printer with a long device name. The tests follow the
 * lake and chemical dialogs through load, a pick from the list, the hand-over from their New
 * dialogs and the reload after saving, then the Simulation ID and print dialogs, and finally
 * typing.
 */
#include "common/TestPrinters.h"
#include "common/WorkflowFixture.h"

#include "chemical/Chemical_Database_Operations.h"
#include "chemical/Chemical_Properties_Form.h"
#include "chemical/New_Chemical_Form.h"
#include "common/DatabaseFiles.h"
#include "common/PrinterRecorder.h"
#include "common/ShownStart.h"
#include "common/UserInput.h"
#include "lake/Environment_Database_Operations.h"
#include "lake/Environmental_Properties_Form.h"
#include "lake/New_Environment_Form.h"
#include "model/ModelState.h"
#include "reports/frmPrint.h"
#include "workflow/Emissions_and_Inflows_Form.h"
#include "workflow/Simulation_ID_Form.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <vector>

namespace {

// A text the program put into a box, and where: for the failure message.
struct Shown
{
    // Trace label naming the box in a failure message.
    std::string where;
    QLineEdit *box;
    QString text;
};

// Each box holds its text and shows it from the first character, at the
// box's own width in its window.
void expectShownFromStart(const std::vector<Shown> &shown)
{
    for (const Shown &s : shown) {
        SCOPED_TRACE(s.where);
        // The box holds exactly the expected text, the text is wider than the box so the check
        // means something, and the first visible character is the text's first.
        EXPECT_EQ(s.box->text(), s.text);
        EXPECT_GT(s.box->fontMetrics().horizontalAdvance(s.text), s.box->width())
            << "the text is to be longer than its box";
        EXPECT_EQ(firstShown(s.box), 0);
    }
}

// Each name is wider than its box, so that showing from the start can be told apart from showing
// the end.
const QString LongChemical = QStringLiteral("Pyrene (benzo[def]phenanthrene), technical grade");
const QString NewChemical = QStringLiteral("Hexachlorocyclohexane, gamma isomer, new sample");
const QString NewLake = QStringLiteral("Lac des Deux Montagnes, northern basin survey");

}

// The windows as the main window opens them, on a database copy with long
// values: the lake and the chemical that load first, one of each to pick.
class LongTextsTest : public WorkflowTest
{
protected:
    void SetUp() override
    {
        WorkflowTest::SetUp();
        platform::installTestPrinters({ &printer });
        // More digits than the boxes display. Loaded values appear rounded to fifteen significant
        // digits, so 0.1234567890123456789 shows as "0.123456789012346".
        execSql(data.file("databases/Environ.mdb"),
            { "UPDATE Table1 SET Fraction_OC_Water = 0.1234567890123456789 "
              "WHERE Name = 'Lake Superior'",
                "UPDATE Table1 SET Fraction_OC_Sediment = 0.9876543210987654321 "
                "WHERE Name = 'Lake Ontario'" });
        execSql(data.file("databases/Chemicals.mdb"),
            { "UPDATE Table1 SET MolecularMass = 78.1123456789012345 WHERE ChemName = 'Benzene'",
                "UPDATE Table1 SET LKOW = 2.73456789012345678 WHERE ChemName = 'Toluene'",
                "UPDATE Table1 SET ChemName = '" + LongChemical + "' WHERE ChemName = 'Pyrene'" });
    }
    void TearDown() override
    {
        platform::installTestPrinters({});
        WorkflowTest::TearDown();
    }
    // A printer with a long device name, so the print dialog's printer box overflows too.
    platform::PrinterRecorder printer { QStringLiteral(
        "Recorder on the second floor, beside the photocopier in room 214") };
};

TEST_F(LongTextsTest, LakeValuesShowFromTheStartAtLoadPickHandOverAndReload)
{
    modals.on<New_Environment_Form>([](New_Environment_Form &n) {
        // the values of the lake shown, but for the name and one fraction
        const auto mine = n.valueBoxes();
        const auto theirs = platform::form<Environmental_Properties_Form>().valueBoxes();
        for (size_t i = 0; i < mine.size(); ++i)
            mine[i]->setText(theirs[i]->text());
        n.NewEnvironmentNameTxtBox->setText(NewLake);
        n.Fraction_OC_Water_TxtBox->setText("0.1234567890123");
        n.Environmental_OK->click();
    });
    // Accepts the database confirmation; it is counted once after the run.
    modals.on<Environment_Database_Operations>(
        [](Environment_Database_Operations &d) { d.OK_Database->click(); });
    modals.on<Environmental_Properties_Form>([](Environmental_Properties_Form &f) {
        {
            SCOPED_TRACE("load");
            expectShownFromStart(
                { { "OC fraction of water", f.Fraction_OC_Water_TxtBox, "0.123456789012346" } });
        }
        {
            SCOPED_TRACE("pick from the list");
            pickEntry(f.EnvironmentCombo, "Lake Ontario");
            expectShownFromStart({ { "OC fraction of sediment", f.Fraction_OC_Sediment_TxtBox,
                "0.987654321098765" } });
        }
        {
            SCOPED_TRACE("hand-over from New Lake");
            f.New_Environment_Button->click();
            expectShownFromStart({ { "name", f.EnvironmentCombo->lineEdit(), NewLake },
                { "OC fraction of water", f.Fraction_OC_Water_TxtBox, "0.1234567890123" } });
        }
        {
            SCOPED_TRACE("reload after adding it to the database");
            // Replacing the text leaves the caret at the end. After saving and reloading, the box
            // must still show from the start.
            f.Fraction_OC_Water_TxtBox->setText("0.12345678901234"); // as typed, caret at the end
            f.Save_Environment->click();
            expectShownFromStart({ { "name", f.EnvironmentCombo->lineEdit(), NewLake },
                { "OC fraction of water", f.Fraction_OC_Water_TxtBox, "0.12345678901234" } });
        }
        f.Environmental_OK->click();
    });
    modals.on<Chemical_Properties_Form>(
        [](Chemical_Properties_Form &f) { f.OK_Chemical->click(); });
    main().ID_Button->click();
    main().Chemical_Properties_Button->click();
    main().Environmental_Properties_Button->click();
    EXPECT_EQ(modals.timesShown(typeid(Environment_Database_Operations)), 1);
    // The new lake reaches the model as the accepted lake name.
    EXPECT_EQ(ModelState.LakeName, NewLake.toStdString());
}

TEST_F(LongTextsTest, ChemicalValuesShowFromTheStartAtLoadPickHandOverAndReload)
{
    modals.on<New_Chemical_Form>([](New_Chemical_Form &n) {
        n.NewChemNameTxtBox->setText(NewChemical);
        // optChemType[0] sets the chemical type before the values are typed.
        n.optChemType[0]->click();
        const std::vector<std::pair<QLineEdit *, QString>> typed
            = { { n.Molecular_Mass_TxtBox, "290.8312345678901" }, { n.Temperature_TxtBox, "25" },
                  { n.Degradation_Water_TxtBox, "1100" }, { n.Degradation_Sediment_TxtBox, "3300" },
                  { n.Vapour_Pressure_TxtBox, "0.0037" }, { n.Water_Solubility_TxtBox, "7.3" },
                  { n.Log_Octanol_TxtBox, "3.7" }, { n.Melting_Point_TxtBox, "112.5" } };
        for (const auto &[box, text] : typed)
            box->setText(text);
        n.OK_Chemical->click();
    });
    modals.on<Chemical_Database_Operations>(
        [](Chemical_Database_Operations &d) { d.OK_Database->click(); });
    modals.on<Chemical_Properties_Form>([](Chemical_Properties_Form &f) {
        {
            SCOPED_TRACE("load");
            // 78.1123456789012345 loads as "78.1123456789012", fifteen significant digits.
            expectShownFromStart({ { "molar mass", f.Molecular_Mass_TxtBox, "78.1123456789012" } });
        }
        {
            SCOPED_TRACE("pick from the list");
            pickEntry(f.ChemicalCombo, "Toluene");
            expectShownFromStart({ { "log Kow", f.Log_Octanol_TxtBox, "2.73456789012346" } });
            pickEntry(f.ChemicalCombo, LongChemical);
            expectShownFromStart({ { "name", f.ChemicalCombo->lineEdit(), LongChemical } });
        }
        {
            SCOPED_TRACE("hand-over from New Chemical");
            f.New_Chemical_Button->click();
            // The hand-over shows the typed molar mass "290.8312345678901" as "290.83123456789".
            expectShownFromStart({ { "name", f.ChemicalCombo->lineEdit(), NewChemical },
                { "molar mass", f.Molecular_Mass_TxtBox, "290.83123456789" } });
        }
        {
            SCOPED_TRACE("reload after adding it to the database");
            f.Molecular_Mass_TxtBox->setText("290.8312345678"); // as typed, caret at the end
            f.Save_Chemical->click();
            expectShownFromStart({ { "name", f.ChemicalCombo->lineEdit(), NewChemical },
                { "molar mass", f.Molecular_Mass_TxtBox, "290.8312345678" } });
        }
        f.OK_Chemical->click();
    });
    main().ID_Button->click();
    main().Chemical_Properties_Button->click();
    EXPECT_EQ(modals.timesShown(typeid(Chemical_Database_Operations)), 1);
    EXPECT_EQ(ModelState.ChemicalName, NewChemical.toStdString());
}

TEST_F(LongTextsTest, SimulationTextsShowFromTheStartInSimulationIdAndPrint)
{
    // Both texts are wider than the ID dialog's and the print dialog's boxes.
    const QString id = QStringLiteral(
        "Lake Ontario spring run 7, revised emissions after the review of the 2026 survey");
    const QString comment = QStringLiteral("Inflow concentration from the 2026 survey at the "
                                           "mouth of the river, air from the regional average");
    idScript = [&](Simulation_ID_Form &f) {
        f.SimID->setText(id);
        f.Text1->setText(comment);
        f.Simulation_ID_OK->click();
    };
    modals.on<Chemical_Properties_Form>(
        [](Chemical_Properties_Form &f) { f.OK_Chemical->click(); });
    modals.on<Environmental_Properties_Form>(
        [](Environmental_Properties_Form &f) { f.Environmental_OK->click(); });
    // compute takes every step, with the handlers above accepting the chemical and lake dialogs,
    // so Print_Simulation is enabled afterwards.
    compute();
    ASSERT_EQ(ModelState.SimulationID, id.toStdString());
    ASSERT_TRUE(main().Print_Simulation->isEnabled());

    modals.on<frmPrint>([&](frmPrint &f) {
        expectShownFromStart(
            { { "Simulation ID", f.txtSimID, id }, { "comment", f.txtComments, comment },
                { "printer", f.cboPrinters->lineEdit(), printer.deviceName() } });
        // Command2 ends the print dialog, so the click below returns.
        f.Command2->click();
    });
    main().Print_Simulation->click();
    EXPECT_EQ(modals.timesShown(typeid(frmPrint)), 1);

    // The reopened ID dialog shows the stored texts from the start as well.
    idScript = [&](Simulation_ID_Form &f) {
        expectShownFromStart({ { "Simulation ID", f.SimID, id }, { "comment", f.Text1, comment } });
        f.Simulation_ID_OK->click();
    };
    main().ID_Button->click();
}

// What the user types stays where the caret leaves it: a long text typed to
// its end shows its end.
TEST_F(LongTextsTest, TypedTextsKeepTheCaretWhereTheUserLeftIt)
{
    // Moves the caret to the end and types each digit as a key press, then expects the caret at
    // the end and the view scrolled away from the first character.
    const auto typeAtEnd = [](QLineEdit *box, const QString &digits) {
        box->setFocus();
        box->end(false);
        for (const QChar digit : digits)
            typeKey(box, Qt::Key(Qt::Key_0 + digit.digitValue()), Qt::NoModifier, digit);
        SCOPED_TRACE(box->objectName().toStdString());
        EXPECT_EQ(box->cursorPosition(), box->text().size());
        EXPECT_GT(firstShown(box), 0) << "the end, where the caret is";
    };
    modals.on<Chemical_Properties_Form>(
        [](Chemical_Properties_Form &f) { f.OK_Chemical->click(); });
    modals.on<Environmental_Properties_Form>(
        [](Environmental_Properties_Form &f) { f.Environmental_OK->click(); });
    main().ID_Button->click();
    main().Chemical_Properties_Button->click();
    main().Environmental_Properties_Button->click();
    emissionsScript = [&](Emissions_and_Inflows_Form &f) {
        EXPECT_EQ(f.txtEmiss->text(), "0");
        typeAtEnd(f.txtEmiss, "12345678901234567");
        // The design "0" stays in front of the typed digits, giving "012345678901234567".
        EXPECT_EQ(f.txtEmiss->text(), "012345678901234567");
        f.Emissions_OK->click();
    };
    main().Emissions_Inflows_Button->click();
    // Compared as a float because the typed number has more digits than a float holds.
    EXPECT_EQ(ModelState.EmissionKg, 12345678901234567.0f);

    modals.on<Environmental_Properties_Form>([&](Environmental_Properties_Form &f) {
        typeAtEnd(f.Fraction_OC_Water_TxtBox, "999");
        // The loaded fifteen-digit fraction keeps its text, and the typed digits follow it. Cancel
        // then stores nothing.
        EXPECT_EQ(f.Fraction_OC_Water_TxtBox->text(), "0.123456789012346999");
        f.Environmental_Cancel->click();
    });
    main().Environmental_Properties_Button->click();
}
