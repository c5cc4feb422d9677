#pragma once

#include <QLabel>

namespace platform {

// A one-line label for a text that may be longer than the label, such as a
// name typed by the user: it shows the text's beginning and "…" where it is
// cut, and then carries the whole text as its tooltip. text() stays the
// whole text, as the windows read it back.
class ElidedLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget *parent = nullptr);

    // Hides QLabel::setText, so that the tooltip follows the text.
    void setText(const QString &text);

    // The text as drawn: the whole text, or its beginning and "…".
    QString shownText() const;
    bool isElided() const;
    // The room the text is drawn in, inside the frame and the margin.
    QRect textRoom() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void updateToolTip();
};

}
