#pragma once

#include "platform/windows/Form.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The conflict dialog: the name stands in the chemical table with other
// values; change or rename (save variant), or delete from the database or
// from the simulation only (delete variant).
class Chemical_Database_Messages : public platform::Form
{
    Q_OBJECT
public:
    explicit Chemical_Database_Messages(QWidget *parent = nullptr);

    QLabel *Image1 = nullptr;
    QLabel *Label2 = nullptr;
    QGroupBox *Frame1 = nullptr;
    QLabel *Label3 = nullptr;
    QGroupBox *Frame4 = nullptr;
    QLabel *Label6 = nullptr;
    QLabel *Label7 = nullptr;
    QLineEdit *txtNewChemNm = nullptr;
    QGroupBox *Frame2 = nullptr;
    QLabel *Label5 = nullptr;
    QGroupBox *Frame3 = nullptr;
    QLabel *Label4 = nullptr;
    QPushButton *cmdDBMess1 = nullptr;
    QPushButton *cmdDBMess2 = nullptr;
    QPushButton *cmdDBMess3 = nullptr;
    QPushButton *cmdDBMessCanc = nullptr;
    QPushButton *cmdDBOpHelp = nullptr;

    bool NameFound = false;

    void Form_Load() override;
    void cmdDBMess1_Click();
    void cmdDBMess2_Click();
    void cmdDBMess3_Click();
    void cmdDBMessCanc_Click();
    void cmdDBOpHelp_Click();
    void txtNewChemNm_Change();
    void SearchDB();

private:
    void createControls();
    void connectHandlers();
    void fillTexts(bool saveVariant);
    void refuseNewName(const std::string &title, const std::string &text);
    void openConfirmation();
};
