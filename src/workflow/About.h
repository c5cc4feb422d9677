#pragma once

#include "platform/Form.h"

// The About box.
class About : public platform::Form
{
    Q_OBJECT
public:
    explicit About(QWidget *parent = nullptr);
};
