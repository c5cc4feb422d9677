#include "chemical/Chemical_Properties_Form.h"

Chemical_Properties_Form::Chemical_Properties_Form(QWidget *parent)
    : platform::Form(parent)
{
}
