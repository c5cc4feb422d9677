#pragma once

#include "platform/Form.h"

// The Chemical Properties dialog.
class Chemical_Properties_Form : public platform::Form
{
    Q_OBJECT
public:
    explicit Chemical_Properties_Form(QWidget *parent = nullptr);
};
