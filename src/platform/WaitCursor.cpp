/*
 * Counts live guards in g_depth and pairs each pushed wait cursor with one restore, so nested
 * guards unwind in order.
 */
#include "platform/WaitCursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace platform {

namespace {
int g_depth = 0;
}

WaitCursor::WaitCursor()
{
    ++g_depth;
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

WaitCursor::~WaitCursor()
{
    --g_depth;
    QGuiApplication::restoreOverrideCursor();
}

bool WaitCursor::isShown()
{
    return g_depth > 0;
}

}
