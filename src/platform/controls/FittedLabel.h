#pragma once

#include <QFrame>
#include <QString>

namespace platform {

// A label for a text that may not fit, a name typed by the user or a value
// typed or stored: shown whole where it fits, else cut, a value as
// cutToWidth cuts it, a name as a text, however much it looks like a number
// (its beginning and "…"), with the whole text as its tooltip. A value label first
// widens into the room that the controls of its row leave free in its
// parent, on the side its alignment leaves open only (a right-aligned value
// keeps the right edge of its column). With word wrap on, it shows as many
// lines as its height holds, the last one ending in "…" where the text goes
// on. It is no QLabel, so its text is set here only and the fit and the
// tooltip follow every change of it, and of its size and font. text() stays
// the whole text, as the windows read it back.
class FittedLabel : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
public:
    enum class Room {
        Placed, // keeps its place: a name
        Row, // widens into its row: a value
    };
    explicit FittedLabel(Room room, QWidget *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment);
    bool wordWrap() const { return m_wordWrap; }
    void setWordWrap(bool on);

    // The text as drawn: whole, or cut and marked with "…".
    QString shownText() const;
    bool isCut() const;
    // The room the text is drawn in, inside the frame.
    QRect textRoom() const;
    // Where the label was placed, before it widened.
    QRect placedGeometry() const { return m_placed; }

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return m_wordWrap; }
    // The height that shows the whole text at this width, wrapped where the
    // label wraps.
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QStringList lines(int width) const;
    int fittingLines() const;
    int neededWidth() const;
    void fit();
    void widenIntoRow();
    void updateToolTip();

    Room m_room;
    QString m_text;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool m_wordWrap = false;
    QRect m_placed;
    QRect m_fitted;
};

}
