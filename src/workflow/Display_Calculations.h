#pragma once

#include "platform/Form.h"

// The calculation notes viewer.
class Display_Calculations : public platform::Form
{
    Q_OBJECT
public:
    explicit Display_Calculations(QWidget *parent = nullptr);
};
