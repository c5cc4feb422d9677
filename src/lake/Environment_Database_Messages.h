#pragma once

#include "platform/windows/Form.h"

#include <string>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The lake conflict dialog: the lake's name stands in the table with other
// values; change or rename it (save variant), or delete it from the database
// or from the simulation only (delete variant).
class Environment_Database_Messages : public platform::Form
{
    Q_OBJECT
public:
    explicit Environment_Database_Messages(QWidget *parent = nullptr);

    QLabel *Image1 = nullptr;
    QLabel *Label2 = nullptr;
    QGroupBox *Frame1 = nullptr;
    QLabel *Label3 = nullptr;
    QGroupBox *Frame4 = nullptr;
    QLabel *Label6 = nullptr;
    QLabel *Label7 = nullptr;
    QLineEdit *txtNewEnvironmentNm = nullptr;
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
    void txtNewEnvironmentNm_Change();

    void SearchDB();

private:
    void createControls();
    void connectHandlers();
    void showVariant(bool renameVariant);
    void refuseNewName(const std::string &title, const std::string &text);
    void openConfirmation();

    bool m_searchFailed = false;
};
