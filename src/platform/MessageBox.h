#pragma once

#include <QMessageBox>

namespace platform {

// A message box wide enough to show its whole caption in the title bar,
// beside the bar's icon and its three buttons: QMessageBox takes the width of
// its text, and the window manager cuts a longer caption with "…".
class MessageBox : public QMessageBox
{
    Q_OBJECT
public:
    using QMessageBox::QMessageBox;

    // The width in pixels that the title bar needs for the caption, in the
    // bold title font, with room for its icon and buttons; it grows with the
    // font and the screen's scale.
    int captionWidth() const;

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void widenForCaption();
};

}
