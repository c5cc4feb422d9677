/*
 * Holds the user-facing message titles and texts as global strings. They stay empty until
 * LoadErrMsgs fills them, so it must run before any of them is shown. Each text is joined from
 * pieces with line breaks between them, and calling LoadErrMsgs again reassigns the same values.
 * CheckValue is a global float that starts at 0 and that LoadErrMsgs does not change.
 */
#include "model/MessageCatalogue.h"

std::string ExclamationStyle;
std::string IncompleteFieldTitle;
std::string IncompleteFieldText;
std::string ZeroNotPermittedTitle;
std::string ZeroNotPermittedText;
std::string NegativeValueTitle;
std::string NegativeValueText;
std::string NonNumericTitle;
std::string NonNumericText;
std::string OutsideBoundsTitle;
std::string OutsideBoundsText;
std::string AtLeastOnePositiveText;
std::string LogKowRangeText;
std::string ZeroToOneText;
std::string OrganicCarbonRangeText;
std::string SaveToDatabaseTitle;
std::string SaveChemicalHintText;
std::string SaveEnvironmentHintText;
std::string CannotSaveChemicalTitle;
std::string ChemicalExistsText;
std::string CannotSaveEnvironmentTitle;
std::string EnvironmentExistsText;
std::string DuplicateChemicalNameTitle;
std::string ChemicalNameInUseText;
std::string DuplicateEnvironmentNameTitle;
std::string EnvironmentNameInUseText;

float CheckValue = 0;

namespace {
// These are plain character pointers, so each concatenation starts from a std::string; adding a
// pointer to a literal would not compile.
const char *const CrLf = "\r\n";
const char *const Lf = "\n";
const char *const LfCr = "\n\r";
}

// The odd breaks (LF alone, LF CR) and the blanks are kept as the boxes have
// always shown them.
void LoadErrMsgs()
{
    // The style is kept as text; a caller that needs the number has to convert it.
    ExclamationStyle = "48";

    IncompleteFieldTitle = "Incomplete Field";
    // The std::string on the left makes each + append text, and the rest of the chain follows from
    // it.
    IncompleteFieldText = std::string("The highlighted field has not") + CrLf + "been completed.";

    ZeroNotPermittedTitle = "Zero Not Permitted";
    // This text breaks with LF alone, unlike its neighbours.
    ZeroNotPermittedText = std::string("The highlighted field may not have") + Lf + "a zero value.";

    NegativeValueTitle = "Negative Value Detected";
    NegativeValueText = std::string("The highlighted field must not be given a negative value.")
        + CrLf + "Please enter a positive value.";

    NonNumericTitle = "Non-numeric";
    NonNumericText = std::string("The highlighted field contains a non-numeric") + CrLf
        + "character.  Please enter a number.";

    OutsideBoundsTitle = "Outside Reasonable Bounds";
    // The range in this text is only written out; nothing in this function checks values against
    // it.
    OutsideBoundsText = std::string("The value entered for the highlighted field is") + CrLf
        + "outside the allowed range of -3E-38 to 3E+38." + CrLf
        + "      Please enter a reasonable value.";
    // The padding blanks inside the middle line are part of the text.
    AtLeastOnePositiveText = std::string("At least one of the fields on this form") + CrLf
        + "       must be greater than zero.      " + CrLf
        + "Please enter at least one positive value.";
    // Five lines are joined by CRLF, with no break after the last.
    LogKowRangeText = std::string("The value entered is outside") + CrLf
        + "reasonable bounds. This value" + CrLf + "should fall between -3 and +12." + CrLf
        + "Note that this value is a logarithm." + CrLf + "Please enter a valid number.";
    ZeroToOneText = std::string("The value entered for the highlighted field exceeds a") + CrLf
        + "valid range.  A valid range is between zero and" + CrLf
        + "one.  Please reenter a numeric value.";
    OrganicCarbonRangeText
        = std::string("The organic carbon content must") + CrLf + "    be between zero and one.";

    SaveToDatabaseTitle = "Save to Database";
    SaveChemicalHintText = std::string("If you wish to add this chemical permanently") + CrLf
        + "to the Chemical database, you must click on" + LfCr
        + "the \"Save\" key under \"Database Operations\" ";
    SaveEnvironmentHintText = std::string("If you wish to add this environment permanently") + CrLf
        + "to the Environment database, you must click on" + LfCr
        + "the \"Save\" key under \"Database Operations\" ";

    CannotSaveChemicalTitle = "Cannot Save Current Chemical";
    // The chemical and environment texts differ in the database they name: Chemical Database here,
    // just Database below.
    ChemicalExistsText
        = std::string("This chemical already exists") + CrLf + "in the Chemical Database.";
    CannotSaveEnvironmentTitle = "Cannot Save Current Environment";
    EnvironmentExistsText
        = std::string("This environment already exists") + CrLf + "in the Database.";

    DuplicateChemicalNameTitle = "Duplicate Chemical Name";
    ChemicalNameInUseText = std::string("This Chemical Name is already in use.") + CrLf
        + "Please enter a different name.";
    DuplicateEnvironmentNameTitle = "Duplicate Environment Name";
    EnvironmentNameInUseText = std::string("This Environment Name is already in use.") + CrLf
        + "Please enter a different name.";
}
