#pragma once

#include "platform/Form.h"

// The Results window.
class Results_Form : public platform::Form
{
    Q_OBJECT
public:
    explicit Results_Form(QWidget *parent = nullptr);
};
