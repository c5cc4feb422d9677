#include "lake/LakeFieldCheck.h"

#include "model/MessageCatalogue.h"
#include "model/ModelState.h"
#include "platform/controls/FieldCheck.h"

#include <QLineEdit>
#include <QTabWidget>

namespace {

enum class Rule { Positive, Fraction, ZeroToOne };

// Boxes per page, in column order.
constexpr int PageSizes[] = { 14, 5, 6 };

Rule ruleOf(size_t column)
{
    if (column == 6)
        return Rule::ZeroToOne; // the volume fraction of solids in the sediment
    if (column >= 10 && column <= 13)
        return Rule::Fraction; // the four organic-carbon fractions
    return Rule::Positive;
}

void report(QLineEdit *box, const std::string &title, const std::string &text)
{
    ModelState.MessageAnswer
        = platform::reportFieldFailure(box, true, { title, text }, ExclamationStyle);
}

// True when the box fails (and has been reported).
bool failsBox(QLineEdit *box, Rule rule)
{
    const platform::CommonFieldMessages common = { { IncompleteFieldTitle, IncompleteFieldText },
        { NonNumericTitle, NonNumericText }, { OutsideBoundsTitle, OutsideBoundsText } };
    float value = 0;
    std::string answer;
    if (!platform::passesCommonTests(box, common, ExclamationStyle, value, answer)) {
        ModelState.MessageAnswer = answer;
        return true;
    }
    switch (rule) {
    case Rule::Positive:
        if (value < 0) {
            report(box, NegativeValueTitle, NegativeValueText);
            return true;
        }
        if (value == 0) {
            report(box, ZeroNotPermittedTitle, ZeroNotPermittedText);
            return true;
        }
        return false;
    case Rule::Fraction:
        if (value == 0) {
            report(box, ZeroNotPermittedTitle, ZeroNotPermittedText);
            return true;
        }
        if (value < 0 || value > 1) {
            report(box, OutsideBoundsTitle, OrganicCarbonRangeText);
            return true;
        }
        return false;
    case Rule::ZeroToOne:
        if (value < 0 || value > 1) {
            report(box, OutsideBoundsTitle, ZeroToOneText);
            return true;
        }
        return false;
    }
    return false;
}

}

namespace lake {

bool checkLakeFields(QTabWidget *pages, const std::array<QLineEdit *, 25> &boxes)
{
    size_t column = 0;
    for (int page = 0; page < 3; ++page) {
        // the page comes forward before its first box is tested, so the
        // failing box is always on the page in front
        pages->setCurrentIndex(page);
        for (int i = 0; i < PageSizes[page]; ++i, ++column) {
            if (failsBox(boxes[column], ruleOf(column)))
                return false;
        }
    }
    return true;
}

}
