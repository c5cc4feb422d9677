#pragma once

#include <QPushButton>

// A command button whose caption wraps at blanks onto further lines when it
// is wider than the button, as the windows' buttons were designed to show
// long captions in a fixed size. text() stays the caption as given.
class WrappingButton : public QPushButton
{
    Q_OBJECT
public:
    explicit WrappingButton(const QString &caption, QWidget *parent = nullptr);

    // Where the caption is drawn: centred, wrapped to the button's inner width.
    QRect captionRect() const;
    // The room inside the bevel that the caption may take.
    QRect captionArea() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};
