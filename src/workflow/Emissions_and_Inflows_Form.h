#pragma once

#include "platform/windows/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;

// Input step 4: the direct discharge into the lake water and the chemical's
// concentrations in the inflow water and the air, each checked field by field.
// Its OK hides it with the entries kept; its Cancel unloads it.
class Emissions_and_Inflows_Form : public platform::Form
{
    Q_OBJECT
public:
    explicit Emissions_and_Inflows_Form(QWidget *parent = nullptr);

    QLabel *Direct_Discharges_Water = nullptr;
    QLineEdit *txtEmiss = nullptr;
    QLabel *Chemical_Concentration_Water = nullptr;
    QLineEdit *txtInflowConc = nullptr;
    QLabel *Chemical_Concentration_Air = nullptr;
    QLineEdit *txtAirConc = nullptr;
    QPushButton *Emissions_OK = nullptr;
    QPushButton *Emissions_Cancel = nullptr;
    QPushButton *Emissions_Help = nullptr;

    // True once a field has failed the last check.
    bool FieldError = false;

    void Form_Load() override;
    void txtEmiss_Change();
    void txtInflowConc_Change();
    void txtAirConc_Change();
    void Emissions_OK_Click();
    void Emissions_Cancel_Click();
    void Emissions_Help_Click();
    // The field check; its outcome is FieldError.
    void CheckFields();

private:
    void createControls();
    void connectHandlers();
    bool passesFieldTests(QLineEdit *box);
    bool atLeastOnePositive();
};
