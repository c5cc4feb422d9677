#include "DistinctLakes.h"
#include "EnvironmentalPropertiesFixture.h"

#include "common/ShownBesideCaption.h"

#include "lake/Environment_Database_Operations.h"

#include <QLabel>
#include <QPushButton>

// Each caption of the confirmation dialog, on its page and in its frame,
// with the value beside it: the text of its own box, as typed.
TEST_F(LakeTest, ConfirmationShowsEachValueBesideItsCaption)
{
    const std::vector<CaptionedValue> shown = {
        {nullptr, "Lake Name", "Typed Lake"},
        {"Lake Dimensions", "Water Surface Area (m²)", "48200000"},
        {"Lake Dimensions", "Water Volume (m³)", "653000000"},
        {"Lake Dimensions", "Sediment Active Layer Depth (m)", "0.0375"},
        {"Concentration of Solids", "in Water Column (mg/L)", "8.75"},
        {"Concentration of Solids", "in Inflow Water (mg/L)", "23.25"},
        {"Concentration of Solids", "of Aerosols in Air (µg/m³)", "33"},
        {"Concentration of Solids", "in Sediment (m³/m³)", "0.265"},
        {"Density of Solids (kg/m³)", "in Water", "2475"},
        {"Density of Solids (kg/m³)", "in Sediment", "2710"},
        {"Density of Solids (kg/m³)", "in Aerosols", "1580"},
        {"Organic Carbon Fraction of Solids", "in Water Column", "0.094"},
        {"Organic Carbon Fraction of Solids", "in Sediment", "0.046"},
        {"Organic Carbon Fraction of Solids", "in Inflow Water", "0.127"},
        {"Organic Carbon Fraction of Solids", "in Resuspended Sediment", "0.384"},
        {"Water (m³/h)", "River Water Inflow", "5100000"},
        {"Water (m³/h)", "Water Outflow Rate", "5420000"},
        {"Sediment (g/m² day)", "Deposition Rate of Solids", "2.85"},
        {"Sediment (g/m² day)", "Burial Rate of Solids", "0.77"},
        {"Sediment (g/m² day)", "Resuspension Rate of Solids", "0.59"},
        {"Atmospheric Deposition Parameters", "Aerosol Dry Deposition Velocity (m/h)", "13.5"},
        {"Atmospheric Deposition Parameters", "Scavenging Ratio (vol air per vol rain)", "240000"},
        {"Atmospheric Deposition Parameters", "Rain Rate (m/year)", "0.69"},
        {"Mass Transfer Coefficients (MTC) m/h", "Volatilization MTC  (air side)", "6.25"},
        {"Mass Transfer Coefficients (MTC) m/h", "Volatilization MTC  (water side)", "0.057"},
        {"Mass Transfer Coefficients (MTC) m/h", "Sediment-Water Diffusion MTC", "0.00043"},
    };
    Environmental_Properties_Form &f = openDialog();
    f.EnvironmentCombo->setEditText("Typed Lake");
    typeValues(f, TypedLake);
    ModelState.EnvironmentDatabaseOperation = "ADD";
    auto &d = platform::form<Environment_Database_Operations>();
    expectShownBeside(d, shown);
    d.Cancel_Database->click();
}
