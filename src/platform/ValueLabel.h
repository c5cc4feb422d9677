#pragma once

#include "platform/PlainLabel.h"

namespace platform {

// A label for one value, typed or stored, shown whole: where it is wider than
// the label was placed, the label widens into the room that the controls of
// its row leave free in its parent, on the side its alignment leaves open
// only (a right-aligned value keeps the right edge of its column). Where even
// that is too narrow, it shows the value cut as cutToWidth does (PlainLabel),
// and the whole value as its tooltip. text() stays the whole value.
class ValueLabel : public PlainLabel
{
    Q_OBJECT
public:
    explicit ValueLabel(QWidget *parent = nullptr);

    // Hides QLabel::setText, so that the width and the tooltip follow the text.
    void setText(const QString &text);

    // Where the label was placed, before it widened.
    QRect placedGeometry() const { return m_placed; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    int neededWidth() const;
    void fit();
    void updateToolTip();

    QRect m_placed;
    QRect m_fitted;
};

}
