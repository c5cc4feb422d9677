#include "results/Results_Form.h"

Results_Form::Results_Form(QWidget *parent)
    : platform::Form(parent)
{
}
