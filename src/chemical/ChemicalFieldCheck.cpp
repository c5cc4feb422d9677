/*
 * Checks the chemical dialog's entry boxes in a fixed order and stops at the first one that fails.
 * That failure is reported through platform::reportFieldFailure or the shared tests, and the
 * answer is left in ModelState.MessageAnswer. checkChemicalFields first requires a name, then
 * checks the four common boxes, then the type-1 or type-2 list chosen by chemicalType. Each box
 * goes through failsBox, which runs the shared empty, non-numeric and bounds tests before its own
 * Rule.
 */
#include "chemical/ChemicalFieldCheck.h"

#include "model/MessageCatalogue.h"
#include "model/ModelState.h"
#include "platform/controls/FieldCheck.h"
#include "platform/text/NumberText.h"

#include <QLineEdit>

namespace {

// The test each box gets after the common ones: Positive rejects zero and negatives, NotNegative
// only negatives, LogKow anything outside -3 to 12, and None nothing more.
enum class Rule { Positive, NotNegative, LogKow, None };

platform::CommonFieldMessages commonMessages()
{
    return { { IncompleteFieldTitle, IncompleteFieldText }, { NonNumericTitle, NonNumericText },
        { OutsideBoundsTitle, OutsideBoundsText } };
}

void report(QWidget *field, bool clearText, const std::string &title, const std::string &text)
{
    ModelState.MessageAnswer
        = platform::reportFieldFailure(field, clearText, { title, text }, ExclamationStyle);
}

// True when the box fails (and has been reported).
bool failsBox(QLineEdit *box, Rule rule, bool keepLogKowText)
{
    // Filled by passesCommonTests when the text reads as a number; the rules below test this
    // float.
    float value = 0;
    std::string answer;
    if (!platform::passesCommonTests(box, commonMessages(), ExclamationStyle, value, answer)) {
        ModelState.MessageAnswer = answer;
        return true;
    }
    switch (rule) {
    case Rule::Positive:
        if (value == 0) {
            report(box, true, ZeroNotPermittedTitle, ZeroNotPermittedText);
            return true;
        }
        // Positive reaches the negative test here, so 0 is reported as zero and -2 as negative.
        [[fallthrough]];
    case Rule::NotNegative:
        if (value < 0) {
            report(box, true, NegativeValueTitle, NegativeValueText);
            return true;
        }
        return false;
    case Rule::LogKow: {
        // read again in double precision: -3.0000001 is outside although its float is -3
        const double logKow = platform::leadingNumber(box->text());
        if (logKow < -3 || logKow > 12) {
            // The text is cleared unless keepLogKowText is set, so a caller can leave the
            // out-of-range value in the box for correcting.
            report(box, !keepLogKowText, OutsideBoundsTitle, LogKowRangeText);
            return true;
        }
        return false;
    }
    // None still passed the common tests above, so temperature and melting point must at least be
    // numeric and within bounds.
    case Rule::None:
        return false;
    }
    return false;
}

}

bool checkChemicalFields(const ChemicalFieldControls &c)
{
    // A missing name is reported without clearing the box and before any number is checked.
    if (platform::fieldText(c.name).isEmpty()) {
        report(c.name, false, IncompleteFieldTitle, IncompleteFieldText);
        return true;
    }
    struct Field
    {
        QLineEdit *box;
        Rule rule;
    };
    // Array order is checking order, so when several boxes fail, the earliest listed one is the
    // one reported.
    const Field common[] = { { c.molarMass, Rule::Positive }, { c.temperature, Rule::None },
        { c.sedimentHalfLife, Rule::Positive }, { c.waterHalfLife, Rule::Positive } };
    const Field type1[] = { { c.vapourPressure, Rule::Positive }, { c.solubility, Rule::Positive },
        { c.logKow, Rule::LogKow }, { c.meltingPoint, Rule::None } };
    const Field type2[] = { { c.kaw, Rule::NotNegative }, { c.aerosolWater, Rule::Positive },
        { c.sedimentWater, Rule::Positive }, { c.suspendedWater, Rule::Positive },
        { c.resuspendedWater, Rule::Positive } };
    for (const Field &f : common) {
        if (failsBox(f.box, f.rule, c.keepLogKowText))
            return true;
    }
    // A chemicalType other than 1 or 2 passes once the common boxes pass.
    if (c.chemicalType == 1) {
        for (const Field &f : type1) {
            if (failsBox(f.box, f.rule, c.keepLogKowText))
                return true;
        }
    } else if (c.chemicalType == 2) {
        for (const Field &f : type2) {
            if (failsBox(f.box, f.rule, c.keepLogKowText))
                return true;
        }
    }
    return false;
}
