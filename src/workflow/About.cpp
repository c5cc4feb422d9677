#include "workflow/About.h"

About::About(QWidget *parent)
    : platform::Form(parent)
{
}
