#include "lake/Environmental_Properties_Form.h"

Environmental_Properties_Form::Environmental_Properties_Form(QWidget *parent)
    : platform::Form(parent)
{
}
