/*
 * Tests that the lake confirmation dialog shows each typed value beside its caption and fits long
 * values and names into their labels. Each test opens the properties form through the fixture,
 * types the lake's values, sets ModelState's operation and only then loads
 * Environment_Database_Operations, since the dialog is expected to show what the form holds. A
 * value or name too long for its label must paint either whole or cut with "…", with the whole
 * text kept as its tooltip. Each dialog is closed with Cancel before the test ends or the next
 * case loads it.
 */
#include "DistinctLakes.h"
#include "EnvironmentalPropertiesFixture.h"

#include "common/ShownBesideCaption.h"
#include "common/ShownValue.h"
#include "common/TextFit.h"

#include "lake/Environment_Database_Operations.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>

// Each caption of the confirmation dialog, on its page and in its frame,
// with the value beside it: the text of its own box, as typed.
TEST_F(LakeTest, ConfirmationShowsEachValueBesideItsCaption)
{
    // Each row holds the frame title, the caption and the text expected beside it; the name has no
    // frame, hence nullptr. The texts must equal what typeValues types for TypedLake into the
    // matching boxes, so a change to one needs the same change to the other.
    const std::vector<CaptionedValue> shown = {
        { nullptr, "Lake Name", "Typed Lake" },
        { "Lake Dimensions", "Water Surface Area (m²)", "48200000" },
        { "Lake Dimensions", "Water Volume (m³)", "653000000" },
        { "Lake Dimensions", "Sediment Active Layer Depth (m)", "0.0375" },
        { "Concentration of Solids", "in Water Column (mg/L)", "8.75" },
        { "Concentration of Solids", "in Inflow Water (mg/L)", "23.25" },
        { "Concentration of Solids", "of Aerosols in Air (µg/m³)", "33" },
        { "Concentration of Solids", "in Sediment (m³/m³)", "0.265" },
        { "Density of Solids (kg/m³)", "in Water", "2475" },
        { "Density of Solids (kg/m³)", "in Sediment", "2710" },
        { "Density of Solids (kg/m³)", "in Aerosols", "1580" },
        { "Organic Carbon Fraction of Solids", "in Water Column", "0.094" },
        { "Organic Carbon Fraction of Solids", "in Sediment", "0.046" },
        { "Organic Carbon Fraction of Solids", "in Inflow Water", "0.127" },
        { "Organic Carbon Fraction of Solids", "in Resuspended Sediment", "0.384" },
        { "Water (m³/h)", "River Water Inflow", "5100000" },
        { "Water (m³/h)", "Water Outflow Rate", "5420000" },
        { "Sediment (g/m² day)", "Deposition Rate of Solids", "2.85" },
        { "Sediment (g/m² day)", "Burial Rate of Solids", "0.77" },
        { "Sediment (g/m² day)", "Resuspension Rate of Solids", "0.59" },
        { "Atmospheric Deposition Parameters", "Aerosol Dry Deposition Velocity (m/h)", "13.5" },
        { "Atmospheric Deposition Parameters", "Scavenging Ratio (vol air per vol rain)",
            "240000" },
        { "Atmospheric Deposition Parameters", "Rain Rate (m/year)", "0.69" },
        { "Mass Transfer Coefficients (MTC) m/h", "Volatilization MTC  (air side)", "6.25" },
        { "Mass Transfer Coefficients (MTC) m/h", "Volatilization MTC  (water side)", "0.057" },
        { "Mass Transfer Coefficients (MTC) m/h", "Sediment-Water Diffusion MTC", "0.00043" },
    };
    Environmental_Properties_Form &f = openDialog();
    f.EnvironmentCombo->setEditText("Typed Lake");
    typeValues(f, TypedLake);
    // Set before the dialog is loaded on the next line; "ADD" picks the addition variant.
    ModelState.EnvironmentDatabaseOperation = "ADD";
    auto &d = platform::form<Environment_Database_Operations>();
    expectShownBeside(d, shown);
    d.Cancel_Database->click();
}

// Four long values in the change confirmation: each shows whole where its row
// has room to the left of its column, else cut with "…" as no other number,
// whole as its tooltip; each label within its frame, its right edge in its
// column, clear of its caption's text, the dialog on the screen.
TEST_F(LakeTest, ALongValueShowsWholeOrMarkedCutNeverAsAnotherNumber)
{
    // box is a pointer to member so one table both sets the text on the form and finds the label
    // to check; whole says whether the label must paint the exact text or a marked cut.
    const struct
    {
        QLineEdit *Environmental_Properties_Form::*box;
        const char *frame;
        const char *caption;
        const char *value;
        bool whole;
    } cases[] = {
        { &Environmental_Properties_Form::Water_Surface_TxtBox, "Lake Dimensions",
            "Water Surface Area (m²)", "1.912345678E+10", true },
        { &Environmental_Properties_Form::Conc_Water_TxtBox, "Concentration of Solids",
            "in Water Column (mg/L)", "0.1234567890123456789", false },
        { &Environmental_Properties_Form::Sediment_TxtBox, "Lake Dimensions",
            "Sediment Active Layer Depth (m)", "0.1234567890123456789", false },
        { &Environmental_Properties_Form::Aerosol_Dry_Deposition_Velocity_TxtBox,
            "Atmospheric Deposition Parameters", "Aerosol Dry Deposition Velocity (m/h)",
            "-1.23456789012345E-15", false },
    };
    // Long enough that Label14 must cut it, which is checked once the dialog is shown.
    const QString name = QStringLiteral("Lake of the Northern Reaches and its Forty Bays");
    Environmental_Properties_Form &f = openDialog();
    f.EnvironmentCombo->setEditText(name);
    typeValues(f, TypedLake);
    // Runs after typeValues so these four long texts replace the TypedLake values in their boxes.
    for (const auto &c : cases)
        (f.*c.box)->setText(c.value);
    ModelState.EnvironmentDatabaseOperation = "CHANGE";
    auto &d = platform::form<Environment_Database_Operations>();
    d.show();
    // frameGeometry includes the window frame, so the whole dialog must fit the screen's available
    // area despite the long values.
    EXPECT_TRUE(d.screen()->availableGeometry().contains(d.frameGeometry()));
    EXPECT_TRUE(showsCut(d.Label14, name));

    for (const auto &c : cases) {
        SCOPED_TRACE(c.caption);
        QLabel *caption = nullptr;
        // The caption is found by its exact text; if several labels match, the last one found is
        // used.
        for (QLabel *l : d.findChildren<QLabel *>())
            if (l->text() == QString::fromUtf8(c.caption))
                caption = l;
        ASSERT_TRUE(caption);
        // The caption's direct parent must be the group box whose title names the frame.
        auto *frame = qobject_cast<QGroupBox *>(caption->parentWidget());
        ASSERT_EQ(frame->title().toStdString(), c.frame);
        // Shows the tab page holding the frame, so the geometry checked below is that of a shown
        // page.
        d.SSTab1->setCurrentWidget(frame->parentWidget());
        platform::FittedLabel *value = nullptr;
        // Matched on text(), which holds the whole value even when what is painted is cut.
        for (platform::FittedLabel *l : frame->findChildren<platform::FittedLabel *>())
            if (l->text() == QString::fromUtf8(c.value))
                value = l;
        ASSERT_TRUE(value);

        const QString painted = paintedValue(value, QString::fromUtf8(c.value));
        // An empty result means the label paints neither the value nor a marked cut of it.
        ASSERT_FALSE(painted.isEmpty()) << "paints neither the value nor a marked cut of it";
        EXPECT_EQ(painted == QString::fromUtf8(c.value), c.whole) << painted.toStdString();
        // A cut value must carry the whole value as tooltip; a whole one carries none.
        EXPECT_EQ(value->toolTip().toStdString(), c.whole ? "" : c.value);
        EXPECT_TRUE(frame->rect().contains(value->geometry()));
        // The label may be widened but its right edge stays where it was placed, so the column
        // stays aligned.
        EXPECT_EQ(value->geometry().right(), value->placedGeometry().right());
        // Where the caption's text ends, not its label's box: for a caption at x 10 whose text is
        // 150 wide, this is 160.
        const int captionEnds
            = caption->x() + caption->fontMetrics().boundingRect(caption->text()).width();
        // The left end of the painted text is the label's right edge less the painted width: a
        // label at x 100 and 200 wide painting 120 pixels starts at 180, clear of a caption ending
        // at 160.
        EXPECT_GT(value->x() + value->width() - value->fontMetrics().boundingRect(painted).width(),
            captionEnds);
    }
    d.Cancel_Database->click();
}

// A name that looks like a number is a name: too long, it shows its
// beginning and "…", never a number in exponent form, which would read as
// another lake; whole where it fits.
TEST_F(LakeTest, ANameThatLooksLikeANumberIsConfirmedAsATextCut)
{
    // Each name with the text Label14 must show for it.
    const struct
    {
        const char *name;
        const char *shown;
    } cases[] = {
        { "-0.0000000000000000000000000000000001234567890123456789",
            "-0.000000000000000000000000000000000…" },
        { "98765432109876543210987654321098765432109876543210",
            "98765432109876543210987654321098765…" },
        { "+4.5678901234567890123456789012345678901234E+300",
            "+4.56789012345678901234567890123456…" },
        { ".000000000000000000000000000000000000000000000000731",
            ".0000000000000000000000000000000000…" },
        { "-2.5E-34", "-2.5E-34" },
    };
    Environmental_Properties_Form &f = openDialog();
    typeValues(f, TypedLake);
    // One confirmation per name, each closed with Cancel before the next is loaded.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromUtf8(c.name);
        f.EnvironmentCombo->setEditText(name);
        ModelState.EnvironmentDatabaseOperation = "ADD";
        auto &d = platform::form<Environment_Database_Operations>();
        d.show();
        EXPECT_EQ(d.Label14->shownText().toStdString(), c.shown);
        // The cut check is skipped when the name fits whole, as "-2.5E-34" does.
        if (name != QString::fromUtf8(c.shown)) {
            EXPECT_TRUE(showsCut(d.Label14, name));
        }
        d.Cancel_Database->click();
    }
}
