/*
 * Tests the three name lookups, the comparison of the boxes with a stored record and the checking
 * of the typed values. The properties form's SearchChemicalDatabase matches a name exactly. The
 * searches of Chemical_Database_Operations and Chemical_Database_Messages ignore case.
 * CompareChemicalFields reads the boxes' leading numbers and sets FieldsMatch against the record
 * found. CheckChemicalFields stops at the first failing box, reports one titled message, clears
 * the box for most failures, highlights it and sets FieldError. The cases list the order of the
 * checks, the numeric bounds and which boxes each chemical type leaves unchecked.
 */
#include "ChemicalFixture.h"

#include "chemical/Chemical_Database_Messages.h"
#include "chemical/Chemical_Database_Operations.h"
#include "platform/controls/Colours.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TEST_F(ChemicalTest, FiveLookupsExactOrIgnoringCase)
{
    // A second "Toluene" with another mass lets the list's handling of equal names be checked.
    sql({ "INSERT INTO Table1 (ChemName, Type, MolecularMass) VALUES ('Toluene', 1, 1)" });
    Chemical_Properties_Form &f = openDialog();
    // The two helper forms are reached directly, so their searches can be called without showing
    // them.
    auto &ops = platform::form<Chemical_Database_Operations>();
    auto &conflict = platform::form<Chemical_Database_Messages>();
    struct Case
    {
        const char *name;
        bool exact;
        bool ignoringCase;
    };
    // Only the stored spelling matches exactly, and only case variants match ignoring case. Blanks
    // are not trimmed, so padded names and the empty name find nothing in every search.
    const Case cases[]
        = { { "Benzene", true, true }, { "benzene", false, true }, { "BENZENE", false, true },
              { "Benzene ", false, false }, { " Benzene", false, false }, { "", false, false } };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        f.ChemicalCombo->setEditText(c.name);
        f.SearchChemicalDatabase();
        EXPECT_EQ(f.NameFound, c.exact);
        // The found row id is 1 for Benzene and -1 when nothing matches, and the record cursor is
        // left at eof.
        EXPECT_EQ(f.foundRowId(), c.exact ? 1 : -1);
        EXPECT_EQ(f.ChemicalData.eof(), !c.exact);
        ops.Label14->setText(c.name);
        ops.SearchChemicalDatabase();
        EXPECT_EQ(ops.NameFound, c.ignoringCase);
        if (c.ignoringCase) {
            // The case-insensitive search leaves the properties form's record set on the stored
            // spelling.
            EXPECT_EQ(f.ChemicalData.field(0).toString(), "Benzene");
        }
        conflict.txtNewChemNm->setText(c.name);
        conflict.SearchDB();
        EXPECT_EQ(conflict.NameFound, c.ignoringCase);
    }

    // the list's walk takes the first of two equal names
    pick(f, "Toluene");
    // Picking Toluene loads the seeded 92.14, not the added duplicate's 1.
    EXPECT_EQ(f.Molecular_Mass_TxtBox->text(), "92.14");
    f.Molecular_Mass_TxtBox->setText("7");
    // Choosing the last entry, the duplicate, and emitting activated loads the first Toluene again
    // and discards the edited 7.
    f.ChemicalCombo->setCurrentIndex(f.ChemicalCombo->count() - 1);
    emit f.ChemicalCombo->activated(f.ChemicalCombo->count() - 1);
    EXPECT_EQ(f.ChemicalCombo->currentText(), "Toluene");
    EXPECT_EQ(f.Molecular_Mass_TxtBox->text(), "92.14");
}

TEST_F(ChemicalTest, EmptyTableFindsNothing)
{
    sql({ "DELETE FROM Table1" });
    Chemical_Properties_Form &f = openDialog();
    // With no rows, the list is empty and a search for a seeded name still reports not found at
    // eof.
    EXPECT_EQ(f.ChemicalCombo->count(), 0);
    f.ChemicalCombo->setEditText("Benzene");
    f.SearchChemicalDatabase();
    EXPECT_FALSE(f.NameFound);
    EXPECT_TRUE(f.ChemicalData.eof());
}

TEST_F(ChemicalTest, ComparisonReadsLeadingNumbersExactly)
{
    // "Zero" stores a log Kow with 18 significant digits, more than a double holds. "Metal" has
    // the same numbers under type 2.
    sql({ "INSERT INTO Table1 (ChemName, Type, Temperature, MolecularMass, HLWater, HLSediment, "
          "VapourPressure, Solubility, LKOW, MeltingPoint) VALUES ('Zero', 1, 0, 5, 1, 2, 3, 4, "
          "1.23456789012345678, 0)",
        "INSERT INTO Table1 (ChemName, Type, Temperature, MolecularMass, HLWater, HLSediment, "
        "VapourPressure, Solubility, LKOW, MeltingPoint) VALUES ('Metal', 2, 0, 5, 1, 2, 3, 4, 1, "
        "0)" });
    Chemical_Properties_Form &f = openDialog();
    // Finds the named record, compares the boxes with it and returns FieldsMatch.
    const auto compare = [&f](const char *name) {
        f.ChemicalCombo->setEditText(name);
        f.SearchChemicalDatabase();
        EXPECT_TRUE(f.NameFound);
        f.CompareChemicalFields();
        return f.FieldsMatch;
    };
    // Every case presents a type-1 dialog. The empty melting point must match the stored 0.
    const auto fill = [&f](const char *mass, const char *temperature, const char *logKow) {
        f.Type_Label->setText("1");
        f.Molecular_Mass_TxtBox->setText(mass);
        f.Temperature_TxtBox->setText(temperature);
        f.Degradation_Water_TxtBox->setText("1");
        f.Degradation_Sediment_TxtBox->setText("2");
        f.Vapour_Pressure_TxtBox->setText("3");
        f.Water_Solubility_TxtBox->setText("4");
        f.Log_Octanol_TxtBox->setText(logKow);
        f.Melting_Point_TxtBox->setText("");
    };
    struct Case
    {
        const char *mass;
        const char *temperature;
        const char *logKow;
        bool match;
    };
    // "5.0" equals 5, an empty temperature equals the stored 0, and "5abc" and "0abc" count by
    // their leading numbers. A different mass, or the log Kow cut to 15 digits, no longer matches.
    const Case cases[] = { { "5", "0", "1.23456789012345678", true },
        { "5.0", "", "1.23456789012345678", true }, { "5abc", "0abc", "1.23456789012345678", true },
        { "5.1", "0", "1.23456789012345678", false }, { "5", "0", "1.23456789012346", false } };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.mass << " / " << c.temperature << " / " << c.logKow);
        fill(c.mass, c.temperature, c.logKow);
        EXPECT_EQ(compare("Zero"), c.match);
    }
    // the stored log Kow comes back rounded to 15 digits and no longer equals itself
    pick(f, "Zero");
    // Loading shows the log Kow with 15 significant digits, so an unchanged pick compares as
    // changed.
    EXPECT_EQ(f.Log_Octanol_TxtBox->text(), "1.23456789012346");
    EXPECT_FALSE(compare("Zero"));

    // a stored type 2 never matches a type-1 dialog, whatever its values
    fill("5", "0", "1");
    EXPECT_FALSE(compare("Metal"));
}

namespace {
// One field-check case. title is the expected message title or null when the value passes, cleared
// says whether the check empties the box, and message, when set, is the exact expected text.
struct CheckCase
{
    const char *box;
    const char *text;
    const char *title; // nullptr: passes
    bool cleared;
    const std::string *message = nullptr;
};
}

TEST_F(ChemicalTest, FieldCheckOrderAndMessages)
{
    Chemical_Properties_Form &f = openDialog();
    const std::map<std::string, QLineEdit *> boxes { { "mass", f.Molecular_Mass_TxtBox },
        { "temp", f.Temperature_TxtBox }, { "sed", f.Degradation_Sediment_TxtBox },
        { "water", f.Degradation_Water_TxtBox }, { "vp", f.Vapour_Pressure_TxtBox },
        { "sol", f.Water_Solubility_TxtBox }, { "kow", f.Log_Octanol_TxtBox },
        { "mp", f.Melting_Point_TxtBox } };
    // The cases fix these rules. An empty box is incomplete and kept, while a blank is non-numeric
    // and cleared. "-0" counts as zero, not as negative. Magnitudes as small as 1E-38 are out of
    // bounds. The upper bound lies between 3E+38 and 3.1E+38. Temperature and melting point accept
    // zero and negatives. Log Kow must lie between -3 and 12 inclusive, but 1E+39 gets the general
    // bounds message.
    const CheckCase cases[] = {
        { "mass", "", "Incomplete Field", false, &IncompleteFieldText },
        { "mass", " ", "Non-numeric", true, &NonNumericText },
        { "mass", "abc", "Non-numeric", true },
        { "mass", "0", "Zero Not Permitted", true, &ZeroNotPermittedText },
        { "mass", "-18", "Negative Value Detected", true, &NegativeValueText },
        { "mass", "1E-50", "Outside Reasonable Bounds", true, &OutsideBoundsText },
        { "mass", "-0", "Zero Not Permitted", true },
        { "mass", "3.1E+38", "Outside Reasonable Bounds", true, &OutsideBoundsText },
        { "mass", "3E+38", nullptr, false },
        { "temp", "1E-38", "Outside Reasonable Bounds", true },
        { "temp", "1E-46", "Outside Reasonable Bounds", true, &OutsideBoundsText },
        { "temp", "0.0", nullptr, false },
        { "temp", "-40", nullptr, false },
        { "sed", "1.00E+11", nullptr, false },
        { "water", "0", "Zero Not Permitted", true },
        { "vp", "-1", "Negative Value Detected", true },
        { "sol", "0", "Zero Not Permitted", true },
        { "kow", "12.5", "Outside Reasonable Bounds", true, &LogKowRangeText },
        { "kow", "-3.0000001", "Outside Reasonable Bounds", true, &LogKowRangeText },
        { "kow", "1E+39", "Outside Reasonable Bounds", true, &OutsideBoundsText },
        { "kow", "-3", nullptr, false },
        { "kow", "12", nullptr, false },
        { "mp", "-95", nullptr, false },
    };
    for (const CheckCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.box << " = '" << c.text << "'");
        // Each case reloads Benzene, so every box except the one under test holds a valid value.
        pick(f, "Benzene");
        messages.clear();
        QLineEdit *box = boxes.at(c.box);
        box->setText(c.text);
        // FieldError is reset so each case's result stands on its own.
        f.FieldError = false;
        f.CheckChemicalFields();
        EXPECT_EQ(f.FieldError, c.title != nullptr);
        if (!c.title) {
            EXPECT_TRUE(messages.recorded().empty());
            EXPECT_EQ(box->text(), c.text);
            continue;
        }
        ASSERT_EQ(messages.recorded().size(), 1u);
        EXPECT_EQ(messages.recorded()[0].title, c.title);
        EXPECT_EQ(messages.recorded()[0].style, 48);
        if (c.message) {
            EXPECT_EQ(messages.recorded()[0].text, *c.message);
        }
        if (c.cleared)
            EXPECT_TRUE(box->text().isEmpty());
        else
            EXPECT_EQ(box->text(), c.text);
        // Every failure highlights its box and leaves "1" in MessageAnswer.
        EXPECT_EQ(platform::backColour(box), platform::fromBgr(platform::HighlightBackColour));
        EXPECT_EQ(ModelState.MessageAnswer, "1");
    }
}

TEST_F(ChemicalTest, FieldCheckStopsAtTheFirstFailure)
{
    Chemical_Properties_Form &f = openDialog();
    // the name first, no box touched
    f.ChemicalCombo->setEditText("");
    f.Molecular_Mass_TxtBox->setText("");
    f.OK_Chemical->click();
    ASSERT_EQ(messages.titles(), std::vector<std::string> { "Incomplete Field" });
    EXPECT_NE(platform::backColour(f.Molecular_Mass_TxtBox),
        platform::fromBgr(platform::HighlightBackColour));

    // sediment before water although water stands above it
    messages.clear();
    pick(f, "Benzene");
    // Both boxes are invalid, but sediment is checked first, so it alone is reported and
    // highlighted and the water box keeps its text.
    f.Degradation_Water_TxtBox->setText("x");
    f.Degradation_Sediment_TxtBox->setText("x");
    f.OK_Chemical->click();
    ASSERT_EQ(messages.titles(), std::vector<std::string> { "Non-numeric" });
    EXPECT_EQ(platform::backColour(f.Degradation_Sediment_TxtBox),
        platform::fromBgr(platform::HighlightBackColour));
    EXPECT_EQ(f.Degradation_Water_TxtBox->text(), "x");
    // A failed check on OK keeps the dialog open and commits nothing.
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(ModelState.ChemicalName.empty());

    // typing takes the highlight away
    f.Degradation_Sediment_TxtBox->setText("5");
    EXPECT_NE(platform::backColour(f.Degradation_Sediment_TxtBox),
        platform::fromBgr(platform::HighlightBackColour));

    // the boxes of the other type are never tested; a name of one blank passes
    messages.clear();
    pick(f, "Benzene");
    // Only an empty name fails, so a single blank passes, and the type-2 Kaw box is not checked
    // while the type is 1.
    f.ChemicalCombo->setEditText(" ");
    f.AirWaterKaw_TxtBox->setText("junk");
    f.FieldError = false;
    f.CheckChemicalFields();
    EXPECT_FALSE(f.FieldError);
    EXPECT_TRUE(messages.recorded().empty());

    // type 2: Kaw may be 0, not negative
    f.Type_Label->setText("2");
    f.AirWaterKaw_TxtBox->setText("0");
    for (QLineEdit *box : { f.AerosolWater_TxtBox, f.SedimentWater_TxtBox,
             f.SuspendedSedWater_TxtBox, f.Resuspended_TxtBox })
        box->setText("1");
    f.Log_Octanol_TxtBox->setText("");
    f.CheckChemicalFields();
    EXPECT_FALSE(f.FieldError);
    f.AirWaterKaw_TxtBox->setText("-0.1");
    f.CheckChemicalFields();
    EXPECT_TRUE(f.FieldError);
    EXPECT_EQ(messages.titles(), std::vector<std::string> { "Negative Value Detected" });
}

// Each positive type-2 box refuses 0 and a negative value; Kaw takes 0.
TEST_F(ChemicalTest, FieldCheckOfTheType2Boxes)
{
    Chemical_Properties_Form &f = openDialog();
    const std::map<std::string, QLineEdit *> boxes { { "kaw", f.AirWaterKaw_TxtBox },
        { "aerosol", f.AerosolWater_TxtBox }, { "sediment", f.SedimentWater_TxtBox },
        { "suspended", f.SuspendedSedWater_TxtBox }, { "resuspended", f.Resuspended_TxtBox } };
    const CheckCase cases[] = {
        { "aerosol", "0", "Zero Not Permitted", true, &ZeroNotPermittedText },
        { "aerosol", "-2", "Negative Value Detected", true, &NegativeValueText },
        { "sediment", "0", "Zero Not Permitted", true, &ZeroNotPermittedText },
        { "sediment", "-2", "Negative Value Detected", true, &NegativeValueText },
        { "suspended", "0", "Zero Not Permitted", true, &ZeroNotPermittedText },
        { "suspended", "-2", "Negative Value Detected", true, &NegativeValueText },
        { "resuspended", "0", "Zero Not Permitted", true, &ZeroNotPermittedText },
        { "resuspended", "-2", "Negative Value Detected", true, &NegativeValueText },
        { "kaw", "0", nullptr, false },
        { "kaw", "-0.1", "Negative Value Detected", true, &NegativeValueText },
    };
    // The type stays 2 for every case, so the type-2 boxes are the ones checked.
    f.Type_Label->setText("2");
    for (const CheckCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.box << " = '" << c.text << "'");
        // All five boxes are reset to a valid 1.5 before each case, so only the box under test can
        // fail.
        for (const auto &[name, box] : boxes)
            box->setText("1.5");
        messages.clear();
        QLineEdit *box = boxes.at(c.box);
        box->setText(c.text);
        f.FieldError = false;
        f.CheckChemicalFields();
        EXPECT_EQ(f.FieldError, c.title != nullptr);
        // The check empties only the failing box.
        for (const auto &[name, other] : boxes) {
            if (other != box) {
                EXPECT_EQ(other->text(), "1.5") << name;
            }
        }
        if (!c.title) {
            EXPECT_TRUE(messages.recorded().empty());
            EXPECT_EQ(box->text(), c.text);
            continue;
        }
        ASSERT_EQ(messages.recorded().size(), 1u);
        EXPECT_EQ(messages.recorded()[0].title, c.title);
        EXPECT_EQ(messages.recorded()[0].text, *c.message);
        EXPECT_TRUE(box->text().isEmpty());
        EXPECT_EQ(platform::backColour(box), platform::fromBgr(platform::HighlightBackColour));
    }
}
