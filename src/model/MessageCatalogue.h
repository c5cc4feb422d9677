#pragma once

#include <string>

// The titles and texts of the validation and database message boxes, and the
// style they are shown with; code page 1252, empty until LoadErrMsgs runs.
extern std::string ExclamationStyle;
extern std::string IncompleteFieldTitle;
extern std::string IncompleteFieldText;
extern std::string ZeroNotPermittedTitle;
extern std::string ZeroNotPermittedText;
extern std::string NegativeValueTitle;
extern std::string NegativeValueText;
extern std::string NonNumericTitle;
extern std::string NonNumericText;
extern std::string OutsideBoundsTitle;
extern std::string OutsideBoundsText;
extern std::string AtLeastOnePositiveText;
extern std::string LogKowRangeText;
extern std::string ZeroToOneText;
extern std::string OrganicCarbonRangeText;
extern std::string SaveToDatabaseTitle;
extern std::string SaveChemicalHintText;
extern std::string SaveEnvironmentHintText;
extern std::string CannotSaveChemicalTitle;
extern std::string ChemicalExistsText;
extern std::string CannotSaveEnvironmentTitle;
extern std::string EnvironmentExistsText;
extern std::string DuplicateChemicalNameTitle;
extern std::string ChemicalNameInUseText;
extern std::string DuplicateEnvironmentNameTitle;
extern std::string EnvironmentNameInUseText;

// Scratch value of the emissions field check.
extern float CheckValue;

// Fills every entry above; called once by the main window's load.
void LoadErrMsgs();
