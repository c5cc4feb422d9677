/*
 * Tests of the confirmation dialog that Chemical_Database_Operations shows for a chemical from the
 * Chemical Properties dialog. Each case types a name and values into the open properties dialog,
 * sets the type and the operation in ModelState, loads the confirmation through platform::form and
 * checks its labels, then leaves it through Cancel. The cases cover the caption-to-value pairs of
 * both types, long numeric values, and names that look like numbers.
 */
#include "ChemicalFixture.h"
#include "DistinctChemicals.h"
#include "common/ShownBesideCaption.h"
#include "common/ShownValue.h"
#include "common/TextFit.h"

#include "chemical/Chemical_Database_Operations.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using Ops = Chemical_Database_Operations;

// Each caption of the confirmation dialog with the value beside it: the text
// of its own box in the Chemical Properties dialog, as typed.
TEST_F(ChemicalTest, ConfirmationShowsEachValueBesideItsCaption)
{
    // typed binds to one of the shared value sets, and shown holds the captions and the values
    // expected beside them.
    struct Case
    {
        int type;
        const char *operation;
        const ChemicalValues &typed;
        std::vector<CaptionedValue> shown;
    };
    const Case cases[] = {
        { 1, "ADD", TypedType1,
            {
                { nullptr, "Chemical Name", "Typed Chemical" },
                { "Chemical Properties", "Type of Chemical", "1" },
                { "Chemical Properties", "Molar Mass (g/mol)", "166.3" },
                { "Chemical Properties", "Temperature (°C)", "23.5" },
                { "Chemical Properties", "in Water", "455" },
                { "Chemical Properties", "in Sediment", "3820" },
                { "", "Vapour Pressure (Pa)", "0.275" },
                { "", "Water Solubility (g/m³)", "14.6" },
                { "", "Log Octanol-Water Partition Coefficient (log Kow)", "4.42" },
                { "", "Melting Point (°C)", "38.9" },
            } },
        { 2, "ADD_R", TypedType2,
            {
                { nullptr, "Chemical Name", "Renamed Chemical" },
                { "Chemical Properties", "Type of Chemical", "2" },
                { "Chemical Properties", "Molar Mass (g/mol)", "312.7" },
                { "Chemical Properties", "Temperature (°C)", "8.25" },
                { "Chemical Properties", "in Water", "1260" },
                { "Chemical Properties", "in Sediment", "5480" },
                { "Partition Coefficients", "Air-Water (Kaw, dimensionless)", "0.0093" },
                { "Partition Coefficients", "Aerosol-Water (dimensionless)", "36000" },
                { "Partition Coefficients", "Sediment-Water (L/kg)", "690" },
                { "Partition Coefficients", "Suspended Particles-Water (L/kg)", "1420" },
                { "Partition Coefficients", "Resuspended Particles-Water (L/kg)", "2875" },
            } },
    };
    Chemical_Properties_Form &f = openDialog();
    // Both cases keep this typed name, but the ADD_R case expects NewChemicalName, set next,
    // beside Chemical Name instead.
    f.ChemicalCombo->setEditText("Typed Chemical");
    ModelState.NewChemicalName = "Renamed Chemical";
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        // Type_Label decides which frame of the confirmation is visible, as the two checks after
        // expectShownBeside test.
        f.Type_Label->setText(QString::number(c.type));
        typeValues(f, c.typed);
        ModelState.ChemicalDatabaseOperation = c.operation;
        Ops &d = platform::form<Ops>();
        expectShownBeside(d, c.shown);
        EXPECT_EQ(d.Type1Frame->isVisibleTo(&d), c.type == 1);
        EXPECT_EQ(d.Type2Frame->isVisibleTo(&d), c.type == 2);
        // Each case ends by cancelling the confirmation before the next one sets up the properties
        // dialog.
        d.Cancel_Database->click();
    }
}

// A long value of either type shows whole or marked cut, never as another
// number, and whole as its tooltip; the database gets it whole.
TEST_F(ChemicalTest, ConfirmationShowsALongValueWholeOrMarkedCut)
{
    const struct
    {
        int type;
        // Member pointers pick the box that is typed into and the confirmation label that shows
        // it, so one loop covers both types.
        QLineEdit *Chemical_Properties_Form::*box;
        platform::FittedLabel *Ops::*label;
        const char *value;
    } cases[] = {
        { 1, &Chemical_Properties_Form::Vapour_Pressure_TxtBox, &Ops::Label7,
            "1.91234567890123E+10" },
        { 1, &Chemical_Properties_Form::Molecular_Mass_TxtBox, &Ops::Label5,
            "0.1234567890123456789" },
        { 2, &Chemical_Properties_Form::AirWaterKaw_TxtBox, &Ops::AirWaterTxtBox,
            "-1.23456789012345E-15" },
        { 2, &Chemical_Properties_Form::AerosolWater_TxtBox, &Ops::AerosolWaterTxtBox,
            "12100000000000000000" },
    };
    Chemical_Properties_Form &f = openDialog();
    f.ChemicalCombo->setEditText("Typed Chemical");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        f.Type_Label->setText(QString::number(c.type));
        // The full value set for the type is typed first, then one box is overwritten with the
        // long value.
        typeValues(f, c.type == 1 ? TypedType1 : TypedType2);
        (f.*c.box)->setText(c.value);
        ModelState.ChemicalDatabaseOperation = "ADD";
        Ops &d = platform::form<Ops>();
        d.show();
        platform::FittedLabel *label = d.*c.label;
        // paintedValue gives the text actually painted for the value, or empty when that text is
        // neither the value nor a marked cut of it.
        const QString painted = paintedValue(label, QString::fromUtf8(c.value));
        ASSERT_FALSE(painted.isEmpty()) << "paints neither the value nor a marked cut of it";
        // A tooltip appears only when the value is cut; when the value is painted whole, the
        // tooltip stays empty.
        EXPECT_EQ(label->toolTip().toStdString(), painted == c.value ? "" : c.value);
        // text() keeps the whole value even when the painted text is cut.
        EXPECT_EQ(label->text().toStdString(), c.value);
        // The label must lie wholly inside its parent, so a long value cannot spill over the
        // neighbouring captions.
        EXPECT_TRUE(label->parentWidget()->rect().contains(label->geometry()));
        d.Cancel_Database->click();
    }
}

// A name that looks like a number is a name, for a chemical of either type:
// too long, it shows its beginning and "…", never a number in exponent form,
// which would read as another chemical; whole where it fits.
TEST_F(ChemicalTest, ANameThatLooksLikeANumberIsConfirmedAsATextCut)
{
    const struct
    {
        int type;
        const char *name;
        const char *shown;
    } cases[] = {
        { 1, "-0.0000000000000000000000000000000001234567890123456789",
            "-0.000000000000000000000000000000000…" },
        { 2, "-0.0000000000000000000000000000000001234567890123456789",
            "-0.000000000000000000000000000000000…" },
        { 1, "98765432109876543210987654321098765432109876543210",
            "98765432109876543210987654321098765…" },
        { 2, "+4.5678901234567890123456789012345678901234E+300",
            "+4.56789012345678901234567890123456…" },
        { 1, ".000000000000000000000000000000000000000000000000731",
            ".0000000000000000000000000000000000…" },
        { 2, "-2.5E-34", "-2.5E-34" },
    };
    Chemical_Properties_Form &f = openDialog();
    for (const auto &c : cases) {
        // The trace names both the value and the type, because the same name appears with either
        // type.
        SCOPED_TRACE(testing::Message() << c.name << " of type " << c.type);
        const QString name = QString::fromUtf8(c.name);
        f.Type_Label->setText(QString::number(c.type));
        typeValues(f, c.type == 1 ? TypedType1 : TypedType2);
        f.ChemicalCombo->setEditText(name);
        ModelState.ChemicalDatabaseOperation = "ADD";
        Ops &d = platform::form<Ops>();
        d.show();
        EXPECT_EQ(d.Type1Frame->isVisibleTo(&d), c.type == 1);
        // shownText is what Label14 shows for the name; the expected strings end in "…" where the
        // name is too long.
        EXPECT_EQ(d.Label14->shownText().toStdString(), c.shown);
        // Only a shown text that differs from the name is checked as a marked cut; the last case
        // is short enough to show whole.
        if (name != QString::fromUtf8(c.shown)) {
            EXPECT_TRUE(showsCut(d.Label14, name));
        }
        d.Cancel_Database->click();
    }
}
