/*
 * Tests the environmental properties dialog: loading, picking and typing a lake, committing with
 * OK, and unloading with Cancel. Other tests cover the built-in lake rule, the exact name search,
 * the numeric comparison of boxes against the found record, and a dialog opened on a database that
 * cannot be used. The helper `editable` checks that Save and Delete are enabled together and
 * returns that shared state.
 */
#include "EnvironmentalPropertiesFixture.h"

#include "platform/text/NumberText.h"
#include "platform/windows/HelpService.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

// The six delivered lakes, in the order the list shows them on loading.
const QStringList BuiltIn = { "Lake Superior", "Lake Michigan",
    "Lake Huron (excluding Georgian Bay)", "Georgian Bay", "Lake Erie", "Lake Ontario" };

bool editable(const Environmental_Properties_Form &f)
{
    // A side check: the two buttons must always agree, and the helper returns the state they
    // share.
    EXPECT_EQ(f.Save_Environment->isEnabled(), f.Delete_From_Environment_Database->isEnabled());
    return f.Save_Environment->isEnabled();
}

}

TEST_F(LakeTest, BuiltInLakeRuleComparesWholeTextsLetterCaseCounting)
{
    struct Case
    {
        const char *name;
        bool builtIn;
    };
    // Only the whole text, with its letter case, matches. A change in case, a leading or trailing
    // space, a doubled space, part of a name, or an empty text is not built in.
    const Case cases[] = {
        { "Lake Ontario", true },
        { "Georgian Bay", true },
        { "Lake Huron (excluding Georgian Bay)", true },
        { "lake ontario", false },
        { "Lake Ontario ", false },
        { "Lake  Ontario", false },
        { " Lake Erie", false },
        { "Lake Huron", false },
        { "", false },
    };
    Environmental_Properties_Form &f = openDialog();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(lake::isBuiltInLake(c.name), c.builtIn);
        // Typing a name and leaving the list applies the same rule to the buttons.
        typeName(f, c.name);
        EXPECT_EQ(editable(f), !c.builtIn);
    }
    for (const QString &name : BuiltIn)
        EXPECT_TRUE(lake::isBuiltInLake(name)) << name.toStdString();
}

TEST_F(LakeTest, LoadShowsTheFirstLakeOnPageZero)
{
    Environmental_Properties_Form &f = openDialog();

    QStringList listed;
    for (int i = 0; i < f.EnvironmentCombo->count(); ++i)
        listed << f.EnvironmentCombo->itemText(i);
    // The list holds exactly the six built-in lakes, in order.
    EXPECT_EQ(listed, BuiltIn);
    EXPECT_EQ(f.EnvironmentCombo->currentText(), "Lake Superior");
    EXPECT_EQ(f.SSTab1->currentIndex(), 0);
    EXPECT_EQ(f.focusWidget(), f.Environmental_OK);
    EXPECT_FALSE(editable(f));
    // The unit comes from the SuperscriptThree value set in SetUp.
    EXPECT_EQ(f.Volume_Fraction_Particles->text(), QString::fromUtf8("in Sediment (m³/m³)"));
    EXPECT_TRUE(messages.recorded().empty());

    // every delivered value reads back from its box as the stored number
    f.SearchEnvironmentDatabase();
    ASSERT_TRUE(f.NameFound);
    f.CompareEnvironmentFields();
    EXPECT_TRUE(f.FieldsMatch);
    // Large values are shown without exponent notation.
    EXPECT_EQ(f.Water_Surface_TxtBox->text(), "82100000000");
    EXPECT_EQ(f.Sediment_Water_Diffusion_TxtBox->text(), "0.0001");
}

TEST_F(LakeTest, PickingLoadsTheLakeAndTypingLoadsNothing)
{
    copyLake("Lake Erie", "My Erie");
    // Only the rain rate is changed, so a value of 1.25 after picking shows the copy's record was
    // loaded rather than Lake Erie's.
    sql({ "UPDATE Table1 SET \"Rain_Rate\" = 1.25 WHERE \"Name\" = 'My Erie'" });
    Environmental_Properties_Form &f = openDialog();

    pick(f, "My Erie");
    EXPECT_EQ(f.Rain_Rate_TxtBox->text(), "1.25");
    EXPECT_EQ(f.Sediment_TxtBox->text(), "0.05");
    EXPECT_TRUE(editable(f));

    // Picking a built-in lake loads its values and disables both buttons.
    pick(f, "Lake Ontario");
    EXPECT_EQ(f.Rain_Rate_TxtBox->text(), "0.9");
    EXPECT_EQ(f.Water_Surface_TxtBox->text(), "18960000000");
    EXPECT_FALSE(editable(f));

    // typing a stored name loads nothing; only leaving the list sets the buttons
    f.EnvironmentCombo->setEditText("My Erie");
    EXPECT_EQ(f.Rain_Rate_TxtBox->text(), "0.9");
    EXPECT_FALSE(editable(f));
    // "lake erie" is neither built in nor stored here: the buttons are enabled, and the boxes keep
    // Lake Ontario's values.
    typeName(f, "lake erie");
    EXPECT_TRUE(editable(f));
    EXPECT_EQ(f.Rain_Rate_TxtBox->text(), "0.9");
    // leaving the list after typing a stored name exactly loads nothing either
    typeName(f, "My Erie");
    EXPECT_EQ(f.Rain_Rate_TxtBox->text(), "0.9");
    EXPECT_EQ(f.EnvironmentCombo->currentText(), "My Erie");

    // a click while the text is empty changes no box
    f.Rain_Rate_TxtBox->setText("7");
    f.EnvironmentCombo->setEditText(QString());
    emit f.EnvironmentCombo->activated(0);
    EXPECT_EQ(f.Rain_Rate_TxtBox->text(), "7");
}

TEST_F(LakeTest, OkCommitsTheLakeAndHides)
{
    Environmental_Properties_Form &f = openDialog();
    // Leading and trailing spaces must survive into LakeName unchanged.
    typeName(f, "  Lake Ontario ");
    const char *texts[25] = { "1.5E10", "2E12", "0.04", "2", "11", "16", "0.2", "2500", "2600",
        "1400", "0.3", "0.035", "0.045", "0.036", "6E6", "7E6", "0.6", "0.21", "0.31", "12", "3E5",
        "0.7", "6", "0.06", "2E-4" };
    for (int i = 0; i < 25; ++i)
        f.valueBoxes()[i]->setText(texts[i]);
    // OK must leave an operation code that was set beforehand as it was.
    const std::string operation = ModelState.EnvironmentDatabaseOperation = "SAVE";

    f.Environmental_OK->click();

    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(platform::isLoaded<Environmental_Properties_Form>());
    EXPECT_EQ(ModelState.LakeName, "  Lake Ontario ");
    EXPECT_EQ(ModelState.EnvironmentDatabaseOperation, operation);
    // each member the box's number rounded once to single precision
    const float expected[25] = { 1.5E10f, 2E12f, 0.04f, 2, 11, 16, 0.2f, 2500, 2600, 1400, 0.3f,
        0.035f, 0.045f, 0.036f, 6E6f, 7E6f, 0.6f, 0.21f, 0.31f, 12, 3E5f, 0.7f, 6, 0.06f, 2E-4f };
    // These members follow the order of lake::valueColumns, one for each box.
    const float stored[25] = { ModelState.Areas[1], ModelState.Volumes[1], ModelState.Depths[2],
        ModelState.SolidsConcentrations[1], ModelState.SolidsConcentrations[3],
        ModelState.SolidsConcentrations[4], ModelState.VolumeFractions[2], ModelState.Densities[1],
        ModelState.Densities[2], ModelState.Densities[4], ModelState.OCFractions[1],
        ModelState.OCFractions[2], ModelState.OCFractions[3], ModelState.OCFractions[5],
        ModelState.GValues[15], ModelState.GValues[10], ModelState.RateParameters[6],
        ModelState.RateParameters[1], ModelState.RateParameters[3], ModelState.RateParameters[14],
        ModelState.ScavengingRatio, ModelState.RateParameters[12], ModelState.VolatilizationMTCAir,
        ModelState.VolatilizationMTCWater, ModelState.RateParameters[4] };
    for (int i = 0; i < 25; ++i)
        EXPECT_EQ(stored[i], expected[i]) << lake::valueColumns()[i].toStdString();
    // The third and fifth densities take the same values as the first and second: here 2500 and
    // 2600.
    EXPECT_EQ(ModelState.Densities[3], 2500.0f);
    EXPECT_EQ(ModelState.Densities[5], 2600.0f);

    // the next opening shows the dialog as it was left
    platform::showModal(f);
    EXPECT_EQ(f.EnvironmentCombo->currentText(), "  Lake Ontario ");
    EXPECT_EQ(f.Rain_Rate_TxtBox->text(), "0.7");
}

TEST_F(LakeTest, CancelUnloadsAndTheNextOpeningStartsAfresh)
{
    Environmental_Properties_Form &f = openDialog();
    pick(f, "Lake Erie");
    f.Environmental_OK->click();
    Environmental_Properties_Form &again = openDialog();
    pick(again, "Georgian Bay");
    ModelState.EnvironmentDatabaseOperation = "ADD";

    again.Environmental_Cancel->click();
    // Pending deferred deletions are flushed, so the unloaded form is really gone before isLoaded
    // is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_FALSE(platform::isLoaded<Environmental_Properties_Form>());
    EXPECT_EQ(ModelState.EnvironmentDatabaseOperation, "");
    // Cancel leaves the name committed by the earlier OK in place.
    EXPECT_EQ(ModelState.LakeName, "Lake Erie");
    // A freshly loaded form starts again at the first lake.
    EXPECT_EQ(openDialog().EnvironmentCombo->currentText(), "Lake Superior");
}

TEST_F(LakeTest, HelpStoresItsTopicAndOpensTheLargeViewer)
{
    std::vector<platform::HelpViewer> opened;
    // The help opener is replaced by a recorder for the click, then restored to none.
    platform::setHelpOpener([&](platform::HelpViewer v) { opened.push_back(v); });
    Environmental_Properties_Form &f = openDialog();
    f.Environmental_Help->click();
    platform::setHelpOpener(nullptr);
    EXPECT_EQ(ModelState.HelpTopic, "ENVPROP");
    EXPECT_EQ(opened, std::vector<platform::HelpViewer> { platform::HelpViewer::Large });
}

// The search is exact and stops at the first record of the name; the
// comparison reads each box's leading number and compares without tolerance.
TEST_F(LakeTest, SearchAndComparisonEdgeCases)
{
    // There are two copies under one name. Only the first is changed, so finding it shows that the
    // search stops at the first match.
    copyLake("Lake Erie", "Twin");
    copyLake("Lake Erie", "Twin");
    sql({ QStringLiteral("UPDATE Table1 SET \"Sediment\" = 1.5, \"Water_Volume\" = 0 "
                         "WHERE rowid = %1")
              .arg(rowIdOf("Twin")) });
    Environmental_Properties_Form &f = openDialog();

    // A name that differs only in letter case is not found: the record id is -1 and the recordset
    // is at its end.
    f.EnvironmentCombo->setEditText("lake erie");
    f.SearchEnvironmentDatabase();
    EXPECT_FALSE(f.NameFound);
    EXPECT_EQ(f.FoundRowId, -1);
    EXPECT_TRUE(f.EnvironmentData.eof());

    f.EnvironmentCombo->setEditText("Twin");
    f.SearchEnvironmentDatabase();
    ASSERT_TRUE(f.NameFound);
    EXPECT_EQ(f.FoundRowId, rowIdOf("Twin", 0));
    EXPECT_EQ(f.EnvironmentData.currentRowId(), f.FoundRowId);

    struct Case
    {
        int column;
        const char *text;
        bool match;
    };
    // Column 2 holds 1.5: "1,5" reads its leading number as 1, and 1.5000001 differs because there
    // is no tolerance. Column 1 holds 0: an empty box, "abc" and "0,7" all read as 0 and match,
    // but 1E-300 does not.
    const Case cases[] = {
        { 2, "1.50", true },
        { 2, "1.5e0", true },
        { 2, "1,5", false },
        { 2, "1.5000001", false },
        { 1, "", true },
        { 1, "abc", true },
        { 1, "0,7", true },
        { 1, "1E-300", false },
        { 24, "0.00011", false },
    };
    const auto boxes = f.valueBoxes();
    // Every box is filled from the found record, so the comparison starts out matching before the
    // cases change one box each.
    for (int i = 0; i < 25; ++i)
        boxes[i]->setText(
            platform::plainQText(f.EnvironmentData.field(lake::valueColumns()[i]).toDouble()));
    f.CompareEnvironmentFields();
    ASSERT_TRUE(f.FieldsMatch);
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.column << " '" << c.text << "'");
        const QString before = boxes[c.column]->text();
        boxes[c.column]->setText(c.text);
        f.CompareEnvironmentFields();
        EXPECT_EQ(f.FieldsMatch, c.match);
        // Each box is restored, so the cases stay independent of each other.
        boxes[c.column]->setText(before);
    }
    // an empty box differs from any stored value but 0
    boxes[2]->clear();
    f.CompareEnvironmentFields();
    EXPECT_FALSE(f.FieldsMatch);
}

// A file that cannot be read, or a table without lakes, must not end the
// program: one message naming the file, then a lake can still be typed.
TEST_F(LakeTest, UnreadableOrEmptyDatabaseOpensAnEmptyDialog)
{
    enum class Fault { Missing, Garbage, Locked, EmptyTable, NoTable };
    const Fault faults[]
        = { Fault::Missing, Fault::Garbage, Fault::Locked, Fault::EmptyTable, Fault::NoTable };
    // A pristine copy is kept once, and each fault starts from a restored copy of it.
    const QString delivered = data.file("Environ.delivered");
    ASSERT_TRUE(QFile::copy(dbFile(), delivered));
    for (Fault fault : faults) {
        SCOPED_TRACE(static_cast<int>(fault));
        QFile::remove(dbFile());
        ASSERT_TRUE(QFile::copy(delivered, dbFile()));
        // The restored file is made readable and writable by its owner.
        QFile::setPermissions(dbFile(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        switch (fault) {
        case Fault::Missing:
            QFile::remove(dbFile());
            break;
        case Fault::Garbage: {
            QFile file(dbFile());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // 4096 bytes of 'x' replace the file's contents.
            file.write(QByteArray(4096, 'x'));
            break;
        }
        case Fault::EmptyTable:
            sql({ "DELETE FROM Table1" });
            break;
        case Fault::NoTable:
            sql({ "DROP TABLE Table1" });
            break;
        case Fault::Locked:
            break;
        }
        messages.clear();
        Environmental_Properties_Form *opened = nullptr;
        {
            // another program holds the file locked while the dialog loads
            QSqlDatabase locker = QSqlDatabase::addDatabase("QSQLITE", "locker");
            if (fault == Fault::Locked) {
                locker.setDatabaseName(dbFile());
                ASSERT_TRUE(locker.open());
                ASSERT_TRUE(QSqlQuery(locker).exec("BEGIN EXCLUSIVE"));
            }
            // The dialog loads while the lock is held, and the lock is released right after.
            opened = &openDialog();
            if (fault == Fault::Locked)
                QSqlQuery(locker).exec("ROLLBACK");
            locker.close();
        }
        QSqlDatabase::removeDatabase("locker");
        Environmental_Properties_Form &f = *opened;

        // Every fault gives exactly one message, naming the file.
        ASSERT_EQ(messages.recorded().size(), 1u);
        EXPECT_NE(messages.recorded()[0].text.find("Environ.mdb"), std::string::npos)
            << messages.recorded()[0].text;
        EXPECT_EQ(messages.recorded()[0].style, 48);
        // The list stays empty, but a typed lake can still be committed.
        EXPECT_EQ(f.EnvironmentCombo->count(), 0);
        EXPECT_EQ(f.EnvironmentCombo->currentText(), "");

        f.EnvironmentCombo->setEditText("Typed lake");
        const char *texts[25] = { "1E10", "1E12", "0.03", "1", "10", "15", "0.1", "2400", "2400",
            "1500", "0.2", "0.02", "0.04", "0.02", "5E6", "7E6", "0.5", "0.2", "0.3", "10", "2E5",
            "0.8", "5", "0.05", "1E-4" };
        for (int i = 0; i < 25; ++i)
            f.valueBoxes()[i]->setText(texts[i]);
        f.Environmental_OK->click();
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(ModelState.LakeName, "Typed lake");
        // The first value typed reaches the model state.
        EXPECT_EQ(ModelState.Areas[1], 1E10f);
        platform::unloadAllForms();
    }
}
