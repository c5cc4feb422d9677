#pragma once

#include <QString>

#include <string>

class QWidget;

namespace platform {

// A value box's common tests, in their order.
enum class CommonFault { None, Empty, NonNumeric, OutOfRange };

struct CommonTestResult
{
    CommonFault fault = CommonFault::None;
    float value = 0; // the leading number in single precision, when no fault
};

// Empty (exactly ""), not numeric, unreadable or outside the accepted range
// (0, or a magnitude from 3E-38 to 3E+38 in single precision). A value beyond
// the float range is refused before it is narrowed; a text that is not zero
// but vanishes in single precision ("1E-46") is out of range too.
CommonTestResult commonFieldTests(const QString &text);
bool inAcceptedRange(float value);

struct FieldMessage
{
    std::string title;
    std::string text;
};

// The messages of the three common faults, from the message catalogue.
struct CommonFieldMessages
{
    FieldMessage empty;
    FieldMessage nonNumeric;
    FieldMessage outOfRange;
};

const FieldMessage &messageFor(const CommonFieldMessages &messages, CommonFault fault);

// The text of a text box or an editable list.
QString fieldText(const QWidget *field);
void setFieldText(QWidget *field, const QString &text);

// The failure steps of a field check, in order: the text cleared (unless
// kept), the highlight colour, the message box, the focus. Returns the
// answer as stored in MessageAnswer. The text is cleared before the
// highlight so that the field's own change handler cannot undo it.
std::string reportFieldFailure(
    QWidget *field, bool clearText, const FieldMessage &message, const std::string &style);

// The common tests of one value box with their report: true when the box
// passes, with its value; false when a fault was reported (answer stored in
// `answer`). An empty box keeps its text; the others are cleared.
bool passesCommonTests(QWidget *field, const CommonFieldMessages &messages,
    const std::string &style, float &value, std::string &answer);

}
