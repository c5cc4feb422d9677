#pragma once

#include "platform/windows/Form.h"

class QFrame;
class QLabel;
class QPushButton;

// The About box: the product name, its icon and version, and the way to the
// help text on new features.
class About : public platform::Form
{
    Q_OBJECT
public:
    explicit About(QWidget *parent = nullptr);

    QLabel *Image1 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label7 = nullptr;
    QPushButton *cmdNew = nullptr;
    QPushButton *Command1 = nullptr;

    void Form_Load() override;
    void cmdNew_Click();
    void Command1_Click();

private:
    void createControls();
    void connectHandlers();
    void loadPicture();

    QFrame *m_frame = nullptr;
    QLabel *m_pictureNote = nullptr; // names the picture when it cannot be read
};
