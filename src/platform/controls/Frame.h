#pragma once

#include <QGroupBox>

namespace platform {

// A frame as the windows were laid out for: its border runs through the
// middle of the caption, so controls placed a caption's height below its top
// sit inside the border rather than on it.
class Frame : public QGroupBox
{
    Q_OBJECT
public:
    explicit Frame(const QString &caption, QWidget *parent = nullptr);

    // Where the border line runs, in pixels from the frame's top.
    int borderTop() const;
    // The widest caption, in pixels, that shows whole on the border.
    int captionRoom() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};

}
