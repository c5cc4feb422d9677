/*
 * Runs replaceFile off the GUI thread through waitOffGuiThreadOrStop, with a shared End that both
 * lambdas hold. When the wait completes, the result and its text are returned here. When the user
 * stops waiting, Left is returned and endedLate receives them later.
 */
#include "platform/files/ReplaceFileOffGuiThread.h"

#include "platform/files/SaveTexts.h"
#include "platform/windows/WaitOffGuiThreadOrStop.h"

#include <QDir>

#include <memory>

namespace platform {

ReplaceResult replaceFileOffGuiThread(
    const QString &path, const QByteArray &bytes, QString *error, LateReplaceEnd endedLate)
{
    struct End
    {
        ReplaceResult result = ReplaceResult::NotWritten;
        QString error;
    };
    // the save owns what it uses: it may outlive this call and its caller
    const auto end = std::make_shared<End>();
    const bool waited = waitOffGuiThreadOrStop(
        { stillWritingCaption(), QDir::toNativeSeparators(path), stillWritingText(),
            stopWaitingButtonText() },
        [end, path, bytes] { end->result = replaceFile(path, bytes, &end->error); },
        [end, endedLate = std::move(endedLate)] {
            if (endedLate)
                endedLate(end->result, end->error);
        });
    // On Left, *error is not touched, since the save has not ended yet.
    if (!waited)
        return ReplaceResult::Left;
    if (error)
        *error = end->error;
    return end->result;
}

}
