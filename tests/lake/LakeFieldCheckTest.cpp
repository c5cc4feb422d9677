/*
 * Checks the field check run by the properties dialog's OK. The name is checked first, then the 25
 * value boxes in column order. The first failure alone is reported with one message of style 48;
 * its tab page is brought forward, its box is highlighted and focused, FieldError is set and the
 * dialog stays open with the model unchanged. A full pass closes the dialog. A highlight goes away
 * when its text changes or when an OK succeeds.
 */
#include "EnvironmentalPropertiesFixture.h"

#include <QPushButton>

namespace {

// Columns 0 to 13 sit on page 0, 14 to 18 on page 1 and 19 to 24 on page 2; for example column 16
// gives 1 and column 21 gives 2.
int pageOf(int column) { return column < 14 ? 0 : column < 19 ? 1 : 2; }

}

// One bad box among the valid values of the first lake, with another page in
// front: the check brings the box's page forward and reports it alone.
TEST_F(LakeTest, FieldCheckReportsTheFirstFailingBox)
{
    struct Case
    {
        int column;
        const char *text;
        // These point at the fixture's constant strings so that the text is compared, not a copy.
        const std::string *title;
        const std::string *message;
        // Every case expects the failing box to be left empty.
        const char *textAfter;
    };
    // These cases pair with the passing ones below. Column 0 fails at "3.1E+38" and "1E-38" but
    // passes "3E+38" and "3E-38". Column 6 passes 0 through 1 and fails "-0.1" and "1.5". "-0"
    // counts as zero, not negative. Blanks alone are non-numeric, while " 5 " passes.
    const Case cases[] = {
        { 0, "", &IncompleteFieldTitle, &IncompleteFieldText, "" },
        { 21, "abc", &NonNumericTitle, &NonNumericText, "" },
        { 3, "   ", &NonNumericTitle, &NonNumericText, "" },
        { 1, "-5", &NegativeValueTitle, &NegativeValueText, "" },
        { 1, "0", &ZeroNotPermittedTitle, &ZeroNotPermittedText, "" },
        { 16, "-0", &ZeroNotPermittedTitle, &ZeroNotPermittedText, "" },
        { 0, "3.1E+38", &OutsideBoundsTitle, &OutsideBoundsText, "" },
        { 24, "1E+39", &OutsideBoundsTitle, &OutsideBoundsText, "" },
        { 0, "1E-38", &OutsideBoundsTitle, &OutsideBoundsText, "" },
        { 0, "1E-50", &OutsideBoundsTitle, &OutsideBoundsText, "" },
        { 6, "1E-46", &OutsideBoundsTitle, &OutsideBoundsText, "" },
        { 11, "0", &ZeroNotPermittedTitle, &ZeroNotPermittedText, "" },
        { 11, "-0.1", &OutsideBoundsTitle, &OrganicCarbonRangeText, "" },
        { 13, "1.01", &OutsideBoundsTitle, &OrganicCarbonRangeText, "" },
        { 6, "-0.1", &OutsideBoundsTitle, &ZeroToOneText, "" },
        { 6, "1.5", &OutsideBoundsTitle, &ZeroToOneText, "" },
        { 18, "xyz", &NonNumericTitle, &NonNumericText, "" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "column " << c.column << " '" << c.text << "'");
        Environmental_Properties_Form &f = openDialog();
        QLineEdit *box = f.valueBoxes()[c.column];
        box->setText(c.text);
        // Puts a different page in front (page 0, unless the box is on page 2) so the check has to
        // move it.
        f.SSTab1->setCurrentIndex(pageOf(c.column) == 2 ? 0 : 2);
        messages.clear();

        f.Environmental_OK->click();

        EXPECT_TRUE(f.FieldError);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(ModelState.LakeName, "");
        EXPECT_EQ(f.SSTab1->currentIndex(), pageOf(c.column));
        EXPECT_EQ(box->text().toStdString(), c.textAfter);
        EXPECT_TRUE(highlighted(box));
        EXPECT_EQ(f.focusWidget(), box);
        ASSERT_EQ(messages.recorded().size(), 1u);
        EXPECT_EQ(messages.recorded()[0].title, *c.title);
        EXPECT_EQ(messages.recorded()[0].text, *c.message);
        EXPECT_EQ(messages.recorded()[0].style, 48);
        EXPECT_EQ(ModelState.MessageAnswer, "1");
        // Unloading lets the next openDialog start again from the first lake's valid values.
        platform::unloadAllForms();
    }
}

TEST_F(LakeTest, FieldCheckBoundsThatPass)
{
    struct Case
    {
        int column;
        const char *text;
    };
    const Case cases[] = { { 0, "3E+38" }, { 0, "3E-38" }, { 6, "0" }, { 6, "1" }, { 6, "0E5" },
        { 11, "1" }, { 22, " 5 " } };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "column " << c.column << " '" << c.text << "'");
        Environmental_Properties_Form &f = openDialog();
        f.valueBoxes()[c.column]->setText(c.text);
        f.Environmental_OK->click();
        EXPECT_FALSE(f.FieldError);
        EXPECT_TRUE(messages.recorded().empty());
        // A passing text is left exactly as typed, blanks included.
        EXPECT_EQ(f.valueBoxes()[c.column]->text().toStdString(), c.text);
        // a full pass leaves the last page in front
        EXPECT_EQ(f.SSTab1->currentIndex(), 2);
        EXPECT_FALSE(f.isVisible());
        platform::unloadAllForms();
    }
}

// An empty name is reported even though every box is empty too: no page moves and no box is
// highlighted.
TEST_F(LakeTest, EmptyNameIsReportedBeforeAnyBoxAndMovesNoPage)
{
    Environmental_Properties_Form &f = openDialog();
    for (QLineEdit *box : f.valueBoxes())
        box->clear();
    f.EnvironmentCombo->setEditText(QString());
    f.SSTab1->setCurrentIndex(1);

    f.Environmental_OK->click();

    ASSERT_EQ(messages.titles(), std::vector<std::string> { IncompleteFieldTitle });
    EXPECT_EQ(messages.recorded()[0].text, IncompleteFieldText);
    EXPECT_TRUE(highlighted(f.EnvironmentCombo));
    EXPECT_EQ(f.SSTab1->currentIndex(), 1);
    for (QLineEdit *box : f.valueBoxes())
        EXPECT_FALSE(highlighted(box));
    EXPECT_TRUE(f.FieldError);

    // a name of one blank is a name
    f.EnvironmentCombo->setEditText(" ");
    EXPECT_FALSE(highlighted(f.EnvironmentCombo));
    messages.clear();
    f.Environmental_OK->click();
    // now the first box
    EXPECT_EQ(messages.titles(), std::vector<std::string> { IncompleteFieldTitle });
    EXPECT_EQ(f.SSTab1->currentIndex(), 0);
    // The first box, Water_Surface_TxtBox at column 0, on page 0.
    EXPECT_EQ(f.focusWidget(), f.Water_Surface_TxtBox);
}

// Sediment comes before Rain_Rate in column order, so its empty text is reported and "abc" is left
// as it is.
TEST_F(LakeTest, OnlyTheEarliestOfTwoBadBoxesIsReported)
{
    Environmental_Properties_Form &f = openDialog();
    f.Rain_Rate_TxtBox->setText("abc");
    f.Sediment_TxtBox->clear();
    f.SSTab1->setCurrentIndex(2);

    f.Environmental_OK->click();

    EXPECT_EQ(messages.titles(), std::vector<std::string> { IncompleteFieldTitle });
    EXPECT_EQ(f.SSTab1->currentIndex(), 0);
    EXPECT_TRUE(highlighted(f.Sediment_TxtBox));
    EXPECT_FALSE(highlighted(f.Rain_Rate_TxtBox));
    EXPECT_EQ(f.Rain_Rate_TxtBox->text(), "abc");
}

TEST_F(LakeTest, HighlightsGoWhenTheTextChangesAndAtASuccessfulOk)
{
    Environmental_Properties_Form &f = openDialog();
    f.EnvironmentCombo->setEditText(QString());
    f.Environmental_OK->click();
    f.EnvironmentCombo->setEditText("My lake");
    f.Conc_Water_TxtBox->setText("-1");
    f.Environmental_OK->click();
    ASSERT_TRUE(highlighted(f.Conc_Water_TxtBox));
    EXPECT_FALSE(highlighted(f.EnvironmentCombo));

    f.Conc_Water_TxtBox->setText("2");
    EXPECT_FALSE(highlighted(f.Conc_Water_TxtBox));

    // Sets a highlight directly, to show that a successful OK clears even one the check did not
    // set.
    platform::setBackColour(f.Rain_Rate_TxtBox, platform::HighlightBackColour);
    f.Environmental_OK->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(highlighted(f.Rain_Rate_TxtBox));
}
