#include "workflow/HelpViewers.h"

void registerHelpViewers()
{
}
