#include "ChemicalFixture.h"
#include "DistinctChemicals.h"
#include "common/ShownBesideCaption.h"

#include "chemical/Chemical_Database_Operations.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using Ops = Chemical_Database_Operations;

// Each caption of the confirmation dialog with the value beside it: the text
// of its own box in the Chemical Properties dialog, as typed.
TEST_F(ChemicalTest, ConfirmationShowsEachValueBesideItsCaption)
{
    struct Case
    {
        int type;
        const char *operation;
        const ChemicalValues &typed;
        std::vector<CaptionedValue> shown;
    };
    const Case cases[] = {
        {1, "ADD", TypedType1,
         {
             {nullptr, "Chemical Name", "Typed Chemical"},
             {"Chemical Properties", "Type of Chemical", "1"},
             {"Chemical Properties", "Molar Mass (g/mol)", "166.3"},
             {"Chemical Properties", "Temperature (°C)", "23.5"},
             {"Chemical Properties", "in Water", "455"},
             {"Chemical Properties", "in Sediment", "3820"},
             {"", "Vapour Pressure (Pa)", "0.275"},
             {"", "Water Solubility (g/m³)", "14.6"},
             {"", "Log Octanol-Water Partition Coefficient (log Kow)", "4.42"},
             {"", "Melting Point (°C)", "38.9"},
         }},
        {2, "ADD_R", TypedType2,
         {
             {nullptr, "Chemical Name", "Renamed Chemical"},
             {"Chemical Properties", "Type of Chemical", "2"},
             {"Chemical Properties", "Molar Mass (g/mol)", "312.7"},
             {"Chemical Properties", "Temperature (°C)", "8.25"},
             {"Chemical Properties", "in Water", "1260"},
             {"Chemical Properties", "in Sediment", "5480"},
             {"Partition Coefficients", "Air-Water (Kaw, dimensionless)", "0.0093"},
             {"Partition Coefficients", "Aerosol-Water (dimensionless)", "36000"},
             {"Partition Coefficients", "Sediment-Water (L/kg)", "690"},
             {"Partition Coefficients", "Suspended Particles-Water (L/kg)", "1420"},
             {"Partition Coefficients", "Resuspended Particles-Water (L/kg)", "2875"},
         }},
    };
    Chemical_Properties_Form &f = openDialog();
    f.ChemicalCombo->setEditText("Typed Chemical");
    ModelState.NewChemicalName = "Renamed Chemical";
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        f.Type_Label->setText(QString::number(c.type));
        typeValues(f, c.typed);
        ModelState.ChemicalDatabaseOperation = c.operation;
        Ops &d = platform::form<Ops>();
        expectShownBeside(d, c.shown);
        EXPECT_EQ(d.Type1Frame->isVisibleTo(&d), c.type == 1);
        EXPECT_EQ(d.Type2Frame->isVisibleTo(&d), c.type == 2);
        d.Cancel_Database->click();
    }
}
