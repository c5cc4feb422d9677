#pragma once

#include <array>

class QLineEdit;
class QTabWidget;

// The lake field check over the 25 value boxes, shared by the Environmental
// Properties and New Lake dialogs (each tests its own name first): page by
// page, each page brought to the front before its first box is tested, so a
// full pass leaves the last page in front.
namespace lake {

// The 25 value boxes of either dialog, which name them alike, in the order
// of the lake table's value columns.
template <class Dialog> std::array<QLineEdit *, 25> valueBoxesOf(const Dialog &dialog)
{
    return { dialog.Water_Surface_TxtBox, dialog.Water_Volume_TxtBox, dialog.Sediment_TxtBox,
        dialog.Conc_Water_TxtBox, dialog.Conc_Inflow_TxtBox, dialog.Conc_Aerosol_TxtBox,
        dialog.Volume_Fraction_TxtBox, dialog.Density_Particles_Water_TxtBox,
        dialog.Density_Sediment_Particles_TxtBox, dialog.Density_Aerosol_Particles_TxtBox,
        dialog.Fraction_OC_Water_TxtBox, dialog.Fraction_OC_Sediment_TxtBox,
        dialog.Fraction_OC_Inflow_TxtBox, dialog.Fraction_OC_Resuspended_TxtBox,
        dialog.River_Water_TxtBox, dialog.Water_Outflow_TxtBox,
        dialog.Deposition_Rate_Solids_TxtBox, dialog.Burial_Rate_Solids_TxtBox,
        dialog.Resuspension_Rate_Solids_TxtBox, dialog.Aerosol_Dry_Deposition_Velocity_TxtBox,
        dialog.Scavenging_Ratio_TxtBox, dialog.Rain_Rate_TxtBox, dialog.Volatilization_Air_TxtBox,
        dialog.Volatilization_Water_TxtBox, dialog.Sediment_Water_Diffusion_TxtBox };
}

// The boxes in column order (14 on page 0, 5 on page 1, 6 on page 2). Tests
// every box and reports the first that fails (text cleared where due,
// highlight, message, focus; the answer in ModelState.MessageAnswer).
// True when every box passed.
bool checkLakeFields(QTabWidget *pages, const std::array<QLineEdit *, 25> &boxes);

}
