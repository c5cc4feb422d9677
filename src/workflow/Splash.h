#pragma once

#include "platform/windows/Form.h"

class QGroupBox;
class QLabel;
class QTimer;

// The start-up window: product name, version and icon for three seconds; it
// sets the start-up values of the model state and then opens the main window.
class Splash : public platform::Form
{
    Q_OBJECT
public:
    explicit Splash(QWidget *parent = nullptr);

    QGroupBox *Frame1 = nullptr;
    QLabel *Picture1 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *lblVersion = nullptr;
    QTimer *Timer1 = nullptr;

    void Form_Load() override;
    void Timer1_Timer();

private:
    void createControls();
    void connectHandlers();
};
