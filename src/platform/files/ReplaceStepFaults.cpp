#include "platform/files/ReplaceStepFaults.h"

namespace platform {

int replaceStepFault(ReplaceStep) { return 0; }

}
