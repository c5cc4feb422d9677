#include "workflow/Display_Calculations.h"

Display_Calculations::Display_Calculations(QWidget *parent)
    : platform::Form(parent)
{
}
