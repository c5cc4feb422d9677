#include "platform/windows/StopWaitingWindow.h"

#include "platform/text/LineBreaks.h"
#include "platform/windows/DesktopSize.h"
#include "platform/windows/KeepOnScreen.h"
#include "platform/windows/Twips.h"

#include <QPushButton>

#include <algorithm>

namespace platform {

namespace {

// Four inches of text beside the icon: a small window even on a wide screen.
constexpr int TextWidthTwips = 4 * TwipsPerInch;
// Lines kept at each end of a long file name.
constexpr qsizetype FileNameEndLines = 2;

}

QString shownFileName(const QString &file, const QFont &font, int width)
{
    QStringList lines = breakLines(file, font, width);
    if (lines.size() > 2 * FileNameEndLines + 1) {
        lines = lines.first(FileNameEndLines) + QStringList { QStringLiteral("\u2026") }
            + lines.last(FileNameEndLines);
    }
    return lines.join(QLatin1Char('\n'));
}

StopWaitingWindow::StopWaitingWindow(const StopWaitingTexts &texts, QWidget *parent)
    : MessageBox(parent)
{
    setTextFormat(Qt::PlainText);
    setWindowTitle(texts.caption);
    setIcon(QMessageBox::Information);
    // on a screen narrower than that, the box breaks the lines again to fit
    const int width = std::min(twips(TextWidthTwips), workAreaPixels().width() / 2);
    setText(shownFileName(texts.file, font(), width) + QLatin1Char('\n')
        + breakLines(texts.text, font(), width).join(QLatin1Char('\n')));
    // the one button is the box's escape button too: Esc and the frame's close
    m_stop = addButton(texts.button, QMessageBox::RejectRole);
    setDefaultButton(m_stop);
    keepOnScreen(*this);
}

}
