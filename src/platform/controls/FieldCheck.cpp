/*
 * Checks a value box in a fixed order and reports the first fault. commonFieldTests classifies the
 * text, and messageFor picks the matching catalogue message. reportFieldFailure clears,
 * highlights, shows the message and refocuses. passesCommonTests ties these together for a
 * QLineEdit or editable QComboBox, handing back the float value or the message box's answer.
 */
#include "platform/controls/FieldCheck.h"

#include "platform/controls/Colours.h"
#include "platform/controls/SetBoxText.h"
#include "platform/text/NumberText.h"
#include "platform/windows/Messages.h"

#include <QComboBox>
#include <QLineEdit>

#include <cfloat>
#include <cmath>

namespace platform {

CommonTestResult commonFieldTests(const QString &text)
{
    if (text.isEmpty())
        return { CommonFault::Empty, 0 };
    if (!isNumeric(text))
        return { CommonFault::NonNumeric, 0 };
    const double read = leadingNumber(text);
    // The range is tested in double before narrowing, since converting a double beyond the float
    // range is undefined; "1E39" is refused here.
    if (!std::isfinite(read) || std::fabs(read) > FLT_MAX)
        return { CommonFault::OutOfRange, 0 };
    const float value = static_cast<float>(read);
    // a value that vanishes in single precision is too small, not zero
    if (!inAcceptedRange(value) || (value == 0 && !namesZero(text)))
        return { CommonFault::OutOfRange, 0 };
    // value == 0 also holds for -0, so "-0" comes back as +0.
    return { CommonFault::None, value == 0 ? 0.0f : value };
}

bool inAcceptedRange(float value)
{
    const float magnitude = std::fabs(value);
    // Zero passes on its own; 1E-38 fails as below 3E-38, and 3.1E38 as above 3E+38.
    return magnitude == 0 || (magnitude >= 3e-38f && magnitude <= 3e+38f);
}

const FieldMessage &messageFor(const CommonFieldMessages &messages, CommonFault fault)
{
    switch (fault) {
    case CommonFault::Empty:
        return messages.empty;
    case CommonFault::NonNumeric:
        return messages.nonNumeric;
    default:
        // Any other fault, None included, maps to outOfRange.
        return messages.outOfRange;
    }
}

QString fieldText(const QWidget *field)
{
    if (auto *box = qobject_cast<const QLineEdit *>(field))
        return box->text();
    if (auto *combo = qobject_cast<const QComboBox *>(field))
        return combo->currentText();
    // Any other widget reads as empty, which commonFieldTests reports as Empty.
    return QString();
}

void setFieldText(QWidget *field, const QString &text)
{
    if (auto *box = qobject_cast<QLineEdit *>(field))
        setBoxText(box, text);
    else if (auto *combo = qobject_cast<QComboBox *>(field))
        setListText(combo, text);
}

std::string reportFieldFailure(
    QWidget *field, bool clearText, const FieldMessage &message, const std::string &style)
{
    if (clearText)
        setFieldText(field, QString());
    setBackColour(field, HighlightBackColour);
    const std::string answer = showMessage(message.title, message.text, style);
    field->setFocus();
    return answer;
}

bool passesCommonTests(QWidget *field, const CommonFieldMessages &messages,
    const std::string &style, float &value, std::string &answer)
{
    const CommonTestResult result = commonFieldTests(fieldText(field));
    if (result.fault == CommonFault::None) {
        value = result.value;
        return true;
    }
    const bool clear = result.fault != CommonFault::Empty;
    answer = reportFieldFailure(field, clear, messageFor(messages, result.fault), style);
    return false;
}

}
