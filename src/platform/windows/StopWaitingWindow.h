#pragma once

#include "platform/windows/MessageBox.h"

#include <QString>

class QPushButton;

namespace platform {

// What the offer to stop waiting says.
struct StopWaitingTexts
{
    QString caption;
    QString file; // the file that the program waits for, as it is shown
    QString text; // what the wait is and what stopping does
    QString button;
};

// The small window that offers to stop waiting for slow work: a caption, the
// file named, what the wait is, and one button that stops waiting, as do Esc
// and a close by the frame (finished() tells). The text is broken to a small
// width, and a file name too long for a few lines keeps its start (the disk
// or share) and its end (the file's own name), so that the window, and its
// button, stay whole on the screen.
class StopWaitingWindow : public MessageBox
{
    Q_OBJECT
public:
    explicit StopWaitingWindow(const StopWaitingTexts &texts, QWidget *parent = nullptr);

    QPushButton *stopButton() const { return m_stop; }

private:
    QPushButton *m_stop = nullptr;
};

// The file name in lines of at most `width` pixels in `font`, its middle lines
// left out for "…" where it would take more than a few.
QString shownFileName(const QString &file, const QFont &font, int width);

}
