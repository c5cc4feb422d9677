#pragma once

#include "platform/windows/Form.h"

class QPushButton;
class QTextEdit;

// The calculation notes: a rich-text document that explains the
// calculation, shown and printed on the program's current printer.
class Display_Calculations : public platform::Form
{
    Q_OBJECT
public:
    explicit Display_Calculations(QWidget *parent = nullptr);

    QTextEdit *RichTextBox1 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *CalcPrint = nullptr;

    void Form_Load() override;
    void CalcPrint_Click();
    void Command1_Click();

private:
    void createControls();
    void connectHandlers();
};
