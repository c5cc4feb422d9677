#pragma once

#include <QLabel>

namespace platform {

// A one-line label for a text that may be longer than the label, such as a
// name typed by the user: it shows the text cut as cutToWidth cuts it, and then carries the whole text as its tooltip. text() stays the
// whole text, as the windows read it back. With word wrap on, it shows as
// many lines as its height holds, the last one ending in "…" where the text
// goes on; a word longer than a line breaks where the line ends.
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

    // The height that shows the whole text at this width, wrapped.
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    int fittingLines() const;
    void updateToolTip();
};

}
