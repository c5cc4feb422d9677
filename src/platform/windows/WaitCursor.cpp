#include "platform/windows/WaitCursor.h"

#include <QCursor>
#include <QGuiApplication>

#include <vector>

namespace platform {

namespace {
int g_depth = 0; // guards alive
bool g_up = false; // our hourglass is on the cursor stack
// For each prompt open, innermost last: the guards alive when it started.
std::vector<int> g_promptBases;

// One hourglass at most, up exactly when a guard lives that no open prompt
// has put aside.
void updatePointer()
{
    const int base = g_promptBases.empty() ? 0 : g_promptBases.back();
    const bool wanted = g_depth > base;
    if (wanted == g_up)
        return;
    g_up = wanted;
    if (wanted)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    else
        QGuiApplication::restoreOverrideCursor();
}
}

WaitCursor::WaitCursor()
{
    ++g_depth;
    updatePointer();
}

WaitCursor::~WaitCursor()
{
    --g_depth;
    updatePointer();
}

bool WaitCursor::isShown() { return g_depth > 0; }

bool WaitCursor::isHourglassUp()
{
    const QCursor *cursor = QGuiApplication::overrideCursor();
    return cursor && cursor->shape() == Qt::WaitCursor;
}

PromptPointer::PromptPointer()
{
    g_promptBases.push_back(g_depth);
    updatePointer();
}

PromptPointer::~PromptPointer()
{
    g_promptBases.pop_back();
    updatePointer();
}

}
