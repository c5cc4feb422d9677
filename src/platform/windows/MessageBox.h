#pragma once

#include <QMessageBox>

#include <optional>

class QLabel;
class QScreen;
class QWindow;

namespace platform {

// A message box as wide as its longest line and its whole caption, within the
// screen, centred over its owner and whole on its owner's screen, frame and
// all, however late its size or its frame arrives. QMessageBox breaks a text
// wider than half the screen (so at a larger scale sooner), takes its
// caption's width in a font narrower than the window manager's, and sizes
// itself again after the window is placed, where it keeps the position it
// had then. Kept off the task bar, over the window it belongs to.
class MessageBox : public QMessageBox
{
    Q_OBJECT
public:
    using QMessageBox::QMessageBox;

    // The width in pixels that the title bar needs for the caption, in the
    // bold title font, with room for its icon and buttons; it grows with the
    // font and the screen's scale.
    int captionWidth() const;

    void setVisible(bool visible) override;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    void fitToText();
    void fitAgainIfPastTheRoom();
    void breakToWidth(QLabel *label, int width);
    void placeOnScreen(QSize size, const QRect &room);
    std::optional<QRect> roomOnScreen() const;
    std::optional<QRect> roomToFit() const;
    QMargins frameOrGuess() const;
    const QWindow *ownerWindow() const;
    const QScreen *ownersScreen() const;
    QRect ownerGeometry() const;

    bool m_fitting = false;
    QString m_wholeText;
    QString m_brokenText;
    std::optional<QRect> m_fittedRoom; // the room of the last fit
};

}
