#pragma once

#include "platform/Form.h"

class QTabWidget;

// The Environmental Properties dialog.
class Environmental_Properties_Form : public platform::Form
{
    Q_OBJECT
public:
    explicit Environmental_Properties_Form(QWidget *parent = nullptr);

    QTabWidget *SSTab1 = nullptr;
};
